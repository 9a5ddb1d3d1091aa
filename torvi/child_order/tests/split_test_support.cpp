/*
 * Lets tests stand in for the server: symbols go into the shared data cache, caught handles are
 * answered or refused by hand, and windows are read back as texts or pictures. WireForTesting
 * works one level lower, registering itself with a trade API and recording the message texts
 * written to it.
 */
#include "split_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "mfc/wnd.h"
#include "testsupport/grid_settle_for_testing.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_exception.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace split_test {

ScopedSymbol::ScopedSymbol(const std::string& symbol, const char* exchange, int decimals) : symbol_(symbol) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  Put(record.Symbol, symbol.c_str());
  Put(record.Exchange, exchange);
  record.DecInPremium = decimals;
  CCommData::GetInstance()->AddToSymbolDetailTempMap(symbol, &record);
}

ScopedSymbol::~ScopedSymbol() { CCommData::GetInstance()->UpdateSymbolDetailCache(symbol_.c_str()); }

bool Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply) {
  // A value here means the callback threw an API error, so false is the normal outcome.
  return testsupport::AnswerForTesting(handle, reply).has_value();
}

bool AnswerError(const boost::shared_ptr<CAPITrait>& handle, int errNo) {
  return testsupport::RefuseForTesting(handle, errNo).has_value();
}

void SettleGrid() { testsupport::SettleGridForTesting(); }

void WritePicture(HWND window, const std::string& name) {
  // The process id keeps test processes running side by side from overwriting each other's
  // pictures.
  const std::string file = "split_" + name + "_" + std::to_string(getpid()) + ".png";
  const std::string path = testing::TempDir() + file;
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/" + file));
  }
}

std::vector<CString> WindowTexts(HWND window) {
  std::vector<CString> texts;
  CWnd* wnd = CWnd::FromHandle(window);
  // Without a window the list is empty; otherwise the first text is the window's own. Only direct
  // children follow, not their children.
  if (wnd == nullptr) return texts;
  CString text;
  wnd->GetWindowText(text);
  texts.push_back(text);
  for (CWnd* child = wnd->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    child->GetWindowText(text);
    texts.push_back(text);
  }
  return texts;
}

std::string Utf8(std::u16string_view text) { return win32::Utf16ToUtf8(text); }

bool HasText(const std::vector<CString>& texts, const char16_t* text) {
  for (const CString& each : texts) {
    // The whole text must match; a part of it is not enough.
    if (each == text) return true;
  }
  return false;
}

}  // namespace split_test

#include "torviapi/api_trait_manage.h"
#include "torviapi/torvi_api.h"

namespace split_test {

WireForTesting::WireForTesting() : api_(CTorviApi::CreateTorviApi()) { api_->RegisterTorviSpi(this); }

WireForTesting::~WireForTesting() {
  // Pending requests are removed before the API object is released.
  CAPITraitManage::GetInstance()->RemvoeAllAPIReq();
  api_->Release();
}

void WireForTesting::SendXml(const std::string& xml) {
  std::lock_guard<std::mutex> hold(lock_);
  // Sent() takes the same lock, so it never walks the vector while a text is being added.
  sent_.push_back(xml);
}

int WireForTesting::Sent(const std::vector<std::string>& parts) const {
  std::lock_guard<std::mutex> hold(lock_);
  int count = 0;
  for (const std::string& text : sent_) {
    bool all = true;
    // A text counts once if it holds all parts, in whatever order. An empty list of parts counts
    // every text.
    for (const std::string& part : parts) all = all && text.find(part) != std::string::npos;
    count += all ? 1 : 0;
  }
  return count;
}

}  // namespace split_test
