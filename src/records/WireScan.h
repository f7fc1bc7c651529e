#pragma once

#include <cstddef>
#include <string_view>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

// Reading a record builds far more than its bytes: an empty element of a repeated message takes two bytes in the file
// and some sixty once read. Before a record from outside the game is read, WireScan bounds what reading it could build.
//
// The scan walks the wire format once, as the record reader would, by the field types that the record's schema
// declares: only a field declared as a record (or a group) and sent as one is entered, and its fields count with its
// parent's; a text, bytes or a packed list is one field, however long. A field that the schema does not declare, or
// sends with another wire type, the reader keeps as unknown bytes; the scan skips it by its wire type, walking an
// unknown group through, since only its end tells where it stops. Records and groups are entered no deeper than the
// reader goes, so neither time nor stack grows beyond the length of the input.
namespace WireScan {

// The fields that reading the bytes as a `record` could build: every field up to the end, or up to the first fault,
// where the reader gives up, since it may have built all those before it found the fault.
std::size_t Fields(std::string_view bytes, const google::protobuf::Descriptor& record);
// The same for a record of the kind's class, such as RoleData::RoleInfo::default_instance(), by the schema that protoc
// compiles into that class: every kind carries its own, so there is none that cannot be scanned.
std::size_t Fields(std::string_view bytes, const google::protobuf::Message& kind);

// Ten times the largest record a whole five-year career has written, rounded up: its save held some 15,000 fields and
// its account file under 200. A real record stays far below it, yet this many empty elements of a repeated message
// (some sixty bytes each once read) come to little more than ten megabytes.
inline constexpr std::size_t mostFields = 200'000;

// Whether a record from outside may be read as a `kind`: false when it holds more fields than mostFields.
inline bool Fits(std::string_view bytes, const google::protobuf::Message& kind) {
    return Fields(bytes, kind) <= mostFields;
}

}  // namespace WireScan
