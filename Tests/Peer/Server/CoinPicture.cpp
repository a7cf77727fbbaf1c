/*
 * Draws a triangle of coins on a square canvas and returns it as the bytes of a PNG. CoinPicture
 * chooses the size and places, PaintCoin stacks five discs for each coin, and PaintDisc blends a
 * disc into what is there. Png then turns the finished canvas into compressed rows. Painting goes
 * from the top row down, so lower coins overlap those above.
 */
#include "Peer/Server/CoinPicture.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace peer {
namespace {

constexpr int kSide = 150;
constexpr int kMostRows = 5;

// Red, green and blue, each multiplied by the last, the coverage.
using Pixel = std::array<float, 4>;
using Canvas = std::vector<Pixel>;

void PaintDisc(Canvas& canvas, float x, float y, float radius, const Pixel& colour) {
    for (int at = 0; at < kSide * kSide; ++at) {
        const auto [row, column] = std::div(at, kSide);
        const float distance = std::hypot(static_cast<float>(column) - x, static_cast<float>(row) - y);
        // Softens the rim over one pixel: 1 from half a pixel inside the radius, 0.5 on it, 0 from
        // half a pixel outside.
        const float coverage = std::clamp(radius - distance + 0.5F, 0.0F, 1.0F);
        for (std::size_t part = 0; part < colour.size(); ++part) {
            canvas[at][part] = std::lerp(canvas[at][part], colour[part], coverage);
        }
    }
}

void PaintCoin(Canvas& canvas, float x, float y, float radius) {
    PaintDisc(canvas, x, y, radius, {150, 88, 12, 1});
    PaintDisc(canvas, x, y - 0.03F * radius, 0.92F * radius, {255, 214, 84, 1});
    PaintDisc(canvas, x, y, 0.70F * radius, {214, 142, 24, 1});
    PaintDisc(canvas, x, y + 0.03F * radius, 0.63F * radius, {247, 186, 48, 1});
    PaintDisc(canvas, x - 0.28F * radius, y - 0.26F * radius, 0.15F * radius, {255, 244, 196, 1});
}

std::string BigEndian(uLong value) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    // The checksum covers the type and the data but not the length in front.
    const uLong check = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return BigEndian(data.size()) + checked + BigEndian(check);
}

std::string Png(const Canvas& canvas) {
    std::vector<Bytef> lines;
    for (int at = 0; at < kSide * kSide; ++at) {
        // Each PNG row opens with its filter type; 0 leaves the row unfiltered.
        if (at % kSide == 0) lines.push_back(0);
        const auto [red, green, blue, coverage] = canvas[at];
        for (const float part : {red, green, blue}) {
            // PNG wants colours that are not multiplied by coverage, so it is divided out.
            // Untouched pixels would give 0/0.
            lines.push_back(static_cast<Bytef>(coverage > 0 ? std::min(part / coverage, 255.0F) : 0));
        }
        lines.push_back(static_cast<Bytef>(255 * coverage));
    }
    // The worst case goes in as the room available; compress puts the true size in its place.
    uLongf size = compressBound(lines.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, lines.data(), lines.size());

    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(kSide) + BigEndian(kSide) + eightBitRgba) +
           Chunk("IDAT", packed.substr(0, size)) + Chunk("IEND", "");
}

}  // namespace

std::string CoinPicture(int rows) {
    rows = std::clamp(rows, 1, kMostRows);
    const auto steps = static_cast<float>(rows - 1);
    // The bottom row is 2 + 1.4 * steps radii wide and must leave 3 pixels on either side. Five
    // rows give 144 / 7.6, about 18.9; a single coin would get 72 and is held to 42.
    const float radius = std::min(42.0F, (kSide - 6) / (2 + 1.4F * steps));
    Canvas canvas(kSide * kSide);
    for (int row = 0; row < rows; ++row) {
        const float y = kSide / 2.0F + (static_cast<float>(row) - steps / 2) * 1.05F * radius;
        for (int coin = 0; coin <= row; ++coin) {
            // In row 2 the factors are -2, 0 and 2, so neighbours stand 1.4 radii apart and
            // overlap.
            PaintCoin(canvas, kSide / 2.0F + static_cast<float>(2 * coin - row) * 0.7F * radius, y, radius);
        }
    }
    return Png(canvas);
}

}  // namespace peer
