// PNG pictures as bitmaps: from the program's resources by id, from a file, from a buffer, with their
// alpha premultiplied; a picture that is not a PNG, a missing one and broken bytes load
// nothing and leave nothing held.
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mfc/png_image.h"
#include "mfc_test_support.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"

namespace mfc_test {
namespace {

using PngImageTest = MfcTest;

// The premultiplied BGRA bytes of the top-down bitmap's pixel (x, y).
std::uint32_t PixelOf(const CPngImage& image, int x, int y) {
  DIBSECTION section{};
  if (::GetObjectW(image.GetSafeHandle(), sizeof(section), &section) != sizeof(section) ||
      section.dsBm.bmBits == nullptr) {
    return 0xDEADBEEF;
  }
  const auto* row = static_cast<const unsigned char*>(section.dsBm.bmBits) + y * section.dsBm.bmWidthBytes;
  const unsigned char* pixel = row + x * 4;
  return static_cast<std::uint32_t>(pixel[0]) | (static_cast<std::uint32_t>(pixel[1]) << 8) |
         (static_cast<std::uint32_t>(pixel[2]) << 16) | (static_cast<std::uint32_t>(pixel[3]) << 24);
}

TEST_F(PngImageTest, APngResourceLoadsWithItsAlphaPremultiplied) {
  CPngImage image;
  ASSERT_TRUE(image.Load(kTinyPngId));
  BITMAP shape{};
  ASSERT_NE(0, image.GetBitmap(&shape));
  EXPECT_EQ(2, shape.bmWidth);
  EXPECT_EQ(2, shape.bmHeight);
  EXPECT_EQ(32, shape.bmBitsPixel);
  // Alpha, red, green, blue from the high byte down.
  EXPECT_EQ(0xFFFF0000u, PixelOf(image, 0, 0));
  EXPECT_EQ(0x80008000u, PixelOf(image, 1, 0));
  EXPECT_EQ(0x00000000u, PixelOf(image, 0, 1));
  EXPECT_EQ(0xFFFFFFFFu, PixelOf(image, 1, 1));
}

TEST_F(PngImageTest, OnlyPngBytesLoadAndAFailedLoadHoldsNothing) {
  CPngImage image;
  ASSERT_TRUE(image.LoadFromBuffer(TinyPngBytes(), static_cast<UINT>(TinyPngSize())));
  EXPECT_NE(nullptr, image.GetSafeHandle());
  // A bitmap resource is a picture, but not a PNG.
  EXPECT_FALSE(image.Load(kTinyBitmapId));
  EXPECT_EQ(nullptr, image.GetSafeHandle());
  EXPECT_FALSE(image.Load(9999));
  EXPECT_FALSE(image.LoadFromBuffer(TinyBitmapBytes(), static_cast<UINT>(TinyBitmapSize())));
  // The signature alone, or nothing at all.
  EXPECT_FALSE(image.LoadFromBuffer(TinyPngBytes(), 8));
  EXPECT_FALSE(image.LoadFromBuffer(nullptr, 0));
  EXPECT_EQ(nullptr, image.GetSafeHandle());
  EXPECT_TRUE(CPngImage::IsPng(TinyPngBytes(), TinyPngSize()));
  EXPECT_FALSE(CPngImage::IsPng(TinyBitmapBytes(), TinyBitmapSize()));
}

TEST_F(PngImageTest, APngFileLoadsAndAMissingOrForeignFileLoadsNothing) {
  const std::string folder = ::testing::TempDir() + "png_image_" + std::to_string(::getpid());
  ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
  const auto write = [&](const std::string& name, const unsigned char* data, std::size_t size) {
    std::FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  };
  write("flag.png", TinyPngBytes(), TinyPngSize());
  write("bitmap.png", TinyBitmapBytes(), TinyBitmapSize());
  write("empty.png", nullptr, 0);
  const auto path = [&](const std::string& name) {
    const std::string full = folder + "/" + name;
    return CString(std::u16string(full.begin(), full.end()).c_str());
  };
  CPngImage image;
  ASSERT_TRUE(image.LoadFromFile(path("flag.png")));
  BITMAP shape{};
  ASSERT_NE(0, image.GetBitmap(&shape));
  EXPECT_EQ(2, shape.bmWidth);
  EXPECT_EQ(0xFFFF0000u, PixelOf(image, 0, 0));
  for (const char* name : {"bitmap.png", "empty.png", "missing.png"}) {
    EXPECT_FALSE(image.LoadFromFile(path(name))) << name;
    EXPECT_EQ(nullptr, image.GetSafeHandle()) << name;
  }
  EXPECT_FALSE(image.LoadFromFile(u""));
  EXPECT_FALSE(image.LoadFromFile(nullptr));
  std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace
}  // namespace mfc_test
