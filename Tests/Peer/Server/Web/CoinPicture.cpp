/*
 * Draws a triangular heap of coins on a rounded plate and encodes it as a PNG file in memory.
 * CoinPicture derives the coin size from the number of rows, then paints from back to front onto a
 * canvas of floats, where each disc is blended over what is already there. Png turns that canvas
 * into bytes, compresses them with zlib and wraps them in chunks.
 */
#include "Peer/Server/Web/CoinPicture.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace peer {
namespace {

constexpr int kWidth = 188;
constexpr int kHeight = 150;
// Pixels are measured at their centres, so the middle of 188 columns is 93.5, between columns 93
// and 94.
constexpr float kMiddleX = (kWidth - 1) / 2.0F;
constexpr float kMiddleY = (kHeight - 1) / 2.0F;
constexpr int kMostRows = 5;

// Red, green and blue, each multiplied by the last, the coverage.
using Pixel = std::array<float, 4>;
using Canvas = std::vector<Pixel>;

// A disc, or with `stretch` a plate with round corners.
void PaintDisc(Canvas& canvas, float x, float y, float radius, const Pixel& colour, std::array<float, 2> stretch = {}) {
    for (int at = 0; at < kWidth * kHeight; ++at) {
        const auto [row, column] = std::div(at, kWidth);
        // Offsets within the stretch count as zero, so the shape is a rectangle of that half-size
        // grown by the radius on all sides.
        const float across = std::max(std::abs(static_cast<float>(column) - x) - stretch[0], 0.0F);
        const float down = std::max(std::abs(static_cast<float>(row) - y) - stretch[1], 0.0F);
        // The edge fades over one pixel: with radius 42, a distance of 41.5 gives 1, 42 gives 0.5
        // and 42.5 gives 0.
        const float coverage = std::clamp(radius - std::hypot(across, down) + 0.5F, 0.0F, 1.0F);
        for (std::size_t part = 0; part < colour.size(); ++part) {
            canvas[at][part] = std::lerp(canvas[at][part], colour[part], coverage);
        }
    }
}

// It hides the picture that the game shows for a product without one.
void PaintPlate(Canvas& canvas) {
    constexpr float kCorner = 16;
    // Stretch plus corner reaches the centres of the outermost pixels: 77.5 + 16 = 93.5. The
    // second disc keeps the stretch with a radius smaller by 2, which leaves a rim 2 pixels wide.
    constexpr std::array kStretch{kMiddleX - kCorner, kMiddleY - kCorner};
    PaintDisc(canvas, kMiddleX, kMiddleY, kCorner, {240, 200, 110, 1}, kStretch);
    PaintDisc(canvas, kMiddleX, kMiddleY, kCorner - 2, {78, 30, 128, 1}, kStretch);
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

// The length counts the data alone, while the checksum covers type and data. An empty chunk such
// as IEND therefore has length 0 but still a checksum.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    const uLong check = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return BigEndian(data.size()) + checked + BigEndian(check);
}

std::string Png(const Canvas& canvas) {
    std::vector<Bytef> lines;
    for (int at = 0; at < kWidth * kHeight; ++at) {
        // Each row of a PNG starts with its filter type; 0 means unfiltered.
        if (at % kWidth == 0) lines.push_back(0);
        const auto [red, green, blue, coverage] = canvas[at];
        for (const float part : {red, green, blue}) {
            // PNG wants colours that are not multiplied by coverage: 120 at coverage 0.5 becomes
            // 240. Empty pixels skip the division by zero, and the limit absorbs rounding.
            lines.push_back(static_cast<Bytef>(coverage > 0 ? std::min(part / coverage, 255.0F) : 0));
        }
        lines.push_back(static_cast<Bytef>(255 * coverage));
    }
    uLongf size = compressBound(lines.size());
    std::string packed(size, '\0');
    // This sets size to the length really used, to which the buffer is cut below.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, lines.data(), lines.size());

    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(kWidth) + BigEndian(kHeight) + eightBitRgba) +
           Chunk("IDAT", packed.substr(0, size)) + Chunk("IEND", "");
}

}  // namespace

std::string CoinPicture(int rows) {
    rows = std::clamp(rows, 1, kMostRows);
    const auto steps = static_cast<float>(rows - 1);
    // The heap is 2 + 1.05 * steps radii high and leaves 24 pixels free: one row is capped at 42,
    // five rows give 126 / 6.2, about 20.3.
    const float radius = std::min(42.0F, (kHeight - 24) / (2 + 1.05F * steps));
    Canvas canvas(kWidth * kHeight);
    PaintPlate(canvas);
    for (int row = 0; row < rows; ++row) {
        const float y = kMiddleY + (static_cast<float>(row) - steps / 2) * 1.05F * radius;
        for (int coin = 0; coin <= row; ++coin) {
            // Row 2 has coins at -1.4, 0 and 1.4 radii from the middle. Lower rows come later and
            // so overlap the ones above.
            PaintCoin(canvas, kMiddleX + static_cast<float>(2 * coin - row) * 0.7F * radius, y, radius);
        }
    }
    return Png(canvas);
}

}  // namespace peer
