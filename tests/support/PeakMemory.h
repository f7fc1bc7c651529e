#pragma once

#include <fstream>
#include <string>

// The most memory this process has held so far, in megabytes: the kernel's high-water mark of its resident set.
inline long PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    }
    return -1;
}

// The address sanitizer keeps freed memory back on purpose and doubles what is held, so a bound on the peak is for the
// optimised build; under the sanitizer the peak is only reported.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool peakIsBounded = false;
#else
inline constexpr bool peakIsBounded = true;
#endif
