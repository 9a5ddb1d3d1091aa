// The progress dialog offscreen: the bar and its percentage, the phase table (icon, lines,
// bar, percentage, start button), its two buttons, and a PNG of each phase for a person to
// look at. The texts are fixed English; no language library is loaded.
#include "updater/progress_dlg.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace updater_test {
namespace {

using updater::CProgressDlg;

// Shows a real dialog for each test and records what its callbacks report. dialog_ becomes null
// once the dialog is gone, whether a button or the destructor ended it, so the helpers that use
// its window may run only while it is set.
class ProgressDlgTest : public testing::Test {
 protected:
  ProgressDlgTest() {
    CProgressDlg::Callbacks callbacks;
    // The returned value decides what happens to the dialog: 0 keeps it open, 1 lets it close.
    // close_answer_ is read at the time of the click, so a test can set it after construction.
    callbacks.on_close = [this](int phase) {
      closes_.push_back(phase);
      return close_answer_;
    };
    callbacks.on_start = [this] {
      ++starts_;
      return 1;
    };
    callbacks.on_destroyed = [this] { dialog_ = nullptr; };
    dialog_ = new CProgressDlg("2.1.0", std::move(callbacks));
    EXPECT_TRUE(dialog_->CreateAndShow());
    win32::PumpUntilIdleForTesting();
  }
  ~ProgressDlgTest() override {
    if (dialog_) dialog_->DestroyWindow();
    win32::PumpUntilIdleForTesting();
  }

  HWND Control(int id) const { return GetDlgItem(dialog_->m_hWnd, id); }
  std::u16string Text(int id) const {
    char16_t text[256] = {};
    GetWindowTextW(Control(id), text, 256);
    return text;
  }
  bool Shown(int id) const { return IsWindowVisible(Control(id)) != FALSE; }
  // Hits the middle of the control in its own client coordinates, then handles the messages this
  // raised. The dialog may be gone afterwards.
  void Click(int id) {
    RECT rect;
    GetClientRect(Control(id), &rect);
    win32::ClickForTesting(Control(id), {rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  }
  // The colour of the phase icon's disc above its mark, as the dialog shows it.
  COLORREF IconColour() const {
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog_->m_hWnd);
    RECT icon, window;
    GetWindowRect(Control(updater::kPhaseIconControl), &icon);
    GetWindowRect(dialog_->m_hWnd, &window);
    // Both rectangles are in screen coordinates while the image starts at the dialog's corner,
    // hence the subtraction. An icon at x 130 in a dialog at x 100 is sampled at 30 + 24 = 54.
    return image.PixelAt(icon.left - window.left + 24, icon.top - window.top + 6);
  }

  CProgressDlg* dialog_ = nullptr;
  std::vector<int> closes_;
  int close_answer_ = 0;
  int starts_ = 0;
};

TEST_F(ProgressDlgTest, APositionMovesTheBarAndItsPercentage) {
  EXPECT_EQ(Text(updater::kPercentControl), u"0%");
  dialog_->SendMessage(WM_PROGRESS_SETPOS, 42);
  EXPECT_EQ(SendMessageW(Control(updater::kProgressBarControl), PBM_GETPOS, 0, 0), 42);
  EXPECT_EQ(Text(updater::kPercentControl), u"42%");
  int position = 0;
  // The position comes back through the pointer in WPARAM, which works because SendMessage returns
  // only after the dialog has handled the message.
  dialog_->SendMessage(WM_PROGRESS_GETPOS, reinterpret_cast<WPARAM>(&position));
  EXPECT_EQ(position, 42);
  char16_t title[32] = {};
  GetWindowTextW(dialog_->m_hWnd, title, 32);
  EXPECT_EQ(std::u16string(title), u"TorviUpdate");
}

TEST_F(ProgressDlgTest, EachPhaseShowsItsIconLinesAndButtons) {
  // Phase 2 still expects the download text of phase 1: that line is hidden then but keeps its
  // words until phase 3 replaces them. The bar and its percentage share one column because they
  // appear and vanish together.
  const struct {
    int phase;
    bool download_line, install_line, bar, start;
    const char16_t* download_text;
    COLORREF icon;
  } kPhases[] = {
      {1, true, false, true, false, u"Downloading TORVI Client Version 2.1.0 ...", RGB(0, 120, 215)},
      {2, false, true, false, false, u"Downloading TORVI Client Version 2.1.0 ...", RGB(226, 132, 18)},
      {3, true, false, false, true, u"System Upgrade Complete!", RGB(22, 150, 64)},
  };
  dialog_->SendMessage(WM_PROGRESS_SETPOS, 42);
  for (const auto& item : kPhases) {
    SCOPED_TRACE(item.phase);
    dialog_->SendMessage(WM_PROGRESS_PHASE, static_cast<WPARAM>(item.phase));
    EXPECT_EQ(dialog_->phase(), item.phase);
    EXPECT_EQ(Shown(updater::kDownloadLineControl), item.download_line);
    EXPECT_EQ(Shown(updater::kInstallLineControl), item.install_line);
    EXPECT_EQ(Shown(updater::kProgressBarControl), item.bar);
    EXPECT_EQ(Shown(updater::kPercentControl), item.bar);
    EXPECT_EQ(Shown(updater::kStartButton), item.start);
    EXPECT_EQ(Text(updater::kDownloadLineControl), item.download_text);
    EXPECT_EQ(Text(updater::kInstallLineControl), u"Install TORVI Client Version 2.1.0 ...");
    EXPECT_EQ(IconColour(), item.icon);
    const std::string path = testing::TempDir() + "updater_progress_phase" + std::to_string(item.phase) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(dialog_->m_hWnd, path));
    std::printf("progress dialog, phase %d: %s\n", item.phase, path.c_str());
  }
  // Phase 0 shows the program's icon and leaves the rest as it was.
  dialog_->SendMessage(WM_PROGRESS_PHASE, 0);
  // The loop ended on the green of phase 3, so blue here proves that the icon did change, while
  // the button and the text stay those of phase 3.
  EXPECT_EQ(IconColour(), RGB(0, 120, 215));
  EXPECT_TRUE(Shown(updater::kStartButton));
  EXPECT_EQ(Text(updater::kDownloadLineControl), u"System Upgrade Complete!");
}

TEST_F(ProgressDlgTest, TheCloseButtonAsksAndTheStartButtonCloses) {
  // No phase message was sent yet, so the 1 passed to on_close shows that a new dialog is in phase
  // 1.
  Click(updater::kCloseButton);
  EXPECT_THAT(closes_, testing::ElementsAre(1));
  ASSERT_NE(dialog_, nullptr) << "an answer of 0 keeps the dialog";
  // The start button is hidden in phases 1 and 2, so the phase has to change before the click.
  dialog_->SendMessage(WM_PROGRESS_PHASE, 3);
  Click(updater::kStartButton);
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(dialog_, nullptr) << "the dialog destroyed itself";
}

TEST_F(ProgressDlgTest, ThePressedBodyDragsTheDialogWithoutACaption) {
  RECT before, after;
  GetWindowRect(dialog_->m_hWnd, &before);
  // The drag spans 100 by 30 pixels. The dialog may move less than that, so the bounds accept more
  // than half the distance and at most all of it.
  win32::DragForTesting(dialog_->m_hWnd, {20, 100}, {120, 130});
  win32::PumpUntilIdleForTesting();
  GetWindowRect(dialog_->m_hWnd, &after);
  // It follows the mouse from the moment the press reaches it.
  EXPECT_GT(after.left - before.left, 50);
  EXPECT_LE(after.left - before.left, 100);
  EXPECT_GT(after.top - before.top, 15);
  EXPECT_LE(after.top - before.top, 30);
}

TEST_F(ProgressDlgTest, AnAnswerOfOneClosesTheDialog) {
  close_answer_ = 1;
  dialog_->SendMessage(WM_PROGRESS_PHASE, 2);
  Click(updater::kCloseButton);
  EXPECT_THAT(closes_, testing::ElementsAre(2));
  EXPECT_EQ(dialog_, nullptr);
}

}  // namespace
}  // namespace updater_test
