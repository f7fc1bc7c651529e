#include "records/WireScan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "records/PublicData.pb.h"

namespace {

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool optimised = true;
#else
constexpr bool optimised = false;
#endif

std::string Varint(std::uint64_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>((value & 0x7f) | 0x80);
    return bytes + static_cast<char>(value);
}

// A length-delimited field numbered number, holding value.
std::string Delimited(std::uint32_t number, const std::string& value) {
    return Varint(number << 3 | 2) + Varint(value.size()) + value;
}

// A role with three houses, each of them numbered: the house list, three houses and three numbers.
std::string ThreeHouses() {
    RoleData::RoleInfo role;
    for (int id = 1; id <= 3; ++id) role.mutable_housedata()->add_holdhousedata()->set_holdhouseid(id);
    return role.SerializeAsString();
}

// The house list of a role, holding that many houses, every one of them empty: two bytes each.
std::string EmptyHouses(size_t count) {
    std::string houses;
    houses.reserve(2 * count);
    for (size_t house = 0; house < count; ++house) houses += Delimited(1, "");
    return Delimited(14, houses);
}

std::string RandomBytes(size_t size) {
    std::mt19937 random(1);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A million numbers packed into one field: one value, however many numbers it packs.
std::string Packed() {
    std::string numbers;
    for (int number = 0; number < 1'000'000; ++number) numbers += Varint(number % 100 + 1);
    return Delimited(1, numbers);
}

std::string Nested(int levels) {
    std::string record = Varint(1 << 3) + Varint(7);
    for (int level = 0; level < levels; ++level) record = Delimited(1, record);
    return record;
}

TEST(WireScan, CountsWhatReadingWouldBuildAndNoMore) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t fewest;
        size_t most;
    };
    const std::vector<Case> cases{
        {"empty record", "", 0, 0},
        {"real record", ThreeHouses(), 7, 7},
        {"a text is not counted", Delimited(3, "一段书名简介"), 1, 1},
        {"a value that is not a record counts nothing, beside what follows",
         Delimited(1, "\x08\x01\x07") + EmptyHouses(2), 4, 4},
        {"twenty million empty houses", EmptyHouses(20'000'000), 20'000'001, 20'000'001},
        {"houses cut short count those read before the cut", EmptyHouses(3).substr(0, 7), 2, 2},
        {"random bytes", RandomBytes(20'000'000), 0, WireScan::mostFields},
        {"packed field", Packed(), 1, WireScan::mostFields},
        // Reading gives up a hundred levels down, and so does the scan: below that, each value counts as bytes.
        {"nested 5,000 levels", Nested(5'000), 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const size_t fields = WireScan::Fields(c.bytes);
        // One pass takes well under a second here; a scan that went back over what it read would take minutes. The
        // unoptimised build under the sanitizers is many times slower, and is not timed.
        if (optimised) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        }
        EXPECT_GE(fields, c.fewest);
        EXPECT_LE(fields, c.most);
    }
    EXPECT_TRUE(WireScan::Fits(ThreeHouses()));
    EXPECT_FALSE(WireScan::Fits(EmptyHouses(WireScan::mostFields)));
}

}  // namespace
