#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

class LunBoCtrl;

// What a card of a site's carousel recommends.
enum class LunBoKind {
    Featured = 1,       // 精选推荐
    LastMonthHot = 2,   // 上月最热
    NewBookPushed = 3,  // 新书强推
};

// One recommended book on the carousel of a site's page. Each kind has its own place in the row, whatever the order
// in which the cards are opened.
class SingleLunBoBookView : public SingleViewBase {
public:
    void Init(const std::string& bookName, const std::string& writerName, int themeId, LunBoKind kind);

    static std::string KindLabel(LunBoKind kind);

private:
    Text txt_bookName = Bind("txt_bookName");
    Text txt_writerName = Bind("txt_writerName");
    Text txt_kind = Bind("txt_kind");
    Image img_theme = Bind("img_theme");
    Ref<LunBoCtrl> lunBo;
};
