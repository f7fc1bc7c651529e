/*
 * Makes a uniquely named folder among the system's temporary files and deletes it with its
 * contents.
 */
#include "engine/core/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "inkyears-XXXXXX") {
    // Overwrites the X's in `path` with the name made.
    if (!::mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
