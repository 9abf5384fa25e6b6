#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>

#include "app/window/screenshot.h"

namespace rm::app {
namespace {

TEST(WritePng, WritesTheTopRowFirst) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "railmag_window_flip.png").string();
    // GL order: the first row is the bottom one. Bottom red, top blue.
    const std::vector<uint8_t> px = {255, 0, 0,   255, 255, 0, 0,   255,   // bottom
                                     0,   0, 255, 255, 0,   0, 255, 255};  // top
    ASSERT_EQ(WritePng(path, 2, 2, px), "");
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(data[2], 255);  // first pixel of the file: blue
    EXPECT_EQ(data[0], 0);
    EXPECT_EQ(data[8], 255);  // first pixel of the second row: red
    stbi_image_free(data);
    std::filesystem::remove(path);
}

TEST(WritePng, RefusesBadFramesAndPathsNamingTheFile) {
    const std::vector<uint8_t> px(16, 0);
    EXPECT_NE(WritePng("x.png", 0, 2, px).find("x.png"), std::string::npos);
    EXPECT_NE(WritePng("y.png", 3, 3, px).find("does not match 3x3"), std::string::npos);
    const std::string bad = "/nonexistent-dir/shot.png";
    EXPECT_NE(WritePng(bad, 2, 2, px).find(bad), std::string::npos);
}

}  // namespace
}  // namespace rm::app
