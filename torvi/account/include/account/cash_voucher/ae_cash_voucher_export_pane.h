// CAeCashVoucherExportPane: where an AE marks cash vouchers for export, one tab of the AE's
// cash voucher tab pane. It shows the server's mark list (each voucher with its export mark
// and count), narrowed by market and direction; the AE ticks or unticks vouchers from the
// list's context menu, Export sends the marks of the shown vouchers market by market, Refresh
// asks for the list again keeping what the AE unticked, and Reset Export Count resets the
// counts of the selected vouchers.
//
// The rows live in an asynchronous grid mode; window work, the mark-list handler and the
// reply closures run on the UI thread, the reply functions on the API thread. The tab pane
// hands GetVistors to the safe close before the pane goes; its owner deletes it.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_EXPORT_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_EXPORT_PANE_H_

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/ae_cash_voucher_pane_base.h"
#include "account/cash_voucher/cash_voucher_item.h"

class CAPITrait;
class CCashVoucherMode;

class CAeCashVoucherExportPane : public CAeCashVoucherPaneBase {
  DECLARE_DYNCREATE(CAeCashVoucherExportPane)

 public:
  using Vouchers = boost::shared_ptr<CCashVoucherContain>;
  using Closure = boost::function<void()>;

  enum : UINT {
    kListAllButton = 11805,
    kFuturesCheck = 1414,
    kStockOptionsCheck = 1415,
    kGlobalFuturesCheck = 1567,
    kDepositCheck = 1490,
    kWithdrawCheck = 1491,
    kExportButton = 11806,
    kRefreshButton = 11809,
    kResetCountButton = 11820,
    kExportList = 1236,
    kCheckCommand = 60001,
    kCheckAllCommand = 60002,
    kUnCheckCommand = 60003,
    kUnCheckAllCommand = 60004,
  };

  CAeCashVoucherExportPane();
  ~CAeCashVoucherExportPane() override;

  // The list, the voucher mode and the pane, which owns its export and reset requests.
  void GetVistors(std::vector<void*>& visitors);

  void GetListItemText(Voucher voucher, int column, CString& text);
  // A mark list: kept whole, shown through the boxes.
  void OnMarkListData(Vouchers vouchers);
  // The shown vouchers from the kept list by the ticked markets and directions.
  void ApplyFilter();
  // API thread: an error is reported; a success asks for the list again.
  void OnMarkExportReply(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void OnResetExportCountReply(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);

  const Vouchers& GetShownVouchers() const { return m_pShown; }
  CCashVoucherMode& GetVoucherModeForTesting() { return *m_pVoucherMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnFilterBox();
  void OnExport();
  void OnListAll();
  void OnRefresh();
  void OnResetExportCount();
  void OnRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCheck();
  void OnCheckAll();
  void OnUnCheck();
  void OnUnCheckAll();
  void InitGrid();

  DECLARE_MESSAGE_MAP()

 private:
  void RequestMarkList();
  void SendMarkExport(int market);
  void AfterMarkExport();
  void RestoreUncheckedMarks();
  // The marks of the shown vouchers numbered in the selection (or of all of them) set to `mark`.
  void SetMarks(bool selected_only, int mark);
  // The voucher numbers (column 2) of the selected rows, from the top.
  std::vector<CString> SelectedNumbers();

  const std::unique_ptr<CCashVoucherMode> m_pVoucherMode;
  Vouchers m_pAll;
  Vouchers m_pShown;
  int m_nFutures = 1;
  int m_nStockOptions = 1;
  int m_nGlobalFutures = 1;
  int m_nDeposit = 1;
  int m_nWithdraw = 1;
  std::atomic<int> m_nExporting{0};
  std::atomic<int> m_nRefreshing{0};
  std::set<std::string> m_Unchecked;
  std::vector<CString> m_Selection;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_EXPORT_PANE_H_
