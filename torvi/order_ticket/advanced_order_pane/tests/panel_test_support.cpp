/*
 * Drives a panel inside a live pane through its windows: a helper finds the control by way of the
 * pane's panel, acts on it, then pumps until the queue is idle, so a test can assert right after
 * the call. SetUp has to come first, since it puts the module's panels in place and switches the
 * extra kinds on; MakeTicket then builds the pane that the other helpers look into. Lookups give
 * null or an empty text when the pane, panel or control is absent, while the acting helpers record
 * a failure.
 */
#include "panel_test_support.h"

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {

void OwnPanelTest::SetUp() {
  PaneTest::SetUp();
  // The fakes go: their scope puts the module's own panels back.
  fakes_.reset();
  // These switches sit in a shared object that outlives the pane, so TearDown has to set them back
  // to 0 for the tests that follow.
  CCommData* data = CCommData::GetInstance();
  data->SetBullBearType(1);
  data->SetPingPongType(1);
  data->SetPingPong2Type(1);
  data->SetServerTime(CTime::GetCurrentTime());
}

void OwnPanelTest::TearDown() {
  CCommData* data = CCommData::GetInstance();
  data->SetBullBearType(0);
  data->SetPingPongType(0);
  data->SetPingPong2Type(0);
  PaneTest::TearDown();
}

void OwnPanelTest::MakeTicket(int kind, const char16_t* symbol, const char16_t* price) {
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(MakePane());
  Type(adv_order_ids::kSymbolEdit, symbol);
  pane_->GetDlgItem(adv_order_ids::kPriceEdit)->SetWindowText(price);
  win32::PumpUntilIdleForTesting();
  if (kind != 0) SelectKind(kind);
  ASSERT_NE(nullptr, PanelWindow(kind)) << "kind " << kind;
}

CWnd* OwnPanelTest::PanelWindow(int kind) const {
  IConditionPanel* panel = pane_ != nullptr ? pane_->GetPanel(kind) : nullptr;
  return panel != nullptr ? panel->GetPanelWindow() : nullptr;
}

CWnd* OwnPanelTest::PanelItem(int kind, UINT id) const {
  CWnd* panel = PanelWindow(kind);
  return panel != nullptr ? panel->GetDlgItem(id) : nullptr;
}

void OwnPanelTest::TypeInPanel(int kind, UINT id, const CString& text) {
  CWnd* item = PanelItem(kind, id);
  ASSERT_NE(nullptr, item) << id;
  item->SetFocus();
  item->SetWindowText(text);
  win32::PumpUntilIdleForTesting();
}

CString OwnPanelTest::PanelText(int kind, UINT id) const {
  CString text;
  if (CWnd* item = PanelItem(kind, id)) item->GetWindowText(text);
  return text;
}

void OwnPanelTest::ClickInPanel(int kind, UINT id) {
  CWnd* item = PanelItem(kind, id);
  ASSERT_NE(nullptr, item) << id;
  CRect rect;
  item->GetClientRect(&rect);
  win32::ClickForTesting(item->GetSafeHwnd(), rect.CenterPoint());
  win32::PumpUntilIdleForTesting();
}

bool OwnPanelTest::PanelKey(int kind, UINT id, UINT virtual_key, UINT message) {
  CWnd* item = PanelItem(kind, id);
  if (item == nullptr) {
    // The ASSERT macros need a void function, so the failure is recorded by hand here.
    ADD_FAILURE() << id;
    return false;
  }
  item->SetFocus();
  MSG msg{};
  msg.hwnd = item->GetSafeHwnd();
  msg.message = message;
  msg.wParam = virtual_key;
  // Calls the panel's key filter directly. Only a key it leaves alone is translated and
  // dispatched, so a taken key never reaches the control as a character.
  const bool taken = PanelWindow(kind)->PreTranslateMessage(&msg) != FALSE;
  if (!taken) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  win32::PumpUntilIdleForTesting();
  return taken;
}

void OwnPanelTest::Spin(int kind, UINT spin_id, int delta) {
  CWnd* spin = PanelItem(kind, spin_id);
  ASSERT_NE(nullptr, spin) << spin_id;
  CRect rect;
  spin->GetClientRect(&rect);
  // The upper arrow steps up, the lower one down.
  const CPoint arrow(rect.CenterPoint().x, delta > 0 ? rect.top + rect.Height() / 4 : rect.bottom - rect.Height() / 4);
  // A delta of -3 gives three clicks on the lower arrow, each pumped through before the next; 0
  // clicks nothing.
  for (int step = 0; step < (delta > 0 ? delta : -delta); ++step) {
    win32::ClickForTesting(spin->GetSafeHwnd(), arrow);
    win32::PumpUntilIdleForTesting();
  }
}

}  // namespace pane_test
