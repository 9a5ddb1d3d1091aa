// The section every pane kind's saved layout stands under, as the files people keep hold it
// today: a pane whose section drifted would find nothing of what was saved for it. Each row
// asks the pane itself for its section (or saves it, where the section is the pane's own
// business), with the three forms the framework and the host pass: the docked save (index and
// id -1, the control ID standing for the index; 0 for a pane without a window), an index
// alone, and an index with an id. The instrument voucher approval pane, whose object cannot
// go without its window, keeps the credit signoff pane's section; its own library's test
// holds it to that.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/accountdoc_pane.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "child_order/split_order_approval_pane.h"
#include "credit_signoff/credit_signoff_tab_dock_pane.h"
#include "depth_ladder/adv_price_depth_pane.h"
#include "depth_ladder/depth_order_dock_pane.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/long_price_depth_pane.h"
#include "depth_ladder/price_depth_pane.h"
#include "master_order_query/master_order_query_pane.h"
#include "mfc/docking/base_pane.h"
#include "mfc/string_conversion.h"
#include "order_query/order_history_dock_pane.h"
#include "order_query/order_query_dock_pane.h"
#include "order_ticket/quick_order.h"
#include "order_ticket/quick_order_pane.h"
#include "quoteboard/kchart_dock_pane.h"
#include "quoteboard/option_price_dock_pane.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_dock_pane.h"
#include "settle_pane/ae_clear_trade_pane.h"
#include "win32/registry.h"

namespace torvi_test {
namespace {

constexpr UINT kNoSectionId = static_cast<UINT>(-1);
constexpr LPCWSTR kLayoutProfile = u"Software\\Layouts\\Desk\\";

// The sections a row's pane gives for a profile, an index and an id.
using PaneSections = std::function<std::vector<CString>(LPCWSTR profile, int index, UINT id)>;

template <class Pane>
PaneSections SectionFunctionOf() {
  return [](LPCWSTR profile, int index, UINT id) {
    return std::vector<CString>{Pane().GetSectionStr(profile, index, id)};
  };
}

template <class Pane>
PaneSections StateKeyFunctionOf() {
  return [](LPCWSTR profile, int index, UINT id) { return std::vector<CString>{Pane().StateKey(profile, index, id)}; };
}

// The keys directly under `path`, as they are spelt.
std::vector<CString> SavedKeysUnder(const CString& path) {
  std::vector<CString> keys;
  HKEY key = nullptr;
  CString native = path;
  native.TrimRight(u'\\');
  if (RegOpenKeyExW(HKEY_CURRENT_USER, native.GetString(), 0, KEY_READ, &key) != 0) return keys;
  WCHAR name[256];
  for (DWORD i = 0;; ++i) {
    DWORD length = 256;
    if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
    keys.push_back(path + CString(name));
  }
  RegCloseKey(key);
  return keys;
}

// The sections the pane of class `name` writes when it saves itself under a profile no other
// call has used; the pane is made by its class name, as a restored layout makes it.
PaneSections SectionsSavedBy(const char* name) {
  return [name](LPCWSTR profile, int index, UINT id) {
    static int calls = 0;
    CString fresh;
    fresh.Format(u"%sSave%d\\", profile, ++calls);
    std::unique_ptr<CObject> pane(CRuntimeClass::CreateObject(name));
    auto* saving = dynamic_cast<CBasePane*>(pane.get());
    if (saving == nullptr) return std::vector<CString>{};
    saving->SaveState(fresh.GetString(), index, id);
    std::vector<CString> sections;
    for (CString key : SavedKeysUnder(fresh)) {
      key.Delete(0, fresh.GetLength());
      sections.push_back(CString(profile) + key);
    }
    return sections;
  };
}

struct PaneSectionRow {
  const char* kind;
  PaneSections sections;
  LPCWSTR docked;   // index -1, id -1
  LPCWSTR indexed;  // index 7, id -1
  LPCWSTR with_id;  // index 7, id 0xAB
};

std::vector<PaneSectionRow> PaneSectionRows() {
  return {
      {"account", SectionFunctionOf<CAccountdocPane>(), u"Account-0", u"Account-7", u"Account-7ab"},
      {"credit signoff", SectionFunctionOf<CCreditSignoffTabDockPane>(), u"CreditSignoffTabDockPane-0",
       u"CreditSignoffTabDockPane-7", u"CreditSignoffTabDockPane-7ab"},
      {"split order approval", SectionFunctionOf<CSplitOrderApprovalPane>(), u"SplitOrderApprovalPane-0",
       u"SplitOrderApprovalPane-7", u"SplitOrderApprovalPane-7ab"},
      {"AE clear trade", SectionFunctionOf<CAEClearTradePane>(), u"AEClearTradePane-0", u"AEClearTradePane-7",
       u"AEClearTradePane-7ab"},
      {"master order query", SectionFunctionOf<CMasterOrderQueryPane>(), u"MasterOrderQueryPane-0",
       u"MasterOrderQueryPane-7", u"MasterOrderQueryPane-7ab"},
      {"order history", SectionFunctionOf<COrderHistoryDockPane>(), u"OrderHistoryDockPane-0",
       u"OrderHistoryDockPane-7", u"OrderHistoryDockPane-7ab"},
      {"order query", SectionFunctionOf<COrderQueryDockPane>(), u"OrderQueryPane-0", u"OrderQueryPane-7",
       u"OrderQueryPane-7ab"},
      {"margin call monitor", SectionsSavedBy("CMarginCallMonitor"), u"MarginCallMonitorDockPane-0",
       u"MarginCallMonitorDockPane-7", u"MarginCallMonitorDockPane-7ab"},
      {"price depth", SectionFunctionOf<CPriceDepthPane>(), u"PriceDepthPane-0", u"PriceDepthPane-7",
       u"PriceDepthPane-7ab"},
      {"advanced price depth", SectionFunctionOf<CAdvPriceDepthDockPane>(), u"AdvPriceDepthPane-0",
       u"AdvPriceDepthPane-7", u"AdvPriceDepthPane-7ab"},
      {"long price depth", SectionFunctionOf<CLongPriceDepthPane>(), u"LongPriceDepthPane-0", u"LongPriceDepthPane-7",
       u"LongPriceDepthPane-7ab"},
      {"ticker data", SectionFunctionOf<CTickDataDockPane>(), u"TickerDataDockPane-0", u"TickerDataDockPane-7",
       u"TickerDataDockPane-7ab"},
      {"market price", SectionFunctionOf<CQuoteBoardDockPane>(), u"QuoteBoard-0", u"QuoteBoard-7", u"QuoteBoard-7ab"},
      {"options price", SectionFunctionOf<COptionPriceDockPane>(), u"OptionPrice-0", u"OptionPrice-7",
       u"OptionPrice-7ab"},
      // The chart panes' sections take another name with an id.
      {"K-line chart", SectionFunctionOf<CKChartDockPane>(), u"KChartDockPane-0", u"KChartDockPane-7",
       u"KChartDockPanee-7ab"},
      {"tick chart", SectionFunctionOf<CTickDockPane>(), u"CTickDockPane-0", u"CTickDockPane-7", u"CTickDockPanee-7ab"},
      // The order entry panes are numbered by the id, the index following in hex.
      {"advanced order", StateKeyFunctionOf<CADVOrderDlg>(), u"AdvOrderPane-0", u"AdvOrderPane-07",
       u"AdvOrderPane-1717"},
      {"quick order", StateKeyFunctionOf<CQuickOrder>(), u"QuickOrderPane-0", u"QuickOrderPane-07",
       u"QuickOrderPane-1717"},
      {"global quick order", StateKeyFunctionOf<CQuickOrderPane>(), u"GlobalQuickOrderPane-0",
       u"GlobalQuickOrderPane-07", u"GlobalQuickOrderPane-1717"},
      {"depth order", SectionFunctionOf<CDepthOrderDockPane>(), u"DepthOrderPane-0", u"DepthOrderPane-07",
       u"DepthOrderPane-1717"},
      {"ladder order", SectionFunctionOf<CLadderOrderDockPane>(), u"LadderOrderPane-0", u"LadderOrderPane-07",
       u"LadderOrderPane-1717"},
  };
}

std::string SectionText(const CString& text) { return std::string(CW2A(text.GetString(), CP_UTF8)); }

std::vector<std::string> SectionTexts(const std::vector<CString>& texts) {
  std::vector<std::string> utf8;
  for (const CString& text : texts) utf8.push_back(SectionText(text));
  return utf8;
}

class PaneStateKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry_ = ::testing::TempDir() + "pane_state_keys_" + std::to_string(getpid()) + ".reg";
    win32::SetRegistryFileForTesting(registry_);
  }
  void TearDown() override {
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
  }

  std::string registry_;
};

TEST_F(PaneStateKeysTest, EveryPaneKindKeepsTheSectionItsSavedLayoutsHold) {
  const CString profile(kLayoutProfile);
  for (const PaneSectionRow& row : PaneSectionRows()) {
    SCOPED_TRACE(row.kind);
    EXPECT_THAT(SectionTexts(row.sections(kLayoutProfile, -1, kNoSectionId)),
                ::testing::Contains(SectionText(profile + row.docked)));
    EXPECT_THAT(SectionTexts(row.sections(kLayoutProfile, 7, kNoSectionId)),
                ::testing::Contains(SectionText(profile + row.indexed)));
    EXPECT_THAT(SectionTexts(row.sections(kLayoutProfile, 7, 0xAB)),
                ::testing::Contains(SectionText(profile + row.with_id)));
  }
}

}  // namespace
}  // namespace torvi_test
