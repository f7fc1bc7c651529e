#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/notices/NPCType.h"
#include "shell/notices/Tong.h"

// The full-screen scenes that a notice can lead to.
namespace EventIndex {
inline constexpr int none = -1;
inline constexpr int firstScore = 0;
inline constexpr int signingSale = 1;
inline constexpr int fiveYearSummary = 2;
inline constexpr int moviePremiere = 3;
inline constexpr int awardCeremony = 4;
}  // namespace EventIndex

// Shows the editor's and the landlord's notices and the event scenes, and announces a film's premiere.
// Game time stands still from a notice's first page until the last queued notice or scene has closed.
class EventMake : public Component {
public:
    using Pages = std::vector<std::string>;

    static inline Ref<EventMake> S;

    // Shows a notice, or queues it. `audios` names a voice for each page and may be shorter or empty. After the last
    // page `action` runs, which may be empty, and then the scene `num` (an EventIndex) opens.
    void CreatTongzhi(const Pages& pages, const std::vector<std::string>& audios, int num, bool isEndOfChapter,
                      Action action, NPCType npcType);
    // The same with pages for a male and for a female writer.
    void CreatTongzhi(const Pages& TongzhiMale, const Pages& TongzhiFemale, const std::vector<std::string>& audios,
                      int num, bool isEndOfChapter, Action action, NPCType npcType);
    // Opens an event scene under "Events", and answers it.
    Node CreatEvent(int index);

    // Whether a notice or its scene is in progress; and whether the dialog itself can be seen.
    bool IsBusy() const { return TongzhiPre && TongzhiPre->tongzhiStatus == TongzhiStatus::Busy; }
    bool IsOnScreen() const { return TongzhiPre && TongzhiPre->node.IsActive(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<Tong> TongzhiPre;
    // The scenes' templates, by EventIndex.
    std::array<const char*, 5> Events{"Events/E_Scoer", "Events/E_Sale", "Events/E_Tv", "Events/E_Movie",
                                      "Events/E_Jiang"};
    // Bevent[EventIndex::moviePremiere] is set while a premiere is still to be announced.
    std::array<bool, 5> Bevent{};
    // Days and months, saved with the role.
    static constexpr int premiereDate = 1;
    static constexpr int today = 2;
    std::array<int, 3> Days{};
    std::array<int, 3> Moon{};

private:
    void OnTongzhiNPCGenderInit();
    // The name of the film whose premiere is today, if any.
    std::optional<std::string> FilmOpeningToday() const;

    Node trans_events = Bind("Events");
};
