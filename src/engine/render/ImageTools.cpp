/*
 * Works on tightly packed rows of four bytes a pixel, with no padding between rows. Except for
 * colorAt, the functions check no bounds, so callers must pass sizes and rectangles that fit.
 */
#include "engine/render/ImageTools.h"

#include <algorithm>

namespace zorvy {
namespace {

const std::uint8_t* pixelAt(const Image& image, int x, int y) {
    // Widened before multiplying, so that the offset into a large image does not overflow an int.
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

}  // namespace

Image blankImage(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

Image cropImage(const Image& image, int x, int y, int width, int height) {
    Image part = blankImage(width, height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixelAt(image, x, y + row), width * 4, &part.pixels[static_cast<std::size_t>(row) * width * 4]);
    }
    return part;
}

Image halveImage(const Image& image) {
    Image half = blankImage((image.width + 1) / 2, (image.height + 1) / 2);
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < image.height; y += 2) {
        const std::uint8_t* upper = pixelAt(image, 0, y);
        // At an odd edge the last row or column counts twice: a width of 5 gives 3, the third
        // column being the mean of column 4 with itself. Premultiplied channels can be averaged
        // without weighing them by alpha.
        const std::uint8_t* lower = pixelAt(image, 0, std::min(y + 1, image.height - 1));
        for (int x = 0; x < image.width; x += 2) {
            const int left = x * 4;
            const int right = std::min(x + 1, image.width - 1) * 4;
            for (int channel = 0; channel < 4; ++channel) {
                const int sum =
                    upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Color colorAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {0, 0, 0, 0};
    const std::uint8_t* pixel = pixelAt(image, x, y);
    const int alpha = pixel[3];
    // Divides the alpha out, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // The limit of 255 catches a channel greater than its alpha.
    const auto straight = [alpha](int value) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha));
    };
    return {straight(pixel[0]), straight(pixel[1]), straight(pixel[2]), pixel[3]};
}

}  // namespace zorvy
