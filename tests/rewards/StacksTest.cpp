/*
 * Checks how ItemManager splits gains into stacks and takes losses from them. A small item table
 * made for these tests replaces reliance on real settings, and each test starts with a new role
 * record. Counts turns the role's own inventory into a list of stack sizes, oldest first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/TableFixture.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

class StacksTest : public testing::Test {
protected:
    static constexpr int tens = 1, bounded = 2, single = 3;

    void SetUp() override {
        TableFixture::Load({{"item", R"([{"id": "1", "overLay": "1", "maxOverLay": "10"},
                                         {"id": "2", "overLay": "1", "maxOverLay": "10", "maxCount": "15"},
                                         {"id": "3", "overLay": "0"}])"}});
        RoleDataModel::Instance().RoleInfo.emplace();
    }

    std::vector<int> Counts() {
        const RoleData::ItemModel& inventory = *items.Inventory(false);
        // The three lists run in parallel, one entry per stack, so a gain or loss must lengthen or
        // shorten them together.
        EXPECT_EQ(inventory.itemidlist_size(), inventory.itemdatalist_size());
        EXPECT_EQ(inventory.onlyidlist_size(), inventory.itemdatalist_size());
        std::vector<int> counts;
        for (const auto& stack : inventory.itemdatalist()) counts.push_back(static_cast<int>(stack.count()));
        return counts;
    }

    ItemManager& items = ItemManager::Instance();
};

TEST_F(StacksTest, GainsOverflowAndLossesSpanStacks) {
    items.GetItem(tens, 7, false);
    items.GetItem(tens, 13, false);
    EXPECT_THAT(Counts(), ElementsAre(10, 10));
    items.GetItem(tens, 4, false);
    EXPECT_FALSE(items.LoseItem(tens, 25, false));
    EXPECT_THAT(Counts(), ElementsAre(10, 10, 4));
    // Losses start at the newest stack: 4, then 10, then 3 of the oldest, which keeps 7.
    EXPECT_TRUE(items.LoseItem(tens, 17, false));
    EXPECT_THAT(Counts(), ElementsAre(7));
    EXPECT_TRUE(items.LoseItem(tens, 7, false));
    EXPECT_THAT(Counts(), IsEmpty());
}

TEST_F(StacksTest, WhatExceedsTheBoundIsLost) {
    items.GetItem(bounded, 7, false);
    items.GetItem(bounded, 20, false);
    // Of 27 gained, maxCount keeps 15, split at maxOverLay into 10 and 5.
    EXPECT_THAT(Counts(), ElementsAre(10, 5));
}

TEST_F(StacksTest, ALossOfAnUnstackedItemGoesOnToOlderStacks) {
    for (const int count : {5, 2, 1}) items.GetItem(single, count, false);
    // Newest first again: 1 and 2 go whole, then the 5 gives one.
    EXPECT_TRUE(items.LoseItem(single, 4, false));
    EXPECT_THAT(Counts(), ElementsAre(4));
}
