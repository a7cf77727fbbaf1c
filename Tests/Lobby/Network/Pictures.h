// Pictures as web servers send them. The real ones are made when the test runs, by the writers of the Java virtual
// machine that the test has started.
#pragma once

#include <cstdint>
#include <string>

// A picture whose left half is red and whose right half is blue, in `format`: "png", "jpeg", "gif" or "bmp".
std::string EncodedPicture(const char* format, int width, int height);

// Files of a few bytes whose headers claim a picture of `width` x `height`.
std::string PngClaiming(std::uint32_t width, std::uint32_t height);
std::string GifClaiming(std::uint16_t width, std::uint16_t height);
