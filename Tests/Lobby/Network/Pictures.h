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

// A grey progressive JPEG of `scans` scans, each after the first sending nothing new for the whole picture, as a
// decoder that draws the picture after each scan must still take. At most 32767 blocks of 8 x 8 pixels.
std::string JpegOfScans(int width, int height, int scans);

// `jpeg` with a colour profile that is no profile at all.
std::string WithBrokenColourProfile(const std::string& jpeg);

// `jpeg` with bytes between its first two segments, which a decoder skips, warning of them, and reads on.
std::string WithStrayBytes(const std::string& jpeg);
