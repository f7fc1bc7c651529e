/*
 * Declares a card that can be filled again for another book. The bound labels keep their text
 * between books, so whatever one kind of book writes, the other has to write or hide as well. Init
 * decides the kind, and the private Show methods do the filling.
 */
#pragma once

#include <optional>

#include "records/RoleInfo.pb.h"
#include "shell/panels/SingleViewBase.h"

struct TheUpdateingBookItem;

// One book's card in the writer's profile: its site, marks, theme and type, totals, and its print, TV and film.
// A tap opens the book's own page.
class SingleBookIntroView : public SingleViewBase {
public:
    // The running serial, or a finished book's record.
    void Init(bool isCurrent, const RoleData::FinishBookData* record = nullptr);
    void Clear() override;

private:
    void ShowSerial(const TheUpdateingBookItem& book);
    void ShowFinished(const RoleData::FinishBookData& book);
    void ShowKind(int themeId, int typeId, int chapters, int siteId);
    void ShowMarks(bool isSigned, bool isOnShelf);
    // Null stands for the running serial; a finished book brings its own cast.
    void ShowLeader(const RoleData::FinishBookData* book);

    bool isCurrentBook = false;
    // Empty for the serial. It is also empty for a finished card given no record, where Init sets
    // only the tags and the hidden avatar root.
    std::optional<RoleData::FinishBookData> finishedBook;

    Button btn_card = Bind("btn_card");
    Text txt_net = Bind("txt_net");
    Text txt_name = Bind("txt_name");
    Node obj_signed = Bind("obj_signed");
    Node obj_onShelf = Bind("obj_onShelf");
    Image img_theme = Bind("img_theme");
    Image img_type = Bind("img_type");
    Text txt_themeTypeWords = Bind("txt_themeTypeWords");
    Text txt_chapter = Bind("txt_chapter");
    Text txt_award = Bind("txt_award");
    Text txt_des = Bind("txt_des");
    Text txt_rank = Bind("txt_rank");
    Text txt_lastDingYue = Bind("txt_lastDingYue");
    Text txt_totalDingYue = Bind("txt_totalDingYue");
    Text txt_finishDingYue = Bind("txt_finishDingYue");
    Text txt_chuBan = Bind("txt_chuBan");
    Text txt_saleCount = Bind("txt_saleCount");
    Text txt_tv = Bind("txt_tv");
    Text txt_tvIncome = Bind("txt_tvIncome");
    Text txt_movie = Bind("txt_movie");
    Text txt_movieTime = Bind("txt_movieTime");
    Text txt_leader = Bind("txt_leader");
    Node obj_serialTag = Bind("obj_serialTag");
    Node obj_finishedTag = Bind("obj_finishedTag");
    Node obj_avatarRoot = Bind("obj_avatarRoot");
    Node trans_avatar = Bind("trans_avatar");
};
