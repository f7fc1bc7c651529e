#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

// Installs the tables: copies every file that the packaged manifest lists into the data folder.
class MyUpdate : public Component {
public:
    using FailureHandler = std::function<void(const std::string& reason)>;

    // Returns at once; one of the two callbacks runs in a later frame. A file that cannot be read or written ends the
    // install and keeps its earlier copy; `reason` is written for the player.
    void Init(Action onInstalled, FailureHandler onFailed = {});
};
