#pragma once

#include <array>
#include <string>

#include "shell/notices/E_Base.h"

// The old end of the five years: the writer's totals on the big screen of the award hall, to applause.
class E_Tv : public E_Base {
public:
    static constexpr int kLines = 9;

    // Name, title, fans, money, finished books, best work, awards, print income and box office, in this order.
    static std::array<std::string, kLines> Totals();
    // The awards of the books finished in this game, as text.
    static std::string JiangNum();

    void Start() override;
    void CloseEvent() override;

private:
    Node msgTrans = Bind("msgTrans");
    Button btn_close = Bind("btn_close");
    Particles confetti = Bind("confetti");
    bool closed = false;
};
