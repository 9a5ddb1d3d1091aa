// The order module's quick buy/sell pane: a new one for each call, floating where its own
// window stands over the main frame.
#include "common_api/comm_data.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/quick_buy_sell_pane.h"
#include "win32/window.h"

int CAdvOrderObj::ShowQuickBuySellPane(const CString& client, const CString& symbol, int quantity) {
  CWnd* main = CCommData::GetInstance()->GetMainWnd();
  if (main == nullptr || main->GetSafeHwnd() == nullptr) return 0;
  auto* pane = new CQuickBuySellPane;
  pane->SetQuickOrderInfo(client, symbol, quantity);
  if (!pane->Create(symbol, main, WS_CHILD | WS_VISIBLE, CQuickBuySellPane::kPaneId)) {
    delete pane;
    return 0;
  }
  CRect rect;
  pane->GetWindowRect(&rect);
  pane->FloatPane(rect);
  return 1;
}
