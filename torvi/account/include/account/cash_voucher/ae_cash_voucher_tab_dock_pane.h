// CAECashVoucherTabDockPane: the dockable pane in which an AE handles cash vouchers, with the
// approval, history and export panes as its tabs. The approval and history tabs need the cash
// voucher approval right, the export tab the export right; the rights decide the tabs once,
// when the window is made. It passes the language, font, preference and reconnection events
// on to its tabs and gathers their visitors for the safe close.
//
// A host makes it by its run-time class (nothing of this library creates it). The three
// panes are made with the object and deleted with it; the windows of those without a right
// are never made. On the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_TAB_DOCK_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_TAB_DOCK_PANE_H_

#include <memory>
#include <vector>

#include "ui/panes/rc_dockable_pane.h"

class CAeCashVoucherApprovalPane;
class CAeCashVoucherExportPane;
class CAeCashVoucherHistoryPane;

class CAECashVoucherTabDockPane : public CMDITabDockPane {
  DECLARE_SERIAL(CAECashVoucherTabDockPane)

 public:
  // The tabs' window ids and the style they are made with.
  enum : UINT { kApprovalPaneId = 1065, kHistoryPaneId = 1187, kExportPaneId = 11802 };
  static constexpr UINT kTabStyle = 0x56008241;

  CAECashVoucherTabDockPane();
  ~CAECashVoucherTabDockPane() override;

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int lang) override;
  void SetFont(int size) override;
  using CMDITabDockPane::SetFont;

  CAeCashVoucherApprovalPane* GetApprovalPane() const { return m_pApprovalPane.get(); }
  CAeCashVoucherHistoryPane* GetHistoryPane() const { return m_pHistoryPane.get(); }
  CAeCashVoucherExportPane* GetExportPane() const { return m_pExportPane.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // The data feed is back: the approval list again, while the approval right is held.
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // Each tab labelled by the kind of its pane, wherever the tabs were moved.
  void RelabelTabs();

  // Declared in the reverse of the order in which they go: the export pane first.
  const std::unique_ptr<CAeCashVoucherApprovalPane> m_pApprovalPane;
  const std::unique_ptr<CAeCashVoucherHistoryPane> m_pHistoryPane;
  const std::unique_ptr<CAeCashVoucherExportPane> m_pExportPane;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_TAB_DOCK_PANE_H_
