#include <cstdlib>
#include <iostream>

#include "Desktop/App.h"
#include "Desktop/BuildInfo.h"
#include "Desktop/CommandLine.h"
#include "Desktop/DataFolderLock.h"
#include "Desktop/Installation.h"
#include "Engine/System/Log.h"
#include "Screens/AppDelegate.h"

namespace {

void Play(const desktop::CommandLine& line) {
    engine::SetVerboseLog(line.verbose);
    desktop::LoadServiceSettings(line);
    const desktop::AppOptions options = desktop::LocateFiles(line);
    // Before the engine or the Java part looks into the folder, and until both are gone.
    const desktop::DataFolderLock lock(options.java.dataFolder);
    AppDelegate game;
    desktop::App app(options);
    app.Launch(game);
    app.Run();
}

}  // namespace

int main(int argc, char** argv) try {
    const auto line = desktop::CommandLine::Parse({argv + 1, argv + argc});
    if (line.help) {
        std::cout << desktop::CommandLine::Usage();
    } else if (line.version) {
        std::cout << "doudizhu " << desktop::kVersion << '\n';
    } else {
        Play(line);
    }
    return EXIT_SUCCESS;
} catch (const desktop::FolderInUse& refusal) {
    // The player has likely started the game twice from its desktop entry, and sees only the first window.
    std::cerr << "doudizhu: " << refusal.what() << '\n';
    desktop::ShowStartupError(refusal.ForThePlayer());
    return EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << "doudizhu: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
