// The ladder's settings dialog as a trader uses it: Setting opens it beside the pane with the
// pane's values, the drop-down offers the four trigger price bases, the bull/bear spins step
// one tick, and Update stores the text only when something changed.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_order_setting_dlg.h"
#include "depth_ladder/ladder_price_column.h"
#include "kit_testing/idle_steps.h"
#include "ladder_gesture_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace {

// This button is on the pane; the other controls named here belong to the settings dialog it
// opens.
constexpr int kLadderSettingButton = 8164;
constexpr int kTitle = 8166;
constexpr int kQty1Edit = 8168;
constexpr int kTriggerPriceList = 8201;
constexpr int kStopGainEdit = 8212;
constexpr int kStopGainSpin = 8213;
constexpr int kStopLossEdit = 8215;
constexpr int kStopLossSpin = 8216;
constexpr int kFreezeEdit = 8222;
constexpr int kBindOrderCheck = 8226;
constexpr int kUpdate = 8198;
constexpr int kSettingCancel = 8199;

std::u16string Text(HWND dialog, int id) {
  // Holds up to 255 characters and the closing null; longer text is cut, so it suits labels and
  // fields but not long lists.
  char16_t text[256] = {};
  ::GetDlgItemTextW(dialog, id, reinterpret_cast<LPWSTR>(text), 256);
  return text;
}

void ClickCentreOf(HWND window) {
  RECT rect{};
  ::GetClientRect(window, &rect);
  // A client rectangle starts at 0,0, so half of right and bottom is the centre.
  win32::ClickForTesting(window, POINT{rect.right / 2, rect.bottom / 2});
}

void Click(HWND dialog, int id) { ClickCentreOf(::GetDlgItem(dialog, id)); }

void TypeInto(HWND dialog, int id, const std::u16string& text) {
  HWND edit = ::GetDlgItem(dialog, id);
  ::SetFocus(edit);
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  win32::TypeTextForTesting(text);
}

// One click on the upper or lower half of a spin: a step up or down.
void Step(HWND dialog, int spin_id, bool up) {
  HWND spin = ::GetDlgItem(dialog, spin_id);
  RECT client{};
  ::GetClientRect(spin, &client);
  // A quarter of the height from the top lies in the upper arrow and three quarters in the lower,
  // clear of the line between them.
  win32::ClickForTesting(spin, POINT{client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4});
}

class LadderSettingDlgTest : public ladder_testing::LadderGestureTest {
 protected:
  using Drive = std::function<void(HWND, kit_testing::IdleSteps&)>;

  // Clicks Setting and lets `drive` work the dialog (its last step ends it); false when no
  // dialog opened.
  bool RunDialog(Drive drive) {
    bool opened = false;
    {
      win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
        // A second modal request, or one without a window, is cancelled at once, so an unexpected
        // box cannot stall the test.
        if (opened || request.window == nullptr) return win32::ModalReply::End(IDCANCEL);
        opened = true;
        // Each dialog gets its own queue, kept in the fixture so that it outlives this callback.
        drive(request.window, steps_.emplace_back());
        return win32::ModalReply::Drive();
      });
      Click(pane_->GetSafeHwnd(), kLadderSettingButton);
      Pump();
    }
    return opened;
  }
  // Returns every settings update sent so far in the test, not just those of the last dialog, so
  // callers that open several compare the count before and after.
  std::vector<std::string> Updates() { return Sent("UI_SETTING", {"ActionType=\"1\""}); }

  // A list, because adding an entry leaves references to the earlier ones valid; a vector could
  // move them.
  std::list<kit_testing::IdleSteps> steps_;
};

TEST_F(LadderSettingDlgTest, OpensBesideThePaneWithItsValuesAndAnUnchangedUpdateSendsNothing) {
  CRect pane_rect;
  pane_->GetWindowRect(&pane_rect);
  CRect placed;
  std::u16string qty1, freeze, gain;
  std::vector<std::u16string> bases;
  int selected = -1;
  ASSERT_TRUE(RunDialog([&](HWND dialog, kit_testing::IdleSteps& steps) {
    // The controls are read while the dialog is open, since they are gone once it has ended. The
    // values are kept in locals and checked afterwards.
    steps.Then([&, dialog] {
      ::GetWindowRect(dialog, &placed);
      qty1 = Text(dialog, kQty1Edit);
      freeze = Text(dialog, kFreezeEdit);
      gain = Text(dialog, kStopGainEdit);
      HWND list = ::GetDlgItem(dialog, kTriggerPriceList);
      // The selection is a position in the list, so 0 below means Clicked Price.
      selected = static_cast<int>(::SendMessageW(list, CB_GETCURSEL, 0, 0));
      const int count = static_cast<int>(::SendMessageW(list, CB_GETCOUNT, 0, 0));
      for (int i = 0; i < count; ++i) {
        char16_t item[64] = {};
        ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        bases.push_back(item);
      }
      Click(dialog, kUpdate);
    });
  }));
  const CPoint centre = pane_rect.CenterPoint();
  // The dialog's top left corner is measured from the pane's centre in screen coordinates: 50 to
  // the right and 100 up.
  EXPECT_EQ(placed.left, centre.x + 50);
  EXPECT_EQ(placed.top, centre.y - 100);
  EXPECT_EQ(qty1, u"1");
  EXPECT_EQ(freeze, u"20");
  EXPECT_EQ(gain.find(u'1'), std::u16string::npos) << "a zero bull/bear value";
  EXPECT_EQ(bases, (std::vector<std::u16string>{u"Clicked Price", u"Best Bid", u"Best Ask", u"Last Price"}));
  EXPECT_EQ(selected, 0);
  EXPECT_TRUE(Updates().empty()) << "Update with no change sends nothing";
  EXPECT_EQ(::GetFocus(), pane_->GetList()->GetSafeHwnd()) << "the list has the focus again";
}

TEST_F(LadderSettingDlgTest, ChangesAreStoredAsTheWholeTextAndCancelKeepsEverything) {
  // The stored text is one comma-separated line of all settings, so changing one value sends the
  // others as well. It holds five quantity steps, the trigger price base in sixth place, the three
  // bull/bear values after three more numbers, then the freeze limit and the two switches.
  struct Case {
    const char* name;
    Drive change;
    const char* text;  // the stored text; null: nothing sent
    int freeze_limit;
  } const cases[] = {
      {"preset 1 and the freeze limit",
       [](HWND dialog, kit_testing::IdleSteps& steps) {
         steps.Then([dialog] { TypeInto(dialog, kQty1Edit, u"7"); });
         steps.Then([dialog] { TypeInto(dialog, kFreezeEdit, u"40"); });
         steps.Then([dialog] { Click(dialog, kUpdate); });
       },
       "7,2,3,4,5,0,5,5,5,0.0,0.0,0.0,40,0,0", 40},
      {"the trigger price base and a bind switch",
       [](HWND dialog, kit_testing::IdleSteps& steps) {
         // Two presses of Down go from entry 0 to entry 2, Best Ask, which is the 2 in sixth place
         // of the stored text.
         steps.Then([dialog] {
           ::SetFocus(::GetDlgItem(dialog, kTriggerPriceList));
           win32::KeyPressForTesting(VK_DOWN);
           win32::KeyPressForTesting(VK_DOWN);
         });
         steps.Then([dialog] { Click(dialog, kBindOrderCheck); });
         steps.Then([dialog] { Click(dialog, kUpdate); });
       },
       "1,2,3,4,5,2,5,5,5,0.0,0.0,0.0,20,1,0", 20},
      {"only bull/bear values, a tick up and a tick down",
       [](HWND dialog, kit_testing::IdleSteps& steps) {
         // One step is one tick, 1 for this symbol: the gain goes from 0 to 1.0 and the loss from
         // 0 to -1.0, so the spins go below zero too.
         steps.Then([dialog] { Step(dialog, kStopGainSpin, true); });
         steps.Then([dialog] { Step(dialog, kStopLossSpin, false); });
         steps.Then([dialog] { Click(dialog, kUpdate); });
       },
       "1,2,3,4,5,0,5,5,5,1.0,-1.0,0.0,20,0,0", 20},
      {"a freeze limit the column does not take",
       [](HWND dialog, kit_testing::IdleSteps& steps) {
         // The edited text differs from the old one, so an update is sent, but a limit of 5 is not
         // taken over: both the text and the column keep 20.
         steps.Then([dialog] { TypeInto(dialog, kFreezeEdit, u"5"); });
         steps.Then([dialog] { Click(dialog, kUpdate); });
       },
       "1,2,3,4,5,0,5,5,5,0.0,0.0,0.0,20,0,0", 20},
      {"a change cancelled",
       [](HWND dialog, kit_testing::IdleSteps& steps) {
         steps.Then([dialog] { TypeInto(dialog, kQty1Edit, u"9"); });
         steps.Then([dialog] { Click(dialog, kSettingCancel); });
       },
       nullptr, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the defaults back, so that each case differs from them just by its own change and the
    // expected texts do not build on one another.
    pane_->SetSettings(LadderSettings());
    const size_t before = Updates().size();
    ASSERT_TRUE(RunDialog(c.change));
    const std::vector<std::string> updates = Updates();
    if (c.text == nullptr) {
      EXPECT_EQ(updates.size(), before);
      EXPECT_EQ(pane_->GetSettings().QtyButton1, 1);
      continue;
    }
    ASSERT_EQ(updates.size(), before + 1);
    // The quotes at both ends are part of the search, so the whole list has to match and not just
    // a part of it.
    EXPECT_NE(updates.back().find(std::string("ParameterList=\"") + c.text + "\""), std::string::npos)
        << updates.back();
    EXPECT_EQ(pane_->Column().GetFreezeLimit(), c.freeze_limit);
  }
  CString caption;
  pane_->SetSettings(LadderSettings());
  ASSERT_TRUE(RunDialog([](HWND dialog, kit_testing::IdleSteps& steps) {
    // A negative step is accepted and goes to the pane's first quantity button with its sign.
    steps.Then([dialog] { TypeInto(dialog, kQty1Edit, u"-3"); });
    steps.Then([dialog] { Click(dialog, kUpdate); });
  }));
  pane_->GetDlgItemText(8160, caption);
  EXPECT_EQ(caption, CString(u"-3")) << "the button shows its new step";
}

std::vector<CTrvMessageBox*> OpenBoxes() {
  std::vector<CTrvMessageBox*> boxes;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) -> BOOL {
        // FromHandlePermanent gives null for a window that has no lasting CWnd object, and the
        // downcast then gives null as well, so windows of other kinds are passed over.
        if (auto* box = DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(window))) {
          reinterpret_cast<std::vector<CTrvMessageBox*>*>(list)->push_back(box);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

// Hot Key lists the ladder's hot keys in a box that leaves the dialog usable: no modal loop
// of its own, and the dialog still ends with its own buttons.
TEST_F(LadderSettingDlgTest, HotKeyListsTheHotKeysInAModelessBox) {
  std::u16string title;
  std::u16string text;
  size_t open = 0;
  bool dialog_alive = false;
  ASSERT_TRUE(RunDialog([&](HWND dialog, kit_testing::IdleSteps& steps) {
    // The click and the checks are separate steps. If the box ran a modal loop of its own, it
    // would be a second modal request, which RunDialog cancels, and the next step would find no
    // box open.
    steps.Then([dialog] { Click(dialog, 8208); });
    steps.Then([&, dialog] {
      const std::vector<CTrvMessageBox*> boxes = OpenBoxes();
      open = boxes.size();
      if (!boxes.empty()) {
        title = Text(boxes[0]->GetSafeHwnd(), 9010);
        // The list is longer than a label's usual buffer.
        char16_t whole[1024] = {};
        ::GetDlgItemTextW(boxes[0]->GetSafeHwnd(), 9012, reinterpret_cast<LPWSTR>(whole), 1024);
        text = whole;
        // The box is closed before the dialog is looked at, so the check also shows that closing
        // it does not take the dialog with it.
        boxes[0]->SendMessage(WM_CLOSE);
      }
      dialog_alive = ::IsWindowVisible(dialog) != FALSE;
      Click(dialog, kSettingCancel);
    });
  }));
  EXPECT_EQ(open, 1u);
  EXPECT_EQ(win32::Utf16ToUtf8(title), "Ladder Order - Hot Key");
  for (const char16_t* key : {u"Ctrl+1", u"Ctrl+Q", u"Ctrl+S", u"Shift+3"}) {
    EXPECT_NE(text.find(key), std::u16string::npos) << win32::Utf16ToUtf8(key);
  }
  EXPECT_TRUE(dialog_alive) << "the settings dialog stays open beside the box";
  // Lets the messages left over from closing run before the boxes are counted again.
  Pump();
  EXPECT_TRUE(OpenBoxes().empty());
}

// A program keeps hidden dialogs of its own for good (the main frame's upgrade notice): the
// steps that drive a modal dialog still run beside one.
TEST_F(LadderSettingDlgTest, AHiddenModelessDialogHoldsNoStepBack) {
  CLadderOrderSettingDlg hidden(pane_);
  ASSERT_TRUE(hidden.Create(8165, pane_));
  hidden.ShowWindow(SW_HIDE);
  bool ran = false;
  ASSERT_TRUE(RunDialog([&](HWND dialog, kit_testing::IdleSteps& steps) {
    steps.Then([&, dialog] {
      ran = true;
      Click(dialog, kSettingCancel);
    });
  }));
  EXPECT_TRUE(ran);
  // The dialog object is a local, so its window must go before the object does.
  hidden.DestroyWindow();
}

// The dialog in English and simplified Chinese, its texts drawn.
TEST_F(LadderSettingDlgTest, IsDrawnInBothLanguages) {
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    // The switch comes before the dialog is opened and the pane is not told of it, so the Chinese
    // title shows that the dialog looks up its texts when it opens.
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    const std::string suffix = language == 0 ? "en" : "zh_CN";
    std::u16string title;
    // Starts at -1, so the check for ink also fails if the step did not run.
    int inked = -1;
    ASSERT_TRUE(RunDialog([&](HWND dialog, kit_testing::IdleSteps& steps) {
      steps.Then([&, dialog] {
        title = Text(dialog, kTitle);
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog);
        CRect label;
        ::GetWindowRect(::GetDlgItem(dialog, 8200), &label);
        CRect box;
        ::GetWindowRect(dialog, &box);
        // Both rectangles are in screen coordinates, while the image starts at the dialog's top
        // left corner, so the label is moved by that corner before its ink is counted.
        label.OffsetRect(-box.left, -box.top);
        inked = testsupport::InkInForTesting(image, label);
        EXPECT_TRUE(ladder_testing::KeepPicture(dialog, "ladder_settings_" + suffix));
        Click(dialog, kSettingCancel);
      });
    }));
    EXPECT_GT(inked, 0) << "the trigger price label is drawn";
    EXPECT_EQ(win32::Utf16ToUtf8(title), language == 0 ? "Ladder Order - Setting" : "阶梯下单 - 设置");
  }
  // The language is shared by the whole process, so English is put back for the tests that follow.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

}  // namespace
