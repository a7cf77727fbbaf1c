/*
 * Supplies the settings of an emitter, either copied from a table of built-in styles or read from
 * a particle file. The table is indexed by the value of ParticleStyle, so its rows must keep the
 * order of the enumeration; the assertion after it checks their number but not their order. A file
 * goes line by line through ReadSetting, which picks the field by name and changes it in a set of
 * defaults.
 */
#include "Engine/Particles/ParticleSettings.h"

#include <iterator>

#include "Engine/Core/SettingsFile.h"

namespace engine {
namespace {

// A file that asks for more is refused, not cut down to this.
constexpr int kMostParticles = 10000;

// These two are spreads, not colours to be seen. Zero in all four channels gives every particle
// the mean colour exactly.
constexpr Color kSame{0, 0, 0, 0};
// Red, green and blue each vary by up to 110 to either side, while alpha stays at its mean. Around
// 170 that is 60 to 280, which the emitter cuts to 255.
constexpr Color kAnyHue{110, 110, 110, 0};

// In the order of ParticleStyle.
// clang-format off
constexpr ParticleSettings kStyles[] = {
    {.count = 160, .life = {1.6f, 0.4f}, .angle = {90, 12}, .speed = {70, 25}, .gravity = {0, 30}, .area = {28, 8},
     .startSize = {44, 12}, .endSize = {14, 4}, .startColor = {{230, 90, 24, 200}, kSame},
     .endColor = {{120, 10, 0, 0}, kSame}, .additive = true},
    {.count = 480, .life = {2.6f, 0.6f}, .angle = {90, 22}, .speed = {260, 60}, .gravity = {0, -170},
     .startSize = {10, 3}, .startColor = {{170, 170, 170}, kAnyHue}, .endColor = {{90, 90, 90, 0}, kSame},
     .additive = true},
    {.count = 180, .life = {1.1f, 0.4f}, .angle = {0, 180}, .speed = {28, 8}, .startSize = {40, 10},
     .startColor = {{240, 130, 30, 200}, kSame}, .endColor = {{160, 30, 0, 0}, kSame}, .additive = true},
    {.count = 180, .life = {3.5f, 1}, .angle = {0, 180}, .speed = {55, 12}, .radial = -70, .tangential = 65,
     .startSize = {30, 8}, .startColor = {{50, 80, 220, 220}, kSame}, .endColor = {{90, 20, 140, 0}, kSame},
     .additive = true},
    {.count = 200, .life = {3.2f, 0.8f}, .angle = {0, 180}, .speed = {95, 10}, .radial = -75, .tangential = 20,
     .startSize = {24, 8}, .startColor = {{190, 120, 160}, kAnyHue}, .endColor = {{60, 20, 50, 0}, kSame},
     .additive = true},
    {.count = 120, .life = {1.4f, 0.5f}, .angle = {0, 180}, .speed = {18, 6}, .gravity = {-240, 180},
     .startSize = {46, 8}, .endSize = {12, 4}, .startColor = {{70, 130, 220, 220}, kSame},
     .endColor = {{10, 20, 90, 0}, kSame}, .additive = true},
    {.count = 360, .life = {8, 0}, .angle = {90, 0}, .speed = {130, 0}, .radial = -320, .tangential = 40,
     .startSize = {16, 0}, .startColor = {{170, 170, 170}, kAnyHue}, .endColor = {{170, 170, 170, 60}, kAnyHue}},
    {.count = 400, .duration = 0.1f, .rate = 4000, .life = {1.2f, 0.5f}, .angle = {0, 180}, .speed = {170, 130},
     .gravity = {0, -60}, .startSize = {18, 8}, .endSize = {5, 2}, .startColor = {{255, 170, 50}, {0, 70, 50, 0}},
     .endColor = {{170, 30, 10, 0}, kSame}, .additive = true},
    {.count = 100, .life = {3.5f, 1}, .angle = {90, 10}, .speed = {35, 12}, .area = {16, 0}, .startSize = {36, 8},
     .endSize = {80, 16}, .startColor = {{190, 190, 190, 130}, {0, 0, 0, 30}}, .endColor = {{90, 90, 90, 0}, kSame}},
    {.count = 300, .life = {12, 3}, .angle = {-90, 12}, .speed = {50, 18}, .gravity = {0, -2}, .area = {640, 0},
     .startSize = {10, 5}, .endColor = {{255, 255, 255, 90}, kSame}},
    {.count = 400, .life = {1.8f, 0.2f}, .angle = {-98, 2}, .speed = {420, 70}, .gravity = {0, -40}, .area = {640, 0},
     .startSize = {5, 1}, .startColor = {{175, 205, 255, 220}, kSame}, .endColor = {{175, 205, 255, 120}, kSame}},
};
// clang-format on
static_assert(std::size(kStyles) == std::size_t(ParticleStyle::Rain) + 1);

// The mean is required and the spread optional: "life 1.5 0.5" sets both, while "end-size 4" sets
// the mean and leaves the spread as it was, 0 by default.
template <class T>
bool Read(SettingLine& line, ParticleSettings::Varied<T>& value) {
    return line.Take(value.mean) && (line.AtEnd() || line.Take(value.spread));
}

// False marks the line as bad, which makes Load give up the whole file. Of the values, count alone
// has its range checked here; the emitter itself raises lives that are too short and sizes below
// zero.
bool ReadSetting(SettingLine& line, ParticleSettings& settings) {
    const std::string& name = line.Name();
    if (name == "count") return line.Take(settings.count) && settings.count >= 0 && settings.count <= kMostParticles;
    if (name == "duration") return line.Take(settings.duration);
    // The emitter treats a negative rate like 0 and works out its own from count and life.
    if (name == "rate") return line.Take(settings.rate);
    if (name == "life") return Read(line, settings.life);
    if (name == "angle") return Read(line, settings.angle);
    if (name == "speed") return Read(line, settings.speed);
    if (name == "gravity") return line.Take(settings.gravity.x, settings.gravity.y);
    if (name == "radial") return line.Take(settings.radial);
    if (name == "tangential") return line.Take(settings.tangential);
    // These are distances to either side: "area 20 0" starts particles from -20 to 20 across, all
    // at the same height.
    if (name == "area") return line.Take(settings.area.x, settings.area.y);
    if (name == "start-size") return Read(line, settings.startSize);
    // Any negative mean keeps the start size, whereas 0 makes the particle shrink away to nothing.
    if (name == "end-size") return Read(line, settings.endSize);
    if (name == "start-color") return Read(line, settings.startColor);
    if (name == "end-color") return Read(line, settings.endColor);
    // A name that matched nothing above ends here as false, so a misspelt setting is an error and
    // is not skipped.
    return name == "additive" && line.Take(settings.additive);
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::OfStyle(ParticleStyle style) {
    // The cast turns a negative value into a huge one, so this one comparison catches both ends:
    // 10 is Rain, while 11 and -1 give nothing.
    if (std::size_t(style) >= std::size(kStyles)) return std::nullopt;
    return kStyles[std::size_t(style)];
}

std::optional<ParticleSettings> ParticleSettings::Load(std::string_view file) {
    // Settings that the file does not name keep their defaults from the header. After a bad line
    // the partly filled copy is dropped.
    ParticleSettings settings;
    if (!ReadSettingsFile(file, [&](SettingLine& line) { return ReadSetting(line, settings); })) return std::nullopt;
    return settings;
}

}  // namespace engine
