/*
 * Instantiates each kit sample in turn, shoots it and destroys it before the next.
 */
#include "engine/Engine.h"
#include "playtest/Gallery.h"

GALLERY_PAGE(kit) {
    for (const char* sample : {"Tasks", "Controls"}) {
        const Node dialog = Node::Instantiate(std::string("Kit/Samples/") + sample);
        Gallery::Shot(sample);
        dialog.Destroy();
    }
}
