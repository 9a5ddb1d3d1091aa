// What a price picked in the five-level pane's pick lists does: a limit order at that price
// for the pane's account, quantity, T+1 and confirmation choice, a sell from a bid column and
// a buy from an ask column; without an account the advanced order pane opens with the symbol
// and price instead. Nothing before the host handed over its services. UI thread.

#ifndef TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_SUB_MENU_H_
#define TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_SUB_MENU_H_

#include "ui/widgets/list_popup.h"

class CPriceDepthCmdHander;

class CPriceDepthPriceSubMenuCmdHandle : public CSubMenuCommandHandle {
 public:
  CPriceDepthPriceSubMenuCmdHandle(CPriceDepthCmdHander* handler, int buy) : m_pHandler(handler), m_nBuy(buy) {}
  void DoCommand(CGridListCtrlEx* grid, int row, int column, double price) override;

 private:
  CPriceDepthCmdHander* m_pHandler;
  int m_nBuy;
};

class CPriceDepthBidPriceSubMenuCmdHandle : public CPriceDepthPriceSubMenuCmdHandle {
 public:
  explicit CPriceDepthBidPriceSubMenuCmdHandle(CPriceDepthCmdHander* handler)
      : CPriceDepthPriceSubMenuCmdHandle(handler, 0) {}
};

class CPriceDepthAskPriceSubMenuCmdHandle : public CPriceDepthPriceSubMenuCmdHandle {
 public:
  explicit CPriceDepthAskPriceSubMenuCmdHandle(CPriceDepthCmdHander* handler)
      : CPriceDepthPriceSubMenuCmdHandle(handler, 1) {}
};

#endif  // TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_SUB_MENU_H_
