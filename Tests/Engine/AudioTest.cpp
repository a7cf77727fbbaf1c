/*
 * Plays a short silent sound through the engine and asks SDL_mixer, or an observer of the engine's
 * events, what came of it. The fixture writes the sound file first, and its destructor takes the
 * observer away again.
 */
#include <SDL_mixer.h>

#include "Engine/Audio/Audio.h"
#include "Engine/EngineTest.h"

namespace engine::audio {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

class Sound : public EngineTest {
protected:
    Sound() {
        // The header of 256 samples: 8 bits, mono, 8000 a second.
        constexpr auto kHeader =
            "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\1\0\0"sv;
        // The string view keeps the header's zero bytes, where a C string would end. 0x80 is the
        // middle value of unsigned 8-bit samples, thus silence.
        WriteAsset("beep.wav", std::string(kHeader) + std::string(256, '\x80'));
    }
    // A test's observer refers to a local list of that test, so it must not outlast it.
    ~Sound() override { Observe({}); }
};

TEST_F(Sound, AnEffectIsStoppedOnlyByItsOwnId) {
    const unsigned first = PlayEffect("beep.wav", true);
    PlayEffect("beep.wav", true);
    EXPECT_EQ(Mix_Playing(-1), 2);
    StopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // This effect may get the channel that the first one left, and the old id must not stop it.
    PlayEffect("beep.wav", true);
    StopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(Sound, VolumesSetBeforeTheFirstSoundReachTheMixer) {
    SetMusicVolume(0.25f);
    SetEffectsVolume(-1);
    PlayMusic("beep.wav", true);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    PauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    ResumeMusic();
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Sound, WithoutADeviceOnlyTheSoundIsMissing) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    std::vector<Event::Kind> heard;
    Observe([&](const Event& event) { heard.push_back(event.kind); });
    SetEffectsVolume(0.3f);
    // A missing file gives id 0 and no event, while the sound that exists is reported even without
    // a device.
    EXPECT_EQ(PlayEffect("missing.wav"), 0u);
    StopEffect(PlayEffect("beep.wav"));
    PlayMusic("beep.wav", true);
    PauseMusic();
    EXPECT_EQ(EffectsVolume(), 0.3f);
    EXPECT_THAT(heard, ElementsAre(Event::Kind::EffectPlayed, Event::Kind::EffectStopped, Event::Kind::MusicPlayed,
                                   Event::Kind::MusicPaused));
}

}  // namespace
}  // namespace engine::audio
