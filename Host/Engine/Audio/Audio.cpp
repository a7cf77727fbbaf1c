/*
 * Plays sounds through SDL_mixer and tells one observer about it. All state sits in a single
 * Mixer, whose device is opened by the first sound that is loaded and closed by Shutdown. A
 * request first checks that the file exists, then tries the device, and then reports its event
 * even if nothing could be heard. Volumes are kept as given and passed on to the mixer only while
 * the device is open.
 */
#include "Engine/Audio/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Engine/Backend/Renderer.h"
#include "Engine/Core/Lasting.h"
#include "Engine/System/Files.h"
#include "Engine/System/Log.h"

namespace engine::audio {
namespace {

using Kind = Event::Kind;

constexpr int kSampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

// Missing is remembered, so a failed opening is not tried again with every sound until Shutdown
// resets it.
enum class Device { Untried, Open, Missing };

struct Mixer {
    Device device = Device::Untried;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    Owned<Mix_Music, Mix_FreeMusic> music;
    // The id of the effect last started on each channel, or 0 if there was none. The mixer gets
    // exactly kChannels channels, so a channel number always fits as an index.
    std::array<unsigned, kChannels> lastEffectOn{};
    unsigned lastId = 0;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::function<void(const Event&)> observer;
};

Mixer& State() {
    return Lasting<Mixer>();
}

bool IsOpen() {
    return State().device == Device::Open;
}

void ApplyVolumes() {
    if (!IsOpen()) return;
    Mix_VolumeMusic(int(std::lround(State().musicVolume * MIX_MAX_VOLUME)));
    Mix_Volume(kAnyChannel, int(std::lround(State().effectsVolume * MIX_MAX_VOLUME)));
}

// The device is opened for the first sound, which keeps it out of the launch.
bool OpenDevice() {
    if (State().device != Device::Untried) return IsOpen();
    const bool opened = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    State().device = opened ? Device::Open : Device::Missing;
    if (!opened) {
        Log("No audio device, so the game is silent: %s", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Volumes may have been set before there was a device to take them.
    ApplyVolumes();
    return true;
}

bool Exists(std::string_view file) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(files::FullPath(file), ignored)) return true;
    Log("There is no sound %s", std::string(file).c_str());
    return false;
}

template <class Sound>
Sound* Reported(Sound* loaded, std::string_view file) {
    if (!loaded) LogError("Cannot play %s: %s", std::string(file).c_str(), Mix_GetError());
    return loaded;
}

Mix_Chunk* LoadEffect(std::string_view file) {
    if (!OpenDevice()) return nullptr;
    // The entry is made before loading and stays null if that fails, so a broken file is read and
    // logged only once.
    const auto [entry, isNew] = State().effects.try_emplace(std::string(file));
    if (isNew) entry->second.reset(Reported(Mix_LoadWAV(files::FullPath(file).c_str()), file));
    return entry->second.get();
}

void Tell(const Event& event) {
    if (State().observer) State().observer(event);
}

void SetVolume(float& setting, float volume) {
    // NaN fails the comparison and becomes 0, too.
    setting = volume > 0 ? std::min(volume, 1.f) : 0;
    ApplyVolumes();
}

}  // namespace

unsigned PlayEffect(std::string_view file, bool loop) {
    if (!Exists(file)) return 0;
    // The id is taken before the device is tried, so a silent game counts in the same way.
    const unsigned id = ++State().lastId;
    if (Mix_Chunk* effect = LoadEffect(file)) {
        const int channel = Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
        // With all channels busy the mixer gives -1; the effect then has an id but is not heard.
        if (channel >= 0) State().lastEffectOn[channel] = id;
    }
    Tell({Kind::EffectPlayed, std::string(file), loop, id});
    return id;
}

void StopEffect(unsigned id) {
    // Channels that have played nothing hold 0 and would all match.
    if (id == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel that has since been given to a newer effect holds another id and plays on.
        if (State().lastEffectOn[channel] == id) Mix_HaltChannel(channel);
    }
    Tell({.kind = Kind::EffectStopped, .id = id});
}

void PreloadEffect(std::string_view file) {
    if (Exists(file)) LoadEffect(file);
}

void PlayMusic(std::string_view file, bool loop) {
    if (!Exists(file)) return;
    if (OpenDevice()) {
        // The new music is loaded before the old is freed, and freeing stops the old. If loading
        // fails, no music is left playing.
        State().music.reset(Reported(Mix_LoadMUS(files::FullPath(file).c_str()), file));
        if (State().music) Mix_PlayMusic(State().music.get(), loop ? kForever : 0);
    }
    Tell({Kind::MusicPlayed, std::string(file), loop});
}

void StopMusic() {
    // Freeing the music also halts it.
    State().music.reset();
    Tell({Kind::MusicStopped});
}

void PauseMusic() {
    if (IsOpen()) Mix_PauseMusic();
    Tell({Kind::MusicPaused});
}

void ResumeMusic() {
    if (IsOpen()) Mix_ResumeMusic();
    Tell({Kind::MusicResumed});
}

float MusicVolume() {
    return State().musicVolume;
}

void SetMusicVolume(float volume) {
    SetVolume(State().musicVolume, volume);
}

float EffectsVolume() {
    return State().effectsVolume;
}

void SetEffectsVolume(float volume) {
    SetVolume(State().effectsVolume, volume);
}

void Observe(std::function<void(const Event&)> observer) {
    State().observer = std::move(observer);
}

void Shutdown() {
    const bool wasOpen = IsOpen();
    Mixer fresh;
    fresh.observer = std::move(State().observer);
    // Frees the sounds while the device is still open, so this has to come before Mix_CloseAudio.
    // Only the observer is carried over; the device is untried again, and ids start over from 1.
    State() = std::move(fresh);
    if (!wasOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::audio
