// CInstrumentTransferHistoryPane: the AE's record of the instrument transfers between accounts
// (template 1657): REQUEST lists, for the two dates, every transfer with its accounts, stock,
// quantity, exchange and outcome; the button then rests ten seconds. The list is read-only; a
// row's context menu saves it as a CSV file.
//
// CInstrumentTransferHistoryData: one transfer, never changed once filled;
// CAEInstrumentTransferHistoryContainer: the list of one reply;
// CGridInstrumentTransferHistoryColumnStrategy: the status cell's colour (4 blue, 15 grey-blue).
//
// The main frame makes it for its command 44798. The rows live in an asynchronous grid mode
// (GRID thread); window work is on the UI thread, the reply on the API thread, which hands
// the new list to the UI thread in its closure.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_INSTRUMENT_TRANSFER_HISTORY_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_INSTRUMENT_TRANSFER_HISTORY_PANE_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/ole_date_time.h"
#include "shared_controls/request_rest.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;

class CInstrumentTransferHistoryData {
 public:
  using Row = tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP::_ItemDataStream;

  CInstrumentTransferHistoryData() = default;
  explicit CInstrumentTransferHistoryData(const Row& row);

  const CString& GetFromAccountNo() const { return m_strFromAccountNo; }
  int GetFromAccountType() const { return m_nFromAccountType; }
  const CString& GetToAccountNo() const { return m_strToAccountNo; }
  int GetToAccountType() const { return m_nToAccountType; }
  const COleDateTime& GetDateTime() const { return m_DateTime; }
  const CString& GetSymbol() const { return m_strSymbol; }
  int GetQty() const { return m_nQty; }
  const CString& GetExchange() const { return m_strExchange; }
  int GetStatus() const { return m_nStatus; }

  // "Cash" for 1, the texts of 2, 3 and 7, empty for another type.
  static CString AccountTypeText(int type);
  // "Success" for 4, "Failure." for 15, empty for another status.
  static CString StatusText(int status);
  // Blue for 4, RGB(123,123,192) for 15, 0xFFFFFFFF (no colour) for another status.
  static COLORREF StatusColour(int status);

 private:
  CString m_strFromAccountNo;
  int m_nFromAccountType = 0;
  CString m_strToAccountNo;
  int m_nToAccountType = 0;
  COleDateTime m_DateTime;
  CString m_strSymbol;
  int m_nQty = 0;
  CString m_strExchange;
  int m_nStatus = 0;
};

class CAEInstrumentTransferHistoryContainer : public std::vector<boost::shared_ptr<CInstrumentTransferHistoryData>> {};

template <class THost>
class CGridInstrumentTransferHistoryColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  explicit CGridInstrumentTransferHistoryColumnStrategy(THost* host) : m_pHost(host) {}

  void ApplyRowColor(CGridListCtrlEx& /*owner*/, int nRow, int /*nCol*/, COLORREF& text, COLORREF& /*back*/) override {
    if (m_pHost == nullptr) return;
    const auto transfer = m_pHost->GetInstrumentTransferHistoryData(nRow);
    if (transfer) text = CInstrumentTransferHistoryData::StatusColour(transfer->GetStatus());
  }

 private:
  THost* m_pHost;
};

class CInstrumentTransferHistoryPane : public CRCPaneDialog {
  DECLARE_DYNCREATE(CInstrumentTransferHistoryPane)

 public:
  using Transfer = boost::shared_ptr<CInstrumentTransferHistoryData>;
  using Closure = boost::function<void()>;
  using GridMode = CAsynGridMode<CAEInstrumentTransferHistoryContainer>;

  CInstrumentTransferHistoryPane();
  ~CInstrumentTransferHistoryPane() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  BOOL OnShowControlBarMenu(CPoint) override { return TRUE; }
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  boost::shared_ptr<const CInstrumentTransferHistoryData> GetInstrumentTransferHistoryData(int row) const;
  void GetValueAtText(Transfer transfer, int column, CString& text);
  void RequestHistory(const std::string& client_code, const COleDateTime& from, const COleDateTime& to);
  // API thread.
  void RequestHistory_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void OnHandleHistoryReply(boost::shared_ptr<CAEInstrumentTransferHistoryContainer> transfers);
  void InstrumentVoucherListHandler(boost::shared_ptr<CAEInstrumentTransferHistoryContainer> transfers);
  // The list's CSV: the title line, the ten headings and a line a row; answers 1.
  int MakeCSVFile(CString& text);
  void OnExportToCSV();
  void OnRequestBtnClick();
  bool IsRequesting() const { return m_Rest.IsResting(); }

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);
  void OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnUpdateRequestButton(CCmdUI* pCmdUI);
  void InitListCtrl();
  void DoSetLang();
  DECLARE_MESSAGE_MAP()

 private:
  CMultipurposeGridListCtrl m_wndList;
  std::unique_ptr<GridMode> m_pGridMode;
  CDateTimeCtrl m_FromDate;
  CDateTimeCtrl m_ToDate;
  CString m_strClientCode;
  CRequestRest m_Rest;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_INSTRUMENT_TRANSFER_HISTORY_PANE_H_
