/*
 * Encodes a synthetic pattern and decodes it again to compare each channel of each pixel, with and
 * without alpha. It also checks that output is repeatable and that bad sizes are refused.
 */
#include "tools/assets/png_writer.h"

#include <gtest/gtest.h>

#include "tools/assets/decoders.h"

namespace pelorine::assets {
namespace {

PngImage Pattern(int width, int height, bool alpha) {
  PngImage image{width, height, alpha, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // gradients, a hard edge and noise-like values exercise every row filter
      image.pixels.push_back(static_cast<std::uint8_t>(x * 7 + y));
      image.pixels.push_back(static_cast<std::uint8_t>(x < width / 2 ? 20 : 230));
      image.pixels.push_back(static_cast<std::uint8_t>((x * 131 + y * 71) % 256));
      // Alpha climbs from 0 in the top row to 255 in the bottom one: five rows give 0, 63, 127,
      // 191, 255. The maximum avoids dividing by zero when there is a single row.
      if (alpha) image.pixels.push_back(static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1)));
    }
  }
  return image;
}

TEST(PngWriter, ReadsBackPixelForPixelThroughSdlImage) {
  for (const bool alpha : {true, false}) {
    // One pixel has no neighbours to predict from, and 37 RGB pixels make a row of 111 bytes,
    // which would expose any assumed row padding.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{37, 5}, std::pair{64, 48}}) {
      const PngImage image = Pattern(w, h, alpha);
      const auto png = EncodePng(image);
      ASSERT_TRUE(png.ok()) << png.error().message;
      const auto decoded = DecodePicture(png.value());
      ASSERT_TRUE(decoded.ok()) << decoded.error().message;
      ASSERT_EQ(decoded.value().width, w);
      ASSERT_EQ(decoded.value().height, h);
      const std::size_t bpp = alpha ? 4 : 3;
      for (std::size_t i = 0; i < static_cast<std::size_t>(w) * static_cast<std::size_t>(h); ++i) {
        for (std::size_t c = 0; c < 4; ++c) {
          // The decoded picture has four channels even for RGB input, so the missing alpha is
          // expected to be opaque.
          const std::uint8_t expected = c < bpp ? image.pixels[i * bpp + c] : 255;
          ASSERT_EQ(decoded.value().rgba[i * 4 + c], expected)
              << "pixel " << i << " channel " << c << " alpha " << alpha;
        }
      }
    }
  }
}

TEST(PngWriter, SameImageGivesSameBytes) {
  const PngImage image = Pattern(40, 30, true);
  EXPECT_EQ(EncodePng(image).value(), EncodePng(image).value());
}

TEST(PngWriter, RefusesABufferThatDoesNotMatchTheSize) {
  PngImage image = Pattern(10, 10, true);
  // Leaves 399 bytes where 10 * 10 * 4 = 400 are needed.
  image.pixels.pop_back();
  const auto png = EncodePng(image);
  ASSERT_FALSE(png.ok());
  EXPECT_NE(png.error().message.find("does not match"), std::string::npos);
  // An empty buffer does match a width of 0, so only the check for positive sizes can refuse this
  // one.
  EXPECT_FALSE(EncodePng(PngImage{0, 10, true, {}}).ok());
}

}  // namespace
}  // namespace pelorine::assets
