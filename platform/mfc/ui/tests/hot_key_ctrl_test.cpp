// CHotKeyCtrl in a dialog: the value set and read through the class, and a combination typed
// into it reported to the dialog's message map.
#include <gmock/gmock.h>

#include "mfc/hot_key_ctrl.h"
#include "mfc_test_support.h"
#include "win32/module.h"

namespace mfc_test {
namespace {

constexpr int kHotKey = 3101;

class HotKeyDialog : public CDialog {
 public:
  HotKeyDialog() : CDialog(kSampleDialog) {}

  CHotKeyCtrl hotKey;
  std::vector<DWORD> changes;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Created after the base call, when the dialog has its window to be the parent. The id has to
    // match the one in the message map, or no change reaches OnHotKeyChange.
    hotKey.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, 120, 170, 142), this, kHotKey);
    return TRUE;
  }
  // Reads the control at the moment of the notice, so the vector holds one packed value for each
  // change reported, in order.
  void OnHotKeyChange() { changes.push_back(hotKey.GetHotKey()); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HotKeyDialog, CDialog)
  ON_EN_CHANGE(kHotKey, &HotKeyDialog::OnHotKeyChange)
END_MESSAGE_MAP()

using HotKeyCtrlTest = SampleDialogTest<HotKeyDialog>;

TEST_F(HotKeyCtrlTest, SetAndGetTheKeyAndModifiers) {
  dialog_.hotKey.SetHotKey(VK_F7, HOTKEYF_ALT | HOTKEYF_SHIFT);
  WORD key = 0;
  WORD modifiers = 0;
  dialog_.hotKey.GetHotKey(key, modifiers);
  EXPECT_EQ(key, VK_F7);
  EXPECT_EQ(modifiers, HOTKEYF_ALT | HOTKEYF_SHIFT);
  // The packed form has the key in the low byte and the modifiers in the high byte: VK_F7 is 0x76
  // and Shift with Alt is 1 | 4, which gives 0x0576.
  EXPECT_EQ(dialog_.hotKey.GetHotKey(), static_cast<DWORD>(MAKEWORD(VK_F7, HOTKEYF_ALT | HOTKEYF_SHIFT)));
  EXPECT_EQ(dialog_.hotKey.GetHotKeyName(), CString(u"Shift + Alt + F7"));
  EXPECT_TRUE(dialog_.changes.empty()) << "a value set by the program is no user change";
  // Key 0 without modifiers empties the control, and its name then reads "None".
  dialog_.hotKey.SetHotKey(0, 0);
  EXPECT_EQ(dialog_.hotKey.GetHotKeyName(), CString(u"None"));
}

TEST_F(HotKeyCtrlTest, ATypedCombinationReachesTheMessageMap) {
  dialog_.hotKey.SetFocus();
  win32::PumpUntilIdleForTesting();
  win32::KeyDownForTesting(VK_CONTROL);
  win32::KeyPressForTesting('B');
  win32::KeyUpForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  // Pressing Ctrl alone already counts as a change with key 0 (0x0200); B then completes it
  // (0x0242). Letting go of Ctrl adds no third entry.
  EXPECT_THAT(dialog_.changes, testing::ElementsAre(MAKEWORD(0, HOTKEYF_CONTROL), MAKEWORD('B', HOTKEYF_CONTROL)));
  EXPECT_EQ(dialog_.hotKey.GetHotKeyName(), CString(u"Ctrl + B"));

  // Without Shift or Alt the rules put Ctrl + Alt in their place.
  dialog_.hotKey.SetRules(HKCOMB_NONE | HKCOMB_S, HOTKEYF_CONTROL | HOTKEYF_ALT);
  // Z comes without modifiers, which HKCOMB_NONE declares invalid, so the control puts in the
  // replacement: 0x5A with 2 | 4 reads back as 0x065A.
  win32::KeyPressForTesting('Z');
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(dialog_.hotKey.GetHotKey(), static_cast<DWORD>(MAKEWORD('Z', HOTKEYF_CONTROL | HOTKEYF_ALT)));
}

}  // namespace
}  // namespace mfc_test
