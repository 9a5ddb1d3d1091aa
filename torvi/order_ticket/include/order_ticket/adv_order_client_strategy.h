// The strategy object of the advanced order pane: what differs between the pane's builds.
// CStrategyAdvOrderBase is the build without extras; CAdvOrderClientStrategy, the client
// build's, gives the pane its dialog template, four image arrow buttons that step the price
// (3178 up, 3181 down) and the quantity (3182 up, 3183 down), and mouse-wheel stepping of
// whichever of the two has the focus.
//
// The pane creates its strategy, hands it itself with SetOwnerPane and forwards its data
// exchange and mouse wheel to it. UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_CLIENT_STRATEGY_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_CLIENT_STRATEGY_H_

#include <array>

#include "mfc/c_string.h"
#include "order_ticket/png_button.h"
#include "win32/types.h"

class CDataExchange;
class CObject;
class IAdvOrderPane;

class CStrategyAdvOrderBase {
 public:
  CStrategyAdvOrderBase() = default;
  CStrategyAdvOrderBase(const CStrategyAdvOrderBase&) = delete;
  CStrategyAdvOrderBase& operator=(const CStrategyAdvOrderBase&) = delete;
  virtual ~CStrategyAdvOrderBase();

  // The pane's dialog template; 0: the pane's own.
  virtual UINT GetDlgTemplateID() { return 0; }
  // Loads the arrow buttons' pictures; 0.
  virtual int InitArrowButtons() { return 0; }
  virtual void DoDataExchange(CDataExchange*) {}
  // `delta` as the wheel message carries it: towards the user is negative.
  virtual void OnMouseWheel(UINT, short, int, int) {}
  // `direction` +1 steps up, -1 down.
  virtual void StepPrice(int) {}
  virtual void StepQty(int) {}
  // The price arrows when `price` is set, else the quantity arrows.
  virtual void EnableArrowButtons(BOOL, BOOL) {}

  // The owner when `pane` is an advanced order pane, else none.
  void SetOwnerPane(CObject* pane);
  IAdvOrderPane* GetOwnerPane() const { return m_pOwner; }

 protected:
  IAdvOrderPane* m_pOwner = nullptr;
};

class CAdvOrderClientStrategy : public CStrategyAdvOrderBase {
 public:
  // The price lies in this range for the arrows to step it on the grid.
  static constexpr double kLargestSteppedPrice = 1000000;

  CAdvOrderClientStrategy();
  ~CAdvOrderClientStrategy() override;

  UINT GetDlgTemplateID() override;
  // "arrow_up.png" and "arrow_down.png" from ArrowImageFolder(), side by side frames.
  int InitArrowButtons() override;
  // Binds the four arrow buttons.
  void DoDataExchange(CDataExchange* pDX) override;
  void OnMouseWheel(UINT flags, short delta, int x, int y) override;
  // Nothing while the price is locked. A futures or option symbol steps on its grid (a
  // missing tick counts as one unit of the last place from then on); nothing for a price
  // beyond a million either way. Before a symbol the price edit steps itself.
  void StepPrice(int direction) override;
  // Nothing while the quantity is locked; else the quantity step of the preferences, within
  // the preferences' limits for the symbol's market.
  void StepQty(int direction) override;
  void EnableArrowButtons(BOOL price, BOOL enable) override;

  CPngButton& GetArrowButton(UINT id);

 protected:
  // The installation's "CommonRes\" (the program folder's "..\CommonRes\").
  virtual CString ArrowImageFolder() const;

 private:
  // 3178, 3181, 3182, 3183 in that order.
  std::array<CPngButton, 4> m_Arrows;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_CLIENT_STRATEGY_H_
