// The edit, up-down, combo box and date-time controls under injected input report to
// their parent's message-map handlers through their MFC classes.
#include <gmock/gmock.h>

#include "mfc_test_support.h"
#include "win32/module.h"

namespace mfc_test {
namespace {

// Runs a dialog whose handlers only record what its controls report, then feeds keys, text and
// clicks to the controls and compares the records. The edit and the up-down come from the dialog
// template, while the combo box and the date picker are created during initialisation. Each test
// pumps messages after its input, because the records are complete only once the queue is empty.
constexpr int kOrderType = 3001;
constexpr int kExpiry = 3002;

// One step the up-down asked about: the position before the step and the signed change.
struct DeltaSeen {
  int pos;
  int delta;
};

class OrderQtyDialog : public CDialog {
 public:
  OrderQtyDialog() : CDialog(kSampleDialog) {}

  CEdit edit;
  CSpinButtonCtrl spin;
  CComboBox orderType;
  CDateTimeCtrl expiry;
  std::vector<CString> editTexts;
  int editFocusGained = 0;
  int editFocusLost = 0;
  std::vector<DeltaSeen> deltas;
  // The highest position a step may reach. At 1000, the top of the range, no step within the range
  // is refused.
  int vetoAbove = 1000;
  std::vector<UINT> scrollPositions;
  std::vector<int> typeSelections;
  std::vector<SYSTEMTIME> expiryChanges;

 protected:
  // Attaches the two template controls to their members, which OnInitDialog relies on.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kQtyEdit, edit);
    DDX_Control(pDX, kQtySpin, spin);
  }
  BOOL OnInitDialog() override {
    // Must come first: it runs the data exchange, and until then edit and spin have no windows to
    // set up.
    CDialog::OnInitDialog();
    spin.SetBuddy(&edit);
    spin.SetRange32(0, 1000);
    spin.SetPos32(10);
    orderType.Create(CBS_DROPDOWNLIST | WS_VISIBLE | WS_TABSTOP, CRect(10, 120, 150, 220), this, kOrderType);
    for (const char16_t* type : {u"Limit", u"Market", u"Stop"}) orderType.AddString(type);
    // Selecting from code sends no CBN_SELCHANGE, so typeSelections stays empty until a key is
    // pressed.
    orderType.SetCurSel(0);
    expiry.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 150, 150, 172), this, kExpiry);
    expiry.SetFormat(u"yyyy-MM-dd");
    expiry.SetTime(COleDateTime(2024, 3, 5, 0, 0, 0));
    return TRUE;
  }
  void OnQtyChange() {
    CString text;
    edit.GetWindowText(text);
    editTexts.push_back(text);
  }
  void OnQtySetFocus() { ++editFocusGained; }
  void OnQtyKillFocus() { ++editFocusLost; }
  // Runs before the position changes, and a non-zero result refuses the step. With vetoAbove at
  // 42, position 42 and delta 1 give 43, so the answer is 1.
  void OnDeltaPos(NMHDR* header, LRESULT* result) {
    auto* change = reinterpret_cast<NMUPDOWN*>(header);
    deltas.push_back({change->iPos, change->iDelta});
    *result = change->iPos + change->iDelta > vetoAbove ? 1 : 0;
  }
  // Runs after an accepted step with the new position. Handles are compared so that scrolling from
  // another control is not counted.
  void OnVScroll(UINT, UINT nPos, CScrollBar* bar) {
    if (bar != nullptr && bar->m_hWnd == spin.m_hWnd) scrollPositions.push_back(nPos);
  }
  void OnTypeChange() { typeSelections.push_back(orderType.GetCurSel()); }
  // Copies the date out, because the notification record is valid only during the call.
  void OnExpiryChange(NMHDR* header, LRESULT*) {
    expiryChanges.push_back(reinterpret_cast<NMDATETIMECHANGE*>(header)->st);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OrderQtyDialog, CDialog)
  ON_EN_CHANGE(kQtyEdit, &OrderQtyDialog::OnQtyChange)
  ON_EN_SETFOCUS(kQtyEdit, &OrderQtyDialog::OnQtySetFocus)
  ON_EN_KILLFOCUS(kQtyEdit, &OrderQtyDialog::OnQtyKillFocus)
  ON_NOTIFY(UDN_DELTAPOS, kQtySpin, &OrderQtyDialog::OnDeltaPos)
  ON_WM_VSCROLL()
  ON_CBN_SELCHANGE(kOrderType, &OrderQtyDialog::OnTypeChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, kExpiry, &OrderQtyDialog::OnExpiryChange)
END_MESSAGE_MAP()

class ControlsNotifyTest : public SampleDialogTest<OrderQtyDialog> {
 protected:
  // Sends the key to whichever control has the focus and pumps, so its notifications have arrived
  // on return.
  static void Press(UINT key) {
    win32::KeyPressForTesting(key);
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(ControlsNotifyTest, TypingInTheEditReportsEachChangeAndTheFocus) {
  // Drops the changes that setting up the dialog may have caused.
  dialog_.editTexts.clear();
  dialog_.edit.SetFocus();
  // Selects everything, so the first typed character replaces the old text instead of joining it.
  dialog_.edit.SetSel(0, -1);
  win32::TypeTextForTesting(u"42");
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(dialog_.editTexts, testing::ElementsAre(CString(u"4"), CString(u"42")));
  EXPECT_EQ(dialog_.editFocusGained, 1);
  // Moving the focus to another control is what makes the edit report its loss.
  dialog_.orderType.SetFocus();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(dialog_.editFocusLost, 1);
}

TEST_F(ControlsNotifyTest, ArrowKeysInTheBuddyStepTheUpDownWhichAsksTheParentFirst) {
  dialog_.edit.SetFocus();
  dialog_.edit.SetSel(0, -1);
  // The up-down was set to 10, yet the first step reports 42: it takes its position from the
  // buddy's text.
  win32::TypeTextForTesting(u"42");
  Press(VK_UP);
  Press(VK_DOWN);
  ASSERT_EQ(dialog_.deltas.size(), 2u);
  EXPECT_EQ(dialog_.deltas[0].pos, 42);
  EXPECT_EQ(dialog_.deltas[0].delta, 1);
  EXPECT_EQ(dialog_.deltas[1].pos, 43);
  EXPECT_EQ(dialog_.deltas[1].delta, -1);
  // These are the positions after each step, whereas the deltas above hold those before it.
  EXPECT_THAT(dialog_.scrollPositions, testing::ElementsAre(43u, 42u));
  CString text;
  dialog_.edit.GetWindowText(text);
  EXPECT_EQ(text, CString(u"42"));
  EXPECT_EQ(dialog_.spin.GetPos32(), 42);

  // A handler that answers non-zero keeps the position.
  dialog_.vetoAbove = 42;
  Press(VK_UP);
  // The refused step was still asked about, but it sends no scroll message, so that list keeps its
  // two entries.
  EXPECT_EQ(dialog_.deltas.size(), 3u);
  EXPECT_EQ(dialog_.spin.GetPos32(), 42);
  EXPECT_EQ(dialog_.scrollPositions.size(), 2u);
}

TEST_F(ControlsNotifyTest, ClickingTheUpDownArrowsStepsIt) {
  CRect rect;
  dialog_.spin.GetClientRect(&rect);
  // Three pixels above the bottom edge lies on the lower arrow, which steps down from 10 to 9.
  win32::ClickForTesting(dialog_.spin.m_hWnd, CPoint(rect.Width() / 2, rect.Height() - 3));
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(dialog_.deltas.size(), 1u);
  EXPECT_EQ(dialog_.deltas[0].pos, 10);
  EXPECT_EQ(dialog_.deltas[0].delta, -1);
  EXPECT_EQ(dialog_.spin.GetPos32(), 9);
}

TEST_F(ControlsNotifyTest, KeysOnADropDownListChangeTheSelectionAndReportIt) {
  dialog_.orderType.SetFocus();
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_DOWN);  // already the last: no change, no notice
  // The list starts at 0, so the first two presses select 1 and 2.
  EXPECT_THAT(dialog_.typeSelections, testing::ElementsAre(1, 2));
  CString text;
  dialog_.orderType.GetWindowText(text);
  EXPECT_EQ(text, CString(u"Stop"));
}

TEST_F(ControlsNotifyTest, StepsOfTheDateTimePickerReportTheNewDate) {
  dialog_.expiry.SetFocus();
  Press(VK_UP);
  ASSERT_EQ(dialog_.expiryChanges.size(), 1u);
  COleDateTime shown;
  ASSERT_TRUE(dialog_.expiry.GetTime(shown));
  const SYSTEMTIME& reported = dialog_.expiryChanges[0];
  // The test does not fix which part of the date the key steps; it needs the report to match the
  // picker and the date to have changed.
  EXPECT_EQ(COleDateTime(reported), shown);
  EXPECT_NE(shown, COleDateTime(2024, 3, 5, 0, 0, 0));
}

}  // namespace
}  // namespace mfc_test
