/*
 * Answers questions about enumeration values from fixed switch tables and keeps no changing state.
 * Many of the functions read one field of a row that FactsOf or CostsOf returns, so the facts
 * about a value sit together. Rules on gender and on how avatar parts relate stand in functions of
 * their own. Numbers that name no member fall to a default row or a final return, so they get an
 * answer too.
 */
#include "shell/util/EnumUtil.h"

namespace EnumUtil {
namespace {

// The pieces of the literal are joined with nothing between them, so the first has to end in "|";
// otherwise two colours would run together.
constexpr const char* hairColors =
    "#FFD3DF|#A48173|#FFE294|#FDEDA1|#566F51|#96C8A4|#83EAD1|#ABE5EA|#496174|#5E6C98|"
    "#C3C0FF|#826DA2|#FFFFFF|#383535|#C8AF85";
constexpr const char* eyeColors =
    "#85FAF2|#6BB5DB|#97A1FF|#9071D4|#E096FB|#FF9EF2|#FFA5BB|#CD5C6F|#FF816E|#9A6341|"
    "#FFB95B|#FFD369|#D6E06D|#95BC6C|#40613D|#7FD496|#8AF1CE|#585E5E|#FFFFFF|#554039";
constexpr const char* blushColors = "#FFFFFF|#EFC1C1|#FFD7E0|#FFE8D7|#FFFADD|#FFF2FC|#FFB9CD|#FFB8B4";
constexpr const char* skinColors = "#EAD6D1|#FFFFFF|#D9BAAD|#FFF2E9|#FFF9F2|#C6E1F6|#DBBB9A|#FFEAD5";
constexpr const char* ornamentColors =
    "#778FC6|#BBE0FF|#9D7F5E|#FFFAD1|#FFDDE1|#F1C9E7|#CEADD9|#A492CD|#46856C|"
    "#B5E59F|#FFFFFF|#4D4D50|#DBFFC2|#FFD090";
// A palette of one entry, so that parts without a choice of colour still give a text that splits
// into a usable code.
constexpr const char* white = "#FFFFFF";

struct PartFacts {
    const char* icon;
    const char* name;
    int editSort;
    bool colorable;
    const char* palette;
};

// The default row takes None and numbers outside the enumeration. Its sort value of 999 puts it
// behind the named parts, whose values end at 13.
PartFacts FactsOf(CharacterCustType type) {
    using enum CharacterCustType;
    switch (type) {
        case Fringe:
            return {"btn_nl_qianfa", "刘海", 0, true, hairColors};
        case Plait:
            return {"btn_nl_houfa", "发型", 1, true, hairColors};
        // Eye and Pupil share a palette and a sort value, but only Pupil is colorable.
        // GetBindingType ties the two together.
        case Eye:
            return {"btn_nl_yan", "眼睛", 3, false, eyeColors};
        case Pupil:
            return {"none", "瞳孔", 3, true, eyeColors};
        case Brow:
            return {"btn_nl_mei", "眉毛", 4, true, hairColors};
        case Nose:
            return {"none", "鼻子", 5, false, white};
        case Mouth:
            return {"btn_nl_zui", "嘴部", 6, false, white};
        case Gill:
            return {"btn_nl_sai", "腮红", 7, true, blushColors};
        case Makeup:
            return {"btn_nl_zhuang", "面妆", 8, false, white};
        case Face:
            return {"btn_nl_lian", "肤色", 9, true, skinColors};
        case Body:
            return {"none", "肤色", 10, true, skinColors};
        case Clothes:
            return {"btn_nl_yifu", "服饰", 11, false, white};
        case Fontorn:
            return {"btn_nl_qianshi", "头部装饰1", 12, true, ornamentColors};
        case Backorn:
            return {"btn_nl_houshi", "头部装饰2", 13, true, ornamentColors};
        // The sort value is independent of the stored number: 2 places Tail between Plait and Eye,
        // although its enumeration value is 14.
        case Tail:
            return {"btn_nl_bianzi", "马尾", 2, true, hairColors};
        default:
            return {"none", "???", 999, false, white};
    }
}

struct EffectFacts {
    const char* name;
    bool percent;
};

EffectFacts FactsOf(GoldFingerEffectType effect) {
    using enum GoldFingerEffectType;
    switch (effect) {
        case Role:
            return {"角色塑造上限", false};
        case Trick:
            return {"套路运用上限", false};
        case Rhythm:
            return {"节奏把握上限", false};
        case Outline:
            return {"大纲构架上限", false};
        case MaximumStrength:
            return {"体力上限", false};
        case RdmFitNumAdd:
            return {"突发事件掉落题材", true};
        case NewRoleMoneyNumAdd:
            return {"开局金币", false};
        case MaximumLight:
            return {"灵感上限", false};
        case BookSaleLightReturnAdd:
            return {"签售会返还灵感", true};
        case BookFinishLightReturnAdd:
            return {"完本返还灵感", true};
        case FurnitureDiscount:
            return {"商店打折", true};
        case TypingSpeedAdd:
            return {"打字速度", false};
        case SkippedSaleIncreased:
            return {"跳过签售会奖励提升增加", true};
        default:
            return {"神秘力量？", false};
    }
}

// Both lists have five entries and are read with the same index: for five stars, entry 2 is 40
// shards and 10 gold fingers. In each row below synthesisShards equals shardsPerDuplicate, so one
// duplicate yields the shards of one synthesis.
struct TreasureCosts {
    uint64_t synthesisShards;
    const char* shardsByLevel;
    const char* goldFingersByLevel;
    int shardsPerDuplicate;
};

TreasureCosts CostsOf(TreasureRarity rarity) {
    switch (rarity) {
        case TreasureRarity::_5star:
            return {40, "0|0|40|80|160", "3|6|10|15|25", 40};
        case TreasureRarity::_4star:
            return {30, "0|0|30|60|120", "2|4|6|9|15", 30};
        default:
            return {20, "0|0|20|40|80", "1|2|4|6|10", 20};
    }
}

}  // namespace

std::string ToIconName(CharacterCustType type) {
    return FactsOf(type).icon;
}
std::string ToChineseName(CharacterCustType type) {
    return FactsOf(type).name;
}
int GetEditSort(CharacterCustType type) {
    return FactsOf(type).editSort;
}
bool IsColorable(CharacterCustType type) {
    return FactsOf(type).colorable;
}
std::string ToAvailableColorHexStr(CharacterCustType type) {
    return FactsOf(type).palette;
}

// The binding runs both ways: Eye gives Pupil and Pupil gives Eye. Take a single step only, since
// following the result again leads back to the start. Fringe and Plait are bound for gender 0
// alone.
CharacterCustType GetBindingType(CharacterCustType type, int gender) {
    using enum CharacterCustType;
    switch (type) {
        case Fringe:
            return gender == 0 ? Plait : None;
        case Plait:
            return gender == 0 ? Fringe : None;
        case Eye:
            return Pupil;
        case Pupil:
            return Eye;
        case Face:
            return Body;
        case Body:
            return Face;
        default:
            return None;
    }
}

bool IsDirectelyEditable(CharacterCustType type, int gender) {
    using enum CharacterCustType;
    // For gender 0 Plait is still reached through its binding to Fringe, while Tail has no
    // binding.
    if (type == Plait || type == Tail) return gender != 0;
    // Pupil, Nose and Body are the named parts whose icon is "none". Pupil and Body still change
    // through Eye and Face.
    return type != None && type != Pupil && type != Nose && type != Body;
}

// Plait and Tail share position 0. Real positions start there, so -1 cannot be mistaken for one,
// but callers have to test for it before they use the result as an index.
int GetFixSiblingToFaceByCurType(CharacterCustType type) {
    using enum CharacterCustType;
    switch (type) {
        case Fringe:
            return 2;
        case Clothes:
            return 1;
        case Plait:
        case Tail:
            return 0;
        default:
            return -1;
    }
}

bool ShowPlaitOnCustChooseIcon(CharacterCustType type) {
    return type == CharacterCustType::Tail;
}

std::string ToChinieseNationalityName(Nationality nationality) {
    switch (nationality) {
        case Nationality::ENG:
            return "英";
        case Nationality::JAP:
            return "日";
        default:
            // None and unknown numbers read as Chinese here, whereas ToName gives "None" for them.
            return "中";
    }
}

std::string ToName(Nationality nationality) {
    switch (nationality) {
        case Nationality::CN:
            return "CN";
        case Nationality::ENG:
            return "ENG";
        case Nationality::JAP:
            return "JAP";
        default:
            return "None";
    }
}

// Compares with ToName, so the spelling is kept in one place and has to match exactly, case
// included. "None" is a valid name and gives Nationality::None; "cn" or an empty text gives
// nullopt. A new member has to be added to the loop's list as well as to ToName.
std::optional<Nationality> ParseNationality(std::string_view name) {
    using enum Nationality;
    for (const Nationality nationality : {None, CN, ENG, JAP}) {
        if (ToName(nationality) == name) return nationality;
    }
    return std::nullopt;
}

std::string ToChinese(ItemType type) {
    using enum ItemType;
    switch (type) {
        case GoldFinger:
            return "金手指";
        case FreeAd:
            return "免广告券";
        case RedBag:
            return "红包";
        case Theme:
            return "题材";
        case Treasure:
            return "圣遗物";
        case HousePaper:
            return "房契";
        case supplies:
            return "消耗品";
        case TreasureShard:
            return "圣遗物碎片";
        // The stored numbers skip 3 and 4, which end up here together with None.
        default:
            return "？？？";
    }
}

bool IsDirectllyUsable(ItemType type) {
    return type == ItemType::supplies || type == ItemType::RedBag;
}
bool IsPublic(TaskBigType group) {
    return group == TaskBigType::Achievement;
}

std::string ToChinese(GoldFingerEffectType effect) {
    return FactsOf(effect).name;
}
bool WithPercent(GoldFingerEffectType effect) {
    return FactsOf(effect).percent;
}

uint64_t GetTreatureSynthesisShardsCostNum(TreasureRarity rarity) {
    return CostsOf(rarity).synthesisShards;
}
// The text has the "|" form that CommonUtil::SplitCfgOneDepth reads: "0|0|40|80|160" becomes {0,
// 0, 40, 80, 160}.
std::string GetTreasureShardsCostStr(TreasureRarity rarity) {
    return CostsOf(rarity).shardsByLevel;
}
std::string GetTreasureGoldFingerCostStr(TreasureRarity rarity) {
    return CostsOf(rarity).goldFingersByLevel;
}
int GetTreasureConvertedShardNumPer(TreasureRarity rarity) {
    return CostsOf(rarity).shardsPerDuplicate;
}

}  // namespace EnumUtil
