/*
 * Shows a novel's credits from the texts that Init stores, and offers a link only when there is a
 * book title and the address passes IsWebAddress. The press asks IsWebAddress again before opening
 * anything.
 */
#include "writing/characters/NovelThanksToPanel.h"

#include <algorithm>
#include <cctype>

#include "platform/services/Links.h"

REGISTER_COMPONENT(NovelThanksToPanel);

bool NovelThanksToPanel::IsWebAddress(std::string_view address) {
    // Eight characters hold the longer scheme, and substr accepts a shorter address.
    std::string lower(address.substr(0, 8));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool web = lower.starts_with("https://") || lower.starts_with("http://");
    const auto unsafe = [](unsigned char c) { return c <= 0x20 || c == 0x7F; };
    const size_t scheme = lower.starts_with("https://") ? 8 : 7;
    return web && address.size() > scheme && std::ranges::none_of(address, unsafe);
}

void NovelThanksToPanel::Init(const std::string& writer, const std::string& book, const std::string& address,
                              const std::string& kind) {
    writerName = writer;
    bookName = book;
    url = address;
    referenceType = kind;
}

void NovelThanksToPanel::OnOpenIng() {
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    txt_writer.Set("【" + writerName + "】");
    txt_book.Set(bookName.empty() ? referenceType : "《" + bookName + "》" + referenceType);
    obj_url.SetActive(!bookName.empty() && IsWebAddress(url));
    AddBtnListener(btn_url, [this] {
        if (IsWebAddress(url)) Links::Open(url);
    });
}
