// One piece of music and any number of effects, from WAV or OGG assets. Without an audio device all of it is silent,
// but ids, volumes and the observer behave the same.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::audio {

// Gives an id above 0, or 0 when there is no such file.
unsigned PlayEffect(std::string_view file, bool loop = false);

// Harmless when the effect has ended.
void StopEffect(unsigned id);
void PreloadEffect(std::string_view file);

// Replaces the music that was playing, and starts from the beginning.
void PlayMusic(std::string_view file, bool loop);
void StopMusic();
void PauseMusic();
void ResumeMusic();

// From 0 to 1, and 1 at first. A value outside is brought inside; one inside reads back exactly.
float MusicVolume();
void SetMusicVolume(float volume);
float EffectsVolume();
void SetEffectsVolume(float volume);

struct Event {
    enum class Kind { EffectPlayed, EffectStopped, MusicPlayed, MusicStopped, MusicPaused, MusicResumed };

    Kind kind = Kind::EffectPlayed;
    std::string file = {};  // Of EffectPlayed and MusicPlayed, as the caller named it.
    bool loop = false;
    unsigned id = 0;  // Of an effect.
};

// The observer hears of every call above that plays or stops something. An empty one removes it.
void Observe(std::function<void(const Event&)> observer);

// Frees the sounds, closes the device and puts the volumes back. The display does this when it closes.
void Shutdown();

}  // namespace engine::audio
