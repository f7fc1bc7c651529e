#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "writing/serial/TheUpdatingBook.h"

// A new role whose clock stands still.
class RulesTest : public testing::Test {
protected:
    static constexpr int site = 10001;  // 100,000 readers at most.

    void SetUp() override {
        Setups::StartRole();
        Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
    }

    static RoleData::RoleInfo& Record() { return RoleDataModel::Instance().GetRoleInfo(); }
    static RoleData::BookData& Book() { return RoleDataModel::Instance().GetBookData(); }

    // A blank serial record on the site, for a test to fill with the figures it needs.
    TheUpdateingBookItem& BlankSerial() {
        TheUpdatingBook::Uploading = true;
        rules.SetCurNetSettingId(site);
        rules.SetXuZuoStatus(-1);
        rules.SetBookOnlyId();
        rules.SetUploadTime();
        return TheUpdatingBook::S->UpdatingBook.emplace();
    }

    RoleManager& rules = RoleManager::Instance();
};
