#pragma once

#include <array>

#include "engine/Engine.h"

struct TheUpdateingBookItem;

// The overview of the milestones that the running serial has reached, which the create button opens while a serial
// runs. Its finish button is the only way to end a book.
class ShouruList : public Component {
public:
    static inline Ref<ShouruList> S;
    static constexpr const char* kTemplate = "Windows/ShouruTJ";
    // More chapters than this, with a contract, earn the finishing reward.
    static constexpr int kRewardAfterChapter = 50;

    // The milestone rows, in the window's order: contract, shelf, finishing reward, print, television, film.
    static constexpr std::array<const char*, 6> kRows = {"OnQianyueBG", "OnShangjiaBG", "OnRewardBG",
                                                         "OnSaleBG",    "OnTvBG",       "OnMovieBG"};
    static constexpr int kRewardRow = 2;
    static std::array<bool, 6> Reached(const TheUpdateingBookItem& book);

    void Awake() override;
    void CreatList();

    Text Name;
};
