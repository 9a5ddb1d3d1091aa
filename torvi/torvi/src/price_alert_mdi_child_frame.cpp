#include "torvi/mdi_child_frames.h"

#include "mfc/message_map.h"
#include "price_alarm/price_alert_dock_pane.h"

IMPLEMENT_DYNCREATE(PriceAlertMDIChildWndEx, CPaneMDIChildWndEx)

BEGIN_MESSAGE_MAP(PriceAlertMDIChildWndEx, CPaneMDIChildWndEx)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

void PriceAlertMDIChildWndEx::OnClose() {
  // Once the host closes the pane itself it has dealt with the alerts, and the pane may be gone.
  if (m_bCheckRunningAlerts != 0 && !IsClosingByHost()) {
    auto* alerts = DYNAMIC_DOWNCAST(CPriceAlertDockPane, GetTabbedPane());
    if (alerts != nullptr && alerts->GetSafeHwnd() != nullptr && alerts->IsHaveRunningItem() != 0) return;
  }
  m_bCheckRunningAlerts = 0;
  CPaneMDIChildWndEx::OnClose();
}
