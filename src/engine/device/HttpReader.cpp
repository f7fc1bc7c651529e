/*
 * Parses an HTTP/1.x answer piece by piece, however the network cuts it. Take passes the bytes to
 * TakeHead or TakeBody by state, and these consume them from the front of the view; an unfinished
 * line waits in `line` for the next piece. ReadHead decides how the body is framed: by chunks, by
 * a given length, or by the close of the connection. End or Reset then says how the connection
 * ended, which matters only while the answer is still incomplete. Head and body are held to
 * longestHead and maxBody throughout.
 */
#include "engine/device/HttpReader.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// A chunk's size line holds a few hex digits and perhaps an extension that nobody reads.
constexpr size_t longestSizeLine = 1024;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "HTTP/1.x NNN" and perhaps a reason.
int StatusOf(std::string_view line) {
    // In "HTTP/1.1 200 OK" the minor version is at 7, a space at 8 and the code at 9 to 11, so the
    // length is checked before those places are read.
    if (!line.starts_with("HTTP/1.") || line.size() < 12 || !IsDigit(line[7]) || line[8] != ' ') return 0;
    const std::string_view code = line.substr(9, 3);
    if (!std::ranges::all_of(code, IsDigit) || (line.size() > 12 && line[12] != ' ')) return 0;
    const int status = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
    // 0 means no status to ReadHead, so a code such as 099 is refused as well.
    return status >= 100 ? status : 0;
}

std::optional<std::uint64_t> LengthOf(std::string_view value) {
    // Eighteen digits always fit in 64 bits, so the sum below cannot overflow. Signs and lists
    // such as "5, 5" are refused.
    if (value.empty() || value.size() > 18 || !std::ranges::all_of(value, IsDigit)) return std::nullopt;
    std::uint64_t length = 0;
    for (const char digit : value) length = length * 10 + static_cast<std::uint64_t>(digit - '0');
    return length;
}

std::optional<std::uint64_t> ChunkSizeOf(std::string_view line) {
    std::uint64_t size = 0;
    size_t digits = 0;
    for (; digits < line.size() && std::isxdigit(static_cast<unsigned char>(line[digits])); ++digits) {
        // A sixteenth digit is refused, leading zeros included, which keeps the size below 2^60.
        // For "1a" the loop gives 1, then 1 * 16 + 10 = 26.
        if (digits == 15) return std::nullopt;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(line[digits])));
        size = size * 16 + static_cast<std::uint64_t>(IsDigit(c) ? c - '0' : c - 'a' + 10);
    }
    if (digits == 0) return std::nullopt;
    const std::string_view rest = line.substr(digits);
    if (!rest.empty() && rest.front() != ';' && rest.front() != ' ' && rest.front() != '\t') return std::nullopt;
    return size;
}

// Takes bytes up to and with the next line feed into `line`: true once a whole line is there, without its end.
bool TakeLine(std::string_view& bytes, std::string& line) {
    const size_t feed = bytes.find('\n');
    const size_t taken = feed == std::string_view::npos ? bytes.size() : feed + 1;
    line.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (feed == std::string_view::npos) return false;
    line.pop_back();
    // The carriage return may have come in an earlier piece; it is found here because `line` holds
    // both. A bare line feed also ends a line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

void HttpReader::Take(std::string_view bytes) {
    if (!bytes.empty()) anyByte = true;
    // Each turn consumes at least one byte or leaves these two states, so the loop ends. Bytes
    // after the end of the answer are ignored.
    while (!bytes.empty() && (state == State::Head || state == State::Body)) {
        if (state == State::Head) {
            TakeHead(bytes);
        } else {
            TakeBody(bytes);
        }
    }
}

void HttpReader::End() {
    if (state == State::Head) return Fail(anyByte ? Fault::Garbled : Fault::Silent);
    if (state != State::Body) return;
    // Only a body with neither length nor chunks is made whole by the close; the other kinds
    // finish by their own count, so here they are short.
    if (closeDelimited) return Finish();
    Fail(Fault::CutShort);
}

void HttpReader::Reset() {
    // Even a body that runs to the close is cut short by a reset, since nothing shows that its
    // last byte came.
    if (state == State::Body) return Fail(Fault::CutShort);
    End();
}

void HttpReader::TakeHead(std::string_view& bytes) {
    const size_t before = bytes.size();
    const bool whole = TakeLine(bytes, line);
    // Counted before the line is known to be whole, so a line that never ends still meets the
    // bound. Interim answers add to the same count.
    headBytes += before - bytes.size();
    if (headBytes > longestHead) return Fail(Fault::TooLarge);
    if (!whole) return;
    if (!ReadHead()) return Fail(Fault::Garbled);
    line.clear();
}

bool HttpReader::ReadHead() {
    // A status of 0 marks that a status line is due, at the start and again after an interim
    // answer.
    if (status == 0) {
        status = StatusOf(line);
        return status != 0;
    }
    if (!line.empty()) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0 || line.front() == ' ' || line.front() == '\t') return false;
        const std::string name = Lower(Trimmed(std::string_view(line).substr(0, colon)));
        const std::string_view value = Trimmed(std::string_view(line).substr(colon + 1));
        if (name == "content-length") {
            const std::optional<std::uint64_t> given = LengthOf(value);
            // A repeated length is accepted if it agrees; two different ones would leave the
            // body's end in doubt.
            if (!given || (length && *length != *given)) return false;
            length = given;
        } else if (name == "transfer-encoding") {
            const std::string coding = Lower(value);
            if (coding == "chunked") {
                chunked = true;
            } else if (coding != "identity") {
                return false;  // A coding that the game cannot undo.
            }
        } else if (name == "location") {
            location = value;
        }
        return true;
    }
    // The end of the head. An interim answer is followed by the real one.
    if (status < 200) {
        status = 0;
        location.clear();
        length.reset();
        chunked = false;
        return true;
    }
    headDone = true;
    state = State::Body;
    // A 204 or 304 has no body, whatever length it states. When chunks and a length are both
    // given, the chunks decide and the length is ignored.
    if (status == 204 || status == 304 || (!chunked && length && *length == 0)) {
        Finish();
    } else if (!chunked && length && *length > maxBody) {
        Fail(Fault::TooLarge);
    } else {
        closeDelimited = !chunked && !length;
    }
    return true;
}

void HttpReader::TakeBody(std::string_view& bytes) {
    if (chunked) return TakeChunks(bytes);
    if (closeDelimited) {
        Keep(bytes);
        bytes = {};
        return;
    }
    // Bytes past the stated length are dropped: with a length of 10, 7 kept and 5 arriving, 3 are
    // taken and the body is finished.
    const auto wanted = static_cast<size_t>(std::min<std::uint64_t>(*length - body.size(), bytes.size()));
    if (!Keep(bytes.substr(0, wanted))) return;
    bytes = {};
    if (body.size() == *length) Finish();
}

void HttpReader::TakeChunks(std::string_view& bytes) {
    switch (part) {
        case Part::Size: {
            const bool whole = TakeLine(bytes, line);
            // The same bound whether the line came in one piece or in many.
            if (line.size() > longestSizeLine) return Fail(Fault::Garbled);
            if (!whole) return;
            const std::optional<std::uint64_t> size = ChunkSizeOf(line);
            line.clear();
            if (!size) return Fail(Fault::Garbled);
            // Keep never lets the body exceed maxBody, so this subtraction cannot wrap, whereas
            // adding a huge size might. With a bound of 100 and 90 kept, a chunk of 10 passes and
            // one of 11 fails.
            if (*size > maxBody - body.size()) return Fail(Fault::TooLarge);
            chunkLeft = *size;
            part = *size == 0 ? Part::Trailer : Part::Data;
            return;
        }
        case Part::Data: {
            const auto taken = static_cast<size_t>(std::min<std::uint64_t>(chunkLeft, bytes.size()));
            if (!Keep(bytes.substr(0, taken))) return;
            bytes.remove_prefix(taken);
            chunkLeft -= taken;
            if (chunkLeft == 0) part = Part::DataEnd;
            return;
        }
        case Part::DataEnd: {
            // Only the line end that closes the chunk's data may follow it.
            const bool whole = TakeLine(bytes, line);
            if (!whole) {
                // A lone carriage return may still get its line feed in the next piece; anything
                // else is already wrong, so it fails without waiting for a line end.
                if (line != "\r") Fail(Fault::Garbled);
                return;
            }
            if (!line.empty()) return Fail(Fault::Garbled);
            part = Part::Size;
            return;
        }
        case Part::Trailer: {
            const size_t before = bytes.size();
            const bool whole = TakeLine(bytes, line);
            // Trailer lines draw on the same bound as the head, and their contents are dropped.
            headBytes += before - bytes.size();
            if (headBytes > longestHead) return Fail(Fault::TooLarge);
            if (!whole) return;
            if (line.empty()) return Finish();
            line.clear();
            return;
        }
    }
}

bool HttpReader::Keep(std::string_view bytes) {
    if (bytes.size() > maxBody - body.size()) {
        Fail(Fault::TooLarge);
        return false;
    }
    body.append(bytes);
    return true;
}

// Drops what was gathered but leaves the status, which Call::Judge still reports for a failed
// answer. Callers return straight after it, since `line` and `body` are now empty.
void HttpReader::Fail(Fault why) {
    state = State::Failed;
    fault = why;
    body = {};
    line = {};
}

}  // namespace engine
