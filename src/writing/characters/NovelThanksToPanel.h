#pragma once

#include <string>
#include <string_view>

#include "shell/panels/PanelBase.h"

// The acknowledgements of a ready-made novel: its writer and the work it draws on, with a link to that work.
class NovelThanksToPanel : public PanelBase {
public:
    // The address may come from a downloaded save, so only an http or https address is ever opened.
    static bool IsWebAddress(std::string_view url);

    void Init(const std::string& writerName, const std::string& bookName, const std::string& url,
              const std::string& referenceType);
    void OnOpenIng() override;

private:
    Button btn_close = Bind("btn_close");
    Button btn_emptyClose = Bind("btn_emptyClose");
    Text txt_writer = Bind("txt_writer");
    Text txt_book = Bind("txt_book");
    Node obj_url = Bind("obj_url");
    Button btn_url = Bind("btn_url");
    std::string writerName;
    std::string bookName;
    std::string url;
    std::string referenceType;
};
