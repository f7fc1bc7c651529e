#pragma once

#include <cstddef>
#include <string_view>

// Reading a record builds far more than its bytes: an empty element of a repeated message takes two bytes in the file
// and some sixty once read. Before a record from outside the game is read, WireScan bounds what reading it could build,
// without knowing which record it is.
//
// The scan walks the wire format once. Each length-delimited value is first taken for a nested record and, should it
// not hold as one, for plain bytes: the fields of a nested record count with its parent's, a text's count nothing.
// No byte is looked at twice, and below the depth at which the record reader itself gives up, every value counts as
// bytes, so neither time nor stack grows beyond the length of the input.
namespace WireScan {

// The most fields that reading the bytes could hold at once: those of every nested record that holds, and while a
// value was being tried as a record, those it had shown so far, since a reader may build them before it finds the
// fault. Bytes that are not a record at all count the fields before the fault.
std::size_t Fields(std::string_view bytes);

// Ten times the largest record a whole five-year career has written, rounded up: its save held some 15,000 fields and
// its account file under 200. A real record stays far below it, yet this many empty elements of a repeated message
// (some sixty bytes each once read) come to little more than ten megabytes.
inline constexpr std::size_t mostFields = 200'000;

// Whether a record from outside may be read: false when it holds more fields than mostFields.
inline bool Fits(std::string_view bytes) {
    return Fields(bytes) <= mostFields;
}

}  // namespace WireScan
