#pragma once

#include "config/TableRow.h"

// Rows of the tables about a book's reception and the author's career.
// TableRow.h explains the encodings that the comments name.

// clang-format off

// A rival writer in a site's month-ticket ranking.
struct BookRankSetting {
    TABLE_COLUMNS(
        id,
        writerName,
        bookName,        // list
        bookTypeName,    // list of book-type ids, one per book
        weight,          // in the draw of rivals
        netId,
        bookThemeName);  // list of theme ids, one per book
};

// A comment that flies over the scene.
struct BulletScreenSetting {
    TABLE_COLUMNS(
        id,
        des,
        bulletType,           // "rewarded" ties it to an award
        bulletParticularId);  // that award's index
};

// A fan's comment on the serial.
struct CommentSetting {
    TABLE_COLUMNS(
        id,
        des,                          // the text, with placeholders
        comtype,                      // the pool it belongs to
        comParticularId,              // the theme, strategy effect or first-book case it suits
        isRedBag,                     // flag: carries a red packet
        characterGenderRestriction,   // gender of the book's lead; empty for any
        roleGenderRestriction,        // gender of the author; empty for any
        bookFitRestriction);          // list of theme names it does not suit
};

// A reader who tips and comments.
struct ReaderRankSetting {
    TABLE_COLUMNS(id, name, vipLevel);
};

// The author's reply to a tip.
struct ReplyCommentSetting {
    TABLE_COLUMNS(
        id,
        content,   // with placeholders
        replyType);
};

// A film director. The init columns start the role's own record of them.
struct DirectorSetting {
    TABLE_COLUMNS(
        directorId,
        name,
        icon,                // sprite under ICON/directors/
        motto,
        quality,             // multiplies the rank's budget
        initStar,
        initSpeciality,      // list of book-type ids
        initHighestPiaof,    // box office
        initLowestPiaof,
        initFriendline,      // friendship
        initRName,           // best-known work
        acceptComment,
        refuseComment,
        lowerPiaofComment,   // one group of alternatives per line of dialogue, as are the next three
        higherPiaofComment,
        normalPiaofComment,
        levelUpComment,
        friendshipComment,   // on accepting as a favour
        starLimit);
};

// What goes with a director's star count.
struct DirectorRankSetting {
    TABLE_COLUMNS(
        id,
        level,              // stars
        budgetParam,        // base budget
        levelUpPiaofLine);  // box office that earns the next star
};

// A letter with an offer.
struct LetterSetting {
    TABLE_COLUMNS(
        id,
        belong,   // the sender, shown after the company's name
        title,
        content,
        tag);     // unused
};

// What a bystander says in an event scene.
struct WhisperSetting {
    TABLE_COLUMNS(
        id,
        fromScene,   // 1 before the awards, 2 to 4 third to first prize, 5 signing, 6 premiere
        fromWho,     // the speaker's slot
        toWho,       // the listener's slot; 0 for nobody
        type,        // 1 a single line, 2 a dialogue
        content);    // list of alternatives; a dialogue is line$reply
};

// A book's month tickets on one day, for the ranking-race scene.
struct LanmereMoonCardRankSetting {
    TABLE_COLUMNS(
        id,
        name,
        time,   // yyyy/MM/dd
        num);
};

// clang-format on
