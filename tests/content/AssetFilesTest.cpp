/*
 * Compares the shipped asset folder with what the tables and the renderer expect of it. The first
 * test builds a path from each listed table cell and looks for the file. The other two walk the
 * whole asset folder without loading tables, one reading the pictures and one adding up file
 * sizes.
 */
#include <filesystem>

#include "content/ShippedTables.h"

namespace {

TEST_F(ShippedTables, NameOnlyFilesThatExist) {
    struct Files {
        std::string prefix;
        std::string extension;
        std::vector<Column> names;
    };
    // A path is prefix + cell + extension, so rarity "2" asks for ICON/item/img_book_lv2.svg. An
    // empty cell is looked up like any other, as a bare ".svg", unless Except("") marks the column
    // as optional.
    std::vector<Files> named = {
        {"ICON/item/",
         ".svg",
         {COLUMN(item, uiName), COLUMN(writeType, iconName), COLUMN(fit, iconName), COLUMN(fit, itemOutFrameInKnapsack),
          COLUMN(house, uiName), COLUMN(furniture, uiName), COLUMN(treasure, iconName),
          COLUMN_IF(furniture, inHouseImgName, row.isNew == "1")}},
        {"ICON/item/img_book_lv", ".svg", {COLUMN(fit, rarity)}},
        {"ICON/outFrame/", ".svg", {COLUMN(fit, itemOutFrame)}},
        {"ICON/property/", ".svg", {COLUMN(property, uiName)}},
        {"ICON/activity/", ".svg", {COLUMN(activity, IconName)}},
        {"ICON/playGame/", ".svg", {COLUMN(game, iconName)}},
        {"ICON/directors/", ".svg", {COLUMN(director, icon)}},
        {"ICON/RandomE/", ".svg", {COLUMN(rdmEncounter, iconName)}},
        {"ICON/yinzhang/", ".svg", {COLUMN(bookNet, yinzhangIconName)}},
        {"ICON/others/", ".svg", {COLUMN(roleTitle, headFrameImgName)}},
        {"ICON/others/img_vip", ".svg", {COLUMN(readerRank, vipLevel).Except("0")}},
        {"CellPhone/", ".svg", {COLUMN(bookNet, iconName), COLUMN(recruitWriter, iconName).Entries('$').Entries()}},
        {"Works/", ".qml", {COLUMN(activity, AnimationUI), COLUMN(study, AnimationUI), COLUMN(game, animationUI)}},
        {"House/", ".qml", {COLUMN_IF(furniture, prefabName, row.isNew == "1")}},
        {"Audition/Npc/0/", ".ogg", {COLUMN(guide, guideAudio).Entries().Except("")}},
        {"Audition/Npc/1/", ".ogg", {COLUMN(guide, guideAudio1).Entries().Except("")}},
    };
    // Avatar pictures lie in one folder per type, so the prefixes come from the table itself, and
    // a new type is covered without a change here.
    for (const std::string& type : COLUMN(characterCust, type).Distinct()) {
        named.push_back({"ICON/characterCustom/" + type + "/",
                         ".svg",
                         {COLUMN_IF(characterCust, iconName, row.type == type).Except("")}});
    }

    for (const auto& [prefix, extension, names] : named) {
        for (const Column& column : names) {
            for (const Cell& name : column) {
                const std::string path = prefix + name.text + extension;
                EXPECT_TRUE(engine::Files::Exists(Asset(path))) << name.where << " names " << path;
            }
        }
    }
}

// The renderer takes a picture's size from its viewBox, and ignores clipping, masks and filters without a word.
TEST(ShippedPictures, HaveASizeAndUseNothingTheRendererIgnores) {
    // Counted so that a folder without pictures fails instead of passing with nothing checked.
    int pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::Files::AssetDir())) {
        if (file.path().extension() != ".svg") continue;
        ++pictures;
        // An unreadable picture becomes an empty text and then fails the viewBox check.
        const std::string svg = engine::Files::Read(file.path()).value_or("");
        EXPECT_TRUE(Utf8::Contains(svg, "viewBox=\"")) << file.path();
        // These are plain text searches. "clip-path" has no equals sign, so it matches inside a
        // style as well as an attribute.
        for (const char* ignored : {"<clipPath", "clip-path", "<mask", "mask=", "<filter", "filter="}) {
            EXPECT_FALSE(Utf8::Contains(svg, ignored)) << file.path() << " uses " << ignored;
        }
    }
    EXPECT_GT(pictures, 0);
}

// The download must stay small enough for a phone on a slow line.
TEST(ShippedAssets, StayUnderTheirBudget) {
    // 26,214,400 bytes, compared with the files' sizes as they lie on disk; reaching the figure
    // exactly already fails.
    constexpr std::uintmax_t budget = 25 * 1024 * 1024;
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::Files::AssetDir())) {
        if (file.is_regular_file()) total += file.file_size();
    }
    EXPECT_LT(total, budget);
}

}  // namespace
