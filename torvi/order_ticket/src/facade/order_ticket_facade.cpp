// The facade: one object without state whose operations forward to the order sender's pane
// registry and host order entry.
#include <algorithm>
#include <climits>

#include "base/logging.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/late_trade_confirm_dlg.h"
#include "order_ticket/late_trade_dlg.h"
#include "order_ticket/order_ticket.h"

namespace AdvanceOrderModule {

namespace {

// Every forwarding method reaches the one sender through here, so all ticket objects act on the
// same panes and reflector.
CAdvOrderObj& Sender() { return CAdvOrderObj::Instance(); }

// A caller's null text is the empty text.
CString Text(LPCWSTR text) { return text != nullptr ? CString(text) : CString(); }

}  // namespace

// The object is built on the first call, and each later call returns the same address. Callers
// must not delete it.
IOrderTicket* IOrderTicket::GetInstance() {
  static IOrderTicket instance;
  return &instance;
}

// The reflector goes to the shared sender rather than into this object, so constructing a ticket
// this way changes what every other ticket works with.
IOrderTicket::IOrderTicket(IAdvanceOrderReflector* reflector) { init(reflector); }

// Besides registering the reflector, this installs the callback with which the sender asks about a
// late trade. The callback runs the dialog modally without a parent window and returns its DoModal
// result. Calling init again sets both once more.
int IOrderTicket::init(IAdvanceOrderReflector* reflector) {
  CAdvOrderObj::Instance().SetReflector(reflector);
  CAdvOrderObj::Instance().SetLateTradeConfirmation([](tagCLIENT_TRADE_REQUESTCREATE& trade, int decimals) {
    CLateTradeConfirmDlg dialog(nullptr, &trade, decimals);
    return dialog.DoModal();
  });
  return 0;
}

// Only the kind has an effect; the unnamed int and bool are ignored.
int IOrderTicket::CreateAdvOrderDlg(int, bool, korvane_common::FuturesOptionsType kind) {
  return Sender().OpenAdvOrderPane(static_cast<int>(kind));
}

int IOrderTicket::CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol) {
  return Sender().OpenAdvOrderPane(Text(account), Text(symbol));
}

// The trailing int is ignored here and in the overload with a second price, so its value changes
// nothing.
int IOrderTicket::CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int) {
  return Sender().OpenAdvOrderPane(Text(account), Text(symbol), price);
}

int IOrderTicket::CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int, double second_price,
                                    int quantity) {
  return Sender().OpenAdvOrderPane(Text(account), Text(symbol), price, second_price, quantity);
}

int IOrderTicket::CreateAdvOrderDlg_Binding(LPCWSTR account, LPCWSTR symbol, double price, std::string bind_key) {
  return Sender().OpenAdvOrderPaneBound(Text(account), Text(symbol), price, bind_key);
}

int IOrderTicket::CreateAdvOrderDlg_ForMM(LPCWSTR account, LPCWSTR symbol, double bid, double ask) {
  return Sender().OpenMarketMakerEntry(Text(account), Text(symbol), bid, ask);
}

// Both arguments are ignored.
int IOrderTicket::CreateMarketMakerOrderDlg(int, bool) { return Sender().OpenMarketMakerPane(); }

int IOrderTicket::CreateQuickOrderDialog() { return Sender().OpenQuickOrderPane(); }

CDockablePane* IOrderTicket::CreateNewAdvOrderDlg() { return Sender().CreateNewAdvOrderPane(); }

// This pane is made directly instead of through the sender, and this method keeps no pointer to
// it.
CDockablePane* IOrderTicket::CreateLateTradeDlg() { return new CLateTradeDlg; }

void IOrderTicket::IniAdvDlgList() { Sender().RebuildPaneList(); }

void IOrderTicket::EnterOrder(LPCWSTR account, LPCWSTR symbol, int t_plus_1, double price, unsigned quantity, int buy,
                              int confirm, int decimals, CString multiplier) {
  Sender().EnterOrder(Text(account), Text(symbol), t_plus_1, price, quantity, buy, confirm, decimals, multiplier);
}

// Here `buy` comes before `t_plus_1`, while EnterOrder takes `t_plus_1` first, ahead of the price.
// Both are ints, so swapped arguments still compile.
void IOrderTicket::ClosePosition(LPCWSTR account, LPCWSTR symbol, LPCWSTR exchange, double price, unsigned quantity,
                                 int buy, int t_plus_1, int confirm) {
  Sender().ClosePosition(Text(account), Text(symbol), Text(exchange), price, quantity, buy, t_plus_1, confirm);
}

void IOrderTicket::QuickOrder(LPCWSTR account, LPCWSTR symbol, unsigned quantity) {
  // The clamp comes before the cast because the pane takes a signed quantity: 3000000000 becomes
  // 2147483647 instead of a negative number.
  Sender().ShowQuickBuySellPane(Text(account), Text(symbol), static_cast<int>(std::min<unsigned>(quantity, INT_MAX)));
}

OrderPaneList& IOrderTicket::GetAdvDlgList() { return Sender().GetAdvDlgList(); }

CDockablePane* IOrderTicket::GetLastDlg() { return Sender().GetLastPane(); }

// A null user leaves the stored information as it was, and the result is still 1.
int IOrderTicket::SetUserInfo(const taguserInfo* user) {
  if (user != nullptr) CAdvOrderObj::Instance().SetUserInfo(*user);
  return 1;
}

int IOrderTicket::Run() { return 0; }

int IOrderTicket::SaveState() { return 1; }

// Also called from the reflector's destructor, so it can run as part of tearing down the host's
// callback object.
int IOrderTicket::Exit() {
  CAdvOrderObj::Instance().Exit();
  return 0;
}

}  // namespace AdvanceOrderModule
