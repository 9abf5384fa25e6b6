#pragma once
// Screenshots: the frame in the GL back buffer as a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace rm::app {

/// Writes WIDTH x HEIGHT RGBA pixels stored bottom row first (as GL reads them) to PATH as a
/// PNG, top row first. Returns "" or what went wrong, naming the file.
std::string WritePng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& bottomUpRgba);

/// Reads the current GL draw framebuffer (WIDTH x HEIGHT) and writes it to PATH; "" or an error.
std::string SaveFramebuffer(const std::string& path, int width, int height);

}  // namespace rm::app
