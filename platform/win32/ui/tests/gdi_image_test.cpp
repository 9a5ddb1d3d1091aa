/*
 * Exercises the picture side of the GDI and GDI+ layer: decoding bytes and files into bitmaps and
 * icons, drawing through masks, image lists, and Gdiplus images. Test pictures are mostly built as
 * a QImage, encoded by Qt, and handed over as bytes or through a file in a temporary folder.
 * Results are read back as single pixels, either from the bitmap itself or from a canvas it was
 * drawn on. Several expected values rest on one shared picture that mixes opaque, clear and
 * half-transparent pixels.
 */
#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/gdi_icon.h"
#include "win32/gdiplus.h"
#include "win32/image_list.h"
#include "win32/image_loader.h"
#include "win32/system_metrics.h"

namespace {

using win32_test::Canvas;
using win32_test::TempFolder;

using gdi_colours::kBlack;
using gdi_colours::kBlue;
using gdi_colours::kGreen;
using gdi_colours::kRed;
using gdi_colours::kWhite;

// The QBuffer writes straight into the returned array, so the picture never touches the disk. The
// format name picks Qt's encoder, such as "PNG", "BMP" or "ICO".
QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Left half opaque red, right half transparent; a half-transparent green pixel at (1, 1).
QImage RedAndClear(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so the clear half depends on this fill.
  image.fill(0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, 0xFFFF0000u);
  // Must follow the loop: at width 4 or more, (1, 1) lies in the red half and would be painted
  // over. Format_ARGB32 is not premultiplied, so the green is stored at full 255 beside alpha 128.
  image.setPixel(1, 1, 0x8000FF00u);
  return image;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before a caller loads it. Binary mode keeps newline bytes inside the picture from being
// translated.
void Write(const std::string& path, const QByteArray& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// Turns each byte into one UTF-16 unit, which gives the same path as long as it is plain ASCII.
std::u16string WidePath(const std::string& path) { return std::u16string(path.begin(), path.end()); }

TEST(GdiImageLoaderTest, PngBecomesAPremultipliedDibSection) {
  const QByteArray png = Encode(RedAndClear(4, 2), "PNG");
  const HBITMAP bitmap = win32::CreateBitmapFromImageBytes(png.constData(), static_cast<size_t>(png.size()));
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION ds{};
  // GetObjectW fills a whole DIBSECTION only for a DIB section; a device-dependent bitmap would
  // give just the smaller BITMAP.
  ASSERT_EQ(GetObjectW(bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmBitsPixel, 32);
  // A negative height means the rows run top down, so bits[0] is the top left pixel and row 1
  // starts at index 4.
  EXPECT_EQ(ds.dsBmih.biHeight, -2);
  const auto* bits = static_cast<const DWORD*>(ds.dsBm.bmBits);
  EXPECT_EQ(bits[0], 0xFFFF0000u);
  EXPECT_EQ(bits[3], 0x00000000u);
  // Pixel (1, 1): alpha 0x80 scales green to 255 * 128 / 255 = 128, giving 0x80 in both the alpha
  // and the green byte.
  EXPECT_EQ(bits[4 + 1], 0x80008000u);  // premultiplied, as AlphaBlend wants
  DeleteObject(bitmap);
  EXPECT_EQ(win32::CreateBitmapFromImageBytes("not a picture", 13), nullptr);
}

TEST(GdiImageLoaderTest, BitmapFilesKeepTheirAlphaByte) {
  // A packed DIB, as bitmap resources come: 32 bits with alpha, and one with an unused byte.
  for (const DWORD fourth : {0x80u, 0x00u}) {
    // A packed DIB has no file header: the pixels follow the info header directly, here one row of
    // two 4-byte pixels.
    std::vector<unsigned char> dib(sizeof(BITMAPINFOHEADER) + 2 * 4);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 2;
    header.biHeight = 1;
    header.biPlanes = 1;
    header.biBitCount = 32;
    std::memcpy(dib.data(), &header, sizeof header);
    // In a DIB the low byte is blue, so 0x0000FF is blue here, although the same number as a
    // COLORREF would be red.
    const DWORD pixels[2] = {(fourth << 24) | 0x000040u, (fourth << 24) | 0x0000FFu};
    std::memcpy(dib.data() + sizeof header, pixels, sizeof pixels);
    const HBITMAP bitmap = win32::CreateBitmapFromImageBytes(dib.data(), dib.size());
    ASSERT_NE(bitmap, nullptr);
    // When the fourth byte is 0 in every pixel it counts as unused and the bitmap is opaque, hence
    // 255; otherwise the stored 0x80 is kept. Without this rule, ordinary 32-bit bitmaps would
    // come out invisible.
    EXPECT_EQ(win32::GetBitmapAlphaForTesting(bitmap, 0, 0), fourth == 0 ? 255 : 0x80);
    EXPECT_EQ(win32::GetBitmapPixelForTesting(bitmap, 1, 0), kBlue);
    DeleteObject(bitmap);
  }
}

TEST(GdiImageLoaderTest, LoadImageFromFilesMapsColoursAndSizes) {
  TempFolder folder;
  // Two greys that LR_LOADMAP3DCOLORS replaces with system colours, and one colour it has to leave
  // alone.
  QImage grey(3, 1, QImage::Format_RGB32);
  grey.setPixel(0, 0, 0xFFC0C0C0u);
  grey.setPixel(1, 0, 0xFF808080u);
  grey.setPixel(2, 0, 0xFF123456u);
  Write(folder.File("toolbar.bmp"), Encode(grey, "BMP"));
  const std::u16string path = WidePath(folder.File("toolbar.bmp"));
  const HBITMAP mapped =
      static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(win32::GetBitmapPixelForTesting(mapped, 0, 0), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(win32::GetBitmapPixelForTesting(mapped, 1, 0), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(win32::GetBitmapPixelForTesting(mapped, 2, 0), RGB(0x12, 0x34, 0x56));
  DeleteObject(mapped);
  // Sizes other than 0 stretch the picture, here from 3 x 1 to 6 x 2, while the 0, 0 of the call
  // above keeps the file's own size.
  const HBITMAP scaled = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 6, 2, LR_LOADFROMFILE));
  BITMAP bm{};
  GetObjectW(scaled, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 6);
  EXPECT_EQ(bm.bmHeight, 2);
  DeleteObject(scaled);
  const std::u16string missing = WidePath(folder.File("missing.png"));
  EXPECT_EQ(LoadImageW(nullptr, missing.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  // The error code has to be read before another API call can overwrite it.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // Without a resource layer there are no resources.
  EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(9020)), nullptr);
}

TEST(GdiIconTest, IconsDrawThroughTheirMask) {
  Canvas colour(2, 1);
  SetPixel(colour.dc(), 0, 0, kRed);
  // The colour under a transparent mask pixel is black, because classic icon drawing XORs it onto
  // the target and black changes nothing.
  SetPixel(colour.dc(), 1, 0, kBlack);
  const HBITMAP mask = CreateBitmap(2, 1, 1, 1, nullptr);
  {
    HDC mask_dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(mask_dc, mask);
    SetPixel(mask_dc, 1, 0, kWhite);  // 1: transparent
    // Putting the old bitmap back frees the mask from this DC, so it can be used for the icon and
    // deleted later.
    SelectObject(mask_dc, previous);
    DeleteDC(mask_dc);
  }
  ICONINFO info{TRUE, 0, 0, mask, colour.bitmap()};
  const HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  // CreateIconIndirect copies its bitmaps, so the mask may go before the icon is drawn for the
  // first time.
  DeleteObject(mask);
  Canvas target(4, 4);
  const RECT all{0, 0, 4, 4};
  const HBRUSH green = CreateSolidBrush(kGreen);
  FillRect(target.dc(), &all, green);
  // Width and height 0 without DI_DEFAULTSIZE mean the icon's own 2 x 1, so it covers (1, 1) and
  // (2, 1), and the second pixel lets the green through.
  ASSERT_TRUE(DrawIconEx(target.dc(), 1, 1, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.pixel(1, 1), kRed);
  EXPECT_EQ(target.pixel(2, 1), kGreen);
  // Stretched to 4 x 2 at (0, 2), each icon pixel covers a 2 x 2 block: columns 0 and 1 are red,
  // columns 2 and 3 stay green.
  ASSERT_TRUE(DrawIconEx(target.dc(), 0, 2, icon, 4, 2, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.pixel(0, 3), kRed);
  EXPECT_EQ(target.pixel(3, 3), kGreen);

  ICONINFO back{};
  ASSERT_TRUE(GetIconInfo(icon, &back));
  EXPECT_EQ(win32::GetBitmapPixelForTesting(back.hbmMask, 1, 0), kWhite);
  EXPECT_EQ(win32::GetBitmapPixelForTesting(back.hbmColor, 0, 0), kRed);
  // GetIconInfo hands out fresh bitmaps that belong to the caller, apart from those the icon
  // holds.
  DeleteObject(back.hbmMask);
  DeleteObject(back.hbmColor);
  EXPECT_TRUE(DestroyIcon(icon));
  // The handle is dead after the first call, so destroying it again has to report failure and not
  // free anything twice.
  EXPECT_FALSE(DestroyIcon(icon));
  DeleteObject(green);
}

TEST(GdiIconTest, IcoFilesGiveTheNearestSize) {
  QImage small = RedAndClear(16, 16);
  QImage large = RedAndClear(32, 32);
  // Qt writes one picture per .ico file; put two entries into one directory by hand.
  const QByteArray a = Encode(small, "ICO");
  const QByteArray b = Encode(large, "ICO");
  // Each encoded file starts with 6 + 16 = 22 bytes of directory. A failed encoding stops here,
  // before the subtraction below could wrap around.
  ASSERT_GT(a.size(), 22);
  QByteArray ico;
  const char header[6] = {0, 0, 1, 0, 2, 0};
  ico.append(header, 6);
  QByteArray entry_a = a.mid(6, 16);
  QByteArray entry_b = b.mid(6, 16);
  // With two 16-byte entries the first picture starts at 6 + 32 = 38, and the second follows right
  // after the first one's data. The entries Qt wrote hold offsets for single-picture files, so
  // both are patched at byte 12.
  const quint32 offset_a = 6 + 32;
  const quint32 offset_b = offset_a + static_cast<quint32>(a.size() - 22);
  std::memcpy(entry_a.data() + 12, &offset_a, 4);
  std::memcpy(entry_b.data() + 12, &offset_b, 4);
  ico.append(entry_a).append(entry_b).append(a.mid(22)).append(b.mid(22));
  for (const int want : {16, 32, 0}) {
    const HICON icon = win32::CreateIconFromImageBytes(ico.constData(), static_cast<size_t>(ico.size()), want, want);
    ASSERT_NE(icon, nullptr);
    SIZE size{};
    ASSERT_TRUE(win32::GetIconSizeForTesting(icon, &size));
    // Asking for 16 finds the exact entry; asking for 32 or for no particular size (0) gives the
    // larger one.
    EXPECT_EQ(size.cx, want == 16 ? 16 : 32);
    DestroyIcon(icon);
  }
}

// Gives each image list test a fresh strip of two source images and a green target. The target is
// 12 wide, which makes three 4-pixel slots at x = 0, 4 and 8, so several draws can be compared
// side by side. Green appears in neither source image, so a green pixel means the background shows
// through.
class GdiImageListTest : public ::testing::Test {
 protected:
  GdiImageListTest() : strip_(8, 4), target_(12, 4) {
    // Two 4 x 4 images side by side: red with a black corner, and blue.
    RECT left{0, 0, 4, 4};
    RECT right{4, 0, 8, 4};
    Fill(left, kRed);
    Fill(right, kBlue);
    // Comes after the red fill, which would otherwise cover the corner. The masked test uses this
    // black pixel as its transparent one.
    SetPixel(strip_.dc(), 0, 0, kBlack);
    RECT all{0, 0, 12, 4};
    const HBRUSH green = CreateSolidBrush(kGreen);
    FillRect(target_.dc(), &all, green);
    DeleteObject(green);
  }
  void Fill(const RECT& rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(strip_.dc(), &rect, brush);
    DeleteObject(brush);
  }
  Canvas strip_;
  Canvas target_;
};

TEST_F(GdiImageListTest, MaskedImagesDrawTransparently) {
  const HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32 | ILC_MASK, 0, 0);
  ASSERT_NE(list, nullptr);
  // The return value is the index of the first image added. The 8-pixel strip is cut by the list's
  // width of 4 into two images, 0 and 1.
  EXPECT_EQ(ImageList_AddMasked(list, strip_.bitmap(), kBlack), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  int cx = 0, cy = 0;
  ASSERT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 4);

  ASSERT_TRUE(ImageList_Draw(list, 0, target_.dc(), 0, 0, ILD_TRANSPARENT));
  // The corner matches the colour key kBlack, so it is masked out and the green target remains;
  // its neighbour is drawn.
  EXPECT_EQ(target_.pixel(0, 0), kGreen);
  EXPECT_EQ(target_.pixel(1, 0), kRed);
  ASSERT_TRUE(ImageList_Draw(list, 1, target_.dc(), 4, 0, ILD_NORMAL));
  EXPECT_EQ(target_.pixel(4, 0), kBlue);
  // ILD_MASK draws the mask: white where transparent, black elsewhere.
  ASSERT_TRUE(ImageList_Draw(list, 0, target_.dc(), 8, 0, ILD_MASK));
  EXPECT_EQ(target_.pixel(8, 0), kWhite);
  EXPECT_EQ(target_.pixel(9, 0), kBlack);
  // ILD_IMAGE ignores the mask; the masked colour was turned black, as on Windows.
  ASSERT_TRUE(ImageList_Draw(list, 0, target_.dc(), 8, 0, ILD_IMAGE));
  EXPECT_EQ(target_.pixel(8, 0), kBlack);
  // A background colour shows through with ILD_NORMAL.
  ImageList_SetBkColor(list, kWhite);
  ImageList_Draw(list, 0, target_.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(target_.pixel(0, 0), kWhite);
  // Selected images are blended with the highlight colour.
  ImageList_Draw(list, 1, target_.dc(), 4, 0, ILD_SELECTED);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  // Half image and half highlight: the image is pure blue, so blue averages 255 with the
  // highlight's blue, and green averages 0 with its green. The tolerance of 1 allows for either
  // way of rounding.
  EXPECT_NEAR(GetBValue(target_.pixel(5, 1)), (255 + GetBValue(highlight)) / 2, 1);
  EXPECT_NEAR(GetGValue(target_.pixel(5, 1)), GetGValue(highlight) / 2, 1);

  EXPECT_TRUE(ImageList_Remove(list, 0));
  EXPECT_EQ(ImageList_GetImageCount(list), 1);
  EXPECT_TRUE(ImageList_Destroy(list));
  // A destroyed list must be recognised by its handle and refused.
  EXPECT_FALSE(ImageList_Draw(list, 0, target_.dc(), 0, 0, ILD_NORMAL));
}

TEST_F(GdiImageListTest, IconsAndAlphaImages) {
  const HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32 | ILC_MASK, 0, 0);
  const QByteArray png = Encode(RedAndClear(8, 8), "PNG");
  const HICON icon = win32::CreateIconFromImageBytes(png.constData(), static_cast<size_t>(png.size()), 0, 0);
  ASSERT_NE(icon, nullptr);
  // Index -1 appends instead of replacing, and the new index comes back. ImageList_AddIcon is the
  // same call with -1, so it gives 1.
  EXPECT_EQ(ImageList_ReplaceIcon(list, -1, icon), 0);
  EXPECT_EQ(ImageList_AddIcon(list, icon), 1);
  ASSERT_TRUE(ImageList_Draw(list, 0, target_.dc(), 0, 0, ILD_NORMAL));
  // Row 2 stays clear of the half-transparent source pixel (1, 1), which shrinks into the target's
  // top left pixel.
  EXPECT_EQ(target_.pixel(0, 2), kRed);    // scaled 8 -> 4: the red half
  EXPECT_EQ(target_.pixel(3, 2), kGreen);  // the clear half
  DestroyIcon(icon);

  const HBITMAP alpha = win32::CreateBitmapFromImageBytes(png.constData(), static_cast<size_t>(png.size()));
  const HIMAGELIST wide = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 0, 0);
  EXPECT_EQ(ImageList_AddMasked(wide, alpha, kBlack), 0);
  Canvas under(8, 8);
  ImageList_Draw(wide, 0, under.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(under.pixel(0, 0), kRed);
  EXPECT_EQ(under.pixel(7, 7), kWhite);
  // The bitmap's own alpha is used along with the key colour: half green over white is 128 + 127 =
  // 255 for green, and 127 of the white is left in red and blue.
  EXPECT_EQ(under.pixel(1, 1), RGB(127, 255, 127));
  DeleteObject(alpha);
  ImageList_Destroy(list);
  ImageList_Destroy(wide);
}

TEST(GdiplusTest, AnHbitmapLaysEachPixelOverTheBackgroundByItsAlpha) {
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  TempFolder folder;
  Write(folder.File("red_and_clear.png"), Encode(RedAndClear(4, 2), "PNG"));
  const Gdiplus::Bitmap bitmap(WidePath(folder.File("red_and_clear.png")).c_str());
  HBITMAP flat = nullptr;
  // Yellow takes the place of transparency, as the flattened bitmap is read without alpha. The new
  // HBITMAP belongs to the caller, hence the DeleteObject below.
  ASSERT_EQ(bitmap.GetHBITMAP(Gdiplus::Color(255, 255, 0), &flat), Gdiplus::Ok);
  const struct {
    int x, y;
    COLORREF expected;
    const char* why;
  } cases[] = {
      {0, 0, RGB(255, 0, 0), "opaque red"},
      {3, 1, RGB(255, 255, 0), "clear: the background"},
      // Premultiplied green 128 at alpha 128, over yellow: 128 + 255 * 127 / 255 and 255 * 127 / 255.
      {1, 1, RGB(127, 255, 0), "half green"},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::GetBitmapPixelForTesting(flat, c.x, c.y), c.expected) << c.why;
  DeleteObject(flat);
  Gdiplus::GdiplusShutdown(token);
}

TEST(GdiplusTest, LoadsAndDrawsPictures) {
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  TempFolder folder;
  // Four frames side by side, as the image buttons keep them: red, green, blue, white.
  QImage frames(40, 10, QImage::Format_ARGB32);
  const QRgb colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 10; ++y) frames.setPixel(x, y, colours[x / 10]);
  // Lies in frame 1, which spans x 10 to 19, at (5, 5) within the frame. It shows up twice below:
  // as black on the canvas and as yellow in the flattened bitmap.
  frames.setPixel(15, 5, 0x00000000u);
  Write(folder.File("btn.png"), Encode(frames, "PNG"));
  const std::u16string path = WidePath(folder.File("btn.png"));

  std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromFile(path.c_str()));
  ASSERT_EQ(image->GetLastStatus(), Gdiplus::Ok);
  EXPECT_EQ(image->GetWidth(), 40u);
  EXPECT_EQ(image->GetHeight(), 10u);

  Canvas canvas(30, 20);
  const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const RECT all{0, 0, 30, 20};
  FillRect(canvas.dc(), &all, black);
  {
    Gdiplus::Graphics graphics(canvas.dc());
    // Frame 1 at (0, 0) in its own size; its transparent pixel lets the background show.
    ASSERT_EQ(graphics.DrawImage(image.get(), 0, 0, 10, 0, 10, 10, Gdiplus::UnitPixel), Gdiplus::Ok);
    EXPECT_EQ(canvas.pixel(0, 0), kGreen);
    EXPECT_EQ(canvas.pixel(9, 9), kGreen);
    EXPECT_EQ(canvas.pixel(5, 5), kBlack);
    // The source rectangle is 10 wide, so frame 2 must not spill over to the right.
    EXPECT_EQ(canvas.pixel(10, 0), kBlack);
    // The whole picture stretched into a rectangle, nearest pixel.
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    ASSERT_EQ(graphics.DrawImage(image.get(), Gdiplus::Rect(10, 10, 20, 10)), Gdiplus::Ok);
    // 40 columns shrink to 20, two source columns for each target column: x = 10 falls in the red
    // frame and x = 29 in the white one. Nearest-pixel sampling keeps the frame colours from
    // blending.
    EXPECT_EQ(canvas.pixel(10, 15), kRed);
    EXPECT_EQ(canvas.pixel(29, 15), kWhite);
  }

  const std::u16string missing = WidePath(folder.File("nothing.png"));
  std::unique_ptr<Gdiplus::Image> none(Gdiplus::Image::FromFile(missing.c_str()));
  // FromFile returns an object even when the file is missing; the failure shows in its status, so
  // callers must check that and not just the pointer.
  EXPECT_EQ(none->GetLastStatus(), Gdiplus::FileNotFound);
  EXPECT_EQ(none->GetWidth(), 0u);
  Gdiplus::Graphics graphics(canvas.dc());
  EXPECT_NE(graphics.DrawImage(none.get(), 0, 0), Gdiplus::Ok);

  Gdiplus::Bitmap bitmap(path.c_str());
  Gdiplus::Color pixel;
  ASSERT_EQ(bitmap.GetPixel(25, 0, &pixel), Gdiplus::Ok);
  // GDI+ values are ARGB with blue in the low byte, the reverse of a COLORREF. x = 25 is in the
  // third frame.
  EXPECT_EQ(pixel.GetValue(), 0xFF0000FFu);
  HBITMAP flat = nullptr;
  ASSERT_EQ(bitmap.GetHBITMAP(Gdiplus::Color(255, 255, 0), &flat), Gdiplus::Ok);
  EXPECT_EQ(win32::GetBitmapPixelForTesting(flat, 15, 5), RGB(255, 255, 0));
  DeleteObject(flat);
  Gdiplus::GdiplusShutdown(token);
}

}  // namespace
