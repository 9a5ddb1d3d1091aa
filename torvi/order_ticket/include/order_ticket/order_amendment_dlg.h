// COrderAmendmentDlg: the small modal "ORDER AMENDMENT" (template 2109) in which the user
// changes the price and the quantity of one working client order. The order lists drive it:
//
//   COrderAmendmentDlg dialog(this);
//   dialog.Initialize(side, account, order_no, symbol, currency, price, qty, decimals,
//                     ticks_per_point, tick_price, auction);
//   if (dialog.DoModal() == IDOK) {
//     ClientOrderRequestAmendField request;
//     dialog.BuildClientOrderRequestAmend(&request, price, qty);
//     GetOrderOperator()->AmendOrder(item, request);
//   }
//
// The quantity can only go down (never above the order's), the price moves on the symbol's
// price grid, and an auction order's price cannot be edited. CONFIRM and CANCEL remember
// where the dialog was ("EnterOrderAmendRectPos"); the next one opens there when that value
// holds one rectangle, centred otherwise. The whole dialog drags like a caption. On the UI
// thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_AMENDMENT_DLG_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_AMENDMENT_DLG_H_

#include <cstdint>
#include <string>

#include "mfc/c_string.h"
#include "mfc/common_controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/widgets/global_futures_price_edit.h"

struct ClientOrderRequestAmendField;
namespace korvane_common {
enum BuySellType : std::int32_t;
}

class COrderAmendmentDlg : public CDialog {
  DECLARE_DYNAMIC(COrderAmendmentDlg)

 public:
  // What the edits allow: nothing, the price and the quantity, or only the quantity.
  enum EditMode { kNoEditing = 0, kNormalEditing = 1, kAuctionEditing = 2 };

  explicit COrderAmendmentDlg(CWnd* parent = nullptr);
  ~COrderAmendmentDlg() override;

  // The order's values. The texts are in the ANSI code page; a currency code of the data
  // cache's currency list shows its name, any other "HKD"; a price of DBL_MAX (none) shows
  // 0; an auction order cannot have its price changed.
  void Initialize(korvane_common::BuySellType side, const char* account, const char* order_no, const char* symbol,
                  const char* currency, double price, int qty, int decimals, int ticks_per_point, double tick_price,
                  bool auction);
  void EnableEdit(int mode);
  // Buy colours when not 0, sell colours when 0.
  void SetBgColorType(int type);
  void SetPriceProperty(int ticks_per_point, double tick_price);

  // After IDOK: the order number, the signed-on user, and what changed against the order's
  // `previous_price` and `previous_qty` — Status 1 the quantity, 2 the price (both price
  // texts), 3 both; a record in which nothing changed keeps its Status. An order number
  // longer than its field writes nothing (a cut number names another order).
  void BuildClientOrderRequestAmend(ClientOrderRequestAmendField* request, double previous_price, int previous_qty);

  // What the dialog holds now.
  double GetPrice() const { return m_dPrice; }
  int GetQty() const { return m_nQty; }
  const CString& GetCurrencyText() const { return m_strCurrency; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;

  void OnBnClickedBtnSubmit();
  void OnBnClickedBtnCancel();
  void OnPriceFocus();
  LRESULT OnPriceSel(WPARAM wParam, LPARAM lParam);
  void OnDeltaposSpinPrice(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  LRESULT OnNcHitTest(CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void MakeBrushes(bool buy);
  void SetLang();
  void ApplyEditMode();
  void LayoutListWidth();
  bool LoadOrderAmendDlgPostion(CRect* rect) const;
  void SaveOrderAmendDlgPostion();
  // The minus key, on the main keyboard or the pad: true when the dialog swallows it.
  bool OnMinusKey();
  bool IsSpreadSymbol(bool* known, bool* nhk) const;

  int m_nSide = 0;
  CString m_strAccount;
  CString m_strOrderNo;
  CString m_strSymbol;
  CString m_strSide;
  CString m_strCurrency = u"HKD";
  CString m_strMaxQty;
  std::string m_sOrderNo;
  std::string m_sSymbol;
  double m_dPrice = 0;
  int m_nQty = 0;
  int m_nPreQty = 0;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
  double m_dTickPrice = 1.0;
  int m_nEditMode = kNormalEditing;
  BYTE m_bAllowMinus = 0;
  CBrush m_brushLight;
  CBrush m_brushDark;
  CFont m_fontTitle;
  CFont m_fontPrice;
  RECT m_rcLast{};
  CGlobalFuturesPriceEdit m_editPrice;
  CSpinButtonCtrl m_spinPrice;
  CSpinButtonCtrl m_spinQty;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_AMENDMENT_DLG_H_
