/*
 * Runs the advanced order pane in tests with its panels and its outgoing requests replaced by
 * recorders. The fixture sets up settings, symbols, panel factories and button images before a
 * pane is made, because the pane draws on them from then on. Choosing a kind makes the pane build
 * a fake panel through the registered factory, and the pane's calls on it land in one process-wide
 * log. Submitting runs the pane's real request filling but stores the result instead of sending
 * it. Input helpers send the messages a user's action would cause and then pump the queue, so a
 * test can check the outcome at once.
 */
#include "pane_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "order_ticket_test_support.h"
#include "panels/own_panels.h"
#include "testsupport/position_records_for_testing.h"
#include "win32/code_page.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {

namespace {

// Borrowed pointers by kind; nothing here deletes the panels. A second panel of the same kind
// replaces the entry of the first.
std::map<int, FakePanel*>& MadePanels() {
  static std::map<int, FakePanel*> made;
  return made;
}

// %g keeps six significant digits and drops trailing zeros, so 0.05 is logged as "0.05" but
// 1234567 as "1.23457e+06". Expected call texts must use the same form.
std::string Number(double value) {
  char text[32] = {};
  std::snprintf(text, sizeof(text), "%g", value);
  return text;
}

// Keeps the low byte of each UTF-16 unit: ASCII symbols and accounts come through unchanged, other
// text does not.
std::string Narrow(const CString& text) {
  std::string narrow;
  for (int i = 0; i < text.GetLength(); ++i) narrow += static_cast<char>(text[i]);
  return narrow;
}

}  // namespace

// One log for all panels, so the order of calls across different kinds can be checked too. It is
// emptied when ScopedFakePanels is constructed, not when it is destroyed.
std::vector<std::string>& PanelCalls() {
  static std::vector<std::string> calls;
  return calls;
}

// The colon belongs to the prefix so that kind 1 does not also match "10:InitPanel". The result is
// a copy and does not grow with later calls.
std::vector<std::string> CallsOf(int kind) {
  const std::string prefix = std::to_string(kind) + ":";
  std::vector<std::string> calls;
  for (const std::string& call : PanelCalls()) {
    if (call.rfind(prefix, 0) == 0) calls.push_back(call.substr(prefix.size()));
  }
  return calls;
}

// The fake panel -------------------------------------------------------------------------------

void FakePanel::Log(const std::string& call) { PanelCalls().push_back(std::to_string(kind_) + ":" + call); }

// The template id is only logged; the window is a bare child of fixed width and the height given
// to the constructor. It starts without WS_VISIBLE, so it shows only once the pane shows it.
BOOL FakePanel::CreatePanel(UINT template_id, CWnd* parent) {
  Log("Create " + std::to_string(template_id));
  return CreateEx(0, AfxRegisterWndClass(0), u"", WS_CHILD, 0, 0, 240, height_, parent->GetSafeHwnd(), nullptr);
}

void FakePanel::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  Log("SetPriceProperty " + std::to_string(decimals) + " " + std::to_string(ticks_per_point) + " " + Number(tick));
}

void FakePanel::SetSymbol(const CString& symbol) { Log("SetSymbol " + Narrow(symbol)); }

void FakePanel::SetZoom(BOOL zoomed_out) { Log("SetZoom " + std::to_string(zoomed_out ? 1 : 0)); }

void FakePanel::SetReferencePrice(double price) { Log("SetReferencePrice " + Number(price)); }

// Shares its log name with the one-argument overload; the extra number at the end tells which of
// the two the pane called.
void FakePanel::SetReferencePrice(double price, int direction) {
  Log("SetReferencePrice " + Number(price) + " " + std::to_string(direction));
}

void FakePanel::SetStopPrice(double price) { Log("SetStopPrice " + Number(price)); }

void FakePanel::SetSymbolAndExchange(const CString& symbol, const CString& exchange) {
  Log("SetSymbolAndExchange " + Narrow(symbol) + " " + Narrow(exchange));
}

void FakePanel::SetAccount(const CString& account) { Log("SetAccount " + Narrow(account)); }

void FakePanel::SetBidPrice(double price) { Log("SetBidPrice " + Number(price)); }

void FakePanel::SetAskPrice(double price) { Log("SetAskPrice " + Number(price)); }

// Clearing first keeps calls and panels of an earlier test out of this one. The factories replace
// the registered panels for the whole process until the destructor runs.
ScopedFakePanels::ScopedFakePanels() {
  PanelCalls().clear();
  MadePanels().clear();
  for (int kind = 1; kind <= adv_order_panels::kCoverCallPanel; ++kind) {
    // The kind is captured by value because the factory runs long after the loop has ended.
    adv_order_panels::RegisterPanel(kind, [kind]() -> IConditionPanel* {
      // Kinds 3 and 8 are 5 pixels taller than the rest, so the pane's height shows whether it
      // follows the panel it holds.
      const int height = kind == 3 || kind == 8 ? kFakeOcoHeight : kFakePanelHeight;
      auto* panel = new FakePanel(kind, height);
      MadePanels()[kind] = panel;
      return panel;
    });
  }
}

// Puts the program's own panels back after removing the fakes, so that later tests in the same
// process do not get fake ones.
ScopedFakePanels::~ScopedFakePanels() {
  for (int kind = 1; kind <= adv_order_panels::kCoverCallPanel; ++kind) adv_order_panels::UnregisterPanel(kind);
  adv_order_panels::RegisterOwnPanels();
  MadePanels().clear();
}

// Null until the pane has made a panel of that kind in this scope.
FakePanel* ScopedFakePanels::Made(int kind) {
  const auto found = MadePanels().find(kind);
  return found == MadePanels().end() ? nullptr : found->second;
}

void SelectKindForTesting(CADVOrderDlg& pane, int kind) {
  // The kind map goes from list row to kind, so it is searched by value; a row number is not a
  // kind.
  for (const auto& [index, mapped] : pane.GetKindMap()) {
    if (mapped != kind) continue;
    CComboBox* combo = static_cast<CComboBox*>(pane.GetDlgItem(adv_order_ids::kKindCombo));
    combo->SetCurSel(index);
    // SetCurSel does not notify the parent, so the selection change is sent by hand; without it
    // the pane would keep its old kind.
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(adv_order_ids::kKindCombo, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
    return;
  }
  // A non-fatal failure: the test goes on with the kind it had before.
  ADD_FAILURE() << "kind " << kind << " is not offered";
}

void SetHotKeysForTesting(const char16_t* buy, const char16_t* sell) {
  order_ticket_test::SetSubmitKeysForTesting(buy, sell, nullptr, nullptr);
}

// Symbols ------------------------------------------------------------------------------------

tagEXCHANGE_SYMBOLDETAILS_LIST_RSP PlantSymbol(const std::string& symbol, const std::string& exchange,
                                               const std::string& flags, int decimals, int ticks_per_point,
                                               double tick) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  testsupport::PutText(detail.Symbol, symbol);
  testsupport::PutText(detail.Exchange, exchange);
  testsupport::PutText(detail.EName, symbol + " name");
  testsupport::PutText(detail.StatusFlag, flags);
  testsupport::PutText(detail.ExpiryDate, "20240328");
  detail.DecInPremium = decimals;
  detail.TicksPerPoint = ticks_per_point;
  detail.TickSize = tick;
  // Filed under the symbol text, which is the key a pane's symbol has to match.
  CCommData::GetInstance()->AddToSymbolDetailTempMap(symbol, &detail);
  return detail;
}

// The flag texts are positional, so each must keep its 20 characters. HHIF4 differs from HSIF4
// only by the 1 at index 14, which is what makes it the future without AO. Rows without numbers
// take the defaults of 0 decimals, one tick per point and a tick of 1.
void PlantTestSymbols() {
  PlantSymbol("HSIF4", "HKF", "00000000000000000000");
  PlantSymbol("HHIF4", "HKF", "00000000000000100000");
  PlantSymbol("NK225H4", "NHK", "00000000000000000000");
  PlantSymbol("TCH300C4", "HKF", "10010000000000000000", 2, 100, 0.01);
  PlantSymbol("HSIF4-G4", "HKF", "01000000000000000000");
  PlantSymbol("NQH4", "CME", "00000000000000000000", 2, 100, 0.25);
  PlantSymbol("HCC400C4", "HKF", "10110000000000000000", 2, 100, 0.01);
}

// The recording pane -------------------------------------------------------------------------

void RecordingPane::SendOrderOfKind(int kind, bool buy) {
  // Fills only the request that belongs to the kind; the other two in the record keep their
  // initial state. A test therefore has to look at the member that matches the kind.
  Sent one;
  one.kind = kind;
  one.buy = buy;
  const BYTE flag = buy ? 1 : 0;
  if (kind == 0) {
    FillOrderRequest(one.order, flag);
  } else if (kind == 3) {
    FillOcoRequest(one.trigger, flag);
  } else if (kind == 8) {
    FillPingPongRequest(one.trigger, flag);
  } else if (kind == 10) {
    FillPingPong2Request(one.trigger, flag);
  } else if (kind == 9) {
    // The filling call needs somewhere to put the source names; they are not kept in the record.
    CAdvanceOrderMode::SourceNames sources;
    FillMarketMakingRequest(one.market_making, flag, sources);
  } else {
    // The remaining kinds, such as 1, 2 and 4 to 7, share the general trigger request.
    FillTriggerRequest(one.trigger, flag);
  }
  sent.push_back(one);
}

// The symbol argument is ignored; only the query structure is recorded.
void RecordingPane::SendPriceQuery(const tagCLIENT_SYMBOL_QUERYPRICE& query, const CString&) {
  queries.push_back(query);
}

CString RecordingPane::ButtonImageFolder() const {
  return CString(win32::Utf8ToUtf16(ButtonImageFolderForTesting()).c_str());
}

const std::string& ButtonImageFolderForTesting() {
  // The process id keeps test processes running side by side from deleting each other's images.
  // Callers append file names directly, so the trailing slash is required.
  static const std::string folder = testing::TempDir() + "adv_pane_images_" + std::to_string(getpid()) + "/";
  return folder;
}

// A simple product stands in for the real valuation: price 1.5, quantity 2 and the default
// contract size of 1000 give 3000. Recording each price also shows how often the pane asked.
double RecordingPane::OptionValueOf(double price, int quantity) {
  option_prices.push_back(price);
  return price * quantity * contract_size;
}

// The fixture --------------------------------------------------------------------------------

void PaneTest::SetUp() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  // Process id and test name give each test its own registry file, so saved settings do not carry
  // over from one test to another.
  registry_file_ = testing::TempDir() + "adv_pane_" + std::to_string(getpid()) + "_" + info->name() + ".reg";
  win32::SetRegistryFileForTesting(registry_file_);
  // These singletons outlive a test, so each value is set again here rather than assumed.
  CResMgr::GetInstance()->SwitchLang(0);
  CConfigData::GetInstance()->SetLangue(0);
  CConfigData::GetInstance()->SetOrderCom(0);
  CConfigData::GetInstance()->SetCheckConfirm(0);
  CConfigData::GetInstance()->SetEnableStrandard(0);
  CCommData::GetInstance()->SetCurAccountID("A1");
  PlantTestSymbols();
  // Must exist before MakePane, or the pane would build the program's own panels.
  fakes_ = std::make_unique<ScopedFakePanels>();
  // BUY green and SELL red, their hover, pressed and disabled frames darker or grey.
  std::filesystem::create_directories(ButtonImageFolderForTesting());
  const COLORREF buy[4] = {RGB(0, 150, 60), RGB(0, 180, 80), RGB(0, 110, 40), RGB(150, 150, 150)};
  const COLORREF sell[4] = {RGB(200, 30, 30), RGB(230, 60, 60), RGB(150, 20, 20), RGB(150, 150, 150)};
  // The "asks" picture carries the buy colours and the "bids" picture the sell colours. The
  // differing capital letter in the two names matters where file names are case-sensitive.
  ASSERT_TRUE(
      order_ticket_test::WriteFramesPng(ButtonImageFolderForTesting() + "advorder_asks.png", 600, 40, false, buy));
  ASSERT_TRUE(
      order_ticket_test::WriteFramesPng(ButtonImageFolderForTesting() + "Advorder_bids.png", 600, 40, false, sell));
  ASSERT_TRUE(host_.CreateHost(CSize(700, 760)));
}

void PaneTest::TearDown() {
  // A test may already have destroyed the window or set the pointer to null, so both are checked.
  // The pane goes before the fakes are reset, while its panels are still the registered ones.
  if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
  pane_ = nullptr;
  kit_testing::UiTest::TearDown();
  fakes_.reset();
  CResMgr::GetInstance()->SwitchLang(0);
  CConfigData::GetInstance()->SetLangue(0);
  // The error-code overloads do not throw, so a file that was never written does not fail the
  // test.
  std::error_code ignored;
  std::filesystem::remove(registry_file_, ignored);
  std::filesystem::remove_all(ButtonImageFolderForTesting(), ignored);
}

// Only the latest pane is remembered for TearDown; a test that makes a second one has to destroy
// the first itself.
RecordingPane* PaneTest::MakePane(UINT id) {
  pane_ = new RecordingPane;
  if (!pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, id)) {
    ADD_FAILURE() << "the pane was not created";
    // Without a window there is no destruction message to end the object's life, so it is deleted
    // here.
    delete pane_;
    pane_ = nullptr;
    return nullptr;
  }
  // Comes after Create because the pane's window has to exist first; pumping then lets the
  // messages posted during start-up finish.
  pane_->InitClientProductDialog();
  win32::PumpUntilIdleForTesting();
  return pane_;
}

int PaneTest::PaneHeight() const {
  CRect rect;
  pane_->GetWindowRect(&rect);
  return rect.Height();
}

void PaneTest::Type(UINT id, const CString& text) {
  CWnd* item = pane_->GetDlgItem(id);
  ASSERT_NE(nullptr, item) << id;
  item->SetFocus();
  item->SetWindowText(text);
  // Moving the focus to the reset button makes the control lose it, which is when the pane takes
  // over typed text. The button is focused, not clicked.
  pane_->GetDlgItem(adv_order_ids::kResetButton)->SetFocus();
  win32::PumpUntilIdleForTesting();
}

bool PaneTest::Key(UINT virtual_key, UINT message) {
  MSG msg{};
  msg.hwnd = ::GetFocus();
  msg.message = message;
  msg.wParam = virtual_key;
  // Follows the order of an MFC message loop: the pane may consume the key first, and only
  // otherwise does it go to the focused control. True means the pane consumed it.
  if (pane_->PreTranslateMessage(&msg)) {
    win32::PumpUntilIdleForTesting();
    return true;
  }
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
  // TranslateMessage posts the character message separately, so the control has the typed
  // character only after this pump.
  win32::PumpUntilIdleForTesting();
  return false;
}

void PaneTest::SelectKind(int kind) { SelectKindForTesting(*pane_, kind); }

void PaneTest::SelectValidity(int validity) {
  CComboBox* combo = static_cast<CComboBox*>(pane_->GetDlgItem(3147));
  for (int at = 0; at < combo->GetCount(); ++at) {
    // The validity is stored as the row's item data, so the match does not depend on the row's
    // position or caption.
    if (static_cast<int>(combo->GetItemData(at)) != validity) continue;
    combo->SetCurSel(at);
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(3147, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
    return;
  }
  ADD_FAILURE() << "validity " << validity << " is not offered";
}

CString PaneTest::Text(UINT id) const {
  CString text;
  pane_->GetDlgItemText(id, text);
  return text;
}

bool PaneTest::Visible(UINT id) const {
  CWnd* item = pane_->GetDlgItem(id);
  // Tests the control's own style bit, not IsWindowVisible, so the answer does not depend on
  // whether the host or the pane is shown.
  return item != nullptr && (item->GetStyle() & WS_VISIBLE) != 0;
}

// A missing control also gives false, so false alone does not prove that the control exists and is
// disabled.
bool PaneTest::Enabled(UINT id) const {
  CWnd* item = pane_->GetDlgItem(id);
  return item != nullptr && item->IsWindowEnabled();
}

bool PaneTest::Checked(UINT id) const { return pane_->IsDlgButtonChecked(id) == BST_CHECKED; }

void PaneTest::Click(UINT id) {
  CWnd* item = pane_->GetDlgItem(id);
  ASSERT_NE(nullptr, item) << id;
  CRect rect;
  item->GetClientRect(&rect);
  // The click point is in the control's own client coordinates. If the control is missing, the
  // assertion above leaves only this helper, and the calling test continues.
  win32::ClickForTesting(item->GetSafeHwnd(), rect.CenterPoint());
  win32::PumpUntilIdleForTesting();
}

}  // namespace pane_test
