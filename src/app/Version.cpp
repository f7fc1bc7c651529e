/*
 * Hands out the INKYEARS_VERSION macro as a string.
 */
#include "app/Version.h"

std::string AppVersion() {
    return INKYEARS_VERSION;
}
