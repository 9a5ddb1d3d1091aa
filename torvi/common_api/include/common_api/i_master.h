// IMaster: the services that only the main program gives the pane libraries (account,
// QuoteBoard, DepthLadderModule, OrderQuery): order panes and orders of the order module,
// the quote board's context menus with the user's rights, and a few rights. The main
// program hands its one object to each library's master setter after the sign-on; the
// libraries keep the pointer, never free it and may call it until the process ends.
//
// Texts are UTF-16; an account is an account ID, a symbol a symbol code. The operations that
// return an int answer 0 when they did nothing. UI thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_I_MASTER_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_I_MASTER_H_

#include <string>

#include "mfc/c_string.h"
#include "win32/types.h"

class CWnd;

class IMaster {
 public:
  // The slots in this order are the interface; an implementation overrides all of them.
  virtual int ShowQuoteBoardContextMenu(CWnd* list, int x, int y, int count, int display, int group_view) = 0;
  virtual int ShowOptionpriceContextMenu(int a, int b, int c, int d, int e) = 0;
  virtual int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity, double second_price,
                                int second_quantity) = 0;
  virtual int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol) = 0;
  virtual int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity) = 0;
  virtual int CreateAdvOrderDlg(int id, bool floating) = 0;
  virtual int CreateAdvOrderDlg_ForMM(LPCWSTR account, LPCWSTR symbol, double bid, double ask) = 0;
  virtual int CreateAdvOrderDlg_Binding(LPCWSTR account, LPCWSTR symbol, double price, std::string bind_key) = 0;
  virtual void EnterOrder(LPCWSTR account, LPCWSTR symbol, int t_plus_1, double price, unsigned quantity, int buy,
                          int confirm, int decimals, CString multiplier) = 0;
  virtual void QuickOrder(LPCWSTR account, LPCWSTR symbol, int quantity) = 0;
  virtual void ClosePosition(LPCWSTR account, LPCWSTR symbol, LPCWSTR exchange, double price, unsigned quantity,
                             int buy, int t_plus_1, int confirm) = 0;
  virtual int HasRight5() = 0;
  virtual int HasRights3And6() = 0;
  virtual int HasRight17() = 0;
  virtual int CreateMarketMakerOrderDlg(int id, bool floating) = 0;

 protected:
  IMaster() = default;
  // Never freed through the interface: the main program owns its one object.
  ~IMaster() = default;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_I_MASTER_H_
