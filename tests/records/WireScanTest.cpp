#include "records/WireScan.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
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

// A group numbered number around fields.
std::string Group(std::uint32_t number, const std::string& fields) {
    return Varint(number << 3 | 3) + fields + Varint(number << 3 | 4);
}

std::string Repeated(const std::string& field, size_t count) {
    std::string bytes;
    bytes.reserve(field.size() * count);
    for (size_t i = 0; i < count; ++i) bytes += field;
    return bytes;
}

const RoleData::RoleInfo& Role() {
    return RoleData::RoleInfo::default_instance();
}

// A role with three houses, each of them numbered: the house list, three houses and three numbers.
std::string ThreeHouses() {
    RoleData::RoleInfo role;
    for (int id = 1; id <= 3; ++id) role.mutable_housedata()->add_holdhousedata()->set_holdhouseid(id);
    return role.SerializeAsString();
}

// The houses of a role's house list, every one of them empty: two bytes each.
std::string Houses(size_t count) {
    return Repeated(Delimited(1, ""), count);
}

// The house list of a role, holding that many empty houses.
std::string EmptyHouses(size_t count) {
    return Delimited(14, Houses(count));
}

// A role with one house whose date of purchase is `text`: the list, the house and its date.
std::string HouseBoughtOn(const std::string& text) {
    RoleData::RoleInfo role;
    role.mutable_housedata()->add_holdhousedata()->set_holdtime(text);
    return role.SerializeAsString();
}

std::string RandomBytes(size_t size) {
    std::mt19937 random(1);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A million skill targets packed into one field of the role's properties: one value, however many numbers it packs.
std::string Packed() {
    std::string numbers;
    for (int number = 0; number < 1'000'000; ++number) numbers += Varint(number % 100 + 1);
    return Delimited(10, Delimited(1, numbers));
}

// An end-group tag where no group is open, and a group closed by the end tag of another number.
std::string StrayEnd() {
    return Varint(1 << 3 | 4);
}
std::string WrongEnd() {
    return Varint(1000 << 3 | 3) + Varint(1001 << 3 | 4);
}

// Far more fields than a record may hold, of which each kind below is made.
constexpr size_t many = WireScan::mostFields + 100'000;

// The game's records, read by the game's schema.
TEST(WireScan, CountsWhatReadingWouldBuildAndNoMore) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t fewest;
        size_t most;
    };
    const std::string startGroups(4 << 20, '\x0b');
    const std::vector<Case> cases{
        {"empty record", "", 0, 0},
        {"real record", ThreeHouses(), 7, 7},
        {"a text is one field", HouseBoughtOn("2024年3月5日"), 3, 3},
        {"four megabytes of digits in one text", HouseBoughtOn(std::string(4 << 20, '0')), 3, 3},
        {"a text that would read as a record", HouseBoughtOn(Houses(many)), 3, 3},
        {"a record's number sent as bytes", Delimited(1, Houses(many)), 1, 1},
        {"a field the record does not declare", Delimited(1000, Houses(many)), 1, 1},
        {"twenty million empty houses", EmptyHouses(20'000'000), 20'000'001, 20'000'001},
        {"houses cut short count those read before the cut", EmptyHouses(3).substr(0, 7), 3, 4},
        {"a fault after many houses counts them all", Delimited(14, Houses(many) + "\x0f"), many + 1, many + 1},
        {"a fault after the house list counts it", EmptyHouses(many) + "\x07", many + 1, many + 1},
        // A fixed32 sent for the flag numbered 4, a fixed64 of a number the role lacks, a fixed64 sent for the record
        // numbered 3, then a tag whose number no field may have: three fields, then the fault.
        {"random bytes", RandomBytes(20'000'000), 3, 3},
        {"packed field", Packed(), 2, 2},
        // A group ends only at its end tag, so even an unknown one is walked through: as deep as reading goes, and
        // every field of it counted.
        {"four megabytes of start-group tags", startGroups, 101, 101},
        {"empty groups, each a field", Repeated(Group(1000, ""), many), many, many},
        {"a group's fields", Group(1000, Repeated(Varint(1 << 3) + Varint(7), many)), many + 1, many + 1},
        // Each end tag below is a fault, so the record after it is never read.
        {"an end-group tag outside any group", StrayEnd() + ThreeHouses(), 0, 0},
        {"a group that ends with another number", WrongEnd() + ThreeHouses(), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const size_t fields = WireScan::Fields(c.bytes, Role());
        // One pass takes well under a second here; a scan that went back over what it read would take minutes. The
        // unoptimised build under the sanitizers is many times slower, and is not timed.
        if (optimised) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        }
        EXPECT_GE(fields, c.fewest);
        EXPECT_LE(fields, c.most);
    }
    // The reader gives up at the same faults.
    for (const std::string& fault : {StrayEnd(), WrongEnd(), RandomBytes(64)}) {
        EXPECT_FALSE(RoleData::RoleInfo().ParseFromString(fault + ThreeHouses()));
    }
}

TEST(WireScan, FitsWhatTheGameWritesAndRefusesTheRest) {
    EXPECT_TRUE(WireScan::Fits(ThreeHouses(), Role()));
    EXPECT_TRUE(WireScan::Fits(HouseBoughtOn(std::string(4 << 20, '7')), Role()));
    EXPECT_FALSE(WireScan::Fits(EmptyHouses(WireScan::mostFields), Role()));
    // The account file, by its own schema: the gift codes are texts, which as a role would be read as its task list.
    RoleData::PublicData account;
    for (int code = 0; code < 100; ++code) account.add_veryfiedgiftcodes(Houses(5'000));
    EXPECT_EQ(WireScan::Fields(account.SerializeAsString(), RoleData::PublicData::default_instance()), 100U);
    EXPECT_TRUE(WireScan::Fits(account.SerializeAsString(), RoleData::PublicData::default_instance()));
    EXPECT_FALSE(WireScan::Fits(account.SerializeAsString(), Role()));
    // A kind from outside the game's records is scanned by its own schema too: a schema file, its message and its name.
    google::protobuf::FileDescriptorProto file;
    file.add_message_type()->set_name("Tree");
    EXPECT_EQ(WireScan::Fields(file.SerializeAsString(), google::protobuf::FileDescriptorProto::default_instance()),
              2U);
}

// A record that holds itself, as none of the game's does yet, to show how deep the scan enters: `inner` nests it, and
// `branch` is a group that nests it too.
class Tree {
public:
    Tree() {
        google::protobuf::FileDescriptorProto file;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
            name: "tree.proto" package: "scan" syntax: "proto2"
            message_type {
              name: "Tree"
              field { name: "inner" number: 1 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".scan.Tree" }
              field { name: "text" number: 2 label: LABEL_OPTIONAL type: TYPE_STRING }
              field { name: "branch" number: 3 label: LABEL_REPEATED type: TYPE_GROUP type_name: ".scan.Tree" }
            })",
                                                                  &file));
        const google::protobuf::FileDescriptor* built = pool.BuildFile(file);
        EXPECT_TRUE(built);
        tree = built ? built->message_type(0) : nullptr;
    }

    const google::protobuf::Descriptor& Descriptor() const { return *tree; }

    // Whether the record reader reads the bytes as a tree.
    bool Reads(const std::string& bytes) {
        const std::unique_ptr<google::protobuf::Message> message(factory.GetPrototype(tree)->New());
        return message->ParseFromString(bytes);
    }

    // Records or groups nested `levels` deep, the innermost holding a text. Written from the inside out, each level's
    // head once, so that a million levels take a moment.
    static std::string Nested(int levels, bool groups) {
        const std::string leaf = Delimited(2, "叶");
        std::vector<std::string> heads;
        std::string ends;
        size_t size = leaf.size();
        for (int level = 0; level < levels; ++level) {
            heads.push_back(groups ? Varint(3 << 3 | 3) : Varint(1 << 3 | 2) + Varint(size));
            if (groups) ends += Varint(3 << 3 | 4);
            size += heads.back().size() + (groups ? 1 : 0);
        }
        std::string record;
        record.reserve(size);
        for (auto head = heads.rbegin(); head != heads.rend(); ++head) record += *head;
        return record + leaf + ends;
    }

private:
    google::protobuf::DescriptorPool pool;
    google::protobuf::DynamicMessageFactory factory;
    const google::protobuf::Descriptor* tree;
};

constexpr int deepestRead = 100;

TEST(WireScan, EntersRecordsAndGroupsAsDeepAsReadingGoesAndNoDeeper) {
    Tree tree;
    for (const bool groups : {false, true}) {
        SCOPED_TRACE(groups ? "groups" : "records");
        // Where the reader gives up.
        ASSERT_TRUE(tree.Reads(Tree::Nested(deepestRead, groups)));
        ASSERT_FALSE(tree.Reads(Tree::Nested(deepestRead + 1, groups)));
        // As deep as that, the fields after it still count.
        const std::string deepThenMany = Tree::Nested(deepestRead, groups) + Repeated(Delimited(1, ""), many);
        ASSERT_TRUE(tree.Reads(deepThenMany));
        EXPECT_EQ(WireScan::Fields(deepThenMany, tree.Descriptor()), deepestRead + 1 + many);
        // Deeper, the reader gives up a level below, and so does the scan, however deep the bytes go.
        for (const int levels : {deepestRead + 1, 5'000, 1'000'000}) {
            EXPECT_EQ(WireScan::Fields(Tree::Nested(levels, groups), tree.Descriptor()), deepestRead + 1) << levels;
        }
    }
    const std::string startGroups(4 << 20, '\x1b');
    EXPECT_EQ(WireScan::Fields(startGroups, tree.Descriptor()), deepestRead + 1);
    // A text holds no record, whatever it holds.
    EXPECT_EQ(WireScan::Fields(Delimited(2, Repeated(Delimited(1, ""), many)), tree.Descriptor()), 1U);
}

}  // namespace
