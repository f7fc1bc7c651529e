/*
 * Watches the home screen: which house stands there, when the writer and the pet appear, and which
 * posters from a server are shown. The posters come from a loopback server, so a test decides each
 * reply and can count the requests. The PNG files are built by hand from packed zeros, which gives
 * pictures of huge dimensions from very little data. Launch comes before StartRole where addresses
 * must be stored in the preferences first, since the posters are fetched once the home screen
 * appears.
 */
#include <zlib.h>

#include "home/HomeSteps.h"
#include "platform/online/VersionManage.h"
#include "platform/services/Links.h"
#include "playtest/Process.h"
#include "support/LoopbackServer.h"
#include "support/PackedZeros.h"
#include "support/PeakMemory.h"

using namespace HomeSteps;

namespace {

// PNG stores its numbers with the highest byte first, whatever the machine's own order: 1080
// becomes the bytes 0, 0, 4 and 56.
std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A chunk is length, type, data and checksum. The length counts the data alone, while the checksum
// covers the type too; a decoder rejects the chunk if the two are mixed up.
std::string PngChunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
    return BigEndian(static_cast<uint32_t>(data.size())) + checked + BigEndian(static_cast<uint32_t>(crc));
}

// A transparent PNG in 8-bit colour: one that unpacks to a hundred megabytes costs the test a few hundred kilobytes.
std::string BlankPng(uint32_t width, uint32_t height) {
    // Each row is a filter byte and the pixels, all zero.
    const std::string packed = PackedZeros(1 + size_t{width} * 4, height, false);
    // Eight bits a sample and colour type 6, red, green, blue and alpha, which is why a row above
    // takes four bytes a pixel.
    const std::string header = BigEndian(width) + BigEndian(height) + std::string{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

TEST(HouseView, AMoveAndADeliveryInOneHourLeaveOneHouse) {
    Setups::StartRole();
    // Both finish within the same hour, so two popups wait at once.
    LevelUp::S->StartMove(1);
    LevelUp::S->QueueDelivery("Bed", 10007, 1);
    Setups::PassHours(1);
    Player::Wait(0.5F);
    const Node popups = Scene::Find("Events");
    // Answers the second popup first. The clock must stay stopped while the other is open and run
    // again once that is answered too.
    Player::Tap(popups.Child(1).Require("btn_Finish"));
    EXPECT_FALSE(Main::TimeFlow);
    Player::Tap("太好了");
    Setups::DismissNotices();
    // One more frame before counting, so that a house removed during the last one is really gone.
    Player::Step();
    EXPECT_EQ(Scene::Find("HouseLive").ChildCount(), 1);
    EXPECT_TRUE(Main::TimeFlow);
}

TEST(HouseView, TheWriterAndThePetKeepTheirHours) {
    Setups::StartRole();
    HouseManage::S->PatControl = 1;
    // The hours below follow from this 14: the pet sleeps, is awake at 20, is gone at midnight
    // while the writer is in bed, and both are back at 9.
    Main::S->SetTime(14);
    LiveIn(3);
    const Figure pet = Scene::Find("HouseLive").Require("Pet").Child(0);
    EXPECT_EQ(pet.Clip(), "dog_sleep");
    Setups::PassHours(6);
    EXPECT_EQ(pet.Clip(), "dog_wink");

    Setups::PassHours(4);
    EXPECT_FALSE(pet.IsActive());
    EXPECT_TRUE(Scene::Find("bed_sleep"));
    EXPECT_FALSE(HouseManage::S->ske_sitRole.IsActiveInScene());
    Setups::PassHours(9);
    EXPECT_TRUE(pet.IsActive());
    EXPECT_FALSE(Scene::Find("bed_sleep"));
    EXPECT_TRUE(HouseManage::S->ske_sitRole.IsActiveInScene());
}

TEST(HouseView, APosterIsRequestedOnceARunAndTheBoardNeedsAnAddress) {
    // The status is 200 but the body is no picture, so the refusal has to come from looking at the
    // contents.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "<html>"}; });
    Setups::Launch();
    Prefs::SetString(VersionManage::smallPostKey, server.Url() + "/poster.png");
    Setups::StartRole();
    Player::Until("海报图片加载失败：服务器发来的不是图片");
    // Moving builds the home screen again. The request count must stay at 1, even though the first
    // attempt failed.
    LiveIn(1);
    Player::Wait(1);
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(Image(Scene::Find("btn_post")).Sprite(), "Post/adpost");
    // No address was stored for the board, so its node is not there at all.
    EXPECT_FALSE(Scene::Find("btn_propaganda"));
}

// A server's poster is drawn only as a bitmap of a screen's size: a few kilobytes that would unpack to more are refused
// before they are unpacked, and the game stays small; a drawing is refused without a word from Qt.
TEST(HouseView, APosterIsShownOnlyAsAPictureOfAScreensSize) {
    struct Case {
        const char* picture;
        std::string bytes;
        std::string said;  // Empty: both posters are shown.
    };
    // 5600 × 5600 × 4 bytes are about 125 MB. The strip would take only 28.8 MB but is far taller
    // than a screen, so it is refused as too large as well.
    const std::vector<Case> cases{
        {"a screen's size", BlankPng(1080, 1920), ""},
        {"125 MB unpacked", BlankPng(5600, 5600), "海报图片加载失败：服务器发来的图片过大"},
        {"a tall strip", BlankPng(8, 900'000), "海报图片加载失败：服务器发来的图片过大"},
        {"a drawing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><use href="#none"/></svg>)",
         "海报图片加载失败：服务器发来的不是图片"},
    };
    for (const Case& poster : cases) {
        SCOPED_TRACE(poster.picture);
        const LoopbackServer server([&](const LoopbackServer::Request&) {
            return LoopbackServer::Reply{200, poster.bytes};
        });
        // A process for each case, because peak memory never falls again: a large earlier case
        // would otherwise count against the later ones.
        EXPECT_TRUE(Process::RunApart([&] {
            Setups::Launch();
            // Named after the case, as the cache keeps a poster by its name.
            const std::string name = std::to_string(&poster - cases.data());
            Prefs::SetString(VersionManage::smallPostKey, server.Url() + "/poster" + name + ".png");
            Prefs::SetString(VersionManage::smallPropagandaKey, server.Url() + "/board" + name + ".png");
            Setups::StartRole();
            const Image posters[] = {Scene::Find("btn_post"), Scene::Find("btn_propaganda")};
            if (poster.said.empty()) {
                // A picture from the server leaves the sprite name empty, while a refused one
                // leaves the built-in "Post/adpost".
                Player::WaitUntil(
                    [&] { return std::ranges::all_of(posters, [](Image p) { return p.Sprite().empty(); }); },
                    "both posters", 10);
            } else {
                Player::Until(poster.said, 10);
                // Gives a picture that was wrongly accepted time to appear before the sprite is
                // checked.
                Player::Wait(1);
                EXPECT_EQ(posters[0].Sprite(), "Post/adpost");
            }
            if (peakIsBounded) {
                EXPECT_LT(PeakMegabytes(), 256);
            }
        }));
        // One request for the post and one for the board, also when the picture is refused.
        EXPECT_EQ(server.Requests().size(), 2U);
    }
}

TEST(HouseView, APosterIsCachedOnlyUnderAPlainFileName) {
    EXPECT_EQ(Links::FileName("http://host/posters/spring.png"), "spring.png");
    // The last part of the address becomes the name in the cache. Nothing, dots or a backslash
    // would name a folder or a path instead of a file, so FileName gives no name at all.
    for (const char* ending : {"", ".", "..", "..\\save"}) {
        EXPECT_EQ(Links::FileName(std::string("http://host/posters/") + ending), std::nullopt) << ending;
    }
}

}  // namespace
