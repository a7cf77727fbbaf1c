/*
 * Works out from the command line and the environment which files the game uses. LocateFiles
 * gathers the paths that the app starts with, and LoadServiceSettings reads the settings file into
 * the platform's settings. Both take an option's path first and fall back to a folder of the
 * user's. What cannot be done without ends in a StartupError.
 */
#include "Desktop/Installation.h"

#include <cstdlib>

#include "Desktop/StartupError.h"
#include "Engine/System/Files.h"
#include "Platform/ServiceSettings.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Empty when the user has no home.
fs::path UserFolder(const char* xdgVariable, const char* belowHome) {
    // A relative XDG path is ignored, as the XDG rules ask, and HOME is tried instead.
    if (const char* folder = std::getenv(xdgVariable); folder && *folder == '/') return fs::path(folder) / "doudizhu";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / belowHome / "doudizhu";
    return {};
}

// Beside the program in a build tree, in share/ when installed.
fs::path SharedFolder() {
    // For a program at /usr/bin/doudizhu this tries /usr/bin and then /usr/share/doudizhu; the
    // first that holds an assets folder wins.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share" / "doudizhu";
    for (const fs::path& folder : {programFolder, installed}) {
        if (fs::is_directory(folder / "assets")) return folder;
    }
    throw StartupError("no assets folder in " + programFolder.string() + " or " + installed.string());
}

}  // namespace

AppOptions LocateFiles(const CommandLine& line) {
    const fs::path data = line.dataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : line.dataFolder;
    if (data.empty()) throw StartupError("there is no home folder; give --data-dir");

    const fs::path shared = SharedFolder();
    AppOptions options{.java = {.jar = shared / "doudizhu.jar",
                                .dataFolder = fs::absolute(data),
                                .tvFile = line.tvFile,
                                .screenWidth = line.width,
                                .screenHeight = line.height},
                       .fullscreen = line.fullscreen,
                       .approvePayments = line.approvePayments};
    // The order of the list is the order of preference: the user's own folder, then the TV assets
    // when a TV file is given, then the common ones.
    if (!line.ownAssets.empty()) {
        if (!fs::is_directory(line.ownAssets)) throw StartupError("no assets folder " + line.ownAssets.string());
        options.assetFolders.push_back(fs::absolute(line.ownAssets));
    }
    if (!line.tvFile.empty()) options.assetFolders.push_back(shared / "assets" / "tv");
    options.assetFolders.push_back(shared / "assets");
    return options;
}

void LoadServiceSettings(const CommandLine& line) {
    fs::path file = line.config;
    if (file.empty()) {
        file = UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
        // Without a home the path is just "settings.json", which would be looked for in the
        // current folder; being relative, it is passed over.
        if (file.is_relative() || !fs::exists(file)) return;
    }
    const auto text = engine::files::Read(fs::absolute(file).string());
    // An unreadable file is a fault like bad contents, even for the default file once it exists.
    const auto fault = text ? platform::ApplySettings(*text, platform::Settings()) : "cannot be read";
    if (fault) throw StartupError(file.string() + ": " + *fault);
}

}  // namespace desktop
