/*
 * Plays packaged clips through OpenAL, while the game's own clock decides whether a clip still
 * counts as playing. Clips found on disk stay in one shared table, and their samples go to the
 * device when a source first needs them. Starting a clip marks its source as waiting; the start is
 * tried at once and again at each sound step, until device, samples and a moving node are all
 * there. Voices and buffers live in the context, so closing the device drops them before it.
 */
#include "engine/device/Sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Steps.h"
#include "engine/scene/Stillness.h"

namespace engine {
namespace {

// Longer clips are decoded on another thread, and start when they are ready.
constexpr double longClipSeconds = 5;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// The header is read at lookup, so the length is known before, or without, any decoding. A buffer
// of 0 means that the samples are not with the device.
struct ClipData {
    SF_INFO format{};
    std::future<std::vector<short>> decoding;
    ALuint buffer = 0;

    double Seconds() const { return static_cast<double>(format.frames) / format.samplerate; }
};

// Sources are listed by bare pointer and owned by their SoundSource. Clips are never erased, and
// map entries do not move, so a source may hold a pointer to its clip.
struct Mixer {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, ClipData> clips;
    std::vector<SoundSource::State*> sources;
};

Mixer& TheMixer() {
    static Immortal<Mixer> mixer;
    return *mixer;
}

std::string FileOf(const std::string& path) {
    return Files::AssetDir() + "/" + path + ".ogg";
}

SoundFile OpenFile(const std::string& file, SF_INFO& format) {
    return {sf_open(file.c_str(), SFM_READ, &format), sf_close};
}

// May run on another thread, so it opens the file for itself and touches nothing shared. A file
// that does not open gives no samples.
std::vector<short> Decode(const std::string& file) {
    SF_INFO format{};
    const SoundFile sound = OpenFile(file, format);
    std::vector<short> samples(sound ? static_cast<size_t>(format.frames * format.channels) : 0);
    if (sound) sf_readf_short(sound.get(), samples.data(), format.frames);
    return samples;
}

// Null for a path with ".." in it or a file that does not open. Such a failure is not remembered,
// so the next call tries the disk again.
ClipData* FindClip(const std::string& path) {
    auto& clips = TheMixer().clips;
    if (const auto known = clips.find(path); known != clips.end()) return &known->second;
    SF_INFO format{};
    if (path.find("..") != path.npos || !OpenFile(FileOf(path), format)) return nullptr;
    return &(clips[path] = ClipData{format});
}

// Whether the clip's samples are with the device; gets them under way if not.
bool Upload(ClipData& clip, const std::string& path) {
    if (clip.buffer != 0) return true;
    if (!clip.decoding.valid()) {
        const auto when = clip.Seconds() > longClipSeconds ? std::launch::async : std::launch::deferred;
        clip.decoding = std::async(when, Decode, FileOf(path));
    }
    // A deferred decoding reports deferred, not timeout, so a short clip passes here and is
    // decoded by get() on this thread. Only a long clip still in work returns false.
    if (clip.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
    const std::vector<short> samples = clip.decoding.get();
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, clip.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), clip.format.samplerate);
    return true;
}

}  // namespace

struct SoundSource::State {
    Node place;
    std::string path;
    ClipData* clip = nullptr;  // Null when stopped.
    double startedAt = 0;
    // Set exactly while the source stands still, to the time when that began.
    std::optional<double> stillSince;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    ALuint voice = 0;
    bool waitsForSamples = false;

    void Tune() const {
        if (voice == 0) return;
        alSourcei(voice, AL_LOOPING, loop);
        alSourcef(voice, AL_GAIN, volume);
        alSourcef(voice, AL_PITCH, pitch);
    }

    // The time on the clip's clock, which stops while the source stands still.
    double Now() const { return stillSince.value_or(Frame::Time()); }

    void TryToStart() {
        // Upload comes last, so nothing is decoded without a context or while the source stands
        // still. The clip is not null here: Play sets it before the waiting flag, and Stop clears
        // both.
        if (!waitsForSamples || stillSince || !TheMixer().context || !Upload(*clip, path)) return;
        waitsForSamples = false;
        if (voice == 0) alGenSources(1, &voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip->buffer));
        Tune();
        alSourcePlay(voice);
    }

    void HoldStill(bool still) {
        if (still == stillSince.has_value()) return;
        if (still) {
            stillSince = Frame::Time();
            if (VoiceState() == AL_PLAYING) alSourcePause(voice);
            return;
        }
        // Moves the start on by the time spent still. Started at 10 and held from 12 to 15, the
        // start becomes 13, so 2 seconds have been played, as before the hold.
        startedAt += Frame::Time() - *stillSince;
        stillSince.reset();
        // Only a voice that was playing gets paused, so one that had ended or was stopped is not
        // woken here. A clip asked for during the hold starts through TryToStart, which needs
        // stillSince cleared first.
        if (VoiceState() == AL_PAUSED) alSourcePlay(voice);
        TryToStart();
    }

    ALint VoiceState() const {
        ALint voiceState = AL_INITIAL;
        if (voice != 0) alGetSourcei(voice, AL_SOURCE_STATE, &voiceState);
        return voiceState;
    }

    void ReleaseVoice() {
        if (voice != 0) alDeleteSources(1, &voice);
        voice = 0;
    }
};

SoundSource::SoundSource() : SoundSource(Node()) {}

// The state lives on the heap, so the address listed in the mixer holds until the destructor takes
// it out.
SoundSource::SoundSource(Node place) : state(std::make_unique<State>()) {
    state->place = place;
    TheMixer().sources.push_back(state.get());
}

SoundSource::~SoundSource() {
    state->ReleaseVoice();
    std::erase(TheMixer().sources, state.get());
}

bool SoundSource::OpenDevice() {
    Mixer& mixer = TheMixer();
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    mixer.device = alcOpenDevice(nullptr);
    if (mixer.device) mixer.context = alcCreateContext(mixer.device, nullptr);
    if (mixer.context && alcMakeContextCurrent(mixer.context)) return true;
    Log::Info("no sound device: playing in silence");
    CloseDevice();
    return false;
}

void SoundSource::CloseDevice() {
    Mixer& mixer = TheMixer();
    // Voices go first, since OpenAL refuses to delete a buffer that a source still uses.
    for (State* source : mixer.sources) source->ReleaseVoice();
    for (auto& [path, clip] : mixer.clips) {
        if (clip.buffer != 0) alDeleteBuffers(1, &clip.buffer);
        // Keeps the format, so sources can go on timing the clip. Dropping the future of a
        // decoding on another thread waits for that thread to finish.
        clip = {clip.format};
    }
    if (mixer.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mixer.context);
    }
    if (mixer.device) alcCloseDevice(mixer.device);
    mixer.context = nullptr;
    mixer.device = nullptr;
}

bool SoundSource::ClipExists(const std::string& path) {
    return FindClip(path) != nullptr;
}

void SoundSource::Play(const std::string& path) {
    Stop();
    state->path = path;
    state->clip = FindClip(path);
    if (!state->clip) return Log::Defect("missing sound: {}", path);
    // Time counts from this call, even if the samples of a long clip come later.
    state->startedAt = state->Now();
    state->waitsForSamples = true;
    state->TryToStart();
}

// The voice is kept for the next clip.
void SoundSource::Stop() {
    if (state->clip && state->voice != 0) alSourceStop(state->voice);
    state->clip = nullptr;
    state->waitsForSamples = false;
}

// With a pitch of 2, a clip of 3 seconds is over after 1.5.
bool SoundSource::IsPlaying() const {
    // By our own clock, so that a game runs the same with and without a device.
    return state->clip && (state->loop || (state->Now() - state->startedAt) * state->pitch < state->clip->Seconds());
}

const std::string& SoundSource::Clip() const {
    return state->path;
}

void SoundSource::SetLoop(bool loop) {
    state->loop = loop;
    state->Tune();
}

void SoundSource::SetVolume(float volume) {
    state->volume = std::max(0.0F, volume);
    state->Tune();
}

void SoundSource::SetPitch(float pitch) {
    state->pitch = pitch;
    state->Tune();
}

float SoundSource::Volume() const {
    return state->volume;
}

float SoundSource::Pitch() const {
    return state->pitch;
}

void Steps::StepSounds() {
    for (SoundSource::State* source : TheMixer().sources) {
        const NodeData* place = source->place.Data();
        // Stillness is settled before the start is tried, so a clip cannot start in the step in
        // which its node falls still. A source without a node is never held.
        source->HoldStill(place && Stillness::IsStill(*place));
        source->TryToStart();
    }
}

}  // namespace engine
