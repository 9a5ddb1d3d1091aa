// The installation's common pictures as the panes read them: PNG files that the GDI+ loader
// takes pixel for pixel, and button faces of four frames, each a clear-cornered face on which
// the button's white text stays readable, lighter under the mouse, darker pressed, grey as
// the disabled look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common_res/button_faces.h"
#include "common_res/picture.h"
#include "win32/code_page.h"
#include "win32/gdiplus.h"

namespace common_res {

void PrintTo(const CommonPicture& picture, std::ostream* out) { *out << picture.file_name; }

namespace {

class CommonPicturesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // The picture written as a file and read back by the panes' loader.
  std::unique_ptr<Gdiplus::Bitmap> Loaded(const Picture& picture, const std::string& name) {
    std::filesystem::create_directories(folder_);
    const std::string path = folder_ + name;
    EXPECT_TRUE(WritePng(picture, path));
    auto loaded = std::make_unique<Gdiplus::Bitmap>(win32::Utf8ToUtf16(path).c_str());
    EXPECT_EQ(Gdiplus::Ok, loaded->GetLastStatus()) << path;
    return loaded;
  }

  const std::string folder_ = ::testing::TempDir() + "common_res_" + std::to_string(::getpid()) + "/";
};

Gdiplus::Color PixelOf(const Gdiplus::Bitmap& bitmap, int x, int y) {
  Gdiplus::Color colour;
  EXPECT_EQ(Gdiplus::Ok, bitmap.GetPixel(x, y, &colour));
  return colour;
}

// The relative luminance of an sRGB colour, and white's contrast on it.
double Luminance(const Gdiplus::Color& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.GetR()) + 0.7152 * linear(colour.GetG()) + 0.0722 * linear(colour.GetB());
}
double WhiteContrastOn(const Gdiplus::Color& colour) { return 1.05 / (Luminance(colour) + 0.05); }

TEST_F(CommonPicturesTest, APictureIsReadBackPixelForPixel) {
  Picture picture(3, 2);
  picture.At(0, 0) = {255, 0, 0, 255};
  picture.At(1, 0) = {0, 255, 0, 255};
  picture.At(2, 0) = {0, 0, 255, 255};
  picture.At(0, 1) = {12, 34, 56, 255};
  picture.At(1, 1) = {200, 100, 50, 0};
  picture.At(2, 1) = {250, 250, 250, 128};
  const auto loaded = Loaded(picture, "pixels.png");
  ASSERT_EQ(3u, loaded->GetWidth());
  ASSERT_EQ(2u, loaded->GetHeight());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rgba& written = picture.At(x, y);
      const Gdiplus::Color read = PixelOf(*loaded, x, y);
      EXPECT_EQ(written.a, read.GetA()) << x << "," << y;
      if (written.a == 0) continue;
      // The loader keeps premultiplied pixels: a half-clear one comes back within a step.
      const int slack = written.a == 255 ? 0 : 2;
      EXPECT_NEAR(written.r, read.GetR(), slack) << x << "," << y;
      EXPECT_NEAR(written.g, read.GetG(), slack) << x << "," << y;
      EXPECT_NEAR(written.b, read.GetB(), slack) << x << "," << y;
    }
  }
}

class ButtonFacesTest : public CommonPicturesTest, public ::testing::WithParamInterface<CommonPicture> {};

TEST_P(ButtonFacesTest, FourClearCorneredFramesReadableInWhiteFollowTheButtonsState) {
  const CommonPicture& picture = GetParam();
  const auto loaded = Loaded(DrawCommonPicture(picture), picture.file_name);
  ASSERT_EQ(static_cast<UINT>(4 * picture.frame_width), loaded->GetWidth()) << "four frames side by side";
  ASSERT_EQ(static_cast<UINT>(picture.frame_height), loaded->GetHeight());

  Gdiplus::Color centre[kButtonFrames];
  for (int frame = 0; frame < kButtonFrames; ++frame) {
    const int left = frame * picture.frame_width;
    const int right = left + picture.frame_width - 1;
    const int bottom = picture.frame_height - 1;
    for (const auto& [x, y] :
         {std::pair{left, 0}, std::pair{right, 0}, std::pair{left, bottom}, std::pair{right, bottom}}) {
      EXPECT_EQ(0, PixelOf(*loaded, x, y).GetA()) << "frame " << frame << " corner " << x << "," << y;
    }
    EXPECT_EQ(255, PixelOf(*loaded, left, picture.frame_height / 2).GetA()) << "frame " << frame << " reaches its edge";
    centre[frame] = PixelOf(*loaded, left + picture.frame_width / 2, picture.frame_height / 2);
    EXPECT_EQ(255, centre[frame].GetA());
    // The button writes its text in white over every frame.
    EXPECT_GE(WhiteContrastOn(centre[frame]), 4.5) << "frame " << frame;
  }
  EXPECT_GT(Luminance(centre[kHoverFrame]), Luminance(centre[kNormalFrame])) << "lighter under the mouse";
  EXPECT_LT(Luminance(centre[kPressedFrame]), Luminance(centre[kNormalFrame])) << "darker pressed";
  const Gdiplus::Color& grey = centre[kDisabledFrame];
  EXPECT_TRUE(grey.GetR() == grey.GetG() && grey.GetG() == grey.GetB()) << "the disabled look is grey";
  // The face keeps its colour's hue: its strongest channel is the colour's.
  const auto strongest = [](int r, int g, int b) { return r >= g && r >= b ? 0 : g >= b ? 1 : 2; };
  const Gdiplus::Color& face = centre[kNormalFrame];
  EXPECT_EQ(strongest(picture.colour.r, picture.colour.g, picture.colour.b),
            strongest(face.GetR(), face.GetG(), face.GetB()));
}

// The order panes' faces among the installation's pictures.
std::vector<CommonPicture> OrderButtonFaces() {
  std::vector<CommonPicture> faces;
  for (const CommonPicture& picture : CommonPictures()) {
    if (picture.kind == PictureKind::kButtonFaces) faces.push_back(picture);
  }
  return faces;
}

INSTANTIATE_TEST_SUITE_P(Installation, ButtonFacesTest, ::testing::ValuesIn(OrderButtonFaces()),
                         [](const ::testing::TestParamInfo<CommonPicture>& info) {
                           std::string name = info.param.file_name;
                           name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }),
                                      name.end());
                           return name;
                         });

}  // namespace
}  // namespace common_res

namespace common_res {
namespace {

// The folder the build drew: CommonRes beside the program folder, as the panes find it.
std::string InstalledFolder() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "CommonRes").string() + "/";
}

class InstalledPictureTest : public ::testing::TestWithParam<CommonPicture> {};

// Every picture the sign-on skin and the panes read is in the folder, at the size its loader
// takes (a frame a quarter of a four-frame picture's width), and dark enough wherever a white
// text is drawn on it; the step arrows and the close button show their mark.
TEST_P(InstalledPictureTest, IsThereAtItsLoadersSizeAndReadableUnderItsText) {
  const CommonPicture& picture = GetParam();
  const std::string path = InstalledFolder() + picture.file_name;
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  Gdiplus::Bitmap loaded(win32::Utf8ToUtf16(path).c_str());
  ASSERT_EQ(Gdiplus::Ok, loaded.GetLastStatus()) << path;
  const int frames = FramesOf(picture.kind);
  ASSERT_EQ(static_cast<UINT>(frames * picture.frame_width), loaded.GetWidth());
  ASSERT_EQ(static_cast<UINT>(picture.frame_height), loaded.GetHeight());
  const auto pixel = [&](int x, int y) {
    Gdiplus::Color colour;
    EXPECT_EQ(Gdiplus::Ok, loaded.GetPixel(x, y, &colour));
    return colour;
  };
  switch (picture.kind) {
    case PictureKind::kBackground:
    case PictureKind::kFlatFace:
      // White labels, buttons' texts and check boxes lie anywhere on these.
      for (int y = 0; y < picture.frame_height; y += 3) {
        for (int x = 0; x < picture.frame_width; x += 5) {
          const Gdiplus::Color colour = pixel(x, y);
          ASSERT_EQ(255, colour.GetA()) << x << "," << y;
          ASSERT_GE(WhiteContrastOn(colour), 4.5) << x << "," << y;
        }
      }
      break;
    case PictureKind::kArrowUp:
    case PictureKind::kArrowDown: {
      // A dark mark on a light face in the normal, hover and pressed frames, its point at the
      // top for up and at the bottom for down; the disabled mark is faint.
      const bool up = picture.kind == PictureKind::kArrowUp;
      for (int frame = 0; frame < kButtonFrames; ++frame) {
        const int left = frame * picture.frame_width;
        const int centre = left + picture.frame_width / 2;
        int first = -1;
        int last = -1;
        int widest_row = -1;
        int widest = 0;
        for (int y = 1; y < picture.frame_height - 1; ++y) {
          int width = 0;
          for (int x = left + 1; x < left + picture.frame_width - 1; ++x) {
            if (Luminance(pixel(x, y)) + 0.05 < (Luminance(pixel(left + 1, picture.frame_height / 2)) + 0.05) / 1.5)
              ++width;
          }
          if (width == 0) continue;
          if (first < 0) first = y;
          last = y;
          if (width > widest) {
            widest = width;
            widest_row = y;
          }
        }
        const double face = Luminance(pixel(left + 2, 2));
        const double mark = Luminance(pixel(centre, picture.frame_height / 2));
        if (frame == kDisabledFrame) {
          EXPECT_LT((face + 0.05) / (mark + 0.05), 3.0) << "a faint mark";
          continue;
        }
        ASSERT_GE(first, 0) << "frame " << frame << " shows its arrow";
        EXPECT_GE((face + 0.05) / (mark + 0.05), 4.5) << "frame " << frame;
        EXPECT_EQ(up ? last : first, widest_row) << "frame " << frame << ": the base is the widest row";
      }
      break;
    }
    case PictureKind::kCloseButton: {
      // A white cross on a darker face.
      const int side = picture.frame_width;
      EXPECT_GE(WhiteContrastOn(pixel(side / 2, 1)), 3.0) << "the face";
      const Gdiplus::Color middle = pixel(side / 2, side / 2);
      EXPECT_TRUE(middle.GetR() == 255 && middle.GetG() == 255 && middle.GetB() == 255) << "the cross's middle";
      EXPECT_EQ(255, pixel(3, 3).GetR());
      break;
    }
    case PictureKind::kButtonFaces:
      for (int frame = 0; frame < kButtonFrames; ++frame) {
        const int centre = frame * picture.frame_width + picture.frame_width / 2;
        EXPECT_GE(WhiteContrastOn(pixel(centre, picture.frame_height / 2)), 4.5) << "frame " << frame;
      }
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Folder, InstalledPictureTest, ::testing::ValuesIn(CommonPictures()),
                         [](const ::testing::TestParamInfo<CommonPicture>& info) {
                           std::string name = info.param.file_name;
                           name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }),
                                      name.end());
                           return name;
                         });

}  // namespace
}  // namespace common_res
