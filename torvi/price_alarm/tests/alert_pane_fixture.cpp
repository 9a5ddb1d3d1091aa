/*
 * Runs the real alert pane inside a frame window and plays the server and the price feed for it.
 * The pane's requests land in sent_, where Load answers the first of them, and Price hands pushes
 * to whatever the pane subscribed to. Steps that change the pane pump the message queue before
 * returning, so posted work is done when a test reads the grids. The language and the account are
 * process-wide, so TearDown puts both back.
 */
#include "alert_pane_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <boost/make_shared.hpp>

#include "alert_core_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"
#include "win32/window_position.h"

namespace price_alarm_testing {

void UseLanguage(int language) {
  // Windows already open are not touched here; tests send the pane WM_PANE_SETLANG afterwards.
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

std::string Utf8(const CString& text) {
  // The length is passed along, so the conversion does not depend on a terminating null.
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_UTF8);
}

void AlertPaneTest::SetUp() {
  // Language and account come before the pane, which sends its list request during set-up.
  UseLanguage(0);
  CCommData::GetInstance()->SetCurAccountID("B1");
  frame_ = new CFrameWndEx;
  ASSERT_TRUE(frame_->Create(nullptr, u"Price alerts"));
  frame_->SetWindowPos(nullptr, 0, 0, 760, 420, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
  // The pane gets a pointer to sent_, a fixture member, so requests can be recorded for as long as
  // the pane lives.
  pane_ = new RecordingAlertPane(&sent_);
  ASSERT_TRUE(pane_->Create(u"PRICE ALERT", frame_, WS_CHILD | WS_VISIBLE, kPaneId));
  pane_->SetWindowPos(nullptr, 0, 0, 740, 390, SWP_NOZORDER);
  win32::PumpUntilIdleForTesting();
}

void AlertPaneTest::TearDown() {
  // The pane goes with the frame's window and deletes itself.
  if (frame_ != nullptr) frame_->DestroyWindow();
  // Both objects are gone with their windows, so the pointers are cleared. A test that closes the
  // frame itself clears them too, which is what the null check above relies on.
  frame_ = nullptr;
  pane_ = nullptr;
  win32::PumpUntilIdleForTesting();
  CCommData::GetInstance()->SetCurAccountID("");
  kit_testing::UiTest::TearDown();
  UseLanguage(0);
}

void AlertPaneTest::Load(const std::vector<ListItem>& items) {
  ASSERT_FALSE(sent_.empty());
  // The first request must be the list request, since the reply built below fits no other kind.
  ASSERT_TRUE(dynamic_cast<CAPI_account_pricealert_list_field*>(sent_.front().get()));
  AnswerRequest(sent_.front(), ListReply(items).release());
  win32::PumpUntilIdleForTesting();
}

std::string AlertPaneTest::Cell(CGridTorviList& list, int row, int column) {
  return Utf8(list.GetItemText(row, column));
}

std::string AlertPaneTest::DownSymbols() {
  std::string text;
  for (int row = 0; row < pane_->GetDownList().GetItemCount(); ++row) {
    if (!text.empty()) text += ' ';
    text += DownCell(row, 3);
  }
  return text;
}

// Returns what Deliver reports, so a test can tell a push that reached a subscriber from one
// nobody listened to.
int AlertPaneTest::Price(const std::string& symbol, double last) {
  auto push = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  std::strncpy(push->BroadcastSymbol, symbol.c_str(), sizeof(push->BroadcastSymbol) - 1);
  push->LastPrice = last;
  const int reached = delegate_.broadcasts.Deliver("RegSymbolPriceInfoPrice", symbol, push);
  win32::PumpUntilIdleForTesting();
  return reached;
}

size_t AlertPaneTest::Sent(const char* kind) const { return CountSent(sent_, kind); }

void AlertPaneTest::WritePicture(HWND window, const std::string& name) {
  // The process ID in the name keeps test processes running side by side from overwriting each
  // other's pictures.
  const std::string file = "price_alert_" + name + "_" + std::to_string(getpid()) + ".png";
  const std::string path = testing::TempDir() + file;
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/" + file));
  }
}

}  // namespace price_alarm_testing
