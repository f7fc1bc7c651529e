#pragma once

#include <string>

// The gallery is made of pages, one source file a feature under gallery/. Each page runs in a process of its own,
// with a fresh data folder, sets up real game state, and takes its pictures:
//
//     GALLERY_PAGE(tasks) {
//         ...
//         Gallery::Shot("daily");   // DIR/tasks-daily.png
//     }
namespace Gallery {

void Shot(const std::string& name);

// Runs the pages whose names contain `only`. Answers how many failed.
int Write(const std::string& folder, const std::string& only);

bool Register(const char* name, void (*page)());

}  // namespace Gallery

#define GALLERY_PAGE(name)                                                                               \
    static void GalleryPage_##name();                                                                    \
    [[maybe_unused]] static const bool registered_##name = Gallery::Register(#name, GalleryPage_##name); \
    static void GalleryPage_##name()
