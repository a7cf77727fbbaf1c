// The launcher's options.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace desktop {

struct CommandLine {
    // Throws StartupError.
    static CommandLine Parse(std::span<const char* const> arguments);
    static std::string_view Usage();

    bool help = false;
    bool version = false;
    bool fullscreen = false;
    bool verbose = false;
    bool approvePayments = false;
    // Parse lets each side be 240 to 8192. Usage repeats these defaults in its text, so change
    // both together.
    int width = 960;
    int height = 640;
    // A path stays empty when its option is not given.
    std::filesystem::path config;
    std::filesystem::path dataFolder;
    std::filesystem::path tvFile;
    std::filesystem::path ownAssets;
};

}  // namespace desktop
