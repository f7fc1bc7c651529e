/*
 * Feeds raw HTTP answers to a reader as plain bytes and checks the state, fault, status and body
 * it ends in. Each row of the table runs through two fresh readers, one given the answer whole and
 * one given it a byte at a time, and only then is the connection ended or reset as the row says.
 * All readers share one small body cap, around which the sizes in the table are chosen. The last
 * test looks at what the head alone tells: where a redirect leads and what length is promised.
 */
#include <gmock/gmock.h>

#include "engine/device/HttpReader.h"

namespace {

using engine::HttpReader;
using State = HttpReader::State;
using Fault = HttpReader::Fault;

// How the connection goes on after the bytes.
enum class Ending { Open, Closed, Reset };
using enum Ending;

struct Case {
    const char* what;
    std::string wire;
    Ending ending;
    State state;
    Fault fault = Fault::None;
    // Zero makes Check skip the comparison, so a row that leaves it out says nothing about the
    // status, even where the head was whole, as in "a chunk past the cap".
    int status = 0;
    // Compared in every row, so a failing row that leaves it empty demands that bytes already
    // read, such as "hel" of a promised five, are dropped.
    std::string body;
};

// Holds the status line without the blank line that closes a head, so each row adds its own
// headers and that blank line. It and `chunked` must stay above `cases`, which copies their text
// while it is initialized.
const std::string ok = "HTTP/1.1 200 OK\r\n";
const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
// Sixteen lets "hello world" through with its 11 bytes, while the rows past the cap exceed it
// barely: a length of 17, a chunk size of 11 in hexadecimal, which is 17, and two chunks of 9,
// which make 18.
constexpr size_t maxBody = 16;

// Builds the run of interim answers. One is 25 bytes long and longestHead / 20 of them are sent,
// about a quarter more than the bound, so the row fails only if the bound counts them together and
// does not start afresh with each.
std::string Repeated(const std::string& text, size_t times) {
    std::string all;
    for (size_t time = 0; time < times; ++time) all += text;
    return all;
}

// An Open row must reach its state from the bytes alone, with no help from the connection's end.
// Closing completes a body without a length but cuts a measured or chunked one short, and a reset
// spoils even the body without a length. Chunk sizes are hexadecimal: 11 is merely over the cap
// and so TooLarge, while 1000000000000000 is two to the power of 60 and counts as Garbled.
const std::vector<Case> cases{
    {"a measured body", ok + "Content-Length: 5\r\n\r\nhello", Open, State::Done, Fault::None, 200, "hello"},
    {"bytes past the body", ok + "Content-Length: 2\r\n\r\nokMORE", Open, State::Done, Fault::None, 200, "ok"},
    {"chunks, an extension and a trailer", chunked + "5\r\nhello\r\n6;x=y\r\n world\r\n0\r\nX-Note: 1\r\n\r\n", Open,
     State::Done, Fault::None, 200, "hello world"},
    {"a body that ends with the connection", "HTTP/1.0 404 Not Found\r\n\r\nnope", Closed, State::Done, Fault::None,
     404, "nope"},
    {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok", Open, State::Done,
     Fault::None, 200, "ok"},
    {"lines ended by a line feed alone", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", Open, State::Done, Fault::None,
     200, "ok"},
    {"no content", "HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", Open, State::Done, Fault::None, 204, ""},
    {"a body still coming", ok + "Content-Length: 5\r\n\r\nhel", Open, State::Body, Fault::None, 200, "hel"},

    {"nothing at all", "", Closed, State::Failed, Fault::Silent},
    {"a measured body cut short", ok + "Content-Length: 5\r\n\r\nhel", Closed, State::Failed, Fault::CutShort, 200},
    {"chunks cut short", chunked + "5\r\nhel", Closed, State::Failed, Fault::CutShort, 200},
    {"a head cut short", ok + "Content-Le", Closed, State::Failed, Fault::Garbled},
    {"a body without a length ended by a reset", ok + "\r\nhal", Reset, State::Failed, Fault::CutShort, 200},
    {"a measured body whole before a reset", ok + "Content-Length: 2\r\n\r\nok", Reset, State::Done, Fault::None, 200,
     "ok"},
    {"a reset before any byte", "", Reset, State::Failed, Fault::Silent},

    {"no status line", "GARBAGE\r\n\r\n", Open, State::Failed, Fault::Garbled},
    {"a status of four digits", "HTTP/1.1 2000 OK\r\n\r\n", Open, State::Failed, Fault::Garbled},
    {"a header without a colon", ok + "Broken\r\n\r\n", Open, State::Failed, Fault::Garbled},
    {"two lengths", ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nok", Open, State::Failed, Fault::Garbled},
    {"a length that is no number", ok + "Content-Length: -1\r\n\r\n", Open, State::Failed, Fault::Garbled},
    {"a coding the game cannot undo", ok + "Transfer-Encoding: gzip\r\n\r\n", Open, State::Failed, Fault::Garbled},
    {"a chunk size that is no number", chunked + "zz\r\n", Open, State::Failed, Fault::Garbled},
    {"a chunk size past any file", chunked + "1000000000000000\r\n", Open, State::Failed, Fault::Garbled},
    {"a chunk without its line end", chunked + "3\r\nabcX", Open, State::Failed, Fault::Garbled},
    {"a chunk size line of kilobytes", chunked + "2;" + std::string(2000, 'e') + "\r\nok\r\n0\r\n\r\n", Open,
     State::Failed, Fault::Garbled},

    {"a head past its bound", ok + "X-Pad: " + std::string(HttpReader::longestHead, 'p') + "\r\n\r\n", Open,
     State::Failed, Fault::TooLarge},
    {"a promised length past the cap", ok + "Content-Length: 17\r\n\r\n", Open, State::Failed, Fault::TooLarge},
    {"a chunk past the cap", chunked + "11\r\n", Open, State::Failed, Fault::TooLarge},
    {"chunks that add up past the cap", chunked + "9\r\n123456789\r\n9\r\n12345678", Open, State::Failed,
     Fault::TooLarge},
    {"an unmeasured body past the cap", ok + "\r\n" + std::string(17, 'x'), Open, State::Failed, Fault::TooLarge},
    {"interim answers without end", Repeated("HTTP/1.1 100 Continue\r\n\r\n", HttpReader::longestHead / 20), Open,
     State::Failed, Fault::TooLarge},
    {"endless trailers", chunked + "0\r\n" + std::string(HttpReader::longestHead, 't'), Open, State::Failed,
     Fault::TooLarge},
};

// The ending is applied after all the bytes and changes the reader, so each reader can be checked
// once. `way` tells in a failure's message which of the two feedings went wrong.
void Check(const Case& c, HttpReader& reader, const char* way) {
    if (c.ending == Closed) reader.End();
    if (c.ending == Reset) reader.Reset();
    EXPECT_EQ(reader.GetState(), c.state) << c.what << way;
    EXPECT_EQ(reader.GetFault(), c.fault) << c.what << way;
    if (c.status) {
        EXPECT_EQ(reader.Status(), c.status) << c.what << way;
    }
    EXPECT_EQ(reader.Body(), c.body) << c.what << way;
}

}  // namespace

// Whether an answer comes whole or a byte at a time, it reads the same, and what breaks its framing or its bounds fails
// it, dropping whatever of the body had come.
TEST(HttpReader, ReadsAnAnswerHoweverItIsCutUpAndRefusesWhatBreaksItsFramingOrBounds) {
    for (const Case& c : cases) {
        HttpReader whole(maxBody);
        whole.Take(c.wire);
        Check(c, whole, " (whole)");

        HttpReader bytes(maxBody);
        // This puts a cut at every possible place, also between a carriage return and its line
        // feed or inside a chunk size. For an empty wire Take is never called here, and the ending
        // alone must give Silent.
        for (const char byte : c.wire) bytes.Take({&byte, 1});
        Check(c, bytes, " (a byte at a time)");
    }
}

TEST(HttpReader, KeepsWhereARedirectLeadsAndWhatTheHeadPromises) {
    HttpReader redirect(maxBody);
    // The lower-case name and the spaces around the value are deliberate: the header must be found
    // whatever its case, and the value comes back trimmed.
    redirect.Take("HTTP/1.1 302 Found\r\nlocation:  /elsewhere \r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(redirect.HasHead());
    EXPECT_EQ(redirect.Location(), "/elsewhere");

    HttpReader measured(maxBody);
    measured.Take(ok + "content-length: 12\r\n\r\n");
    EXPECT_EQ(measured.Promised(), 12U);
    HttpReader chunks(maxBody);
    chunks.Take(chunked);
    EXPECT_TRUE(chunks.HasHead());
    // Nothing is promised before a head has come either, so HasHead is checked first to show that
    // the chunked coding is the reason.
    EXPECT_FALSE(chunks.Promised());
}
