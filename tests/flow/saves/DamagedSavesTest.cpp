#include <random>

#include "../FlowTest.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace FlowTest;
using namespace SlotFolder;

namespace {

// One of the ways a file gets damaged: cut short, emptied, a bit or a byte changed, a number made huge.
std::string Damage(const std::string& bytes, int kind, std::mt19937& dice) {
    std::string broken = bytes;
    const auto somewhere = [&] { return broken.empty() ? size_t{0} : dice() % broken.size(); };
    switch (kind % 6) {
        case 0:
            broken.resize(somewhere());
            break;
        case 1:
            broken.clear();
            break;
        case 2:
            if (!broken.empty()) broken[somewhere()] ^= static_cast<char>(1 << (dice() % 8));
            break;
        case 3:
            for (int flips = 0; flips < 16 && !broken.empty(); ++flips) broken[somewhere()] = static_cast<char>(dice());
            break;
        case 4:
            broken.insert(somewhere(), "99999999999999999999");
            break;
        default:
            broken.insert(somewhere(), "-1");
            break;
    }
    return broken;
}

}  // namespace

TEST(Saves, AnyDamageToAnyFileLoadsSoundlyOrIsRefusedAndLeftAlone) {
    Setups::StartSerial().NowZiShu = 0;
    Setups::WriteChapters(3);
    SaveAndQuit();
    const Contents sound = SlotFiles(0);
    std::mt19937 dice(1228);
    for (const auto& [file, bytes] : sound) {
        for (int kind = 0; kind < 12; ++kind) {
            const std::string broken = Damage(bytes, kind, dice);
            Replace(PathConstant::GetArchiveSavePath(0), sound);
            Files::Write(SlotFile(0, file.c_str()), broken);
            SCOPED_TRACE(file + " damaged in the way " + std::to_string(kind));
            if (StartNew::S->EnterArchive(0)) {
                // Loaded: it plays on through a day and back to the title.
                Setups::PassHours(26);
                SaveAndQuit();
            } else {
                Player::Wait(0.2F);
                EXPECT_TRUE(OnTitle());
                EXPECT_EQ(SlotFiles(0)[file], broken);
                CloseDialogs();
            }
            ASSERT_TRUE(OnTitle());
        }
    }
}
