/*
 * Loads the whisper table into one set of lists per event scene and looks lines up by stage and
 * commentator. SceneOf decides which stages share a set. Dialogues are searched over a range of
 * stages, which differs between choosing a partner and choosing the words, while single lines come
 * from the exact stage.
 */
#include "career/whispers/WhisperLists.h"

#include <algorithm>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace {

constexpr std::string_view kSingleType = "1";
constexpr std::string_view kDialogueType = "2";
constexpr std::string_view kNobody = "0";

// The range of stages, both ends included, that one scene covers.
struct SceneStages {
    WhisperStage first;
    WhisperStage last;
    const char* name;
};

SceneStages SceneOf(WhisperStage stage) {
    if (stage == WhisperStage::Sale) return {stage, stage, "签售会"};
    if (stage == WhisperStage::Movie) return {stage, stage, "电影院"};
    // The four award stages, 1 to 4, are one scene and so share one set of lists.
    return {WhisperStage::BeforeAwards, WhisperStage::FirstAward, "颁奖"};
}

}  // namespace

const WhisperLists& WhisperLists::Of(WhisperStage stage) {
    static std::map<WhisperStage, WhisperLists> byScene;
    // Keyed by the scene's first stage, so ThirdAward finds the set that BeforeAwards loaded.
    // Entries of a std::map stay where they are, which lets a WhisperQueue keep a pointer to one.
    WhisperLists& lists = byScene[SceneOf(stage).first];
    if (!lists.whisperListInited) lists.WhisperListInit(DataTable::WhisperNameList(), stage);
    return lists;
}

bool WhisperLists::WhisperListInit(const std::vector<WhisperSetting>& table, WhisperStage stage) {
    *this = {};
    const SceneStages scene = SceneOf(stage);
    for (const WhisperSetting& row : table) {
        // Both checks come before the scene filter, so a malformed row of another scene ends the
        // load as well.
        if (!CommonUtil::IsNum(row.fromWho)) {
            Log::Error("_whisperNameList中有对象的fromWho无法转换为int型:{}", row.fromWho);
            return false;
        }
        if (row.type != kSingleType && row.type != kDialogueType) {
            Log::Error("_whisperNameList中有对象的type为非法值:{}", row.type);
            return false;
        }
        const Key key{CommonUtil::ToInt32(row.fromScene), CommonUtil::ToInt32(row.fromWho)};
        if (key.first < static_cast<int>(scene.first) || key.first > static_cast<int>(scene.last)) continue;
        if (row.type == kSingleType) {
            // A later row for the same stage and commentator replaces the earlier one.
            singles[key] = Utf8::Split(row.content, '|');
        } else {
            dialogues[key] = {row.toWho, Utf8::Split(row.content, '|')};
        }
    }
    whisperListInited = true;
    Log::Info("{}场景评论人悄悄话库成功初始化", scene.name);
    return true;
}

std::vector<std::string> WhisperLists::SingleLines(WhisperStage stage, int who) const {
    const auto found = singles.find({static_cast<int>(stage), who});
    return found == singles.end() ? std::vector<std::string>{} : found->second;
}

const WhisperLists::Dialogue* WhisperLists::DialogueWhenQueueing(WhisperStage stage, int who) const {
    const SceneStages scene = SceneOf(stage);
    // Searches the whole scene from its first stage, whatever the current one, because a queued
    // speaker may get the turn at a later stage.
    return FirstDialogue(scene.first, scene.last, who);
}

// The ceremony may borrow from a later stage, but never from the first prize's.
const WhisperLists::Dialogue* WhisperLists::DialogueAtTurn(WhisperStage stage, int who) const {
    // BeforeAwards searches stages 1 to 3 and ThirdAward 2 to 3, while FirstAward, Sale and Movie
    // search only themselves.
    return FirstDialogue(stage, std::max(stage, WhisperStage::SecondAward), who);
}

const WhisperLists::Dialogue* WhisperLists::FirstDialogue(WhisperStage from, WhisperStage to, int who) const {
    for (int stage = static_cast<int>(from); stage <= static_cast<int>(to); ++stage) {
        const auto found = dialogues.find({stage, who});
        // The lowest stage with a real partner wins; a row whose partner is "0" is passed over as
        // if it were absent.
        if (found != dialogues.end() && found->second.toWho != kNobody) return &found->second;
    }
    return nullptr;
}
