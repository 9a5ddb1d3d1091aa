#include <utility>
#include <vector>

#include "child_order/child_order_module.h"
#include "common_api/safe_close.h"
#include "order_ticket/order_ticket.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "program_hooks.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/workspace_state.h"

namespace torvi::hooks {

namespace {

// The price alert pane, which is single: the pane table gives its control ID.
CPriceAlertDockPane* PriceAlertPane(CMainFrame& frame) {
  return DYNAMIC_DOWNCAST(CPriceAlertDockPane, frame.FindPaneByID(SinglePaneId(&TorviPaneClasses::price_alert)));
}

}  // namespace

int PriceAlertsKeepOpen(CMainFrame& frame) {
  CPriceAlertDockPane* alerts = PriceAlertPane(frame);
  return alerts != nullptr ? alerts->IsHaveRunningItem() : 0;
}

void StopPriceAlerts(CMainFrame& frame) {
  if (CPriceAlertDockPane* alerts = PriceAlertPane(frame)) alerts->StopAllRunningItem();
}

void SaveOrderState() { AdvanceOrderModule::IOrderTicket::GetInstance()->SaveState(); }

void SaveWorkspaceState(CMainFrame& frame) { CWorkspaceState(&frame, frame.GetDockingManager()).SavePaneList(); }

void CloseSplitOrders() {
  std::vector<void*> visitors;
  CChildOrderModule::GetInstance()->CloseForExit(visitors);
  SafeCloseWindow2(std::move(visitors), [] {});
}

}  // namespace torvi::hooks
