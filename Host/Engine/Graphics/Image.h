// A picture in main memory.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {

// No texture, and so no picture that the game loads, is wider or taller. The Java part is told it when it starts, and
// stores no downloaded picture beyond it.
constexpr int kLargestTextureSide = 8192;

struct Image {
    Image() = default;
    Image(int width, int height, Color fill = {255, 255, 255, 0});

    // Nothing when the file is missing, is no PNG, or is too large for a texture.
    static std::optional<Image> Load(const std::filesystem::path& path);
    // The same from the bytes of a file.
    static std::optional<Image> FromPng(std::string_view bytes);
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

    // From the top-left corner, y downward.
    Color& At(int x, int y) { return pixels[y * width + x]; }
    Color At(int x, int y) const { return pixels[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

}  // namespace engine
