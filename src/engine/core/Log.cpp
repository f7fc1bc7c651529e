/*
 * Passes each line to the captures now alive, keeps the first defects until they are taken, and
 * prints according to level.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine::Log {
namespace {

// Nobody collects the defects of a real game, so only the first few are kept.
constexpr size_t maxKeptDefects = 50;

std::vector<std::string> defects;
std::vector<Capture*> captures;

}  // namespace

void Write(Level level, const std::string& line) {
    static const bool verbose = std::getenv("INKYEARS_VERBOSE") != nullptr;
    // Indexed by the level's number, so the order must be that of Level.
    static constexpr const char* labels[] = {"info", "warning", "error", "defect"};

    for (Capture* capture : captures) {
        capture->lines.push_back(line);
        if (level >= Level::Error) capture->errors.push_back(line);
    }
    if (level == Level::Defect && defects.size() < maxKeptDefects) defects.push_back(line);
    if (verbose || level != Level::Info) {
        std::fprintf(stderr, "%s: %s\n", labels[static_cast<int>(level)], line.c_str());
    }
}

std::vector<std::string> TakeDefects() {
    // Leaves the list empty, so the limit on kept defects counts from zero again.
    return std::exchange(defects, {});
}

Capture::Capture() {
    // The list holds this object's address until its destructor takes it out, which may happen in
    // any order among captures.
    captures.push_back(this);
}

Capture::~Capture() {
    std::erase(captures, this);
}

bool Capture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine::Log
