// What the advanced order pane's tests share: condition panels that record the pane's calls
// (registered for all ten kinds and the cover-call panel), symbols planted in the data
// cache, a pane that records what it would send and ask, and a fixture that hosts it.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_TESTS_PANE_TEST_SUPPORT_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_TESTS_PANE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "advanced_order_pane/adv_order_dlg.h"
#include "advanced_order_pane/condition_panel.h"
#include "kit_testing/ui_test_host.h"
#include "torviapi/df_requests.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

namespace pane_test {

// Every call the pane makes on a fake panel, "<kind>:<Operation>[ <argument>]", in order.
std::vector<std::string>& PanelCalls();
// The calls of `kind`'s panel only, without the kind.
std::vector<std::string> CallsOf(int kind);

// The values a fake panel answers.
struct PanelValues {
  bool check = true;
  bool up = true;
  double trigger_price = 0;
  double stop_price = 0;
  double toler = 0;
  double toler_price = 0;
  int trailing = 0;
  int step = 0;
  double gain = 0;
  double loss = 0;
  CTime time;
  int ask_spread = 0;
  int bid_spread = 0;
  int auto_regen = 0;
  double bid_price = 0;
  double ask_price = 0;
  int bid_qty = 0;
  int ask_qty = 0;
  int strategy = 0;
  std::vector<std::string> legs;
  std::vector<int> sources;
  int max_qty = 0;
};

class FakePanel : public CWnd, public IConditionPanel {
 public:
  FakePanel(int kind, int height) : kind_(kind), height_(height) {}
  BOOL CreatePanel(UINT template_id, CWnd* parent) override;
  CWnd* GetPanelWindow() override { return this; }
  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void SetSymbol(const CString& symbol) override;
  void SetZoom(BOOL zoomed_out) override;
  void InitPanel() override { Log("InitPanel"); }
  void ResetPanel() override { Log("ResetPanel"); }
  bool CheckInput() override {
    Log("CheckInput");
    return values.check;
  }
  void SetLang(int language) override { Log("SetLang " + std::to_string(language)); }
  void SetTriggerKind(int kind) override { Log("SetTriggerKind " + std::to_string(kind)); }
  void SetUpTrigger(bool up) override { Log(std::string("SetUpTrigger ") + (up ? "1" : "0")); }
  bool IsUpTrigger() override { return values.up; }
  double GetTriggerPrice() override { return values.trigger_price; }
  void SetReferencePrice(double price) override;
  void SetReferencePrice(double price, int direction) override;
  void SetStopPrice(double price) override;
  double GetStopPrice() override { return values.stop_price; }
  double GetTriggerToler() override { return values.toler; }
  double GetTriggerTolerPrice() override { return values.toler_price; }
  int IsTrailingStop() override { return values.trailing; }
  int GetStepValue() override { return values.step; }
  double GetTolerGain() override { return values.gain; }
  double GetTolerLoss() override { return values.loss; }
  CTime GetTriggerTime() override { return values.time; }
  int GetAskSpread() override { return values.ask_spread; }
  int GetBidSpread() override { return values.bid_spread; }
  int GetAutoRegen() override { return values.auto_regen; }
  void SetSymbolAndExchange(const CString& symbol, const CString& exchange) override;
  void SetAccount(const CString& account) override;
  void SetBidPrice(double price) override;
  void SetAskPrice(double price) override;
  double GetBidPrice() override { return values.bid_price; }
  double GetAskPrice() override { return values.ask_price; }
  int GetBidQty() override { return values.bid_qty; }
  int GetAskQty() override { return values.ask_qty; }
  int GetStrategyID() override { return values.strategy; }
  std::vector<std::string> GetLegSymbols() override { return values.legs; }
  std::vector<int> GetLegSources() override { return values.sources; }
  void ClearSymbol() override { Log("ClearSymbol"); }
  void SetQtyCheck(QtyCheck check) override {
    Log("SetQtyCheck");
    qty_check = check;
  }
  int GetMaxQty() override { return values.max_qty; }

  void PostNcDestroy() override {}

  PanelValues values;
  QtyCheck qty_check;
  int kind() const { return kind_; }

 private:
  void Log(const std::string& call);
  int kind_;
  int height_;
};

// Registers fake panels for kinds 1-10 and the cover-call panel for its scope; the last
// panel made of each kind stays reachable.
class ScopedFakePanels {
 public:
  ScopedFakePanels();
  ~ScopedFakePanels();
  static FakePanel* Made(int kind);
};

// Panel heights of the fakes.
inline constexpr int kFakePanelHeight = 80;
inline constexpr int kFakeOcoHeight = 85;

// A future of `exchange` with flag text `flags` (20 characters), planted in the data cache.
tagEXCHANGE_SYMBOLDETAILS_LIST_RSP PlantSymbol(const std::string& symbol, const std::string& exchange,
                                               const std::string& flags, int decimals = 0, int ticks_per_point = 1,
                                               double tick = 1);
// The seed of the tests: HSIF4 (HKF, AO and T+1 allowed), HHIF4 (HKF, no AO), NK225H4 (NHK),
// TCH300C4 (an HKF stock option of 2 decimals), HSIF4-G4 (an HKF spread), NQH4 (CME),
// HCC400C4 (a cover-call option).
void PlantTestSymbols();

// The pane with its seams recorded.
class RecordingPane : public CADVOrderDlg {
 public:
  struct Sent {
    int kind = 0;
    bool buy = false;
    tagCLIENT_ORDER_REQUESTCREATE order;
    tagTRIGGER_ORDER_REQUESTCREATE trigger;
    tagMARKET_MAKING_REQUESTCREATE_FIELD market_making;
  };
  std::vector<Sent> sent;
  std::vector<tagCLIENT_SYMBOL_QUERYPRICE> queries;
  std::vector<double> option_prices;
  std::vector<CString> contract_size_asks;
  double contract_size = 1000;

 protected:
  void SendOrderOfKind(int kind, bool buy) override;
  void SendPriceQuery(const tagCLIENT_SYMBOL_QUERYPRICE& query, const CString& symbol) override;
  double OptionValueOf(double price, int quantity) override;
  void AskContractSize() override { contract_size_asks.push_back(GetSymbolText()); }
  // The fixture's folder, where it draws BUY's and SELL's four frames.
  CString ButtonImageFolder() const override;
};

class PaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new pane on the host, created and initialised.
  RecordingPane* MakePane(UINT id = 40001);
  // The pane's window height.
  int PaneHeight() const;
  // Types `text` into the control and leaves it (kill focus), as the user does.
  void Type(UINT id, const CString& text);
  // The key reaches the pane's key rules with the focus where it is; not consumed, the
  // focused control gets it.
  bool Key(UINT virtual_key, UINT message = WM_KEYDOWN);
  void SelectKind(int kind);
  void SelectValidity(int validity);
  CString Text(UINT id) const;
  bool Visible(UINT id) const;
  bool Enabled(UINT id) const;
  bool Checked(UINT id) const;
  void Click(UINT id);

  kit_testing::TestHost host_;
  RecordingPane* pane_ = nullptr;
  std::unique_ptr<ScopedFakePanels> fakes_;
  std::string registry_file_;
};

// Chooses `kind` in the pane's kind list as the user does; a kind not offered fails the test.
void SelectKindForTesting(CADVOrderDlg& pane, int kind);

// Hot keys as the preferences give them ("key,modifiers"; empty: none), with the start
// values' quantity range of 1-100.
void SetHotKeysForTesting(const char16_t* buy, const char16_t* sell);

// The folder of the button images the fixture draws, with its trailing separator.
const std::string& ButtonImageFolderForTesting();

}  // namespace pane_test

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_TESTS_PANE_TEST_SUPPORT_H_
