// What the window-layer tests share: the IDs of the test program's resources and a
// fixture that leaves no window, responder or temporary object to the next test.

#ifndef PLATFORM_MFC_UI_TESTS_MFC_TEST_SUPPORT_H_
#define PLATFORM_MFC_UI_TESTS_MFC_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "mfc/afxwin.h"
#include "sample_dialog.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/module.h"
#include "win32/ui_test_hooks.h"

namespace mfc_test {

inline constexpr UINT kFormDialog = 500;
inline constexpr int kPressButton = 1001;
inline constexpr int kCheckBox = 1002;
inline constexpr int kFirstRadio = 1003;
inline constexpr int kSecondRadio = 1004;
inline constexpr int kNumberEdit = 1005;
inline constexpr int kTextEdit = 1006;
inline constexpr int kChoiceCombo = 1007;

// Two property pages: a text field, and a check box.
inline constexpr UINT kGeneralPage = 510;
inline constexpr UINT kDisplayPage = 511;
inline constexpr int kPageEdit = 1101;
inline constexpr int kPageCheck = 1102;

inline constexpr UINT kMainMenu = 600;
inline constexpr UINT kMainAccelerators = 700;
inline constexpr UINT kOpenCommand = 40001;
inline constexpr UINT kSaveCommand = 40002;
inline constexpr UINT kRecentCommand = 40003;
inline constexpr UINT kGridCommand = 40004;
inline constexpr UINT kTinyBitmapId = 800;
inline constexpr UINT kFileBitmapId = 801;
inline constexpr UINT kMissingFileBitmapId = 802;
// A 2 x 2 PNG with alpha: opaque red and half-transparent green on top, a transparent blue
// and opaque white below.
inline constexpr UINT kTinyPngId = 803;
// Custom resources: "DATA" 900 holds "00700 HK", RT_RCDATA 900 two bytes, "DATA"
// "SETTINGS" three; "DATA" 901 names a file that is missing. The tiny bitmap is also a
// toolbar (RT_TOOLBAR 800) of the open and save commands.
inline constexpr UINT kDataResource = 900;
inline constexpr UINT kMissingDataResource = 901;
// The bytes of the 2 x 2 bitmap of the test program's resources.
const unsigned char* TinyBitmapBytes();
std::size_t TinyBitmapSize();
const unsigned char* TinyPngBytes();
std::size_t TinyPngSize();

// The pixel rectangle of a child in its parent's client coordinates.
CRect ChildRect(HWND child);

// Handles the thread's messages as the framework's loop does (AfxPreTranslateMessage
// first) until none is left.
void PumpWithPreTranslate();

class MfcTest : public testing::Test {
 protected:
  void TearDown() override;
};

// A test of one sample dialog, made modeless from the English resources and shown.
template <typename Dialog>
class SampleDialogTest : public MfcTest {
 protected:
  void SetUp() override {
    english_ = LoadLibraryW(u"mfc_ui_test_en");
    ASSERT_NE(english_, nullptr);
    AfxSetResourceHandle(english_);
    ASSERT_TRUE(dialog_.Create(kSampleDialog));
    dialog_.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    MfcTest::TearDown();
    FreeLibrary(english_);
  }
  HMODULE english_ = nullptr;
  Dialog dialog_;
};

}  // namespace mfc_test

#endif  // PLATFORM_MFC_UI_TESTS_MFC_TEST_SUPPORT_H_
