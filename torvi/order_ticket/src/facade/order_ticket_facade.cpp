// The facade: one object without state whose operations forward to the order sender. The
// pane registry and the host order entry are not part of the module yet: their operations
// say so in the log and do nothing.
#include "base/logging.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_ticket.h"

namespace AdvanceOrderModule {

namespace {

int NotYetBuilt(const char* operation) {
  LOG(INFO) << "IOrderTicket::" << operation << ": the order panes are not part of the module yet";
  return 0;
}

}  // namespace

IOrderTicket* IOrderTicket::GetInstance() {
  static IOrderTicket instance;
  return &instance;
}

IOrderTicket::IOrderTicket(IAdvanceOrderReflector* reflector) { init(reflector); }

int IOrderTicket::init(IAdvanceOrderReflector* reflector) {
  CAdvOrderObj::Instance().SetReflector(reflector);
  return 0;
}

int IOrderTicket::CreateAdvOrderDlg(int, bool, korvane_common::FuturesOptionsType) {
  return NotYetBuilt("CreateAdvOrderDlg");
}

int IOrderTicket::CreateAdvOrderDlg(LPCWSTR, LPCWSTR) { return NotYetBuilt("CreateAdvOrderDlg"); }

int IOrderTicket::CreateAdvOrderDlg(LPCWSTR, LPCWSTR, double, int) { return NotYetBuilt("CreateAdvOrderDlg"); }

int IOrderTicket::CreateAdvOrderDlg(LPCWSTR, LPCWSTR, double, int, double, int) {
  return NotYetBuilt("CreateAdvOrderDlg");
}

int IOrderTicket::CreateAdvOrderDlg_Binding(LPCWSTR, LPCWSTR, double, std::string) {
  return NotYetBuilt("CreateAdvOrderDlg_Binding");
}

int IOrderTicket::CreateAdvOrderDlg_ForMM(LPCWSTR, LPCWSTR, double, double) {
  return NotYetBuilt("CreateAdvOrderDlg_ForMM");
}

int IOrderTicket::CreateMarketMakerOrderDlg(int, bool) { return NotYetBuilt("CreateMarketMakerOrderDlg"); }

int IOrderTicket::CreateQuickOrderDialog() { return NotYetBuilt("CreateQuickOrderDialog"); }

CDockablePane* IOrderTicket::CreateNewAdvOrderDlg() {
  NotYetBuilt("CreateNewAdvOrderDlg");
  return nullptr;
}

CDockablePane* IOrderTicket::CreateLateTradeDlg() {
  NotYetBuilt("CreateLateTradeDlg");
  return nullptr;
}

void IOrderTicket::IniAdvDlgList() { NotYetBuilt("IniAdvDlgList"); }

void IOrderTicket::EnterOrder(LPCWSTR, LPCWSTR, int, double, unsigned, int, int, int, CString) {
  NotYetBuilt("EnterOrder");
}

void IOrderTicket::ClosePosition(LPCWSTR, LPCWSTR, LPCWSTR, double, unsigned, int, int, int) {
  NotYetBuilt("ClosePosition");
}

void IOrderTicket::QuickOrder(LPCWSTR, LPCWSTR, unsigned) { NotYetBuilt("QuickOrder"); }

OrderPaneList& IOrderTicket::GetAdvDlgList() { return CAdvOrderObj::Instance().GetAdvDlgList(); }

CDockablePane* IOrderTicket::GetLastDlg() { return CAdvOrderObj::Instance().GetLastDlg(); }

int IOrderTicket::SetUserInfo(const taguserInfo* user) {
  if (user != nullptr) CAdvOrderObj::Instance().SetUserInfo(*user);
  return 1;
}

int IOrderTicket::Run() { return 0; }

int IOrderTicket::SaveState() { return 1; }

int IOrderTicket::Exit() {
  CAdvOrderObj::Instance().Exit();
  return 0;
}

}  // namespace AdvanceOrderModule
