/*
 * Holds the shared renderer state and works out where the picture lies in a window or another
 * area.
 */
#include "Engine/Backend/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Renderer g_renderer;

Surface SurfaceOver(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * int(sizeof(Color)),
                                                      kImageFormat));
}

SDL_Rect Renderer::PlaceIn(int width, int height) const {
    // The tighter direction decides. An 800x480 picture in 1000x480 has scale 1 and lies at x =
    // 100, y = 0.
    const double scale = std::min(double(width) / pictureWidth, double(height) / pictureHeight);
    // At least one pixel, since touches are divided by this size.
    const int fittedWidth = std::max(1, int(std::lround(pictureWidth * scale)));
    const int fittedHeight = std::max(1, int(std::lround(pictureHeight * scale)));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

SDL_Rect Renderer::PlaceInWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_RenderGetWindow(handle), &width, &height);
    return PlaceIn(width, height);
}

}  // namespace engine
