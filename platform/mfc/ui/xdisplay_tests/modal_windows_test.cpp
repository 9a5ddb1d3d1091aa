// Modal dialogs and message boxes on a real X server: each one, however many came before
// it, is mapped on the screen, takes the keys and clicks a person gives it there, and ends.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "kit_testing/x_display_for_testing.h"
#include "mfc/afxwin.h"
#include "mfc/dialog.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/resource_table.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace mfc_xdisplay_test {
namespace {

using kit_testing::XScreenForTesting;
using kit_testing::XShownWindow;

constexpr UINT kAmountEdit = 1001;
constexpr DWORD kOwnerColour = RGB(32, 64, 192);
constexpr char16_t kOwnerClass[] = u"ModalOwnerForXDisplay";

// Positions and sizes are in dialog units, which scale with the font, so the tests read real pixel
// rectangles with GetWindowRect instead of working them out from these numbers.
constexpr TorviDialogControl kAmendControls[] = {
    {TDK_LTEXT, 1000, u"Price", 10, 12, 40, 10, 0, 0, nullptr, 0},
    {TDK_EDITTEXT, kAmountEdit, nullptr, 55, 10, 80, 14, ES_AUTOHSCROLL, 0, nullptr, 0},
    {TDK_DEFPUSHBUTTON, IDOK, u"CONFIRM", 20, 40, 50, 14, 0, 0, nullptr, 0},
    {TDK_PUSHBUTTON, IDCANCEL, u"Cancel", 80, 40, 50, 14, 0, 0, nullptr, 0},
};
constexpr TorviDialogTemplate kAmendTemplate{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                             .cx = 150,
                                             .cy = 64,
                                             .caption = u"Amend Order",
                                             .fontName = u"MS Shell Dlg",
                                             .pointSize = 8,
                                             .controls = kAmendControls,
                                             .controlCount = std::size(kAmendControls)};

// A screen pixel keeps red in its high byte and a COLORREF keeps it in its low byte, so the two
// ends swap: pixel 0x2040C0 becomes 0x00C04020, which is kOwnerColour.
COLORREF AsColorRef(std::uint32_t screen) { return RGB((screen >> 16) & 0xff, (screen >> 8) & 0xff, screen & 0xff); }

class AmendDialog : public CDialog {
 public:
  explicit AmendDialog(CWnd* owner) : CDialog() { InitModalIndirect(&kAmendTemplate, owner); }
  // Written on the UI thread and polled by the driving thread, hence atomic. It is not cleared
  // when the dialog ends, so each run needs a new AmendDialog.
  std::atomic<HWND> shown{nullptr};
  // Filled only by OnOK, so it stays empty after a cancel. The test reads it on the UI thread once
  // DoModal has returned.
  CString typed;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The handle tells the driver which window to look for, not that it is visible yet;
    // SeenOnScreen waits for that.
    shown.store(m_hWnd);
    GetDlgItem(kAmountEdit)->SetFocus();
    // FALSE keeps the focus just given to the edit; TRUE would let the dialog manager choose the
    // control.
    return FALSE;
  }
  void OnOK() override {
    // The text is taken before the base class ends the dialog, while the edit can still answer.
    GetDlgItemText(kAmountEdit, typed);
    CDialog::OnOK();
  }
};

// The owner: a top-level window filled with a colour no dialog has.
class ModalWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The class is registered once per process, since registering the same name again for the next
    // test would fail and return 0.
    static const ATOM atom = [] {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = &DefWindowProcW;
      wc.lpszClassName = kOwnerClass;
      wc.hbrBackground = CreateSolidBrush(kOwnerColour);
      return RegisterClassExW(&wc);
    }();
    ASSERT_NE(atom, 0);
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
    owner_ = CreateWindowExW(0, kOwnerClass, u"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 900, 700, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(owner_, nullptr);
    UpdateWindow(owner_);
    ASSERT_TRUE(OwnerSeen()) << "the owner never showed on the screen";
  }

  void TearDown() override {
    // TearDown runs even when an assertion in SetUp failed, so owner_ may still be null here.
    if (IsWindow(owner_)) DestroyWindow(owner_);
    MSG msg;
    // Messages left in the thread's queue would otherwise reach the next test; a WM_QUIT is
    // removed and dropped.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message != WM_QUIT) DispatchMessageW(&msg);
    }
    // Frees the temporary CWnd that CWnd::FromHandle made for the owner.
    AfxDeleteTempMap();
  }

  // Waits, pumping the UI thread, until the owner's colour is on the screen.
  bool OwnerSeen() {
    const auto deadline = std::chrono::steady_clock::now() + kit_testing::kScreenWaitLimit;
    while (std::chrono::steady_clock::now() < deadline) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      // The point lies well inside the rectangle asked for in SetUp, which spans 40 to 940 across
      // and 40 to 740 down.
      if (AsColorRef(screen_.Pixel(450, 400)) == kOwnerColour) return true;
      // Sleeps until a message comes, but no longer than 20 ms, because a change of the pixel on
      // the screen need not bring a message.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
  }

  XScreenForTesting screen_;
  HWND owner_ = nullptr;
};

// On the driving thread: the rectangle of `window` once the screen shows it, mapped and
// painted in the dialog's face colour over most of it; false (the window posted a cancel,
// so that the modal loop ends) when it never shows.
bool SeenOnScreen(XScreenForTesting& screen, HWND window, RECT* rect) {
  RECT wanted{};
  const bool seen = screen.WaitUntil([&] {
    // Read afresh on each try, as the window may still be moved or sized while it is being set up.
    if (!GetWindowRect(window, &wanted) || IsRectEmpty(&wanted)) return false;
    XShownWindow shown;
    // The window is matched by its exact rectangle. The zero limit leaves the waiting to the outer
    // WaitUntil, which also reads the rectangle again.
    const bool mapped = screen.WaitForWindow(
        [&](const XShownWindow& w) {
          return w.x == wanted.left && w.y == wanted.top && w.width == wanted.right - wanted.left &&
                 w.height == wanted.bottom - wanted.top;
        },
        &shown, std::chrono::milliseconds(0));
    if (!mapped) return false;
    const kit_testing::XScreenImage image = screen.Capture(shown.x, shown.y, shown.width, shown.height);
    const std::uint32_t face = GetSysColor(COLOR_BTNFACE);
    // The reverse of AsColorRef: the system colour is put in the capture's order, red highest.
    const std::uint32_t face_rgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    // More than half must match, leaving room for caption, text and controls: a 300 by 150 window
    // has 45000 pixels and needs at least 22501.
    return image.Count(face_rgb) * 2 > shown.width * shown.height;
  });
  // Without this DoModal would go on blocking the UI thread and the test would never reach its
  // join.
  if (!seen) PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  *rect = wanted;
  return seen;
}

// Finds a window for which the test holds no object, such as a message box; null when none with
// that caption appears in time.
HWND WaitForWindowCaptioned(XScreenForTesting& screen, const char16_t* caption) {
  HWND found = nullptr;
  screen.WaitUntil([&] { return (found = FindWindowW(nullptr, caption)) != nullptr; });
  return found;
}

TEST_F(ModalWindowsTest, DialogsInARowEachShowTakeInputAndEnd) {
  // The first answered by keys, the second by a click on its Cancel button, the third by
  // keys again: each is a new modal window over the same owner.
  struct Step {
    const char* typed;
    bool click_cancel;
    INT_PTR expected;
  };
  const Step steps[] = {{"101.5", false, IDOK}, {"", true, IDCANCEL}, {"102", false, IDOK}};
  CWnd* owner = CWnd::FromHandle(owner_);
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "typed \"" << step.typed << "\"");
    // Declared before the thread that captures it by reference, and new for each step, so `shown`
    // starts null and the driver cannot pick up the previous dialog's handle.
    AmendDialog dialog(owner);
    // Started before DoModal, which blocks this thread until the dialog ends. A failed ASSERT in
    // here leaves only the lambda.
    std::thread driver([&] {
      XScreenForTesting screen;
      HWND window = nullptr;
      ASSERT_TRUE(screen.WaitUntil([&] { return (window = dialog.shown.load()) != nullptr; }));
      RECT rect{};
      ASSERT_TRUE(SeenOnScreen(screen, window, &rect)) << "the dialog never showed on the screen";
      if (step.click_cancel) {
        RECT button{};
        GetWindowRect(GetDlgItem(window, IDCANCEL), &button);
        screen.Click((button.left + button.right) / 2, (button.top + button.bottom) / 2);
      } else {
        // Where X focus follows the pointer, keys go to the window beneath it, so the pointer is
        // placed over the dialog before typing.
        screen.MoveTo((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        screen.TypeText(step.typed);
        // Return presses the default button, CONFIRM, which leads to OnOK and an IDOK result.
        screen.PressKey("Return");
      }
    });
    const INT_PTR result = dialog.DoModal();
    driver.join();
    EXPECT_EQ(result, step.expected);
    if (step.expected == IDOK) {
      EXPECT_EQ(dialog.typed, CString(step.typed));
    }
    // The owner is disabled while a dialog is modal; left so, it would stay dead to input after
    // the dialog ended.
    EXPECT_TRUE(IsWindowEnabled(owner_)) << "the owner takes input again";
  }
}

TEST_F(ModalWindowsTest, MessageBoxAfterADialogShowsAndTakesItsClick) {
  CWnd* owner = CWnd::FromHandle(owner_);
  {
    AmendDialog dialog(owner);
    std::thread driver([&] {
      XScreenForTesting screen;
      HWND window = nullptr;
      ASSERT_TRUE(screen.WaitUntil([&] { return (window = dialog.shown.load()) != nullptr; }));
      RECT rect{};
      ASSERT_TRUE(SeenOnScreen(screen, window, &rect));
      screen.MoveTo((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
      // Escape acts as IDCANCEL, so this dialog ends without OnOK.
      screen.PressKey("Escape");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    driver.join();
  }
  // A cancel's confirmation, answered "No" by a click.
  std::thread driver([&] {
    XScreenForTesting screen;
    HWND box = WaitForWindowCaptioned(screen, u"Cancel Order");
    ASSERT_NE(box, nullptr);
    RECT rect{};
    ASSERT_TRUE(SeenOnScreen(screen, box, &rect)) << "the message box never showed on the screen";
    RECT no{};
    ASSERT_TRUE(GetWindowRect(GetDlgItem(box, IDNO), &no));
    screen.Click((no.left + no.right) / 2, (no.top + no.bottom) / 2);
  });
  // The caption must equal the one the driver searches for. Yes is the default button of MB_YESNO,
  // so IDNO shows that the click itself reached the No button.
  const int answer = MessageBoxW(owner_, u"Cancel the selected order?", u"Cancel Order", MB_YESNO | MB_ICONQUESTION);
  driver.join();
  EXPECT_EQ(answer, IDNO);
  EXPECT_TRUE(IsWindowEnabled(owner_));
}

}  // namespace
}  // namespace mfc_xdisplay_test
