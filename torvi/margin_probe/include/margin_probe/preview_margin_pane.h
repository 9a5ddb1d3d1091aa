// CPreviewMarginPane: the margin preview of one client account in one market. The user lists
// hypothetical orders in the order grid (its last row, the entry row, is the order being
// typed; its add button commits it), asks the trade server with PREVIEW what margin the
// ticked orders would require, and compares it with the account's balances beside. SHOW POS
// opens the account's open positions, which can be dragged onto the grid; Market fills the
// orders' prices with their symbols' last prices.
//
// The main program creates it for command 32914 as a floating pane and closes it through the
// safe close with the owner pointers GetVistors collects; the pane deletes itself once its
// window is gone. In this library the account is the signed-on user's and cannot be
// changed. UI thread.

#ifndef TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_PANE_H_
#define TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "margin_probe/preview_margin_order.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit.h"
#include "ui/panes/rc_pane_dialog.h"

class CAccountBalanceCollection;
class CAccountBalanceGrid;
class CMultiCurrencyAccountBalanceMode;
class CPreviewMarginControl;
class CPreviewMarginGrid;

// Whether the pane lets the user choose the account.
class PreviewMarginFeature {
 public:
  virtual ~PreviewMarginFeature() = default;
  virtual bool SupportSelectAccount() = 0;
};

class ClientPreviewMarginFeature : public PreviewMarginFeature {
 public:
  bool SupportSelectAccount() override { return false; }
};

class CPreviewMarginPane : public CRCPaneDialog {
  DECLARE_SERIAL(CPreviewMarginPane)

 public:
  using Order = boost::shared_ptr<CPreviewMarginOrder>;
  using Orders = std::vector<Order>;

  CPreviewMarginPane();
  ~CPreviewMarginPane() override;

  UINT GetDlgTemplateID() const override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;

  int GetMarginAccountType() const { return m_nMarginAccountType; }
  // Empty outside the rows.
  Order GetPreviewMarginOrder(int row) const;
  // Nonzero outside the rows, with one row, and for the last row.
  BOOL IsLastPreviewMarginOrder(int row) const;
  void InsertSymbol(const CString& text);
  void InsertPreivewMargins(const Orders& orders);

  // Buttons, radios and the account.
  void OnButtonClearClick();
  void OnButtonPreviewClick();
  void OnButtonShowPosClick();
  void OnBnClickedPreviewmarginMarketButton();
  void OnRadioFuturesClick();
  void OnRadioSTKClick();
  void OnRadioGFutureClick();
  void OnEnSelchangeComboAccountid();
  // Whether CLEAR and PREVIEW, and SHOW POS, may be clicked (Market always may).
  bool CanClearOrPreview();
  bool CanShowPositions();
  // Enables the buttons by those rules.
  void UpdateButtonEnable();

  void ReqAccountBalance();
  void ResetControl();
  void UpdateTotalNumber();
  void SetMarginRequirment(CString margin, CString options);
  void SetAccountBalanceGFutures(boost::shared_ptr<CAccountBalanceCollection> balances);
  void SetSymbolInfo(bool ok, CString symbol, korvane_common::MarketMarginAccountType type, int decimals, int row);
  void SetSymbolLastPrice(Order order, CString symbol, double price);

  // Row editing, from the grid's cells.
  void ClickPreviewMarginCheckBox(int row, int state);
  void ClickPreviewMarginListAddButton(int row);
  void ClickPreviewMarginListDelButton(int row);
  void ChangePreviewMarginListSymbolEdit(int row, const CString& text);
  void ChangePreviewMarginListPriceEdit(int row, double price);
  void ChangePreviewMarginListQtyEdit(int row, const CString& text);
  void ChangePreviewMarginListBuySell(int row, int side);
  void ChangePreviewMarginListDateTime(int row, const COleDateTime& date);
  double GetPreMarginOrderPrice(int row, int column);
  int GetPreMarginOrderDecInPremium(int row, int column);
  void EachInsertPreviewMargin(const Order& order);
  bool IsCanbeAddPreviewMargin() const;
  static bool SamePreviewOrder(const Order& a, const Order& b);
  int GetCheckOrderCount() const;
  bool IsExistInvalidateOrder() const;
  int VerityPreviewMarginRow(int row) const;
  static void ResetValidSymbolName(CString& a, CString& b);
  // The text of a cell; empty for a column without one.
  CString GetCellText(int row, int column) const;

  CPreviewMarginGrid& GetOrderGridForTesting() { return *m_pOrderGrid; }
  CAccountBalanceGrid& GetBalanceGridForTesting() { return *m_pBalanceGrid; }
  CSearchAccountEdit& GetAccountEditForTesting() { return m_AccountEdit; }
  CPreviewMarginControl& GetControlForTesting() { return *m_pControl; }
  const Orders& GetOrdersForTesting() const { return m_Orders; }
  CMultiCurrencyAccountBalanceMode& GetBalanceModelForTesting() { return *m_pBalanceMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void InitPreviewMarginList();
  void DoSetLang();
  void InitControlFont();
  void LayOut();
  void RefreshRows();
  void FitColumns();
  // Applies `edit` to the row's order, then fits the columns; nothing outside the rows.
  template <class Edit>
  void EditOrder(int row, Edit edit);
  // The cell font of the order grid: face, size in 1/80 inch and weight.
  LOGFONTW GetListLogFont(const char16_t* face, int size, int weight);
  void SetMarket(int type);
  // Widens by dx, heightens by dy and moves down by offset a child control, in client
  // coordinates, repainting it.
  void MoveDlgCtrlItem(UINT id, int dx, int dy, int offset);
  void InflateXDlgCtrlItem(UINT id, int dx);
  void InflateYDlgCtrlItem(UINT id, int dy);
  void OffsetYDlgCtrlItem(UINT id, int dy);
  void EnableControl(BOOL enable);

  std::unique_ptr<CPreviewMarginGrid> m_pOrderGrid;
  std::unique_ptr<CAccountBalanceGrid> m_pBalanceGrid;
  CSearchAccountEdit m_AccountEdit;
  Orders m_Orders;
  std::unique_ptr<CPreviewMarginControl> m_pControl;
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> m_pBalanceMode;
  CButton m_ClearButton;
  CButton m_PreviewButton;
  int m_nMarginAccountType;
  int m_bInitialized;
  RECT m_LaidOut;
  RECT m_MinExtents;
  CBrush m_LightBrush;
  CBrush m_DarkBrush;
  CFont m_LabelFont;
  CFont m_TotalFont;
  CFont m_NameFont;
  CFont m_ButtonFont;
  CFont m_AccountLabelFont;
};

#endif  // TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_PANE_H_
