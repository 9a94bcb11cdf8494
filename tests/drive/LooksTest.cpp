#include <gtest/gtest.h>

#include <array>

#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Looks.h"

namespace zorvy::drive {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr Rgba kSand{210, 191, 145, 255};

/// A sea that darkens downwards, with a grey hull across its middle, as a battle's shot has.
Image sea() {
    Image image{kWidth, kHeight, std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            const bool hull = y >= 300 && y < 360 && x >= 200 && x < 700;
            const auto blue = static_cast<std::uint8_t>(200 - y / 5);
            pixel[0] = hull ? 140 : 30;
            pixel[1] = hull ? 145 : 90;
            pixel[2] = hull ? 150 : blue;
            pixel[3] = 255;
        }
    }
    return image;
}

void paint(Image& image, int left, int top, int width, int height, Rgba colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            std::copy(colour.begin(), colour.end(), &image.pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4]);
        }
    }
}

TEST(LooksTest, AnOpaqueSliverFailsWhereverItLies) {
    const Image reference = sea();
    // On the open sea, on the hull, and across the hull's edge.
    for (const auto& [left, top] : {std::pair{40, 600}, std::pair{300, 320}, std::pair{680, 296}}) {
        Image shot = reference;
        paint(shot, left, top, 50, 8, kSand);
        const std::optional<LookDifference> difference = compareLooks(shot, reference);
        ASSERT_TRUE(difference);
        EXPECT_FALSE(difference->holds()) << left << "," << top;
        EXPECT_EQ(difference->box.x, left);
        EXPECT_EQ(difference->box.y, top);
        EXPECT_EQ(difference->box.width, 50);
        EXPECT_EQ(difference->box.height, 8);
    }
    // Among changes scattered over the picture, as of a gradient drawn a little otherwise, the sliver is where the most
    // are.
    Image scattered = reference;
    paint(scattered, 300, 320, 50, 8, kSand);
    for (int i = 0; i < 30; ++i) paint(scattered, 31 * i, 5 + 3 * i, 1, 1, kSand);
    const std::optional<LookDifference> difference = compareLooks(scattered, reference);
    EXPECT_EQ(difference->box.width, 31 * 29 + 1);
    EXPECT_EQ(difference->densest.x, 300);
    EXPECT_EQ(difference->densest.y, 320);
    EXPECT_EQ(difference->densest.width, 50);
    EXPECT_EQ(difference->densest.height, 8);

    // A thin line along a deck is less, and fails too.
    Image shot = reference;
    paint(shot, 220, 310, 100, 1, kSand);
    EXPECT_FALSE(compareLooks(shot, reference)->holds());
}

TEST(LooksTest, ASmallSpreadDifferenceHolds) {
    const Image reference = sea();
    Image shot = reference;
    // Every channel of every pixel a little off, as another graphics driver blends, and a few edge pixels far off, as
    // another font's hinting draws a glyph.
    for (std::size_t at = 0; at < shot.pixels.size(); at += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) shot.pixels[at + channel] += (at / 4) % 7 == 0 ? 3 : 0;
    }
    for (int i = 0; i < 40; ++i) paint(shot, 23 * i, 7 + 15 * i, 1, 1, kSand);
    const std::optional<LookDifference> difference = compareLooks(shot, reference);
    ASSERT_TRUE(difference);
    EXPECT_TRUE(difference->holds());
    EXPECT_EQ(difference->changed, 40);
    EXPECT_GT(difference->differing, 40);

    EXPECT_EQ(compareLooks(reference, reference)->differing, 0);
    EXPECT_FALSE(compareLooks(reference, Image{kWidth, kHeight - 1, {}}));
}

TEST(LooksTest, TheDifferencePictureMarksWhatChanged) {
    const Image reference = sea();
    Image shot = reference;
    paint(shot, 100, 100, 2, 1, kSand);
    shot.pixels[(static_cast<std::size_t>(200) * kWidth + 200) * 4] += 5;
    const Image picture = compareLooks(shot, reference)->picture;
    const auto at = [&](int x, int y) {
        const std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        return Rgba{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    EXPECT_EQ(at(100, 100), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(200, 200), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(at(0, 0), (Rgba{35, 35, 35, 255}));
}

TEST(LooksTest, AShotComesBackFromItsFileAsItWas) {
    const TemporaryFolder folder;
    Image image = sea();
    // The frame's alpha is not always whole.
    paint(image, 0, 0, 10, 10, {12, 34, 56, 78});
    ASSERT_FALSE(writeLook(image, folder.path() / "sea.png"));
    const Result<Image> read = readLook(folder.path() / "sea.png");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->width, kWidth);
    EXPECT_EQ(read->height, kHeight);
    EXPECT_EQ(read->pixels, image.pixels);
    EXPECT_FALSE(readLook(folder.path() / "none.png"));
}

}  // namespace
}  // namespace zorvy::drive
