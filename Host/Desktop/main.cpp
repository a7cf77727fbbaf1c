#include <cstdlib>
#include <iostream>

#include "Desktop/App.h"
#include "Desktop/BuildInfo.h"
#include "Desktop/CommandLine.h"
#include "Desktop/Installation.h"
#include "Engine/System/Log.h"
#include "Screens/AppDelegate.h"

namespace {

void Play(const desktop::CommandLine& line) {
    engine::SetVerboseLog(line.verbose);
    desktop::LoadServiceSettings(line);
    AppDelegate game;
    desktop::App app(desktop::LocateFiles(line));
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
} catch (const std::exception& failure) {
    std::cerr << "doudizhu: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
