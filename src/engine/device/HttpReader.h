#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads one HTTP/1.x answer from its bytes as they come off the wire. Nothing is kept but the head, up to a bound, and
// the body, up to its own: a server may send without end, but what it sends is never held past those two.
class HttpReader {
public:
    enum class State { Head, Body, Done, Failed };
    enum class Fault {
        None,
        Silent,    // The connection ended before a single byte of an answer.
        Garbled,   // What came is not an HTTP answer, or breaks its own framing.
        TooLarge,  // The head or the body passed its bound.
        CutShort,  // The connection ended before the body that the head announced.
    };

    // The most that a head, with the trailers of a chunked body, may take.
    static constexpr size_t longestHead = 64 << 10;

    explicit HttpReader(size_t maxBody) : maxBody(maxBody) {}

    // Takes the next bytes of the connection. Bytes past the end of the answer are ignored.
    void Take(std::string_view bytes);
    // The connection is closed: a body delimited by the close ends here, any other is cut short.
    void End();
    // The connection ended with a reset, which says nothing of where the answer ends: any body still open is cut
    // short, even one that only the close would have ended.
    void Reset();

    State GetState() const { return state; }
    Fault GetFault() const { return fault; }
    // The whole head has come, and with it the status.
    bool HasHead() const { return headDone; }
    int Status() const { return status; }
    // Only the fields that the game reads are kept.
    const std::string& Location() const { return location; }
    std::optional<std::uint64_t> Promised() const { return chunked ? std::nullopt : length; }

    std::string& Body() { return body; }

private:
    enum class Part { Size, Data, DataEnd, Trailer };

    void TakeHead(std::string_view& bytes);
    bool ReadHead();  // False when the head is garbled.
    void TakeBody(std::string_view& bytes);
    void TakeChunks(std::string_view& bytes);
    bool Keep(std::string_view bytes);  // False, and failed, when the body would pass its bound.
    void Fail(Fault why);
    void Finish() { state = State::Done; }

    size_t maxBody;
    State state = State::Head;
    Fault fault = Fault::None;
    std::string line;      // The head so far, and later a chunk's size line or a trailer.
    size_t headBytes = 0;  // Trailers included.
    bool headDone = false;
    bool anyByte = false;

    int status = 0;
    std::string location;
    std::optional<std::uint64_t> length;
    bool chunked = false;
    bool closeDelimited = false;
    Part part = Part::Size;
    std::uint64_t chunkLeft = 0;
    std::string body;
};

}  // namespace engine
