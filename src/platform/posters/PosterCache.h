#pragma once

#include <string>

#include "engine/Engine.h"

// Downloads the posters' pictures once and keeps them in the game cache folder.
namespace PosterCache {

// Puts the picture at an address into an image and runs `onShown`, which may be empty: at once when it is cached,
// otherwise after the download. A failure leaves the image as it is and tells the player.
void Show(Lifetime owner, const std::string& url, Image image, Action onShown = {});
// The same without a download; false when the picture is not cached.
bool ShowCached(const std::string& url, Image image);

}  // namespace PosterCache
