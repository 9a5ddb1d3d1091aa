// COrderConfirmDlg: the modal "ORDER CONFIRMATION" (template 2003) of a new client order,
// trigger order or market-making order before it is sent. It shows the order as labelled
// rows, asks its owner (the order sender) for the order's margin while it is open and shows
// the answer, and ends with IDOK (send) or IDCANCEL. It never sends anything: the caller
// sends the record it passed, which the dialog does not change. On closing it leaves the
// owner's waiting set and hands back the top-left corner it ended at, so that the next
// confirmation opens there. The whole dialog drags like a caption. On the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_CONFIRM_DLG_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_CONFIRM_DLG_H_

#include <map>
#include <string>
#include <vector>

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CAdvOrderObj;

class COrderConfirmDlg : public CDialog {
  DECLARE_DYNAMIC(COrderConfirmDlg)

 public:
  using SourceNames = std::map<int, std::string>;

  // The dialog shows a copy of the record at (x, y). `decimals` serve until the symbol's
  // own are known; a `wide` dialog starts 60 pixels wider. `owner` may be null: then no
  // margin is asked for and no position handed back.
  COrderConfirmDlg(CAdvOrderObj* owner, tagCLIENT_ORDER_REQUESTCREATE* order, int x, int y, int decimals,
                   CString option_value);
  COrderConfirmDlg(CAdvOrderObj* owner, tagTRIGGER_ORDER_REQUESTCREATE* order, int x, int y, int decimals, int wide,
                   CString option_value);
  COrderConfirmDlg(CAdvOrderObj* owner, tagMARKET_MAKING_REQUESTCREATE_FIELD* order, int x, int y,
                   const SourceNames& source_names, int decimals, int wide, CString option_value);
  ~COrderConfirmDlg() override;

  // (x, y) is then the point the dialog's centre goes to, at its final size and inside the
  // work area, not its top-left corner: for a confirmation without a remembered corner and
  // for one shown over a pane's centre.
  void CentreOnPoint() { m_bCentred = true; }

  // The texts of the list's rows, label and value, for the caller's checks.
  int GetRowCount() const;
  CString GetRowLabel(int row) const;
  CString GetRowValueText(int row) const;

  // The width both columns of the list take for columns fitted to `labels` and `values`
  // pixels: the wider one, and never less than 100.
  static int ColumnWidth(int labels, int values);

  // The value of label `row` of the mode's label text.
  CString GetRowValue(int row);
  CString GetCurrencyText(const char* symbol, int language);
  void SetLang(int language);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  void OnConfirm();
  void OnCancelButton();
  LRESULT OnMarginPreview(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  void OnLButtonDown(UINT flags, CPoint point);
  LRESULT OnNcHitTest(CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  COrderConfirmDlg(CAdvOrderObj* owner, int x, int y, int decimals, int wide, CString option_value);
  const char* Symbol() const;
  void LookUpSymbol();
  void Widen(int pixels);
  void FitTitle();
  void FillRows();
  void LabelGoodTillDate();
  void LayOutRows();
  // Where the dialog's top-left corner goes at `size`.
  CPoint Corner(const CSize& size) const;
  CString ClientRowValue(int row);
  CString TriggerRowValue(int row);
  template <typename Request>
  CString RequestRowValue(const Request& order, int row, int language);
  CString MarketMakerRowValue(int row);
  CString ConditionsText();
  CString LabelsText(bool language_only) const;
  // The dialog's corner, kept on the screen, handed to the owner.
  void HandBackPosition();

  CGridListCtrlEx m_listCtrl;
  CFont m_fontTitle;
  CString m_strTitle;
  int m_nDecimals;
  BOOL m_bTrigger = FALSE;
  int m_bWide;
  tagCLIENT_ORDER_REQUESTCREATE m_Order;
  tagTRIGGER_ORDER_REQUESTCREATE m_TriggerOrder;
  tagMARKET_MAKING_REQUESTCREATE_FIELD m_MarketMakerOrder;
  BOOL m_bMarketMaker = FALSE;
  CAdvOrderObj* m_pOwner;
  int m_nX;
  int m_nY;
  bool m_bCentred = false;
  bool m_bStockOption = true;
  bool m_bBuy = false;
  CString m_strOptionValue;
  SourceNames m_mapSourceName;
  // The label token each row shows, so that a language change relabels the rows that are
  // left after some were removed.
  std::vector<int> m_rowTokens;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_CONFIRM_DLG_H_
