/*
 * Builds the surroundings a ladder test needs and plays the user in them. LadderEnvironment
 * connects a recording trade API to a delegate with running threads, so a request made by the pane
 * ends up as a text the test can search. PutHsiMarket fills the shared price caches, and SymbolBox
 * and TypingWindow send clicks and keys and then pump messages, so the effects have happened
 * before a test looks. The caches and the account are process-wide singletons that later tests in
 * the same process see too.
 */
#include "ladder_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <cfloat>
#include <cstring>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/order_display_status.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace ladder_testing {

LadderEnvironment::LadderEnvironment()
    : api_(CTorviApi::CreateTorviApi()), delegate_(std::make_unique<testsupport::RecordingDelegateForTesting>()) {
  // The API gets the address of a member, so it has to be released before sent_ is destroyed; the
  // destructor's body sees to that.
  api_->RegisterTorviSpi(&sent_);
  delegate_->set_api_objects(api_, nullptr, nullptr);
  CCommData::GetInstance()->SetCurAccountID("B1");
}

LadderEnvironment::~LadderEnvironment() {
  // The orders a test showed or hid stay so for the process otherwise.
  COrderDisplayStatus::GetInstance()->ForgetForTesting();
  // What the test sent is sent before the threads stop.
  delegate_->FlushRoad();
  // The delegate was given api_, so it goes first and the API is released only when nothing here
  // uses it any more.
  delegate_.reset();
  api_->Release();
}

std::vector<std::string> LadderEnvironment::Sent(const std::vector<std::string>& parts) {
  // Requests go out on their own thread; without the flush a test could look before its request
  // had arrived.
  delegate_->Flush(TorviProcessThread::REQUEST);
  return sent_.Matching(parts);
}

std::vector<std::string> LadderEnvironment::Registrations(const std::string& prefix) {
  return delegate_->broadcasts.CallsOf(prefix);
}

int BindingMaster::CreateAdvOrderDlg_Binding(LPCWSTR account, LPCWSTR symbol, double price, std::string key) {
  // The price is cut to a whole number, not rounded: 17250.9 is recorded as "17250".
  calls.push_back(win32::Utf16ToUtf8(account) + " " + win32::Utf16ToUtf8(symbol) + " " +
                  std::to_string(static_cast<int>(price)) + " " + key);
  return 1;
}

void PumpThroughPreTranslate() {
  // What a handled key posts or starts is handled in the next rounds.
  for (int round = 0; round < 3; ++round) testsupport::PumpWithPreTranslateForTesting();
}

void PutHsiMarket(const char* stamp) {
  auto prices = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  std::strcpy(prices->BroadcastSymbol, "HSIF4");
  std::strcpy(prices->TimeStamp, stamp);
  prices->Count = 1;
  prices->LastPrice = 17252;
  prices->PrevClosePrice = 17250;
  prices->HighPrice = 17260;
  prices->LowPrice = 17240;
  prices->OpenPrice = 17245;
  prices->EquPrice = DBL_MAX;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(prices);
  auto depth = boost::make_shared<tagSYMBOL_PRICEDEPTH_RSP>();
  std::strcpy(depth->BroadcastSymbol, "HSIF4");
  std::strcpy(depth->TimeStamp, stamp);
  depth->Count = 1;
  for (int level = 0; level < kPriceDepthLevels; ++level) {
    // Bids fall and asks rise by one a level: level 2 is 17247 and 17253 with 12 and 32.
    depth->Levels[level] = {17249.0 - level, 17251.0 + level, 10 + level, 30 + level};
  }
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(depth);
}

namespace {

constexpr int kSymbolBox = 8224;

}  // namespace

// The key goes to whatever has the focus, not necessarily to the box, which is why tests can also
// use this for Enter in the quantity edit.
void SymbolBox::Press(UINT key) {
  win32::KeyPressForTesting(key);
  PumpThroughPreTranslate();
}

HWND SymbolBox::Box() const { return pane_.GetDlgItem(kSymbolBox)->GetSafeHwnd(); }

// The edit is the combo box's child window; the result is null when there is none, which TypeInto
// reports as a failure.
HWND SymbolBox::Edit() const { return ::GetWindow(Box(), GW_CHILD); }

std::string SymbolBox::Text() const {
  CString text;
  pane_.GetDlgItem(kSymbolBox)->GetWindowText(text);
  return win32::Utf16ToUtf8(text.GetString());
}

bool SymbolBox::Dropped() const { return ::SendMessageW(Box(), CB_GETDROPPEDSTATE, 0, 0) != 0; }

bool SymbolBox::HasFocus() const {
  const HWND focus = ::GetFocus();
  // The focus usually sits in the inner edit, so the box counts as focused through its child too.
  // The null test comes first so that a missing focus never matches a missing box.
  return focus != nullptr && (focus == Box() || ::GetParent(focus) == Box());
}

bool SymbolBox::LadderHasFocus() const { return ::GetFocus() == pane_.GetList()->GetSafeHwnd(); }

::testing::AssertionResult SymbolBox::TypeInto(const std::u16string& text) {
  const HWND edit = Edit();
  if (edit == nullptr) return ::testing::AssertionFailure() << "the box has no edit";
  win32::ClickForTesting(edit, POINT{5, 5});
  PumpThroughPreTranslate();
  if (!HasFocus()) return ::testing::AssertionFailure() << "the click left the focus elsewhere";
  Press(VK_END);
  // Twelve presses from the end empty a text of up to twelve characters; surplus presses do
  // nothing. A longer text would keep its beginning.
  for (int i = 0; i < 12; ++i) Press(VK_BACK);
  // Pumping after each character lets the pane react to every change, as it would to a person's
  // typing.
  for (char16_t c : text) {
    win32::TypeTextForTesting(std::u16string(1, c));
    PumpThroughPreTranslate();
  }
  // Checked again because a reaction to one of the characters may have moved the focus, and the
  // rest would then have gone elsewhere.
  if (!HasFocus()) return ::testing::AssertionFailure() << "the typing lost the focus, the box shows " << Text();
  return ::testing::AssertionSuccess();
}

bool KeepPicture(HWND window, const std::string& name) {
  // The process id keeps test processes running side by side from overwriting each other's
  // picture. The copy in the named folder goes without it, so a later run replaces it.
  const std::string path = ::testing::TempDir() + name + "_" + std::to_string(getpid()) + ".png";
  if (!win32::RenderWindowToPngForTesting(window, path)) return false;
  std::printf("%s\n", path.c_str());
  const char* kept = std::getenv("TORVI_TEST_PICTURES");
  // An unset variable counts as success, since the temporary picture is already written.
  return kept == nullptr || win32::RenderWindowToPngForTesting(window, std::string(kept) + "/" + name + ".png");
}

TypingWindow::TypingWindow() {
  // A constructor can't use the fatal ASSERT macros, so a failed creation is recorded here and the
  // destructor checks each window before destroying it.
  EXPECT_TRUE(host_.CreateHost(CSize(200, 60)));
  // At x 460 the window starts beyond a pane 420 wide, so clicks on one don't land on the other.
  host_.SetWindowPos(nullptr, 460, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_TRUE(edit_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 190, 40), &host_, 100));
}

TypingWindow::~TypingWindow() {
  if (edit_.GetSafeHwnd() != nullptr) edit_.DestroyWindow();
  if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
}

::testing::AssertionResult TypingWindow::ClickIn() {
  win32::ClickForTesting(Edit(), CPoint(20, 15));
  win32::PumpUntilIdleForTesting();
  if (::GetFocus() == Edit()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the click left the focus off the edit";
}

// The edit isn't emptied first, so a second call returns the earlier text together with the new
// one.
std::string TypingWindow::Type(const std::u16string& text) {
  win32::TypeTextForTesting(text);
  win32::PumpUntilIdleForTesting();
  CString typed;
  edit_.GetWindowText(typed);
  return win32::Utf16ToUtf8(std::u16string(typed.GetString(), static_cast<size_t>(typed.GetLength())));
}

}  // namespace ladder_testing
