// png-stats FILE: prints a PNG's size and how many colours it holds; exits 1 when the picture is
// one flat colour (a window that drew nothing) and 2 when it cannot be read.

#include <stb_image.h>

#include <cstdint>
#include <cstdio>
#include <unordered_set>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png-stats FILE\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 4);
    if (!px) {
        std::fprintf(stderr, "png-stats: %s cannot be read (%s)\n", argv[1], stbi_failure_reason());
        return 2;
    }
    std::unordered_set<uint32_t> colours;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    for (std::size_t i = 0; i < count && colours.size() < 100000; ++i)
        colours.insert(static_cast<uint32_t>(px[i * 4]) << 16 |
                       static_cast<uint32_t>(px[i * 4 + 1]) << 8 | px[i * 4 + 2]);
    stbi_image_free(px);
    std::printf("%s: %dx%d, %zu colours\n", argv[1], w, h, colours.size());
    return colours.size() > 1 ? 0 : 1;
}
