/*
 * Reads the back buffer into memory, makes it opaque and writes it as a PNG with the rows flipped;
 * both functions report failure as text, an empty string meaning success.
 */
#include "app/window/screenshot.h"

#include "app/window/gl/gl_api.h"
#include <stb_image_write.h>

#include <cstring>

namespace rm::app {

std::string WritePng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& bottomUpRgba) {
    if (width <= 0 || height <= 0) return "screenshot " + path + ": the frame is empty";
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    if (bottomUpRgba.size() != row * static_cast<std::size_t>(height))
        return "screenshot " + path + ": pixel buffer does not match " + std::to_string(width) +
               "x" + std::to_string(height);
    // A PNG starts with its top row; GL's first row is the bottom one.
    std::vector<uint8_t> topDown(bottomUpRgba.size());
    // With height 3, output rows 0, 1 and 2 come from input rows 2, 1 and 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topDown[static_cast<std::size_t>(y) * row],
                    &bottomUpRgba[static_cast<std::size_t>(height - 1 - y) * row], row);
    if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(row)))
        return "screenshot " + path + ": the file could not be written";
    return "";
}

std::string SaveFramebuffer(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return "screenshot " + path + ": the frame is empty";
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                4);
    // The buffer has no room for row padding: an alignment of 8 would pad rows of odd width and
    // run past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Call this before the swap, after which the back buffer's contents are undefined, and with
    // the window's own framebuffer bound for reading.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The window's alpha is meaningless once composited: a PNG viewer should show it opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return WritePng(path, width, height, pixels);
}

}  // namespace rm::app
