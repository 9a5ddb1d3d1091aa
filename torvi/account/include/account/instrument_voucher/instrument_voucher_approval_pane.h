// InstrumentVoucherApprovalPane: the AE's live list of instrument vouchers, the first tab of
// the instrument voucher approval tab pane. Each row has an approve and a reject button cell,
// live while the voucher is pending and no decision was sent. The pane asks for the list once
// when it opens and then follows the voucher pushes: a new voucher joins the list, a handled
// one takes its new status. A confirmed decision marks its row as sent (its buttons dead)
// until the voucher's push arrives; a refused one clears the mark, bringing the buttons back.
//
// The rows live in an asynchronous grid mode, changed on the GRID thread by clones; window
// work is on the UI thread. The tab pane hands GetVistors to the safe close before the pane
// goes; the pane does not delete itself, its owner deletes it.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/instrument_voucher/instrument_voucher.h"
#include "mfc/docking/pane_dialog.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class InstrumentVoucherApprovalMode;
template <class Contain>
class CVoucherGridMode;

class InstrumentVoucherApprovalPane : public CPaneDialog {
  DECLARE_DYNCREATE(InstrumentVoucherApprovalPane)

 public:
  using Voucher = boost::shared_ptr<InstrumentVoucher>;
  enum : UINT { kTemplate = 11597, kListControl = 11161 };

  InstrumentVoucherApprovalPane();
  ~InstrumentVoucherApprovalPane() override;

  BOOL Create(LPCWSTR title, CWnd* parent, UINT style, UINT id);
  using CPaneDialog::Create;

  // The headings of the language, the columns refitted.
  void SetLang();
  // The list and the model, for the safe close.
  void GetVistors(std::vector<void*>& visitors);
  InstrumentVoucherApprovalMode* GetMode() const { return m_pMode.get(); }

  // The shown row's voucher; empty outside the shown rows.
  Voucher GetVoucherAt(int row) const;
  void GetCellText(const Voucher& voucher, int column, CString& text) const;
  void OnListUpdate(boost::shared_ptr<InstruemtVoucherContain> vouchers);
  void OnVoucherUpdate(Voucher voucher);
  // The button of column 1 (approve) or 2 (reject) of the row: confirmed, the decision is
  // sent and the row marked.
  void OnHandleClick(CGridListCtrlEx& grid, int row, bool approve);
  // The server refused the decision on the voucher: its row loses the mark, its buttons live
  // again.
  void OnDecisionRefused(const std::string& voucher_no);

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void InitGrid();
  void ReloadHeadings();

  DECLARE_MESSAGE_MAP()

 private:
  using GridMode = CVoucherGridMode<InstruemtVoucherContain>;

  CMultipurposeGridListCtrl m_wndList;
  // Shared so that the GRID thread, which may be in one of its tasks when the window goes,
  // frees it after that task.
  boost::shared_ptr<GridMode> m_pGridMode;
  std::unique_ptr<InstrumentVoucherApprovalMode> m_pMode;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_PANE_H_
