/*
 * Keeps each director's stars, hearts, specialities and box office history within their limits.
 * Changes go through ChangeDirector, which edits the entry in the record and then refreshes the
 * copy in the current movie if it is the same director. The helpers work on a bare DirectorData
 * and leave that copy alone, so call them only from inside such a change.
 */
#include <algorithm>

#include "config/DataTable.h"
#include "engine/core/Log.h"
#include "records/RecordList.h"
#include "records/RoleDataModel.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

using RoleData::DirectorData;

namespace {

constexpr int directorWhoNeverRefuses = 10001;
constexpr int mostHearts = 5;

// Book type ids have one digit, so this is room for four of them: "1|2|3|4".
constexpr size_t specialityLength = 7;
constexpr size_t specialityEntryLength = 2;

// Runs `change` on the stored director and copies the result afterwards, so several edits in one
// change reach the movie together.
template <class Change>
void ChangeDirector(RoleDataModel& model, int id, Change change) {
    DirectorData* director = model.FindDirectorDataById(id);
    if (!director) {
        engine::Log::Error("并没有id为{}的导演！", id);
        return;
    }
    change(*director);

    RoleData::BookData& book = model.GetBookData();
    if (book.moviedata().curdirectordata().directorid() == id) {
        *book.mutable_moviedata()->mutable_curdirectordata() = *director;
    }
}

void AddStars(DirectorData& director, int change) {
    int star = director.star() + change;
    if (const auto* row = DataTable::FindDirectorDataById(director.directorid())) {
        star = std::min(star, CommonUtil::ToInt32(row->starLimit));
    }
    // The floor is applied after the table's limit and so wins over it. Without a row there is no
    // upper limit.
    director.set_star(std::max(star, 1));
}

void AddHearts(DirectorData& director, int change) {
    director.set_friendline(std::clamp(director.friendline() + change, 0, mostHearts));
}

bool EarnsAStar(const DirectorData& director, std::int64_t piaof) {
    const auto* rank = DataTable::FindDirectorRankByNetLevelOrStar(director.star());
    // The line to beat belongs to the star the director has now, and equalling it is not enough.
    // Without a rank row no star is earned.
    return rank && piaof > CommonUtil::ToInt64(rank->levelUpPiaofLine);
}

void TrimSpeciality(DirectorData& director) {
    // Keeps the end of an overlong list, where the newest types are: "5|1|2|3|4" becomes
    // "1|2|3|4".
    const size_t length = Utf8::Length(director.speciality());
    if (length > specialityLength) {
        director.set_speciality(Utf8::Substring(director.speciality(), length - specialityLength));
    }
}

// A director with a full list forgets the oldest type.
void LearnSpeciality(DirectorData& director, int typeId) {
    const std::string type = std::to_string(typeId);
    const std::string& known = director.speciality();
    // A type already known keeps its place and does not become the newest.
    if (Utf8::Contains(known, type)) return;
    const bool full = Utf8::Length(known) >= specialityLength;
    // With "1|2|3|4" stored, type 5 cuts the leading "1|" and gives "2|3|4|5".
    director.set_speciality(Utf8::Substring(known, full ? specialityEntryLength : 0) + "|" + type);
}

}  // namespace

DirectorData* RoleDataModel::FindDirectorDataById(int id) {
    return FindRecord(*GetRecordData().mutable_directordata(), &DirectorData::directorid, id);
}

void RoleDataModel::ResetDirectorStar(int id, int change) {
    ChangeDirector(*this, id, [change](DirectorData& director) { AddStars(director, change); });
}

void RoleDataModel::ResetDirectorFriendLine(int id, int change) {
    ChangeDirector(*this, id, [change](DirectorData& director) { AddHearts(director, change); });
}

void RoleDataModel::ResetDirecorHistoryPiaof(int id, std::int64_t piaof, std::int64_t income,
                                             const std::string& bookName, int typeId) {
    ChangeDirector(*this, id, [&](DirectorData& director) {
        // Comes before LearnSpeciality, which drops just one entry and so could not shorten an
        // overlong list.
        TrimSpeciality(director);
        // At most one star for each movie, however far the income passes the line.
        if (EarnsAStar(director, piaof)) AddStars(director, 1);

        const bool madeALoss = income < 0;
        // With a highest of 500 and a lowest of 100, a movie of 600 is a new record and gives 2
        // hearts, or 1 at a loss. One of 300 gives 1 or 0, and one of 50 becomes the new lowest
        // and costs a heart.
        if (piaof > director.highestpiaof()) {
            director.set_highestpiaof(piaof);
            director.set_rname(bookName);
            // Only a new record teaches the director the movie's type.
            LearnSpeciality(director, typeId);
            AddHearts(director, madeALoss ? 1 : 2);
        } else if (piaof >= director.lowestpiaof()) {
            AddHearts(director, madeALoss ? 0 : 1);
        } else {
            director.set_lowestpiaof(piaof);
            AddHearts(director, -1);
        }
    });
}

DirectorData RoleDataModel::FindDirectorDataByNetLevel(int level) {
    // Stays blank, with id 0, if neither a matching director nor the one who never refuses is in
    // the record.
    DirectorData fallback;
    for (const DirectorData& director : GetRecordData().directordata()) {
        // Level 2 looks for a star of 3, and the first such director in the record's order is
        // taken. Being a copy, it does not carry changes back to the record.
        if (director.star() == level + 1) return director;
        if (director.directorid() == directorWhoNeverRefuses) fallback = director;
    }
    return fallback;
}
