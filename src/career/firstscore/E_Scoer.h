#pragma once

#include <array>

#include "shell/notices/E_Base.h"

struct TheUpdateingBookItem;

// The reveal of a serial's first score: the writer's stars pop in below what the site expects, then the score shows.
class E_Scoer : public E_Base {
public:
    void Start() override;
    void Update() override;
    // Does nothing but click until the score is out.
    void CloseEvent() override;

private:
    // One of the writer's ratings: its lines of stars, moons and suns, each icon worth one point.
    using Grids = std::array<Node, 3>;

    void ShowWriterStars();
    void ScheduleIcons(int count, const Grids& grids);
    void PopIcon(size_t kind, Node grid);
    void EffecCountSub(int count);
    void RevealScore();
    void ReturnIcons() const;
    void ResumeSerial(const TheUpdateingBookItem& serial) const;

    const float ShowSingleStarTimeOffset = node.Number("showSingleStarTimeOffset");
    const float starScale = node.Number("starScale");
    const float starScaleTime = node.Number("starScaleTime");

    double score = 0;
    float esTimer = 0;  // Seconds since the caption changed.
    int captionsShown = 0;
    int allEffectCount = 0;  // Icons whose sparkle has yet to end.
    bool starShowingFinished = false;

    Text txt_Awaiting = Bind("txt_Awaiting");
    Text txt_finaScore = Bind("txt_finaScore");
    Text txt_netName = Bind("txt_netName");
    Text txt_bookName = Bind("txt_bookName");
    Node trans_net_fitStarGrid = Bind("trans_net_fitStarGrid");
    Node trans_net_skillStarGrid = Bind("trans_net_skillStarGrid");
    Grids fitGrids{Bind("trans_role_fitStarGrid"), Bind("trans_role_fitMoonGrid"), Bind("trans_role_fitSunGrid")};
    Grids skillGrids{Bind("trans_role_skillStarGrid"), Bind("trans_role_skillMoonGrid"),
                     Bind("trans_role_skillSunGrid")};
    Node needle = Bind("needle");
    Particles sparkles = Bind("sparkles");
    Button btn_close = Bind("btn_close");
};
