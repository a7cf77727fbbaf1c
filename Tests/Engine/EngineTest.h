// A small display on SDL's dummy drivers, with a running scene and an empty asset folder.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "Engine/Graphics/Display.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/System/Files.h"

namespace engine {

constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kWhite{};

// The unary plus promotes each channel to int, so that a byte-sized one prints as a number and not
// as a character. GoogleTest finds these PrintTo overloads through the argument's namespace.
inline void PrintTo(Color c, std::ostream* out) {
    *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
}

// Reads only x and y of its argument, so it takes a Rect as well as a Vec2; a Rect's size then
// needs a check of its own.
MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - float(x)) < 0.01f && std::abs(arg.y - float(y)) < 0.01f;
}

class EngineTest : public testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    // The order matters: SDL reads the driver variables when it starts up, so they are set before
    // the Display is made. mkdtemp writes the folder's real name over the X's, which is why the
    // pattern is a mutable string.
    EngineTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string pattern = std::filesystem::temp_directory_path() / "engine-test-XXXXXX";
        folder = mkdtemp(pattern.data());
        files::SetAssetFolders({folder});
        display.emplace(DisplayOptions{.width = kWidth, .height = kHeight});
        scene = Make<Scene>();
        director.Run(scene);
        // A scene change waits for the frame boundary, so one frame is run here to have the scene
        // entered before a test begins.
        Step();
    }

    ~EngineTest() override {
        display.reset();
        std::filesystem::remove_all(folder);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director.Update();
    }

    // The scene keeps the attached node, so the returned pointer is good until the node is
    // detached or the scene goes. A node that nobody keeps is freed by the pool at the next frame.
    template <class T = Node, class... Args>
    T* Add(Args&&... args) {
        T* node = Make<T>(std::forward<Args>(args)...);
        scene->AttachNode(node);
        return node;
    }

    void WriteAsset(const char* name, std::string_view content) { ASSERT_TRUE(files::Write(folder / name, content)); }

    Image Picture() {
        director.Draw();
        return display->Capture();
    }

    // The box around all that is not black, from the top-left corner.
    static Rect InkOf(const Image& image) {
        // Left and top start past the far edges and shrink; right and bottom are exclusive. A
        // single lit pixel at (3, 4) gives left 3 and right 4, so a width of 1. A right of 0 can
        // only mean that no pixel was lit.
        int left = image.width, top = image.height, right = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.At(x, y) == kBlack) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        return right == 0 ? Rect{} : Rect{float(left), float(top), float(right - left), float(bottom - top)};
    }

    Director& director = Director::Get();
    std::filesystem::path folder;
    std::optional<Display> display;
    Scene* scene = nullptr;
};

}  // namespace engine
