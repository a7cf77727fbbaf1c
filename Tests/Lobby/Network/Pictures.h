// Pictures as web servers send them. The real ones are made when the test runs, by the writers of the Java virtual
// machine that the test has started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A picture whose left half is red and whose right half is blue, in `format`: "png", "jpeg", "gif" or "bmp".
std::string EncodedPicture(const char* format, int width, int height);

// A PNG of one grey in 16 bits a sample, as a scanner or a photo editor writes it: grey alone, or grey with `alpha`
// when that is given.
std::string DeepGreyPng(int width, int height, std::uint16_t grey, std::optional<std::uint16_t> alpha = {});

// Files of a few bytes whose headers claim a picture of `width` x `height`.
std::string PngClaiming(std::uint32_t width, std::uint32_t height);
std::string GifClaiming(std::uint16_t width, std::uint16_t height);

// The same, as a JPEG that sharpens as it arrives, in the scans that the encoder chooses.
std::string ProgressiveJpeg(int width, int height);

// A grey progressive JPEG of `scans` scans, each after the first sending nothing new for the whole picture, as a
// decoder that draws the picture after each scan must still take.
std::string JpegOfScans(int width, int height, int scans);

// `jpeg` with `count` empty segments of `marker` after its start.
std::string WithEmptySegments(const std::string& jpeg, unsigned char marker, int count);

// A BMP whose header claims `width` x `height` and whose pixels are `picture`, packed as `compression` says: 4 for a
// JPEG, 5 for a PNG.
std::string BmpAround(const std::string& picture, int compression, int width, int height);

// `jpeg` with a colour profile that is no profile at all.
std::string WithBrokenColourProfile(const std::string& jpeg);

// `jpeg` with bytes between its first two segments, which a decoder skips, warning of them, and reads on.
std::string WithStrayBytes(const std::string& jpeg);
