/*
 * Walks the arguments once and fills a CommandLine through two tables that map option names to its
 * fields, one for switches and one for paths; the size is parsed apart because it fills two
 * fields. The first unknown option, missing value or bad size ends the walk with a StartupError,
 * so a caller gets a complete result or none. Paths are stored as given, without a look at the
 * disk. When an option is repeated, the last one counts.
 */
#include "Desktop/CommandLine.h"

#include <charconv>
#include <map>
#include <string>

#include "Desktop/StartupError.h"

namespace desktop {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// The whole text must be a number: "960px" fails because reading stops at the p, and "100" fails
// the range. The side may already be overwritten when this answers false, so the caller must not
// go on with it.
bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

void ReadSize(std::string_view text, CommandLine& line) {
    // Splits at the first x, so "960x640x2" leaves "640x2" for the height, which is refused.
    const std::size_t cross = text.find('x');
    if (cross != text.npos && ReadSide(text.substr(0, cross), line.width) &&
        ReadSide(text.substr(cross + 1), line.height)) {
        return;
    }
    throw StartupError("bad size \"" + std::string(text) + "\": give WxH, each from " + std::to_string(kShortestSide) +
                       " to " + std::to_string(kLongestSide));
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine line;
    // The tables point into the very object that is returned, so a new switch or path option needs
    // only a field and an entry here.
    const std::map<std::string_view, bool*> switches = {{"--help", &line.help},
                                                        {"--version", &line.version},
                                                        {"--fullscreen", &line.fullscreen},
                                                        {"--verbose", &line.verbose},
                                                        {"--approve-payments", &line.approvePayments}};
    const std::map<std::string_view, std::filesystem::path*> paths = {{"--config", &line.config},
                                                                      {"--data-dir", &line.dataFolder},
                                                                      {"--tv", &line.tvFile},
                                                                      {"--assets", &line.ownAssets}};

    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string option = arguments[at];
        // Moves the loop's own index on to the value, so that the loop then steps past it: with
        // "--tv" at 0 the value is read at 1 and the next option at 2. Call it once for each
        // option that takes a value. An empty value counts as missing, but one that begins with
        // dashes is taken as it stands.
        const auto value = [&] {
            ++at;
            if (at == arguments.size() || !*arguments[at]) throw StartupError(option + " needs a value");
            return arguments[at];
        };
        if (switches.contains(option)) {
            *switches.at(option) = true;
        } else if (paths.contains(option)) {
            *paths.at(option) = value();
        } else if (option == "--size") {
            ReadSize(value(), line);
        } else {
            throw StartupError("unknown option \"" + option + "\"; try --help");
        }
    }
    return line;
}

std::string_view CommandLine::Usage() {
    return R"(Usage: doudizhu [options]
Dou Di Zhu (斗地主), the three-player card game.

  --size WxH          size of the picture (default 960x640)
  --fullscreen        fill the screen
  --config FILE       service settings (default ~/.config/doudizhu/settings.json)
  --data-dir DIR      where the game keeps its data (default ~/.local/share/doudizhu)
  --tv FILE           start as a TV launcher would, with the login and room in FILE
  --assets DIR        prefer the files in DIR to the game's own; for editing layouts
  --approve-payments  stand in for a payment provider; for use with a test server
  --verbose           write debug lines to stderr
  --version           print the version
  --help              print this
)";
}

}  // namespace desktop
