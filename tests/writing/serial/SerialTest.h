#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

// In the open strategy window: the first two halves, then the second effect on offer, up to the editor's summary.
inline void ChooseTheStrategyByTaps(const std::string& summary = "章将采用") {
    Player::Tap("btn_single1");
    Player::Tap("btn_single2");
    Player::Tap("btn_showFunction");
    Player::Tap("option1/btn_confirm");
    Player::Until(summary, 3);
    Setups::DismissNotices();
}

// A new serial on a site of round numbers, so that its results can be worked out by hand whatever the tables say.
class SerialTest : public testing::Test {
protected:
    using Serial = TheUpdateingBookItem;
    static constexpr int siteId = 10001;

    void SetUp() override {
        Setups::StartRole();
        BookNetSetting& site = Editable(DataTable::FindNetSetting(siteId));
        site.users = "100000";
        site.words = "3000";
        site.pay = "100";
        site.light = "10";
        site.lightCoefficient = "0.125";
        site.dingYueLimit = "2000";
        site.payPerThousand = site.fansParam = site.inheritParam = "0.5";
        site.hot = "2";
        Loop().Zishu[siteId] = 3000;
        for (int rating = 1; rating <= 7; ++rating) {
            ZhanLiSetting& factors = Editable(DataTable::FindZhanLiSetting(rating));
            factors.pay_fansParam = "0.5";
            factors.kanguo_payParam = "0.125";
            factors.pay_keepParam = "0.75";
            factors.lightParam = "2";
        }
        Setups::StartSerial();
        Book().JichuScore = Book().FitScoer = 3;
        SetScore(6.5);
    }

    template <class Row>
    static Row& Editable(const Row* row) {
        return const_cast<Row&>(*row);
    }
    static TheUpdatingBook& Loop() { return *TheUpdatingBook::S; }
    static Serial& Book() { return Loop().UpdatingBook.value(); }
    static RoleData::BookData& Books() { return WritingDesk::Books(); }

    static void SetScore(double score) {
        Book().SetScoer(score);
        Book().GoalScoer = score;
    }
};
