// CAeCashVoucherHistoryPane: the AE's cash voucher history, one tab of the AE's cash voucher
// tab pane. REQUEST lists the vouchers approved or rejected between the two dates, of one
// requester when one is named; it stays disabled until the list arrives or ten seconds have
// passed. A row's context menu saves the list as a CSV file or cancels an approved voucher,
// after which the list is asked for again.
//
// The rows live in an asynchronous grid mode; window work is on the UI thread, the cancel's
// reply on the API thread. The tab pane hands GetVistors to the safe close before the pane
// goes; the pane does not delete itself, its owner deletes it.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_HISTORY_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_HISTORY_PANE_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/ae_cash_voucher_pane_base.h"
#include "account/cash_voucher/cash_voucher_item.h"
#include "mfc/common_controls.h"
#include "shared_controls/request_rest.h"

class CAPITrait;
class CCashVoucherMode;

class CAeCashVoucherHistoryPane : public CAeCashVoucherPaneBase {
  DECLARE_DYNCREATE(CAeCashVoucherHistoryPane)

 public:
  enum : UINT {
    kFromPicker = 1172,
    kToPicker = 1176,
    kRequestByEdit = 1220,
    kRequestButton = 1204,
    kHistoryList = 1076,
    kExportCsvCommand = 11583,
    kCancelVoucherCommand = 11198,
  };

  CAeCashVoucherHistoryPane();
  ~CAeCashVoucherHistoryPane() override;

  // The list, the voucher mode and the pane, which owns its cancel requests.
  void GetVistors(std::vector<void*>& visitors);

  void GetListItemText(Voucher voucher, int column, CString& text);
  void OnUpdateListData(boost::shared_ptr<CCashVoucherContain> vouchers);
  // API thread: an error is reported; a success asks for the list again.
  void OnCancelReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  // The list's CSV: the title line, the headings of columns 1 to 13 and a line per row.
  CString BuildCsvText();

  CCashVoucherMode& GetVoucherModeForTesting() { return *m_pVoucherMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnTimer(UINT_PTR nIDEvent);
  void OnRequest();
  void OnExportCsv();
  void OnCancelVoucher();
  void OnRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void InitGrid();

  DECLARE_MESSAGE_MAP()

 private:
  const std::unique_ptr<CCashVoucherMode> m_pVoucherMode;
  CDateTimeCtrl m_FromPicker;
  CDateTimeCtrl m_ToPicker;
  CString m_strRequestBy;
  CRequestRest m_Rest;
  int m_nClickedRow = -1;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_HISTORY_PANE_H_
