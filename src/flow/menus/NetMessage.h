#pragma once

#include <string>

#include "engine/Engine.h"

struct BookNetSetting;

// The window that introduces the novel sites, one a page, in the order of the site table.
class NetMessage : public Component {
public:
    static inline Ref<NetMessage> S;
    static constexpr const char* kTemplate = "Windows/Netlist";

    // Opens it on the first site.
    void Creat();
    // The pages wrap round.
    void Next();
    void Last();

    // The user line of a site: its readers in whole ten-thousands.
    static std::string UsersLine(const BookNetSetting& site);

    void Awake() override;

    int level = 0;  // The site shown, as a position in the table.

private:
    void Show();

    Node window;
    Text net_name;
    Text net_des;
    Text net_word;
    Text net_pay;
    Text net_user;
};
