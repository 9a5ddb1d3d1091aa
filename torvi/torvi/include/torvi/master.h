// CMaster: the main program's host services (common_api/i_master.h). A thin gate: every
// order operation asks the data cache for right 1 first and only then forwards to the order
// module (IOrderTicket); the quote board's menus are shown with rights 1 and 2. Rights are
// asked anew at each call, so a change of the user's rights takes effect at once. The
// object keeps no state.
//
// One per process (the application's m_Master), made before the start-up and never freed
// while a library may hold it. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_MASTER_H_
#define TORVI_TORVI_INCLUDE_TORVI_MASTER_H_

#include <string>

#include "common_api/i_master.h"

class CDockablePane;

class CMaster : public IMaster {
 public:
  CMaster() = default;
  CMaster(const CMaster&) = delete;
  CMaster& operator=(const CMaster&) = delete;
  virtual ~CMaster() = default;

  int ShowQuoteBoardContextMenu(CWnd* list, int x, int y, int count, int display, int group_view) override;
  int ShowOptionpriceContextMenu(int a, int b, int c, int d, int e) override;
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity, double second_price,
                        int second_quantity) override;
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol) override;
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity) override;
  // The order module's futures and options kind, whatever the caller meant.
  int CreateAdvOrderDlg(int id, bool floating) override;
  int CreateAdvOrderDlg_ForMM(LPCWSTR account, LPCWSTR symbol, double bid, double ask) override;
  int CreateAdvOrderDlg_Binding(LPCWSTR account, LPCWSTR symbol, double price, std::string bind_key) override;
  void EnterOrder(LPCWSTR account, LPCWSTR symbol, int t_plus_1, double price, unsigned quantity, int buy, int confirm,
                  int decimals, CString multiplier) override;
  // Opens nothing.
  void QuickOrder(LPCWSTR account, LPCWSTR symbol, int quantity) override;
  void ClosePosition(LPCWSTR account, LPCWSTR symbol, LPCWSTR exchange, double price, unsigned quantity, int buy,
                     int t_plus_1, int confirm) override;
  int HasRight5() override;
  // Right 6 is asked only for a user with right 3.
  int HasRights3And6() override;
  int HasRight17() override;
  int CreateMarketMakerOrderDlg(int id, bool floating) override;

  // The late-trade pane object (no window yet) for a user with right 18; null otherwise.
  CDockablePane* CreateLateTradeDlg();
};

// Hands `master` to the account, QuoteBoard, DepthLadderModule and OrderQuery libraries'
// master setters (the module hooks), in that order.
void BindMasterToModules(IMaster* master);

#endif  // TORVI_TORVI_INCLUDE_TORVI_MASTER_H_
