#pragma once

// One half of a chapter strategy.
enum class StrategyCompositeSingle { None = 0, Foreshadow = 1, Push = 2, BreakThrough = 3 };

// The effects of strategies; the values are the ids of the strategy function table.
enum class StrategyFunctionType {
    None = 0,
    ChaoShuPing = 1,    // The chapter's inspiration may come back.
    HuQuYiZhen = 2,     // Energy may come back.
    DaShangShouGe = 3,  // A reader may send a red packet.
    MoYu = 4,           // Days without a chapter cost nothing.
    ChiZhiYiHeng = 5,   // Skills grow twice as fast.
    FenSiHuDong = 6,    // More fans.
    ShenLaiZhiBi = 7,   // The score's cap is lifted.
    CuanSheng = 8,      // A rise in score counts twice.
    FuZe = 9,
    ChangXiaoZhiDao = 10,  // The print run may grow.
    IP = 11,               // The box office may grow.
    DuiDUXieYi = 12,
    QiuYuePiao = 13,  // Extra month tickets.

    // The passive effects of pairs of halves, then of single halves.
    PuDian_PuDian = 101,
    TuiJin_TuiJin = 102,
    TuPo_TuPo = 103,
    PuDian_TuiJin = 104,
    TuiJin_TuPo = 105,
    PuDian_TuPo = 106,
    PuDian = 107,
    TuiJin = 108,
    TuPo = 109,
};

// A pair with foreshadowing lowers the inspiration a chapter needs.
constexpr bool PairForeshadows(StrategyFunctionType passive) {
    using enum StrategyFunctionType;
    return passive == PuDian_PuDian || passive == PuDian_TuiJin || passive == PuDian_TuPo;
}

// A pair with a push speeds up typing.
constexpr bool PairPushes(StrategyFunctionType passive) {
    using enum StrategyFunctionType;
    return passive == TuiJin_TuiJin || passive == PuDian_TuiJin || passive == TuiJin_TuPo;
}

// A pair with a breakthrough brings more paying readers.
constexpr bool PairBreaksThrough(StrategyFunctionType passive) {
    using enum StrategyFunctionType;
    return passive == TuPo_TuPo || passive == TuiJin_TuPo || passive == PuDian_TuPo;
}
