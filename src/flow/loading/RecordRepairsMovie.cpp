/*
 * Completes the list of directors from the table, then gives a director, a budget and the book's
 * details to a film that has none. The film's site leads to a director, and the director's star
 * and quality lead to the budget. Book details are written last, because the speciality flag
 * compares the book's type with the director already chosen.
 */
#include <algorithm>

#include "config/DataTable.h"
#include "flow/loading/RecordRepairs.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

namespace RecordRepairs {
namespace {

using CommonUtil::ToInt32;
using CommonUtil::ToInt64;

// The sites assumed for a film whose save names none.
constexpr int finishedBookSite = 10008;
constexpr int serialSite = 10002;

// Picks a director by the level of the site and works out the budget. An unknown site leaves the
// film without a director.
void ChooseDirector(RoleData::MovieData& movie, int siteId) {
    const BookNetSetting* site = DataTable::FindNetSetting(siteId);
    if (!site) return;
    // The film gets its own copy, so later changes to the director's entry in the list do not
    // reach it.
    const RoleData::DirectorData director = RoleDataModel::Instance().FindDirectorDataByNetLevel(ToInt32(site->level));
    *movie.mutable_curdirectordata() = director;
    const DirectorRankSetting* rank = DataTable::FindDirectorRankByNetLevelOrStar(director.star());
    const DirectorSetting* row = DataTable::FindDirectorDataById(director.directorid());
    // If either row is missing, the director stays on the film but the budget keeps its former
    // value.
    if (!rank || !row) return Log::Error("找不到导演{}或其星级{}的配置", director.directorid(), director.star());
    // Both factors are widened before multiplying, so a large product does not overflow 32 bits. A
    // parameter of 5000 and a quality of 3 give 15000.
    movie.set_curmoviebudget(ToInt64(rank->budgetParam) * ToInt64(row->quality));
}

void SetBook(RoleData::MovieData& movie, const std::string& name, int typeId, int themeId) {
    movie.set_name(name);
    movie.set_moviebooktypeid(typeId);
    movie.set_moviebookthemeid(themeId);
    movie.set_isdirectorspeciality(Utf8::Contains(movie.curdirectordata().speciality(), std::to_string(typeId)));
}

// Stands in when the finished book can't be found: a default name, with type and theme taken from
// the writer's career. The speciality flag stays false, as the caller set it.
void SetUnknownBook(RoleData::MovieData& movie) {
    movie.set_name("电影默认名");
    const int careerId = RoleDataModel::Instance().GetRoleInfo().propertydata().careerid();
    const CareerSetting* career = DataTable::FindCareerSetting(careerId);
    if (!career) return Log::Error("找不到职业{}的配置", careerId);
    movie.set_moviebookthemeid(CommonUtil::SplitCfgOneDepth(career->fitItemId).front());
    movie.set_moviebooktypeid(ToInt32(career->typeId));
}

}  // namespace

void CheckDirectors() {
    RoleDataModel& model = RoleDataModel::Instance();
    auto& directors = *model.GetRecordData().mutable_directordata();
    for (const DirectorSetting& row : DataTable::DirectorList()) {
        const auto known = std::ranges::find(directors, ToInt32(row.directorId), &RoleData::DirectorData::directorid);
        if (known != directors.end()) {
            // A saved star is only ever lowered: 5 with a limit of 4 becomes 4, while 3 stays 3.
            // The other values of a known director are kept.
            known->set_star(std::min(known->star(), ToInt32(row.starLimit)));
            continue;
        }
        // A director missing from the save starts with the table's initial values.
        RoleData::DirectorData& director = *directors.Add();
        director.set_directorid(ToInt32(row.directorId));
        director.set_star(ToInt32(row.initStar));
        director.set_friendline(ToInt32(row.initFriendline));
        director.set_lowestpiaof(ToInt64(row.initLowestPiaof));
        director.set_highestpiaof(ToInt64(row.initHighestPiaof));
        director.set_speciality(row.initSpeciality);
        director.set_rname(row.initRName);
    }
}

// Gives a director to a film that was signed before there were any.
void CheckMovieDirector() {
    RoleDataModel& model = RoleDataModel::Instance();
    RoleData::MovieData& movie = *model.GetBookData().mutable_moviedata();
    // A film that already has a director is left alone, which also makes a second run harmless.
    if (movie.curdirectordata().directorid() != 0) return;
    movie.mutable_curdirectordata()->Clear();
    movie.set_isdirectorspeciality(false);
    movie.set_curmovieshare(0);

    // This may be null when no serial is running, so it is tested before use below.
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // A film on show is settled first, from its finished book. Otherwise a running serial counts,
    // once it is signed. With neither, the film stays without a director.
    if (movie.isshowing()) {
        if (movie.netsettingid() == 0) movie.set_netsettingid(finishedBookSite);
        ChooseDirector(movie, movie.netsettingid());
        const RoleData::FinishBookData* book = model.FindFinishBookData(movie.bookonlyid());
        if (!book) return SetUnknownBook(movie);
        SetBook(movie, book->bookname(), book->typeid_(), book->fitid());
    } else if (serial && serial->Sign5 >= SignStage::kSigned) {
        const int siteId = RoleManager::Instance().CurNetSettingId();
        movie.set_netsettingid(siteId);
        // The film keeps site 0 when the role has none; the assumed site serves only to find a
        // director.
        ChooseDirector(movie, siteId == 0 ? serialSite : siteId);
        SetBook(movie, serial->Name, serial->TypeId, serial->ThemeId);
    }
}

}  // namespace RecordRepairs
