// InstrumentVoucherApprovalTabPane: the dockable pane in which an AE handles instrument
// vouchers, with the approval list and the approval history as its tabs. It makes both tabs,
// labels them, passes language changes on to them and lists their models (and grids) as its
// visitors, so that the safe close drops what they have pending. A data-feed reconnection
// changes nothing in either tab. Its layout keeps nothing of its own besides its base's.
//
// The main program's pane factory makes it for command 32923; its run-time class allows
// creation by name too. The two panes are made with the object and deleted with it (history
// first); their windows are made in OnCreate. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_TAB_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_TAB_PANE_H_

#include <memory>
#include <vector>

#include "ui/panes/rc_dockable_pane.h"

class InstrumentVoucherApprovalHistoryPane;
class InstrumentVoucherApprovalPane;

class InstrumentVoucherApprovalTabPane : public CMDITabDockPane {
  DECLARE_DYNCREATE(InstrumentVoucherApprovalTabPane)

 public:
  static constexpr UINT kTabStyle = 0x56008241;
  enum : UINT { kApprovalPaneId = 11597, kHistoryPaneId = 11598 };

  InstrumentVoucherApprovalTabPane();
  ~InstrumentVoucherApprovalTabPane() override;

  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int lang) override;
  // The pane's registry section under "Panes" of the profile; an index of -1 is the pane's
  // control id.
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);

  InstrumentVoucherApprovalPane* GetApprovalPane() const { return m_pApprovalPane.get(); }
  InstrumentVoucherApprovalHistoryPane* GetHistoryPane() const { return m_pHistoryPane.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<InstrumentVoucherApprovalPane> m_pApprovalPane;
  std::unique_ptr<InstrumentVoucherApprovalHistoryPane> m_pHistoryPane;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_TAB_PANE_H_
