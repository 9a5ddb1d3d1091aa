// What the order module's pane registry (CAdvOrderObj, order_pane_registry.cpp) does to the
// order panes it opens, fills and shows for the host. The advanced order pane implements
// IAdvOrderPaneFill, the quick order pane IQuickOrderPane, each beside its pane base; the
// registry tells the kinds of its listed panes apart by these roles.
//
// The quick order pane's run-time class, which the host makes quick panes of and the main
// frame is asked for when the list is rebuilt, is registered by the pane's library with
// SetQuickOrderPaneClass (null until then: no quick pane is made).
//
// UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_PANE_ROLES_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_PANE_ROLES_H_

#include <string>

#include "mfc/c_string.h"

struct CRuntimeClass;

class IAdvOrderPaneFill {
 public:
  virtual ~IAdvOrderPaneFill() = default;

  virtual void SetAccountSymbol(const CString& account, const CString& symbol) = 0;
  virtual void SetAccountSymbolPrice(const CString& account, const CString& symbol, double price) = 0;
  virtual void SetQuantity(int quantity) = 0;
  // Selects the stop-limit kind with its stop price.
  virtual void SelectStopLimitKind(double stop_price) = 0;
  // Selects the market-making kind with its bid and ask.
  virtual void SelectMarketMakingKind(double bid_price, double ask_price) = 0;
  // The key of the caller that a bound open fills the pane for.
  virtual bool HasBindKey(const std::string& key) const = 0;
  virtual void SetBindKey(const std::string& key) = 0;
  // Forgets that the host filled the pane, before it is shown.
  virtual void ResetExternalSetFlags() = 0;
  // Recomputes the option value from the order sender's contract size.
  virtual void RefreshOptionValue() = 0;
};

class IQuickOrderPane {
 public:
  virtual ~IQuickOrderPane() = default;

  virtual void UpdateBringData(const CString& symbol, double price) = 0;
};

namespace order_ticket {

void SetQuickOrderPaneClass(CRuntimeClass* pane_class);
CRuntimeClass* GetQuickOrderPaneClass();

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_PANE_ROLES_H_
