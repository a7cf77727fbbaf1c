// What the display, the canvas and the textures share of SDL. Nothing outside the engine includes this folder.
#pragma once

#include <SDL.h>

#include <memory>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"

namespace engine {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

// One of SDL's objects, with the function that frees it.
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The format of every texture and of the picture: the one that the software renderer blends fastest.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// The format that an Image's bytes have.
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_RGBA32;

// Shares the pixels of the image, which has to outlive it.
Surface SurfaceOver(const Image& image);

struct Renderer {
    SDL_Renderer* handle = nullptr;  // Null while no display is open.
    bool isSoftware = false;
    int generation = 0;  // Counts the displays that have closed.
    int pictureWidth = 0;
    int pictureHeight = 0;

    // Where the picture lies in an area of that size: as large as fits, in the middle.
    SDL_Rect PlaceIn(int width, int height) const;
    SDL_Rect PlaceInWindow() const;
};

extern Renderer g_renderer;

struct Texture::Storage {
    // A renderer takes its textures with it, so one that outlives its display has nothing left.
    SDL_Texture* Handle() const { return generation == g_renderer.generation ? texture : nullptr; }

    SDL_Texture* texture = nullptr;
    int generation = g_renderer.generation;
    bool opaque = true;
};

}  // namespace engine
