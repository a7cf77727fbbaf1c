/*
 * Steps emitters frame by frame and checks how many particles are alive and where their pixels
 * land, first for the built-in styles and then for settings read from an asset file.
 */
#include "Engine/EngineTest.h"
#include "Engine/Particles/ParticleEmitter.h"

namespace engine {
namespace {

using Particles = EngineTest;

TEST_F(Particles, EveryStyleFillsUpAndDiesOutWhenStopped) {
    auto* emitter = Add<ParticleEmitter>();
    for (int style = 0; style <= int(ParticleStyle::Rain); ++style) {
        ParticleSettings settings = ParticleSettings::OfStyle(ParticleStyle(style)).value();
        settings.count = 50;
        emitter->Configure(settings);
        // The limit of 1200 frames ends the loop for a style that never fills up; the count below
        // then fails and names the style.
        for (int frame = 0; frame < 1200 && !emitter->IsFull(); ++frame) Step();
        EXPECT_EQ(emitter->ParticleCount(), 50) << style;
        emitter->StopEmitting();
        Step(1200);
        EXPECT_EQ(emitter->ParticleCount(), 0) << style;
    }
    EXPECT_FALSE(ParticleSettings::OfStyle(ParticleStyle(11)));
    EXPECT_FALSE(ParticleSettings::OfStyle(ParticleStyle(-1)));
}

TEST_F(Particles, AFileSetsWhereTheyFlyAndHowTheyLook) {
    // One particle leaves (20, 50) at 60 a second to the right, so after about a second it is at x
    // 80. A pull of 40 downwards takes it 40 / 2 = 20 lower, to y 30, which is row 70 from the
    // top. Its six-pixel square therefore starts at (77, 67).
    WriteAsset("spark.txt",
               "count 1\nrate 100\nduration 0.1\nlife 5\nangle 0\nspeed 60 0\ngravity 0 -40\n"
               "start-size 6\nstart-color FF0000FF\nend-color FF0000FF\n");
    auto* emitter = Add<ParticleEmitter>();
    emitter->Configure(ParticleSettings::Load("spark.txt").value());
    emitter->SetTexture(Texture::FromImage(Image(4, 4, kWhite)));
    emitter->SetPosition({20, 50});
    Step(61);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_EQ(InkOf(Picture()), (Rect{77, 67, 6, 6}));
    EXPECT_EQ(Picture().At(80, 70), kRed);

    WriteAsset("bad.txt", "count -1");
    EXPECT_FALSE(ParticleSettings::Load("bad.txt"));
}

}  // namespace
}  // namespace engine
