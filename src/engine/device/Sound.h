#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// One player of packaged clips (assets/<path>.ogg); each plays one clip at a time. Without a sound device
// everything works the same, in silence.
//
// A source made for a node (a component's: `SoundSource voice{node};`) stands there: while that node stands still, its
// clip waits where it is, still playing, and goes on with the time it had once the node plays again. One made for no
// node, as a service's, plays on.
class SoundSource {
public:
    SoundSource();
    explicit SoundSource(Node place);
    ~SoundSource();

    // Opens and closes the default device; the game's main does this, tests and tools mostly do not.
    static bool OpenDevice();
    static void CloseDevice();
    static bool ClipExists(const std::string& path);

    // Plays a clip from its start, cutting off the one before. A missing clip is a defect.
    void Play(const std::string& path);
    void Stop();
    bool IsPlaying() const;
    const std::string& Clip() const;

    void SetLoop(bool loop);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    float Volume() const;
    float Pitch() const;

    struct State;

private:
    std::unique_ptr<State> state;
};

}  // namespace engine
