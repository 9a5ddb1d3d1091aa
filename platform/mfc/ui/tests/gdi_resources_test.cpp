// Pictures from a module's resources through the GDI wrappers, image lists made from
// them, and the background of CDialogEx.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mfc_test_support.h"
#include "win32/cursor.h"
#include "win32/module.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

class GdiResourcesTest : public MfcTest {};

TEST_F(GdiResourcesTest, BitmapsLoadFromTheResourceChainByIdOrName) {
  const LPCWSTR names[] = {MAKEINTRESOURCEW(kTinyBitmapId), u"TINY"};
  for (LPCWSTR name : names) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(name));
    EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(2, 2));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap* old = memory.SelectObject(&bitmap);
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(0, 255, 0));
    memory.SelectObject(old);
  }
  CBitmap missing;
  EXPECT_FALSE(missing.LoadBitmap(9999));
  EXPECT_EQ(missing.m_hObject, nullptr);
}

TEST_F(GdiResourcesTest, PictureFilesAreReadFromTheProgramFolder) {
  // The program folder is this test program's own (platform/kits/testing/test_main); a link
  // there to a folder an older run left in the build's program folder is dropped, not
  // written through.
  const std::filesystem::path folder = std::filesystem::path(win32::GetProgramFolder()) / "mfc_ui_test_pictures";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / "tiny.bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(TinyBitmapBytes()), static_cast<std::streamsize>(TinyBitmapSize()));
  }
  CBitmap fromFile;
  EXPECT_TRUE(fromFile.LoadBitmap(kFileBitmapId));
  EXPECT_EQ(fromFile.GetBitmapDimension(), CSize(2, 2));
  CBitmap missing;
  EXPECT_FALSE(missing.LoadBitmap(kMissingFileBitmapId));
}

TEST_F(GdiResourcesTest, AnImageListCutsABitmapResourceIntoImages) {
  CImageList images;
  ASSERT_TRUE(images.Create(kTinyBitmapId, 1, 0, RGB(255, 255, 255)));
  EXPECT_EQ(images.GetImageCount(), 2);
  int cx = 0;
  int cy = 0;
  ASSERT_TRUE(images.GetIconSize(&cx, &cy));
  EXPECT_EQ(cx, 1);
  EXPECT_EQ(cy, 2);
  EXPECT_NE(LoadIconW(nullptr, MAKEINTRESOURCEW(kTinyBitmapId)), nullptr);
  EXPECT_NE(LoadCursorW(nullptr, MAKEINTRESOURCEW(kTinyBitmapId)), nullptr);
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(9999)), nullptr);
}

TEST_F(GdiResourcesTest, TheDialogExBackgroundColourFillsTheClientArea) {
  CDialogEx dialog(kFormDialog);
  ASSERT_TRUE(dialog.Create(kFormDialog));
  dialog.SetBackgroundColor(RGB(10, 20, 30));
  dialog.ShowWindow(SW_SHOW);
  win32::PumpUntilIdleForTesting();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog.m_hWnd);
  CRect window;
  dialog.GetWindowRect(&window);
  CPoint origin(0, 0);
  dialog.ClientToScreen(&origin);
  // Below the last row of controls, inside the client area.
  CRect client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(image.PixelAt(origin.x - window.left + 2, origin.y - window.top + client.Height() - 2), RGB(10, 20, 30));
}

}  // namespace
}  // namespace mfc_test
