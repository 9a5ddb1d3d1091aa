// The sample dialog drawn in English and in Chinese, written as PNG files for a person to
// look at; the pixels show a dialog face, a caption and text in both languages.
#include <gmock/gmock.h>

#include <cstdio>

#include "mfc_test_support.h"
#include "win32/module.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

// Pixels in `rect` (client coordinates of the dialog, offset into the window image)
// that differ from the dialog face: the ink of texts and frames.
int InkPixels(const win32::WindowImageForTesting& image, const CRect& rect, POINT client_origin) {
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  int ink = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (image.PixelAt(client_origin.x + x, client_origin.y + y) != face) ++ink;
    }
  }
  return ink;
}

TEST(DialogScreenshotTest, TheSampleDialogRendersInEnglishAndChinese) {
  HMODULE english = LoadLibraryW(u"mfc_ui_test_en");
  HMODULE chinese = LoadLibraryW(u"mfc_ui_test_zh");
  ASSERT_NE(english, nullptr);
  ASSERT_NE(chinese, nullptr);
  std::vector<int> title_ink;
  for (auto [module, name] : {std::pair{english, "en"}, std::pair{chinese, "zh"}}) {
    AfxSetResourceHandle(module);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kSampleDialog));
    dialog.SetDlgItemText(kQtyEdit, u"100");
    dialog.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();

    const std::string path = testing::TempDir() + "mfc_sample_dialog_" + name + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(dialog.m_hWnd, path));
    std::printf("sample dialog (%s): %s\n", name, path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog.m_hWnd);
    CRect window;
    dialog.GetWindowRect(&window);
    ASSERT_EQ(image.width, window.Width());
    POINT origin{0, 0};
    dialog.ClientToScreen(&origin);
    origin.x -= window.left;
    origin.y -= window.top;

    // The face between the controls, the edit's white field, and ink in the title.
    EXPECT_EQ(image.PixelAt(origin.x + 3, origin.y + 75), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(image.PixelAt(origin.x + 150, origin.y + 53), GetSysColor(COLOR_WINDOW));
    const CRect title = ChildRect(dialog.GetDlgItem(kTitleLabel)->m_hWnd);
    title_ink.push_back(InkPixels(image, title, origin));
    EXPECT_GT(title_ink.back(), 20);
    const CRect confirm = ChildRect(dialog.GetDlgItem(IDOK)->m_hWnd);
    EXPECT_GT(InkPixels(image, confirm, origin), 20);
    // The caption bar is not the face colour.
    EXPECT_NE(image.PixelAt(window.Width() / 2, origin.y / 2), GetSysColor(COLOR_3DFACE));
    dialog.DestroyWindow();
  }
  ASSERT_EQ(title_ink.size(), 2u);
  EXPECT_NE(title_ink[0], title_ink[1]);
  AfxSetResourceHandle(nullptr);
  FreeLibrary(english);
  FreeLibrary(chinese);
}

}  // namespace
}  // namespace mfc_test
