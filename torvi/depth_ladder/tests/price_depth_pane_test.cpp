#include "depth_ladder/price_depth_pane.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/price_depth_traits.h"
#include "five_level/five_level_ids.h"
#include "five_level/price_depth_cmd_handler.h"
#include "five_level/price_depth_list_view.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "testsupport/recording_master_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "ui/panes/split_child_frame.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
namespace ids = five_level_ids;

void UseLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

std::string Utf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// A depth record of `symbol` in the process's depth cache: bids from `bid` down, asks from
// `bid` + 1 up, quantities 10 and 30 on.
void CacheDepth(const char* symbol, const char* stamp, double bid) {
  auto depth = boost::make_shared<tagSYMBOL_PRICEDEPTH_RSP>();
  std::strcpy(depth->BroadcastSymbol, symbol);
  std::strcpy(depth->TimeStamp, stamp);
  depth->Count = 1;
  for (int level = 0; level < kPriceDepthLevels; ++level) {
    depth->Levels[level] = {bid - level, bid + 1 + level, 10 + level, 30 + level};
  }
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(depth);
}

// The host's main frame, writing down the symbols it is asked to open an advanced pane for.
class MainWindow : public kit_testing::TestHost {
 public:
  std::vector<std::string> asked;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ids::WM_OPEN_ADV_PRICE_DEPTH) {
      EXPECT_EQ(wParam, 0u);
      asked.push_back(Utf8(*reinterpret_cast<const CString*>(lParam)));
      return 0;
    }
    return kit_testing::TestHost::WindowProc(message, wParam, lParam);
  }
};

class PriceDepthPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    UseLanguage(0);
    std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "trader02");
    ClearHistory();
    ASSERT_TRUE(host_.CreateHost(CSize(900, 420)));
    SetMasterDepth(&master_);
  }
  void TearDown() override {
    Close();
    SetMasterDepth(nullptr);
    CConfigData::GetInstance()->SetOrderCom(0);
    std::memset(CCommData::GetInstance()->GetUserLogin().AccountID, 0, 31);
    ClearHistory();
    kit_testing::UiTest::TearDown();
    UseLanguage(0);
  }
  static void ClearHistory() {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, FALSE);
    if (registry.CreateKey(AFXGetRegPath(u"Workspace\\PriceDepth"))) {
      registry.Write(u"PriceDepthSymbolHistory2", u"");
      registry.Write(u"PriceDepthSymbolHistory", u"");
    }
  }
  static void WriteHistory(LPCWSTR key, LPCWSTR value) {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, FALSE);
    ASSERT_TRUE(registry.CreateKey(AFXGetRegPath(u"Workspace\\PriceDepth")));
    registry.Write(u"PriceDepthSymbolHistory2", u"");
    ASSERT_TRUE(registry.Write(key, value));
  }
  static CString ReadHistory(LPCWSTR key) {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, TRUE);
    CString value;
    if (registry.Open(AFXGetRegPath(u"Workspace\\PriceDepth"))) registry.Read(key, value);
    return value;
  }
  void Open() {
    pane_ = CreatePriceDepth();
    ASSERT_NE(pane_, nullptr);
    ASSERT_TRUE(pane_->Create(u"Price Depth", &host_, WS_CHILD | WS_VISIBLE, 32887));
    pane_->MoveWindow(0, 0, 900, 420);
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(pane_->GetListView(), nullptr);
  }
  void Close() {
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }
  CPriceDepthRightPartFormView& View() { return *pane_->GetListView(); }
  CGetTargetList& List() { return View().GetList(); }
  std::string Cell(int row, int column) { return Utf8(List().GetItemText(row, column)); }
  void Add(const char* code) {
    pane_->GetHandler()->AddSymbolByCode(code);
    win32::PumpUntilIdleForTesting();
  }
  void DoubleClick(int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = List().GetSafeHwnd();
    notice.hdr.idFrom = ids::kList;
    notice.hdr.code = NM_DBLCLK;
    notice.iItem = row;
    notice.iSubItem = column;
    View().SendMessage(WM_NOTIFY, ids::kList, reinterpret_cast<LPARAM>(&notice));
  }

  ladder_testing::LadderEnvironment environment_;
  kit_testing::TestHost host_;
  testsupport::RecordingMasterForTesting master_;
  CPriceDepthPane* pane_ = nullptr;
};

TEST_F(PriceDepthPaneTest, TheEntryPointsRememberThePaneAndReachItWithAccountChanges) {
  EXPECT_EQ(ChangeClientAccountID(u"B1"), 1) << "no pane open";
  EXPECT_EQ(GetPriceDepthPaneRT(), RUNTIME_CLASS(CPriceDepthPane));
  Open();
  EXPECT_EQ(DepthLadderModule::GetRememberedPriceDepth(), pane_);
  // A second pane replaces the first; closing the first forgets whichever was remembered.
  auto* second = static_cast<CPriceDepthPane*>(RUNTIME_CLASS(CPriceDepthPane)->CreateObject());
  ASSERT_TRUE(second->Create(u"Second", &host_, WS_CHILD, 32888));
  EXPECT_EQ(DepthLadderModule::GetRememberedPriceDepth(), second);
  // 21593 leaves the five-level pane as it was.
  pane_->GetHandler()->AddSymbolByCode("HSIF4");
  EXPECT_EQ(ChangeClientAccountID(u"B1"), 1);
  EXPECT_EQ(View().ListedCodes(), std::vector<std::string>{"HSIF4"});
  Close();
  EXPECT_EQ(DepthLadderModule::GetRememberedPriceDepth(), nullptr);
  second->DestroyWindow();
  win32::PumpUntilIdleForTesting();

  // The advanced pane is asked of the main window, an empty symbol too.
  CWinApp app;
  MainWindow main;
  ASSERT_TRUE(main.CreateHost(CSize(100, 100)));
  app.m_pMainWnd = &main;
  DepthLadderModule::CreateAdvPriceDepth(CString(u"HSIF4"));
  DepthLadderModule::CreateAdvPriceDepth(CString());
  app.m_pMainWnd = nullptr;
  DepthLadderModule::CreateAdvPriceDepth(CString(u"MHIJ4"));  // no main window: nothing
  EXPECT_EQ(main.asked, (std::vector<std::string>{"HSIF4", ""}));
}

}  // namespace
