// CBidAskButton: the owner-drawn button of one side of the quick order pane: the bid button
// sells, the ask button buys. It shows the side's label, the best quantity, the price (its
// last digits large, green or red for three seconds after a move, with an arrow) and the
// price offset in ticks that the user picks from its context menu ("More..." opens
// CQuickOrderBidAskQtyDlg for any offset). The side's order price is the shown price plus
// that offset. UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_BID_ASK_BUTTON_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_BID_ASK_BUTTON_H_

#include <string>

#include "mfc/afxwin.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CBidAskButton : public CButton {
  DECLARE_DYNAMIC(CBidAskButton)

 public:
  static constexpr int kBid = 1;
  static constexpr int kAsk = 2;
  // The flash of the price after a move.
  static constexpr int kNoFlash = 0;
  static constexpr int kRose = 1;
  static constexpr int kFell = 2;
  static constexpr UINT kFlashTimer = 1;
  static constexpr UINT kFlashMs = 3000;
  // The context menu's commands: 5000 + the offset for -5 to +5, and "More...".
  static constexpr UINT kOffsetCommandBase = 5000;
  static constexpr UINT kMoreCommand = 4994;

  CBidAskButton();
  ~CBidAskButton() override;

  void SetBidAskType(int side);
  int GetBidAskType() const { return m_nSide; }
  // The face bitmap, and the button sized to it (not moved, not redrawn).
  BOOL LoadBackground(UINT bitmap_id);
  void FitToBackground();
  void SetLang();
  // A new symbol's price grid: the offset goes back to one tick outward (+1 bid, -1 ask).
  void SetPriceProperty(int decimals, int ticks_per_point, double tick_size);
  void SetPrice(double price);
  // The side is quoted at auction.
  void SetAO();
  void SetQty(int quantity);
  // Everything but the label, the price grid and the offset is forgotten.
  void ResetPrice();
  bool IsAO() const { return m_bAO != 0; }
  // DBL_MAX without a price; else the price moved by the offset.
  double GetOrderPrice() const;

  int GetOffset() const { return m_nOffset; }
  void SetOffset(int offset);
  int GetFlash() const { return m_nFlash; }
  double GetPrice() const { return m_dPrice; }
  int GetTickUnits() const { return m_nTickUnits; }
  const CString& GetLabel() const { return m_strLabel; }
  const CString& GetQtyText() const { return m_strQty; }
  const CString& GetOffsetTicksText() const { return m_strOffsetTicks; }
  const CString& GetOffsetPriceText() const { return m_strOffsetPrice; }
  const CString& GetPriceHead() const { return m_strPriceHead; }
  const CString& GetPriceTail() const { return m_strPriceTail; }
  const CString& GetPoints() const { return m_strPoints; }
  const CString& GetTicks() const { return m_strTicks; }
  const CString& GetDenominator() const { return m_strDenominator; }

 protected:
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void OnTimer(UINT_PTR nIDEvent);
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnOffsetCommand(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void MakeFonts(CDC& dc);
  void RebuildOffsetTexts();
  void RepaintPrice();
  bool FractionDisplay() const;

  CRect m_rcItem;
  int m_nSide = kBid;
  int m_bPressed = 0;
  CBitmap m_bmpBackground;
  int m_nFlash = kNoFlash;
  CFont m_fontLabel;
  CFont m_fontPrice;
  CFont m_fontSmall;
  bool m_bFontsMade = false;
  CString m_strLabel;
  CString m_strQty;
  CString m_strOffsetTicks;
  CString m_strOffsetPrice;
  double m_dPrice;
  CString m_strPriceHead;
  CString m_strPriceTail;
  CString m_strPoints;
  CString m_strTicks;
  CString m_strDenominator;
  POINT m_Arrows[12] = {};
  int m_nQty = -1;
  bool m_bQtyShown = false;
  int m_nTickUnits = 1;
  int m_nOffset = 1;
  int m_nDecimals = -1;
  int m_nTicksPerPoint = 0;
  double m_dTickSize = 0;
  int m_bAO = 0;
};

// CQuickOrderBidAskQtyDlg: the "Set Toler" dialog behind the button's "More...": the user
// types or steps an offset, which OK moves onto the tick grid before it closes. UI thread.
class CQuickOrderBidAskQtyDlg : public CDialog {
  DECLARE_DYNAMIC(CQuickOrderBidAskQtyDlg)

 public:
  static constexpr UINT kTemplate = 2290;

  explicit CQuickOrderBidAskQtyDlg(CWnd* parent = nullptr);
  ~CQuickOrderBidAskQtyDlg() override;

  void SetPriceGrid(int ticks_per_point, double tick_size, int decimals);
  // After IDOK: the entered offset in ticks.
  int GetOffsetTicks() const;
  double GetValue() const { return m_dValue; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnConfirm();
  void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  bool FractionDisplay() const;
  void ReadValue();
  void ShowValue();

  double m_dValue = 0;
  int m_nTicksPerPoint = 0;
  double m_dTickSize = 1.0;
  int m_nTickUnits = 1;
  int m_nDecimals = 2;
};

// The price in points and ticks: "98 05/32" for 98.05 with 32 ticks per point and two
// decimals; the points alone for 0 or 1 ticks per point. Empty for DBL_MAX, and for a price
// within 1e-7 of 0 unless `show_zero`.
std::u16string FormatFractionPrice(double price, int ticks_per_point, int decimals, bool show_zero);

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_BID_ASK_BUTTON_H_
