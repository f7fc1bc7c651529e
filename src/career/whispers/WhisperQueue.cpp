/*
 * Decides who speaks next and what they say. Every commentator is either waiting in the queue or
 * in the not-ready list, never both, and each turn taken moves the speaker back and queues one
 * more. An exchange is a pair of neighbouring turns: the partner is reserved when the opener is
 * queued, but the words are chosen only when the opener speaks, and the answer is kept for the
 * turn after.
 */
#include "career/whispers/WhisperQueue.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace {

constexpr int kExchangePercent = 50;
constexpr int kOwnLinePercent = 70;

bool Chance(int percent) {
    // The draw runs from 0 to 99, so 70 percent means 0 to 69.
    return Random::Range(0, 100) < percent;
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

WhisperQueue::WhisperQueue(const WhisperLists& sceneLists, int commentators, WhisperPace scenePace, WhisperStage stage)
    : lists(&sceneLists), commentatorCount(commentators), pace(scenePace) {
    // Numbers start at 1 because 0 is kEveryone, the owner of the shared lines.
    for (int who = 1; who <= commentatorCount; ++who) _notReadyToWhisperList.push_back(who);
    for (int i = 0; i < pace.queueCountLimit; ++i) WhisperEnQueue(stage);
    Log::Info("对话序列成功初始化");
}

void WhisperQueue::WhisperEnQueue(WhisperStage stage) {
    if (_notReadyToWhisperList.empty()) return;
    Waiting next;
    // A reserved partner goes in directly behind the opener and opens no exchange, so an exchange
    // never grows beyond two turns.
    if (const std::optional<int> partner = std::exchange(nextWhisperEnQueueFromWho, std::nullopt)) {
        next.who = *partner;
    } else {
        next.who = AnyOf(_notReadyToWhisperList);
        // The speaker is still in the not-ready list here, which is why FreePartnerOf has to rule
        // out a partner equal to the speaker.
        if (Chance(kExchangePercent)) nextWhisperEnQueueFromWho = FreePartnerOf(next.who, stage);
        next.opensExchange = nextWhisperEnQueueFromWho.has_value();
    }
    std::erase(_notReadyToWhisperList, next.who);
    _readyToWhisperQueue.push_back(next);
}

std::optional<int> WhisperQueue::FreePartnerOf(int who, WhisperStage stage) const {
    const WhisperLists::Dialogue* dialogue = lists->DialogueWhenQueueing(stage, who);
    if (!dialogue) return std::nullopt;
    const int partner = CommonUtil::ToInt32(dialogue->toWho);
    if (!CommonUtil::IsNum(dialogue->toWho)) {
        Log::Error("_whisperNameList中有对象的toWho无法转换为int型:{}", dialogue->toWho);
    } else if (partner > commentatorCount) {
        Log::Error("_whisperNameList中有对象的toWho未在该场景的评论人编号之中:{}-{}", partner, commentatorCount);
    }
    // A partner already queued is refused, since a second entry would put the same commentator in
    // the queue twice.
    const bool isFree = partner != who && std::ranges::count(_notReadyToWhisperList, partner) > 0;
    return isFree ? std::optional(partner) : std::nullopt;
}

std::optional<WhisperQueue::Turn> WhisperQueue::WhisperDeQueue(WhisperStage stage) {
    if (_readyToWhisperQueue.empty()) return std::nullopt;
    const Waiting speaker = _readyToWhisperQueue.front();
    _readyToWhisperQueue.pop_front();
    // Goes back before the refill, so the refill has someone to draw even when all the
    // commentators were queued.
    _notReadyToWhisperList.push_back(speaker.who);
    const std::string line = LineOf(speaker, stage);
    WhisperEnQueue(stage);
    // The turn is used up and the queue refilled even when there is nothing to say.
    if (line.empty()) return std::nullopt;
    return Turn{speaker.who, line};
}

std::string WhisperQueue::LineOf(Waiting speaker, WhisperStage stage) {
    // If the stage has moved on and no dialogue fits any more, the opener falls through to an
    // ordinary line, and so does the partner.
    if (const auto* dialogue = speaker.opensExchange ? lists->DialogueAtTurn(stage, speaker.who) : nullptr) {
        std::vector<std::string> halves = Utf8::Split(AnyOf(dialogue->options), '$');
        // "Hi$Hello" gives "Hi" now and "Hello" for the partner. An option without "$" gets an
        // empty answer, and the partner then says an ordinary line.
        halves.resize(2);
        nextWhisperDeQueueContent = halves[1];
        return halves[0];
    }
    if (!nextWhisperDeQueueContent.empty()) return std::exchange(nextWhisperDeQueueContent, "");
    // A commentator without lines of their own for this stage yields an empty line here, which
    // makes the turn silent.
    return Chance(kOwnLinePercent) ? AnyOf(lists->SingleLines(stage, speaker.who)) : CommonLine(stage);
}

std::string WhisperQueue::CommonLine(WhisperStage stage) {
    std::deque<std::string>& recent = _AvoidCommonWhisperRepeatList;
    const std::vector<std::string> all = lists->SingleLines(stage, WhisperLists::kEveryone);
    if (recent.size() >= all.size()) Log::Error("公有库的内容太少了！无法预防重复！");

    std::vector<std::string> fresh = all;
    std::erase_if(fresh, [&recent](const std::string& line) { return std::ranges::count(recent, line) > 0; });
    // When every shared line was said recently, repeating one is preferred to silence.
    std::string line = AnyOf(fresh.empty() ? all : fresh);
    // A count of 0 turns the memory off, and any shared line may come again at once.
    if (pace.unrepeatWhisperCount != 0) {
        if (std::ssize(recent) > pace.unrepeatWhisperCount) recent.pop_front();
        recent.push_back(line);
    }
    return line;
}
