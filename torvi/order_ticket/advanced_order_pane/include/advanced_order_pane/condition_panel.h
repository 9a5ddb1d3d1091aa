// IConditionPanel: what the advanced order pane asks of the condition panel of an order
// kind, and the factory that makes the panels by kind.
//
// A condition panel is a child dialog of the pane that supplies the condition of its kind:
//
//   kind  panel              template     kind  panel              template
//   1, 2  trigger            2006         6     time to send       3205
//   3     OCO                2269         7     bull and bear      3204
//   4     stop limit         3146         8     ping-pong          3335
//   5     enhanced stop      3206         9     market making      3337
//                                         10    ping-pong 2        3383
//   kCoverCallPanel  cover call (belongs to no kind)               3299
//
// The pane calls only the operations of this contract, and each only for the panels that
// take it (the pane keeps to which panel gets which call); a panel answers the getters of
// its own kind, and the defaults here stand for the others. Kinds 1 and 2 share one
// trigger panel, made by the maker of whichever of the two is shown first.
//
// The factory: a kind is offered in the pane's kind list only while a maker is registered
// for it (kind 0, the plain order, needs none). The panels of this system come with their
// own libraries, which register them; tests register fakes. The pane owns what a maker
// returns and deletes it with itself. UI thread.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_INCLUDE_ADVANCED_ORDER_PANE_CONDITION_PANEL_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_INCLUDE_ADVANCED_ORDER_PANE_CONDITION_PANEL_H_

#include <map>
#include <string>
#include <vector>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "mfc/c_time.h"
#include "win32/types.h"

class CWnd;

class IConditionPanel {
 public:
  using QtyCheck = boost::function<bool(int, int)>;
  using FeedNames = std::map<int, std::string>;

  virtual ~IConditionPanel() = default;

  // The frame every panel has.
  virtual BOOL CreatePanel(UINT template_id, CWnd* parent) = 0;
  virtual CWnd* GetPanelWindow() = 0;

  // The calls of the contract.
  virtual void SetPriceProperty(int /*decimals*/, int /*ticks_per_point*/, double /*tick*/) {}
  virtual void SetSymbol(const CString& /*symbol*/) {}
  virtual void SetZoom(BOOL /*zoomed_out*/) {}
  virtual void InitPanel() {}
  virtual void ResetPanel() {}
  virtual bool CheckInput() { return true; }
  virtual void SetLang(int /*language*/) {}

  // Trigger panel (kinds 1 and 2).
  virtual void SetTriggerKind(int /*kind*/) {}
  virtual void SetUpTrigger(bool /*up*/) {}
  virtual bool IsUpTrigger() { return false; }
  virtual double GetTriggerPrice() { return 0; }

  // Stop limit (4) and ping-pong (8): the symbol's reference price.
  virtual void SetReferencePrice(double /*price*/) {}
  virtual void SetReferencePrice(double /*price*/, int /*direction*/) {}
  virtual void SetStopPrice(double /*price*/) {}
  virtual double GetStopPrice() { return 0; }

  // OCO (3), enhanced stop (5), bull and bear (7), ping-pong (8).
  virtual double GetTriggerToler() { return 0; }
  virtual double GetTriggerTolerPrice() { return 0; }
  virtual int IsTrailingStop() { return 0; }
  virtual int GetStepValue() { return 0; }
  virtual double GetTolerGain() { return 0; }
  virtual double GetTolerLoss() { return 0; }

  // Time to send (6).
  virtual CTime GetTriggerTime() { return CTime(); }

  // Ping-pong 2 (10) and the market maker's own.
  virtual int GetAskSpread() { return 0; }
  virtual int GetBidSpread() { return 0; }
  virtual int GetAutoRegen() { return 0; }

  // Market making (9).
  virtual void SetSymbolAndExchange(const CString& /*symbol*/, const CString& /*exchange*/) {}
  virtual void SetAccount(const CString& /*account*/) {}
  virtual void SetBidPrice(double /*price*/) {}
  virtual void SetAskPrice(double /*price*/) {}
  virtual double GetBidPrice() { return 0; }
  virtual double GetAskPrice() { return 0; }
  virtual int GetBidQty() { return 0; }
  virtual int GetAskQty() { return 0; }
  virtual int GetStrategyID() { return 0; }
  virtual std::vector<std::string> GetLegSymbols() { return {}; }
  virtual std::vector<int> GetLegSources() { return {}; }
  virtual void FillLegDetails(FeedNames& /*feeds*/) {}
  virtual double GetAdjustment() { return 0; }
  virtual int GetBidSpread1() { return 0; }
  virtual int GetAskSpread1() { return 0; }
  virtual double GetMinFairBid() { return 0; }
  virtual double GetMaxFairAsk() { return 0; }
  virtual double GetThreshold() { return 0; }
  virtual double GetThreshold1() { return 0; }
  virtual int GetAutoSettle() { return 0; }
  virtual int GetSettleSpread() { return 0; }
  virtual std::string GetSettleSymbol() { return {}; }
  virtual int GetSettleSymbolSrc() { return 0; }
  virtual int GetSettleSpread1() { return 0; }
  virtual std::string GetSettleSymbol1() { return {}; }
  virtual int GetSettleSymbol1Src() { return 0; }
  virtual int GetSettleBoundSpread() { return 0; }
  virtual int GetExeQty2Cancel() { return 0; }

  // Cover call.
  virtual void ClearSymbol() {}
  virtual void SetQtyCheck(QtyCheck /*check*/) {}
  virtual int GetMaxQty() { return 0; }
};

namespace adv_order_panels {

// The factory's key of the cover-call panel.
inline constexpr int kCoverCallPanel = 11;

using PanelMaker = boost::function<IConditionPanel*()>;

// Kinds 1 to 10 and kCoverCallPanel; anything else is ignored. A second registration of a
// kind replaces the first.
void RegisterPanel(int kind, PanelMaker maker);
void UnregisterPanel(int kind);
bool HasPanel(int kind);
// A new panel of the kind, owned by the caller; null without a maker.
IConditionPanel* MakePanel(int kind);
// The template the kind's panel is created from; 0 for kind 0 and unknown kinds.
UINT PanelTemplate(int kind);

}  // namespace adv_order_panels

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_INCLUDE_ADVANCED_ORDER_PANE_CONDITION_PANEL_H_
