#include "records/WireScan.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace WireScan {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// The record reader enters records and groups this many levels below the outermost one, and gives up on the next.
constexpr int deepest = 100;

enum WireType : std::uint32_t { varint = 0, fixed64 = 1, delimited = 2, startGroup = 3, endGroup = 4, fixed32 = 5 };

// The record that a field sent with this wire type holds, as the reader takes it: one declared as a record and sent
// length-delimited, or declared as a group and sent as one. None for anything else, which the reader keeps as bytes.
const Descriptor* Entered(const Descriptor* record, std::uint64_t number, std::uint32_t wire) {
    const FieldDescriptor* field = record ? record->FindFieldByNumber(static_cast<int>(number)) : nullptr;
    if (!field) return nullptr;
    const bool asRecord = field->type() == FieldDescriptor::TYPE_MESSAGE && wire == delimited;
    const bool asGroup = field->type() == FieldDescriptor::TYPE_GROUP && wire == startGroup;
    return asRecord || asGroup ? field->message_type() : nullptr;
}

class Scan {
public:
    explicit Scan(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // Walks the whole input as one `record` and answers its count.
    std::size_t Run(const Descriptor& record) {
        Frame(&record, end_, 0, std::nullopt);
        return fields_;
    }

private:
    const char* at_;
    const char* end_;
    std::size_t fields_ = 0;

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

    // Reads the fields of `record` up to limit, or up to the end of the group numbered `group`; an unknown group has
    // no record, and all its fields are unknown. False at the first fault: the reader gives up there, having built at
    // most what was counted.
    bool Frame(const Descriptor* record, const char* limit, int depth, std::optional<std::uint64_t> group) {
        while (at_ < limit) {
            const std::optional<std::uint64_t> tag = Varint(limit);
            if (!tag || (*tag >> 3) == 0 || (*tag >> 3) > 0x1fffffff) return false;
            const std::uint64_t number = *tag >> 3;
            const auto wire = static_cast<std::uint32_t>(*tag & 7);
            if (wire == endGroup) return group == number;
            if (wire > fixed32) return false;
            ++fields_;
            const Descriptor* inner = Entered(record, number, wire);
            switch (wire) {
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
                    if (!inner) {
                        if (!Skip(limit, *length)) return false;
                        break;
                    }
                    // A record cut short is still read for what it holds: the reader builds that before it finds the
                    // end.
                    const bool whole = !std::cmp_greater(*length, limit - at_);
                    if (depth + 1 > deepest || !Frame(inner, whole ? at_ + *length : limit, depth + 1, std::nullopt) ||
                        !whole) {
                        return false;
                    }
                    break;
                }
                case startGroup:
                    if (depth + 1 > deepest || !Frame(inner, limit, depth + 1, number)) return false;
                    break;
                default:
                    return false;
            }
        }
        return !group;
    }
};

}  // namespace

std::size_t Fields(std::string_view bytes, const Descriptor& record) {
    return Scan(bytes).Run(record);
}

std::size_t Fields(std::string_view bytes, const google::protobuf::Message& kind) {
    return Fields(bytes, *kind.GetDescriptor());
}

}  // namespace WireScan
