#pragma once

#include <cstddef>
#include <string>

// A run of zero bytes packed with deflate, made a piece at a time so that the run itself is never held: deflate
// shrinks zeros about a thousandfold. In the zlib wrapping (as a PNG holds its pixels) or the gzip one.
std::string PackedZeros(size_t pieceBytes, size_t pieces, bool gzip);
