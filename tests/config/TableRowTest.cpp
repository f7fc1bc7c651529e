/*
 * Checks how a table row turns into JSON and back, and how its columns are found by name. Reading
 * gives an optional row, and looking up a column gives an optional text, so "absent" and "empty"
 * stay apart.
 */
#include "config/TableRow.h"

#include <gtest/gtest.h>

#include "config/DataTable.h"

TEST(TableRow, WritesColumnsInOrderAndReadsThemBack) {
    WriteTypeSetting type;
    type.id = "3";
    type.chineseName = "“仙\"侠”\n";
    const std::string json = TableRow::ToJson(type);
    EXPECT_EQ(json, R"({"id":"3","typeName":"","chineseName":"“仙\"侠”\n","iconName":""})");
    EXPECT_EQ(TableRow::FromJson<WriteTypeSetting>(json).value().Cells(), type.Cells());

    // The byte FF cannot occur in UTF-8, yet a row that holds it must still be written as
    // something readable.
    type.iconName = "\xFF";
    EXPECT_TRUE(TableRow::FromJson<WriteTypeSetting>(TableRow::ToJson(type)));
    EXPECT_FALSE(TableRow::FromJson<WriteTypeSetting>(""));
    EXPECT_FALSE(TableRow::FromJson<WriteTypeSetting>("[]"));
}

TEST(TableRow, ColumnsGoByTheirExactName) {
    const auto house = TableRow::FromJson<HouseSetting>(R"({"id":7,"Name":"x","des":null,"level":[1],"buff":"90"})");
    ASSERT_TRUE(house);
    EXPECT_EQ(house->id, "7");
    // The joined text is empty only if all three are: "Name" does not fill name, and null or an
    // array leaves a column empty.
    EXPECT_EQ(house->name + house->des + house->level, "");
    EXPECT_EQ(TableRow::FindColumn(*house, "buff"), "90");
    EXPECT_EQ(TableRow::FindColumn(*house, "dailyRent"), "");
    EXPECT_FALSE(TableRow::FindColumn(*house, "Buff"));
}
