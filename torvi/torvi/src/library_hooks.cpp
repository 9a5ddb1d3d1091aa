#include <vector>

#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/split_order_seam.h"
#include "candle/kchart_panes.h"
#include "child_order/child_order_module.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "order_query/order_query_exports.h"
#include "order_ticket/order_ticket_exports.h"
#include "program_hooks.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/quoteboard_exports.h"
#include "torvi/mainfrm.h"
#include "torvi/master.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/input.h"

namespace torvi::hooks {

namespace {

// The program's host services, handed to the pane libraries once they are bound.
CMaster& ProgramMaster() {
  static CMaster master;
  return master;
}

void ShowKChartViewSymbol(CWnd* view, const CString& symbol, int chart_type) {
  if (auto* chart = DYNAMIC_DOWNCAST(CKChartView, view)) chart->SetSymbolAndType(symbol, chart_type);
}

void ReadKChartViewSymbol(CWnd* view, CString& symbol, int& chart_type) {
  if (auto* chart = DYNAMIC_DOWNCAST(CKChartView, view)) symbol = chart->GetModuleSymbol(&chart_type);
}

void AddKChartViewVisitor(CWnd* view, std::vector<void*>& visitors) {
  if (auto* chart = DYNAMIC_DOWNCAST(CKChartView, view)) visitors.push_back(chart);
}

// The chart documents' templates, and the quote board's K-line view inside the main frame's
// K-line panes.
void RegisterChartTemplates(CWinApp& app) {
  app.AddDocTemplate(InitKChartViewDocTemp());
  app.AddDocTemplate(InitTickViewDocTemp());
  SetKChartViewMaker({.make = [](CWnd* pane) -> CWnd* { return CreateKChartView(pane); },
                      .show = &ShowKChartViewSymbol,
                      .shown = &ReadKChartViewSymbol,
                      .visitors = &AddKChartViewVisitor});
}

}  // namespace

void BindProgramMaster() { BindMasterToModules(&ProgramMaster()); }

void SetAccountMaster(IMaster* master) {
  SetMasterACC(master);
  // The filled lists split an order through the split order library.
  SetSplitOrderOpener([](const CString& order_no) { CChildOrderModule::GetInstance()->SplitOrder(order_no); });
}

void SetMarketMaster(IMaster* master) { SetMasterMarket(master); }

void SetDepthMaster(IMaster* master) { SetMasterDepth(master); }

void SetOrderQueryMaster(IMaster* master) { SetMasterOrderQuery(master); }

// The account library's client template is the library's own; the program only reads it.
void RegisterLibraryTemplates(CWinApp& app) {
  InitAccountDLL();
  InitAccountDocTempForClient();
  InitOrderQueryDLL();
  app.AddDocTemplate(InitOrderQuerytDocTemp());
  app.AddDocTemplate(InitOrderHistoryDoctemp());
  RegisterChartTemplates(app);
}

int ShowQuoteMenu(int display, int group_view, CWnd* list, int x, int y, int count, int right1, int right2) {
  ShowQuoteBoardContextMenu(display, group_view, list, x, y, count, right1, right2);
  return 1;
}

// The option chain's views name no owner through the host services: the menu's command goes
// to the window that has the focus, the chain that was clicked.
int ShowOptionMenu(int e, int, int b, int c, int d, int right1, int right2) {
  ShowOptionpriceContextMenu(e, CWnd::FromHandle(::GetFocus()), b, c, d, right1, right2, 0, 0);
  return 1;
}

void ChangeDepthAccount(const CString& account) { ChangeClientAccountID(account.GetString()); }

void ShowOrderModuleError(int error_number, CWnd* owner) { APIErroMsgBox(error_number, nullptr, nullptr, owner); }

CRCPaneDialog* CreateLibraryPane(CMainFrame& frame, CRuntimeClass* pane_class, UINT first_id, UINT last_id,
                                 UINT text_id, UINT icon) {
  return dynamic_cast<CRCPaneDialog*>(
      frame.CreatePaneByClass(pane_class, first_id, last_id, text_id, static_cast<int>(icon)));
}

void AddCreatedTriggerRow(const std::string& account, const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream& row) {
  if (CAccountDocument* document = FindClientAccountDocument(account)) document->AddCreateTrigger(&row);
}

}  // namespace torvi::hooks
