/*
 * Passes notices to the NPC dialog and creates event scenes from the Events list. Awake finds the
 * dialog that CreatTongzhi hands its pages to, so it has to run before the first notice. Update
 * drives the dialog, copies the game date into the `today` slots and announces a film on its
 * opening day.
 */
#include "shell/notices/EventMake.h"

#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(EventMake);

void EventMake::Awake() {
    S = this;
    // The dialog lies on a higher layer than the event scenes, so that it can speak over any open panel.
    TongzhiPre = node.Parent().GetInChildren<Tong>();
    if (!TongzhiPre) Log::Defect("{} has no NPC dialog beside it", node.Path());
    EventCenter::AddListener<EventDef::OnNPCGenderInit>(this, [this] { OnTongzhiNPCGenderInit(); });
}

// Loads the speakers once without waiting for OnNPCGenderInit; the listener repeats the load when
// that event comes.
void EventMake::Start() {
    OnTongzhiNPCGenderInit();
}

void EventMake::OnTongzhiNPCGenderInit() {
    if (TongzhiPre) TongzhiPre->LoadSpeakers();
}

void EventMake::CreatTongzhi(const Pages& pages, const std::vector<std::string>& audios, int num, bool isEndOfChapter,
                             Action action, NPCType npcType) {
    AuditionManage::Instance().PlayEffect(AudioEffectType::message);
    TongzhiPre->Chuanru(pages, audios, num, isEndOfChapter, std::move(action), npcType);
}

void EventMake::CreatTongzhi(const Pages& TongzhiMale, const Pages& TongzhiFemale,
                             const std::vector<std::string>& audios, int num, bool isEndOfChapter, Action action,
                             NPCType npcType) {
    // Gender 0 takes the male pages and every other value the female ones.
    const Pages& pages = RoleDataModel::Instance().GetGenderType() == 0 ? TongzhiMale : TongzhiFemale;
    CreatTongzhi(pages, audios, num, isEndOfChapter, std::move(action), npcType);
}

Node EventMake::CreatEvent(int index) {
    // An index outside the list is logged and answered with an empty node.
    if (index < 0 || index >= std::ssize(Events)) {
        Log::Error("没有编号为{}的事件场景", index);
        return {};
    }
    const Node scene = Node::Instantiate(Events[index], trans_events);
    scene.Stretch();
    return scene;
}

void EventMake::Update() {
    if (TongzhiPre) {
        TongzhiPre->CheckAwaitedScene();
        TongzhiPre->ShowWaitingNotice();
    }
    // The dialog steps above run even before the role is ready; the date and the premiere below
    // wait for it.
    if (!RoleDataModel::Instance().InitOk) return;
    Days[today] = Main::Day;
    Moon[today] = Main::Moon;
    if (Main::TimeShow() != 0 || !Bevent[EventIndex::moviePremiere]) return;

    const std::optional<std::string> film = FilmOpeningToday();
    if (!film) return;
    // Cleared before the notice goes out, so the following frames, in which TimeShow may still be
    // 0, do not announce the film again.
    Bevent[EventIndex::moviePremiere] = false;
    CreatTongzhi({"《" + *film + "》的同名电影已经上映了。\n我们快去看看吧！"}, {}, EventIndex::moviePremiere, false,
                 {}, NPCType::bianji);
}

// Compares with the `today` slots, so Update has to refresh them first.
std::optional<std::string> EventMake::FilmOpeningToday() const {
    const auto isToday = [this](int day, int month) { return day == Days[today] && month == Moon[today]; };
    const RoleData::MovieData& movie = RoleDataModel::Instance().GetBookData().moviedata();
    // A film that is showing decides alone: if its date is not today, the answer is none and the
    // running serial is not considered.
    if (movie.isshowing()) {
        return isToday(movie.showday(), movie.showmoon()) ? std::optional(movie.name()) : std::nullopt;
    }
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    return serial && isToday(Days[premiereDate], Moon[premiereDate]) ? std::optional(serial->Name) : std::nullopt;
}
