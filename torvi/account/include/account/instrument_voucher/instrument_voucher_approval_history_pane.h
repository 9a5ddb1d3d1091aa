// InstrumentVoucherApprovalHistoryPane: the AE's look-up of handled instrument vouchers, the
// second tab of the instrument voucher approval tab pane. REQUEST asks for the vouchers
// approved or rejected between the two picked days, of the typed requester when one is typed
// (the box upper-cases it), and the answer replaces the rows. It follows no pushes.
//
// The rows live in an asynchronous grid mode; window work is on the UI thread. The tab pane
// hands GetVistors to the safe close, which drops a pending answer, before the pane goes.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_HISTORY_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_HISTORY_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/instrument_voucher/instrument_voucher.h"
#include "shared_controls/dated_history_pane.h"

class InstrumentVoucherHistoryMode;
template <class Contain>
class CVoucherGridMode;

class InstrumentVoucherApprovalHistoryPane : public CDatedHistoryPane {
  DECLARE_DYNCREATE(InstrumentVoucherApprovalHistoryPane)

 public:
  using Voucher = boost::shared_ptr<InstrumentVoucher>;
  enum : UINT {
    kTemplate = 11598,
    kFromPicker = 1172,
    kToPicker = 1176,
    kRequestByEdit = 1220,
    kRequestButton = 1204,
    kHistoryList = 1076,
  };

  InstrumentVoucherApprovalHistoryPane();
  ~InstrumentVoucherApprovalHistoryPane() override;

  // The control texts and headings of the language, the columns refitted.
  void SetLang();
  // The list and the model, for the safe close.
  void GetVistors(std::vector<void*>& visitors);
  InstrumentVoucherHistoryMode* GetMode() const { return m_pMode.get(); }

  Voucher GetVoucherAt(int row) const;
  void GetCellText(const Voucher& voucher, int column, CString& text) const;
  void OnListUpdate(boost::shared_ptr<InstruemtVoucherContain> vouchers);

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CDateTimeCtrl& GetFromPickerForTesting() { return m_ctrlDateFrom; }
  CDateTimeCtrl& GetToPickerForTesting() { return m_ctrlDateTo; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnRequest();
  void InitGrid();
  void ReloadHeadings();

  DECLARE_MESSAGE_MAP()

 private:
  using GridMode = CVoucherGridMode<InstruemtVoucherContain>;

  // Shared so that the GRID thread, which may be in one of its tasks when the window goes,
  // frees it after that task.
  boost::shared_ptr<GridMode> m_pGridMode;
  CString m_strRequestBy;
  std::unique_ptr<InstrumentVoucherHistoryMode> m_pMode;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_APPROVAL_HISTORY_PANE_H_
