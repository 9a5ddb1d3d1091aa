// The create cover dialog against the test broker, signed on as trader02 on account B1: the
// broker's free shares against the position's quantity, no free shares disabling Apply, a
// quantity of 0 refused with the box, a title with "&", an accepted quantity, and its picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/positions/create_cover_box.h"
#include "account_test_support.h"
#include "common_api/comm_data.h"
#include "holdings_broker_fixture.h"
#include "kit_testing/idle_steps.h"
#include "testsupport/ink_for_testing.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace account_testing {
namespace {

// Reads at most 255 units into a zeroed buffer of 256, so a longer text comes back cut short but
// still terminated.
std::u16string ItemText(HWND dialog, int id) {
  char16_t text[256] = {};
  ::GetWindowTextW(::GetDlgItem(dialog, id), text, 255);
  return text;
}

// Clicks the middle of the control through its own window, so the test depends on the control
// being there but not on where the dialog places it.
void ClickItem(HWND dialog, int id) {
  const HWND item = ::GetDlgItem(dialog, id);
  RECT rect{};
  ::GetClientRect(item, &rect);
  win32::ClickForTesting(item, POINT{rect.right / 2, rect.bottom / 2});
}

class CreateCoverBoxTest : public HoldingsBrokerTest {
 protected:
  void TearDown() override {
    // Undoes the language the pictures test leaves set, so that later tests read English texts
    // again.
    UseLanguage(0);
    module_.reset();
  }

  // Runs the dialog for `symbol` with a position of `position`; `drive` acts once the
  // broker's answer is shown; message boxes are answered OK and their texts kept.
  INT_PTR Run(CCreateCoverBox& box, const std::function<void(HWND)>& drive) {
    // Both the steps and the responder have to live until DoModal returns, because they act from
    // inside its message loop.
    kit_testing::IdleSteps steps;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.window != nullptr && request.window == box.GetSafeHwnd()) {
        const HWND dialog = request.window;
        // The drive waits for IsAnswered, since the free shares and the limit depend on the
        // broker's reply. Acting earlier could read a label or a button state that is not final.
        steps.ThenWhen([&box] { return box.IsAnswered(); }, [dialog, &drive] { drive(dialog); });
        return win32::ModalReply::Drive();
      }
      boxes_.push_back(request.text);
      return win32::ModalReply::End(IDOK);
    });
    return box.DoModal();
  }
  // Everything is set before DoModal. The %d in the available format is left for the dialog to
  // fill with the broker's free shares, whereas the net position text is already complete.
  static void Prepare(CCreateCoverBox& box, const CString& symbol, int position) {
    box.SetTitle(u"Create Cover: " + symbol + u" & co");
    box.SetAvailableFormat(u"Available Stock(%d):");
    CString net;
    net.Format(u"net position(%d)", position);
    box.SetNetPositionText(net);
    box.SetSymbol(symbol);
    box.SetPositionQty(position);
  }

  std::vector<std::u16string> boxes_;
};

TEST_F(CreateCoverBoxTest, TheEntryIsHeldToTheFreeSharesAndThePositionAndZeroIsRefused) {
  CCreateCoverBox box(nullptr, 1);
  Prepare(box, u"TCH300C4", 300);
  std::u16string available, title;
  // Starts as the opposite of the expected value, so a drive that never ran would fail the check.
  bool apply_enabled = false;
  std::u16string stepped;
  const INT_PTR result = Run(box, [&](HWND dialog) {
    available = ItemText(dialog, CCreateCoverBox::kAvailable);
    title = ItemText(dialog, CCreateCoverBox::kTitle);
    apply_enabled = ::IsWindowEnabled(::GetDlgItem(dialog, CCreateCoverBox::kApplyButton)) != FALSE;
    // Zero is refused with the box and the dialog stays; a quantity within the limit goes.
    ::SetWindowTextW(::GetDlgItem(dialog, CCreateCoverBox::kQuantityEdit), u"0");
    ClickItem(dialog, CCreateCoverBox::kApplyButton);
    // Lets the refusal's message box come up and be answered before the next quantity is typed.
    win32::PumpUntilIdleForTesting();
    ::SetWindowTextW(::GetDlgItem(dialog, CCreateCoverBox::kQuantityEdit), u"301");
    ClickItem(dialog, CCreateCoverBox::kApplyButton);
    win32::PumpUntilIdleForTesting();
    ::SetWindowTextW(::GetDlgItem(dialog, CCreateCoverBox::kQuantityEdit), u"300");
    // The accepted quantity closes the dialog, so this is the last thing done with its handle.
    ClickItem(dialog, CCreateCoverBox::kApplyButton);
  });
  EXPECT_EQ(IDOK, result);
  EXPECT_EQ(u"Available Stock(1500):", available) << "the broker's free shares, not the limit";
  // The limit is the smaller of the free shares and the position: of 1500 and 300 it is 300. So
  // 300 is accepted, while 301 is refused although there are shares enough.
  EXPECT_EQ(300, box.GetAllowedMaximum());
  EXPECT_TRUE(apply_enabled);
  EXPECT_EQ(u"Create Cover: TCH300C4 && co", title) << "the ampersand stands for itself";
  EXPECT_EQ(2u, boxes_.size()) << "0 and 301 are refused";
  EXPECT_EQ(300, box.GetCoverQty());
}

TEST_F(CreateCoverBoxTest, NoFreeSharesDisableApplyAndCancelCloses) {
  CCreateCoverBox box(nullptr, 1);
  Prepare(box, u"HSIF4", 5);
  // Starts true, the opposite of the expected state, so the check also proves that the drive ran.
  bool apply_enabled = true;
  std::u16string picture;
  const INT_PTR result = Run(box, [&](HWND dialog) {
    apply_enabled = ::IsWindowEnabled(::GetDlgItem(dialog, CCreateCoverBox::kApplyButton)) != FALSE;
    ClickItem(dialog, CCreateCoverBox::kCancelButton);
  });
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_FALSE(apply_enabled);
  // A position of 5 against 0 free shares gives a limit of 0. With Apply disabled there is nothing
  // to refuse, so no message box appears.
  EXPECT_EQ(0, box.GetAllowedMaximum());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(CreateCoverBoxTest, PicturesInEnglishAndSimplifiedChinese) {
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    CCreateCoverBox box(nullptr, 1);
    Prepare(box, u"TCH300C4", 300);
    // Stays 0 if the drive never runs, which then fails the check after Run as a blank picture
    // would.
    int ink = 0;
    Run(box, [&](HWND dialog) {
      const std::string name = language == 0 ? "create_cover_en_US" : "create_cover_zh_CN";
      const std::string path = testing::TempDir() + name + ".png";
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(dialog, path));
      std::printf("%s: %s\n", name.c_str(), path.c_str());
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog);
      ink = testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
      // Closes the dialog once the picture is taken; without it DoModal would not return.
      ClickItem(dialog, CCreateCoverBox::kCancelButton);
    });
    EXPECT_GT(ink, 0);
  }
}

}  // namespace
}  // namespace account_testing
