#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// What the rows of a site's two rankings share. A tap on the running serial's row opens the writer's profile.
class RankRowView : public SingleViewBase {
protected:
    // Fills the row from a MoonCardRangeData or a NewBookRankSingleData.
    template <class Row>
    void Show(const Row& row, int themeId) {
        ShowBook(row.range, row.bookName, row.writerName);
        ShowKind(row.typeId, themeId);
        Highlight(row.isRole, row.isRole && !row.isFinished);
    }

private:
    void ShowBook(int place, const std::string& bookName, const std::string& writerName);
    void ShowKind(int typeId, int themeId);
    void Highlight(bool isRole, bool isSerial);

    Text txt_bookName = Bind("txt_bookName");
    Text txt_writerName = Bind("txt_writerName");
    Text txt_typeName = Bind("txt_typeName");
    Image img_typeBg = Bind("img_typeBg");
    Image img_themeBg = Bind("img_themeBg");
    Button obj_bg_Role = Bind("obj_bg_Role");
};
