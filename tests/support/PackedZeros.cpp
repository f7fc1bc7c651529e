/*
 * Feeds one reused block of zeros to zlib again and again and gathers the packed bytes in a
 * string, so memory grows with the result and not with the run.
 */
#include "support/PackedZeros.h"

#include <zlib.h>

std::string PackedZeros(size_t pieceBytes, size_t pieces, bool gzip) {
    z_stream stream{};
    constexpr int window = 15;
    constexpr int gzipWrapping = 16;
    constexpr int memoryLevel = 9;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? window + gzipWrapping : window, memoryLevel,
                 Z_DEFAULT_STRATEGY);
    std::string zeros(pieceBytes, '\0');
    std::string out;
    char buffer[1 << 16];
    // One turn more than there are pieces: with 3, turns 0 to 2 feed zeros and turn 3 only
    // finishes the stream.
    for (size_t piece = 0; piece <= pieces; ++piece) {
        const bool last = piece == pieces;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = last ? 0 : static_cast<uInt>(zeros.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}
