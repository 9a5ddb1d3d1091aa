#include "torvi/master.h"

#include "common_api/comm_data.h"
#include "order_ticket/order_ticket.h"
#include "torvi/module_hooks.h"

namespace {

constexpr int kOrderRight = 1;
constexpr int kSecondMenuRight = 2;
constexpr int kLateTradeRight = 18;

bool MayOrder() { return CCommData::GetInstance()->HaveThisRight(kOrderRight) != 0; }

AdvanceOrderModule::IOrderTicket& Orders() { return *AdvanceOrderModule::IOrderTicket::GetInstance(); }

}  // namespace

int CMaster::ShowQuoteBoardContextMenu(CWnd* list, int x, int y, int count, int display, int group_view) {
  const int right1 = CCommData::GetInstance()->HaveThisRight(kOrderRight);
  const int right2 = CCommData::GetInstance()->HaveThisRight(kSecondMenuRight);
  const auto& show = ModuleHooks().show_quote_board_context_menu;
  return show ? show(display, group_view, list, x, y, count, right1, right2) : 0;
}

int CMaster::ShowOptionpriceContextMenu(int a, int b, int c, int d, int e) {
  const int right1 = CCommData::GetInstance()->HaveThisRight(kOrderRight);
  const int right2 = CCommData::GetInstance()->HaveThisRight(kSecondMenuRight);
  const auto& show = ModuleHooks().show_option_price_context_menu;
  return show ? show(e, a, b, c, d, right1, right2) : 0;
}

int CMaster::CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity, double second_price,
                               int second_quantity) {
  return MayOrder() ? Orders().CreateAdvOrderDlg(account, symbol, price, quantity, second_price, second_quantity) : 0;
}

int CMaster::CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol) {
  return MayOrder() ? Orders().CreateAdvOrderDlg(account, symbol) : 0;
}

int CMaster::CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity) {
  return MayOrder() ? Orders().CreateAdvOrderDlg(account, symbol, price, quantity) : 0;
}

int CMaster::CreateAdvOrderDlg(int id, bool floating) {
  return MayOrder() ? Orders().CreateAdvOrderDlg(id, floating, korvane_common::FuturesOptionsType{0}) : 0;
}

int CMaster::CreateAdvOrderDlg_ForMM(LPCWSTR account, LPCWSTR symbol, double bid, double ask) {
  return MayOrder() ? Orders().CreateAdvOrderDlg_ForMM(account, symbol, bid, ask) : 0;
}

int CMaster::CreateAdvOrderDlg_Binding(LPCWSTR account, LPCWSTR symbol, double price, std::string bind_key) {
  return MayOrder() ? Orders().CreateAdvOrderDlg_Binding(account, symbol, price, bind_key) : 0;
}

void CMaster::EnterOrder(LPCWSTR account, LPCWSTR symbol, int t_plus_1, double price, unsigned quantity, int buy,
                         int confirm, int decimals, CString multiplier) {
  if (MayOrder()) Orders().EnterOrder(account, symbol, t_plus_1, price, quantity, buy, confirm, decimals, multiplier);
}

void CMaster::QuickOrder(LPCWSTR, LPCWSTR, int) {}

void CMaster::ClosePosition(LPCWSTR account, LPCWSTR symbol, LPCWSTR exchange, double price, unsigned quantity, int buy,
                            int t_plus_1, int confirm) {
  if (MayOrder()) Orders().ClosePosition(account, symbol, exchange, price, quantity, buy, t_plus_1, confirm);
}

int CMaster::HasRight5() { return CCommData::GetInstance()->HaveThisRight(5); }

int CMaster::HasRights3And6() {
  CCommData* data = CCommData::GetInstance();
  return data->HaveThisRight(3) != 0 ? data->HaveThisRight(6) : 0;
}

int CMaster::HasRight17() { return CCommData::GetInstance()->HaveThisRight(17); }

int CMaster::CreateMarketMakerOrderDlg(int id, bool floating) {
  return MayOrder() ? Orders().CreateMarketMakerOrderDlg(id, floating) : 0;
}

CDockablePane* CMaster::CreateLateTradeDlg() {
  if (CCommData::GetInstance()->HaveThisRight(kLateTradeRight) == 0) return nullptr;
  return Orders().CreateLateTradeDlg();
}

void BindMasterToModules(IMaster* master) {
  const TorviModuleHooks& hooks = ModuleHooks();
  for (const auto* setter :
       {&hooks.set_master_acc, &hooks.set_master_market, &hooks.set_master_depth, &hooks.set_master_order_query}) {
    if (*setter) (*setter)(master);
  }
}
