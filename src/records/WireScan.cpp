#include "records/WireScan.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace WireScan {
namespace {

// The record reader refuses records nested deeper than this.
constexpr int deepest = 100;

enum WireType : std::uint32_t { varint = 0, fixed64 = 1, delimited = 2, startGroup = 3, endGroup = 4, fixed32 = 5 };

class Scan {
public:
    explicit Scan(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // Walks the whole input as one record and answers its count.
    std::size_t Run() {
        Frame(end_, 0, std::nullopt);
        return most_;
    }

private:
    const char* at_;
    const char* end_;
    std::size_t live_ = 0;  // Fields of the frames that hold so far, and of those still being tried.
    std::size_t most_ = 0;

    std::optional<std::uint64_t> Varint(const char* limit) {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && at_ < limit; shift += 7) {
            const auto byte = static_cast<std::uint8_t>(*at_++);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) return value;
        }
        return std::nullopt;
    }

    bool Skip(const char* limit, std::uint64_t length) {
        if (std::cmp_greater(length, limit - at_)) return false;
        at_ += length;
        return true;
    }

    void Count() { most_ = std::max(most_, ++live_); }

    // Reads fields up to limit, or up to the end of the group numbered group. False, with at_ wherever the fault was
    // found, when the bytes are no record; the caller knows where the value ends and goes on from there.
    bool Frame(const char* limit, int depth, std::optional<std::uint64_t> group) {
        while (at_ < limit) {
            const std::optional<std::uint64_t> tag = Varint(limit);
            if (!tag || (*tag >> 3) == 0 || (*tag >> 3) > 0x1fffffff) return false;
            const std::uint64_t number = *tag >> 3;
            switch (*tag & 7) {
                case varint:
                    if (!Varint(limit)) return false;
                    break;
                case fixed64:
                    if (!Skip(limit, 8)) return false;
                    break;
                case fixed32:
                    if (!Skip(limit, 4)) return false;
                    break;
                case delimited: {
                    const std::optional<std::uint64_t> length = Varint(limit);
                    if (!length) return false;
                    // A value cut short is still tried for what it holds: a reader may build that before it finds the
                    // end.
                    const bool whole = !std::cmp_greater(*length, limit - at_);
                    const char* valueEnd = whole ? at_ + *length : limit;
                    if (depth + 1 < deepest) {
                        const std::size_t before = live_;
                        if (!Frame(valueEnd, depth + 1, std::nullopt)) live_ = before;
                    }
                    at_ = valueEnd;
                    if (!whole) return false;
                    break;
                }
                case startGroup:
                    if (depth + 1 >= deepest || !Frame(limit, depth + 1, number)) return false;
                    break;
                case endGroup:
                    return group == number;
                default:
                    return false;
            }
            Count();
        }
        return !group;
    }
};

}  // namespace

std::size_t Fields(std::string_view bytes) {
    return Scan(bytes).Run();
}

}  // namespace WireScan
