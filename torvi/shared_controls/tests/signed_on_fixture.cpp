/*
 * Signs a client module on to a test broker, so that controls can be tested over the lists it
 * loads, and finds tree items by their texts. SetUp builds on the host window of ControlTest,
 * starts the broker, signs on and then gives the trader its rights; TearDown lets go of the module
 * first. The tree functions start from FirstChild and walk the siblings, and TreeItem resolves a
 * path one level at a time.
 */
#include "signed_on_fixture.h"

#include <algorithm>
#include <cstring>

#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "testsupport/pump_for_testing.h"
#include "win32/code_page.h"

namespace shared_controls_test {

namespace {

HTREEITEM FirstChild(const CTreeCtrl& tree, HTREEITEM parent) {
  return parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent);
}

HTREEITEM ClassItem(const CTreeCtrl& tree, HTREEITEM parent, const std::string& code) {
  for (HTREEITEM child = FirstChild(tree, parent); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    const std::string text = Utf8(tree.GetItemText(child));
    // The code must stand at the start or after a space and be followed by " (", so HSI is found
    // in "HSI (" and in " HSI (" but not in an HSIO item.
    if (text.rfind(code + " (", 0) == 0 || text.find(" " + code + " (") != std::string::npos) return child;
  }
  return nullptr;
}

void Dump(const CTreeCtrl& tree, HTREEITEM parent, int depth, std::string& text) {
  for (HTREEITEM child = FirstChild(tree, parent); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    text += std::string(static_cast<size_t>(depth) * 2, ' ') + Utf8(tree.GetItemText(child)) + "\n";
    Dump(tree, child, depth + 1, text);
  }
}

}  // namespace

std::string Utf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

HTREEITEM ChildItem(const CTreeCtrl& tree, HTREEITEM parent, const std::string& text) {
  for (HTREEITEM child = FirstChild(tree, parent); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    if (Utf8(tree.GetItemText(child)) == text) return child;
  }
  return nullptr;
}

HTREEITEM TreeItem(const CTreeCtrl& tree, const std::vector<std::string>& path) {
  // An empty path yields TVI_ROOT itself, not null.
  HTREEITEM item = TVI_ROOT;
  for (const std::string& step : path) {
    item = step.rfind("class:", 0) == 0 ? ClassItem(tree, item, step.substr(6)) : ChildItem(tree, item, step);
    if (item == nullptr) return nullptr;
  }
  return item;
}

std::vector<std::string> ItemTexts(const CTreeCtrl& tree, HTREEITEM parent) {
  std::vector<std::string> texts;
  for (HTREEITEM child = FirstChild(tree, parent); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    texts.push_back(Utf8(tree.GetItemText(child)));
  }
  return texts;
}

std::string TreeDump(const CTreeCtrl& tree, HTREEITEM parent) {
  std::string text;
  Dump(tree, parent, 0, text);
  return text;
}

CPoint OnLabel(CTreeCtrl& tree, HTREEITEM item) {
  // Scrolling comes first because the rectangle is relative to the visible part of the tree, and
  // an item under a collapsed parent has none.
  tree.EnsureVisible(item);
  CRect rect;
  tree.GetItemRect(item, &rect, TRUE);
  // A label 200 pixels wide is hit 12 pixels in, one 16 wide at its middle, 8 pixels in.
  return CPoint(rect.left + std::min(rect.Width() / 2, 12), rect.CenterPoint().y);
}

void SignedOnControlTest::SetUp() {
  ControlTest::SetUp();
  CResMgr::GetInstance()->SwitchLang(0);
  const bool ae = SignsOnAsAe();
  const char* user = ae ? testsupport::kAeUser : testsupport::kTrader;
  broker_.RegisterDevice(user);
  broker_.Start();
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  ASSERT_TRUE(
      module_->SignOnAndLoad(broker_, user, ae ? testsupport::kAePassword : testsupport::kTraderPassword, "A1"));
  if (ae) return;
  // Every right: HKF futures and options, stock options, other markets.
  CCommData* cache = CCommData::GetInstance();
  AccountCache::AccountRecord account;
  // The record carries the logon account's own id, so that the rights, bits 1, 2 and 4 together,
  // go to the user just signed on.
  std::strcpy(account.AccountID, cache->GetUserLogin().AccountID);
  account.AccountTypeFlag = 7;
  cache->AddSubAccount(&account);
}

void SignedOnControlTest::TearDown() {
  // Destroyed while the host window and the broker still exist; the other members go only after
  // TearDown.
  module_.reset();
  ControlTest::TearDown();
}

}  // namespace shared_controls_test
