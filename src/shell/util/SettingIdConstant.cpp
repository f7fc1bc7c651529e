/*
 * Holds a lookup from furniture names to their kinds, built on the first call and shared by
 * reference from then on.
 */
#include "shell/util/SettingIdConstant.h"

const std::map<std::string, FurnitureType>& SettingIdConstant::JiaJuNameIdDic() {
    // Keys match exactly, case included: "TV" is found and "tv" is not.
    static const std::map<std::string, FurnitureType> kinds = {
        {"Pad", FurnitureType::Pad},
        {"Bed", FurnitureType::Bed},
        {"Bookcase", FurnitureType::Bookcase},
        {"TV", FurnitureType::TV},
        {"Air", FurnitureType::Air},
        {"WorkTimeNotice", FurnitureType::WorkTimeNotice},
        {"FansLetterBox", FurnitureType::FansLetterBox},
        {"Pat", FurnitureType::Pat},
        {"RewardShowBox", FurnitureType::RewardShowBox},
        {"MobilePhone", FurnitureType::MobilePhone},
        {"DeskAndChair", FurnitureType::DeskAndChair},
    };
    return kinds;
}
