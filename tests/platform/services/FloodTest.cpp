#include <gmock/gmock.h>

#include <iostream>

#include "engine/Engine.h"
#include "flow/saves/SaveTransfer.h"
#include "platform/online/VersionManage.h"
#include "platform/services/CloudStore.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Setups.h"
#include "rules/manager/RoleManager.h"
#include "support/LoopbackServer.h"
#include "support/PeakMemory.h"
#include "writing/avatar/AvatarContributions.h"

namespace {

using Flood = LoopbackServer::Flood;

// Each service that a host in the settings sends to a server, with the start of the line that tells its failure.
void AskEveryService(std::string& downloadNotice) {
    RoleManager::Instance().SearchTimeStamp(Lifetime::Forever(), [](std::int64_t) {});
    CloudStore::Query(Lifetime::Forever(), "AdLimitInfo", [](const CloudObject*) {});
    VersionManage::S->GetOnlineJsonSt();
    SaveTransfer::Download(Lifetime::Forever(), "a", 0,
                           [&](const SaveTransfer::Outcome& outcome) { downloadNotice = outcome.notice; });
    ASSERT_TRUE(AvatarContributions::Export({}));
    AvatarContributions::Upload(Lifetime::Forever(), "a", [](const std::optional<std::string>&) {});
}

}  // namespace

// A server that never stops sending, or sends a gigabyte squeezed into a megabyte, gets each request failed on its own
// cap: the game stays small, plays on, and says which service failed and why.
TEST(Floods, NoServerAnswerSwellsTheGame) {
    const std::vector<std::string> failures{"网站的时间服务没有答复：", "校时服务没有答复：",
                                            "时间接口服务没有答复：",   "云端查询AdLimitInfo对象失败：",
                                            "在线配置请求失败：",       "捏脸上传服务器没有收下文件："};
    LoopbackServer::MakeFloods();
    for (const Flood flood : {Flood::Chunked, Flood::Unmeasured, Flood::Gzip}) {
        const LoopbackServer server(
            [flood](const LoopbackServer::Request&) { return LoopbackServer::Reply{.flood = flood}; });
        const bool endless = flood != Flood::Gzip;
        const auto play = [&] {
            Settings::Hosts& hosts = Settings::Current().hosts;
            hosts.web = hosts.checkTime = hosts.api = hosts.cloud = hosts.onlineConfig = hosts.contribution =
                server.Url();
            const Log::Capture log;
            Setups::StartRole();
            std::string downloadNotice;
            AskEveryService(downloadNotice);
            const auto told = [&](const std::string& failure) {
                return std::ranges::any_of(log.errors, [&](const std::string& line) {
                    return line.find(failure) != std::string::npos &&
                           (!endless || line.find("服务器的答复过大") != std::string::npos);
                });
            };
            Player::WaitUntil([&] { return !downloadNotice.empty() && std::ranges::all_of(failures, told); },
                              "every service's failure", 60);
            EXPECT_THAT(downloadNotice, testing::HasSubstr("存档下载失败"));
            if (endless) {
                EXPECT_THAT(downloadNotice, testing::HasSubstr("文件过大，已停止下载"));
            }
            Setups::PassHours(2);
            std::cout << "peak memory: " << PeakMegabytes() << " MB\n";
            if (peakIsBounded) {
                EXPECT_LT(PeakMegabytes(), 256);
            }
        };
        EXPECT_TRUE(Process::RunApart(play)) << static_cast<int>(flood);
    }
}
