// InstrumentTransferPane: the pane (template 1656) in which the signed-on client moves shares
// of one stock between two of their accounts: From and To among the client's collateral
// accounts, a stock held in From with its available quantity, and the quantity. SUBMIT asks
// for a confirmation and sends the transfer; the server decides and its answer is shown, after
// which the available quantities are asked for again.
//
// The main frame makes it for its command 44797. UI thread; the replies run on the API thread
// and hand what they bring to the UI thread in their closures, which refill the boxes. The
// pane is the visitor of its requests, so that the safe-close chain drops them.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_INSTRUMENT_TRANSFER_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_INSTRUMENT_TRANSFER_PANE_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
struct tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER;

class InstrumentTransferPane : public CRCPaneDialog {
  DECLARE_DYNCREATE(InstrumentTransferPane)

 public:
  using Closure = boost::function<void()>;
  // Account number and account type text, or instrument code and available quantity, in
  // reply order.
  using Accounts = std::vector<std::pair<std::string, std::string>>;
  using Available = std::vector<std::pair<std::string, int>>;

  InstrumentTransferPane();
  ~InstrumentTransferPane() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  void RequestClientAC();
  void RequestInstrumentAvailable();
  void PerformInstrumentInternalTransfer();
  // API thread.
  void RequestClientAC_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void RequestInstrumentAvailable_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void PerformInstrumentInternalTransfer_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  // UI thread: what the replies brought.
  void OnAccountList(const Accounts& accounts);
  void OnAvailableList(const Available& available);
  void OnHandleInstrumentInternalTransferReply(int result, const CString& text);
  void EnableSubmit() { m_nSubmitEnabled = 1; }

  void ResetComboxContent();
  void ResetComboxStockContent();
  void OnCbnSelChangeComboFrom();
  void OnCbnSelChangeComboTo();
  void OnCbnSelChangeComboStock();
  void OnSumbitButtonClick();

  CString GetAccountID();
  CString GetFromAccountNo();
  CString GetToAccountNo();
  CString GetStockNo();
  std::string GetFromAccountType();
  std::string GetToAccountType();
  int GetSharedNumber();
  int IsSubmitEnabled() const { return m_nSubmitEnabled; }
  // The transfer request of what the pane holds; false, with a message, for a box text too
  // long for its field.
  bool BuildTransferRequest(tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER& field);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnUpdateButton(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  std::string TypeOf(const CString& account);
  void ClearShare();

  CComboBox m_FromList;
  CComboBox m_ToList;
  CComboBox m_StockList;
  CComboBox m_ExchangeList;
  CSpinButtonCtrl m_ShareSpin;
  Accounts m_Accounts;
  std::map<std::string, int> m_Available;
  int m_nShare = 0;
  int m_nStockSelection = 0;
  int m_nSubmitEnabled = 1;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_INSTRUMENT_TRANSFER_PANE_H_
