// IAdvOrderPane: what the order module reads and writes on the advanced order pane, which
// implements it beside its pane base (CRCPaneDialog): the price and quantity its edits
// exchange, its symbol and the symbol's price grid, its lock boxes, and the market-maker
// entry the product features switch it to. The module reaches a pane it is handed as a
// window or object through a cast to this interface.
//
// The run-time class the host makes advanced panes of is registered with
// SetAdvOrderPaneClass by the pane's library; GetAdvOrderPaneRT answers it.
//
// UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_PANE_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_PANE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CGlobalFuturesPriceEdit;
class CWnd;
struct CRuntimeClass;

class IAdvOrderPane {
 public:
  // The pane's controls that the module touches.
  static constexpr UINT kPriceEdit = 2041;
  static constexpr UINT kQtyEdit = 2043;
  static constexpr UINT kPriceLockCheck = 2050;
  static constexpr UINT kQtyLockCheck = 2051;

  // The pane's futures-or-options type: none before a symbol is loaded.
  static constexpr int kNoSymbolType = 0;
  static constexpr int kFuturesType = 1;
  static constexpr int kOptionsType = 2;

  virtual ~IAdvOrderPane() = default;

  // The pane's window: its controls by id, and UpdateData, which exchanges the price and
  // quantity with the edits (TRUE reads the controls, FALSE refreshes them).
  virtual CWnd& GetPaneWindow() = 0;
  virtual CGlobalFuturesPriceEdit& GetPriceEdit() = 0;

  virtual double GetPrice() const = 0;
  virtual void SetPrice(double price) = 0;
  virtual int GetQty() const = 0;
  virtual void SetQty(int quantity) = 0;
  virtual CString GetSymbolText() const = 0;

  virtual int GetPriceDecimals() const = 0;
  virtual int GetTicksPerPoint() const = 0;
  // 0 when unknown.
  virtual double GetTickSize() const = 0;
  virtual void SetTickSize(double tick_size) = 0;
  virtual int GetFuturesOptionsType() const = 0;

  // Mode 2 turns the pane into market-maker entry; other modes change nothing.
  virtual void SetMarketMakerMode(int mode) = 0;
  // Mode 2 turns the pane into covered call entry (no BUY, the covered call panel); other
  // modes change nothing.
  virtual void SetCoverCallMode(int mode) = 0;
  // Marks the pane for market-making entry with one empty leg.
  virtual void PrepareMarketMakerEntry() = 0;
};

namespace order_ticket {

// The advanced order pane's run-time class; null until its library registers it.
void SetAdvOrderPaneClass(CRuntimeClass* pane_class);
CRuntimeClass* GetAdvOrderPaneClass();

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_PANE_H_
