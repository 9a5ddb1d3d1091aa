// CListPopup: the small pop-up list of up to five values that a price or quantity cell
// offers beside itself: prices one tick apart around, above or below the clicked price, or
// whole quantities counting down from a limit. ▲ and ▼ (and the wheel) scroll it, repeating
// while held; a click on a value hides the pop-up and sends message 3624 (WM_USER + 2600) to
// the parent of the owner grid, wParam the picked text (valid during the call), lParam the
// cell row (low word) and column (high word). When it loses activation it hides, sets the
// owner's push marker to -1 and repaints the owner.
//
// Each price row keeps its decimal-coded price beside its text (99.31 for 99 31/32 with 32
// ticks a point): the steps start from that value, never from the text read back, so that
// fraction display steps on the same grid as decimal display. A blank row (a price of 0 or
// below the minimum) offers nothing to pick.
//
// CListPopupEx hands the picked row's decimal-coded price to a command handler instead.
//
// The owner creates the window once with Create(CListPopup::kTemplate, nullptr), then before
// each showing sets the symbol's grid, the cell, the colour and the value (SetValueType),
// moves it and shows it. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_LIST_POPUP_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_LIST_POPUP_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/afxwin.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/widgets/keep_press_button.h"

// The message a pick sends; wParam an LPCWSTR text.
inline constexpr UINT WM_LIST_POPUP_PICKED = WM_USER + 2600;

// Implemented by the depth panes: what a picked price does.
class CSubMenuCommandHandle {
 public:
  virtual ~CSubMenuCommandHandle() = default;
  virtual void DoCommand(CGridListCtrlEx* grid, int row, int column, double price) = 0;
};

class CListPopup : public CDialog {
  DECLARE_DYNAMIC(CListPopup)

 public:
  // The value types of SetValueType.
  enum { kPrices = 0, kQuantitiesBelow = 1, kQuantitiesToZero = 2, kFixedQuantities = 3 };
  // The pop-up's dialog template, which its owner creates it with.
  static constexpr UINT kTemplate = 9005;

  explicit CListPopup(CWnd* pParent = nullptr);
  ~CListPopup() override;

  void SetParentPtr(HWND owner) { m_hOwner = owner; }
  void SetCurPushPtr(int* marker) { m_pCurPush = marker; }
  // -1: rows above the price (a bid cell); 1: rows below it (an ask cell); other: around it.
  void SetPriceType(const int& layout) { m_nPriceType = layout; }
  void SetTickPrice(const double& tick) { m_dTickPrice = tick; }
  void SetDecAndTickPerPoint(int decimalPlaces, int ticksPerPoint);
  void SetCell(const int& row, const int& column);
  // Every row's background.
  void SetColors(const unsigned long& color);
  // A swap symbol's prices may go to 0 and below.
  void IsSwapSymobl(bool swap) { m_bSwapSymbol = swap; }
  // Fills the list from the cell's text and lays the window out.
  void SetValueType(LPCWSTR text, const int& type);

  // What the pop-up shows.
  int GetRowCount() const;
  CString GetRowText(int row) const;
  BOOL IsUpShown() const { return m_bUpShown; }
  BOOL IsDownShown() const { return m_bDownShown; }
  CGridTorviList& GetList() { return m_List; }
  CKeepPressButton& GetUpButton() { return m_BtnUp; }
  CKeepPressButton& GetDownButton() { return m_BtnDown; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnBnClickedUp();
  void OnBnClickedDown();
  void OnBtnUpKeepPressNotify();
  void OnBtnDownKeepPressNotify();
  void OnLvnBegindragListValue(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMClickListValue(NMHDR* pNMHDR, LRESULT* pResult);
  void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  DECLARE_MESSAGE_MAP()

  // A click on a row that holds a value: the pop-up is hidden already.
  virtual void OnPicked(int row);
  double RowPrice(int row) const { return m_Prices[static_cast<size_t>(row)]; }
  int CellRow() const { return m_nCellRow; }
  int CellColumn() const { return m_nCellColumn; }
  HWND Owner() const { return m_hOwner; }

 private:
  void InitList();
  void FillPrices(const CString& text);
  void FillQuantities(int from, int count);
  // Appends a row; its text is the price's, or blank.
  void AppendRow(double value, bool blank);
  void SetRow(int row, double value, bool blank);
  CString PriceText(double price);
  double Step(double price, int ticks) const;
  // The decimal-coded price of a cell text in either price display.
  double ReadPrice(const CString& text);
  double RowNumber(int row) const;
  void UpPrice();
  void DownPrice();
  void UpQuantity();
  void DownQuantity();
  void ShowButton(BOOL& shown, BOOL show, bool relayout);
  void LayoutControls(bool shortCheck);

  COLORREF m_RowColor = 0;
  BOOL m_bUpShown = TRUE;
  BOOL m_bDownShown = TRUE;
  int m_nValueType = 0;
  CString m_strLimit;
  HWND m_hOwner = nullptr;
  int* m_pCurPush = nullptr;
  int m_nPriceType = 0;
  double m_dTickPrice = 1.0;
  bool m_bSwapSymbol = false;
  int m_nDecimalPlaces = 0;
  int m_nTicksPerPoint = 0;
  CGridTorviList m_List;
  CKeepPressButton m_BtnUp;
  CKeepPressButton m_BtnDown;
  int m_nCellRow = -1;
  int m_nCellColumn = -1;
  // Per row: its decimal-coded price (prices) or its number (quantities); 0 for a blank row.
  std::vector<double> m_Prices;
  std::vector<bool> m_Blank;
};

class CListPopupEx : public CListPopup {
  DECLARE_DYNAMIC(CListPopupEx)

 public:
  CListPopupEx(boost::shared_ptr<CSubMenuCommandHandle> handler, CWnd* pParent = nullptr);

  void SetOwnerGridList(CGridListCtrlEx* grid) { m_pOwnerGrid = grid; }

 protected:
  void OnPicked(int row) override;

 private:
  boost::shared_ptr<CSubMenuCommandHandle> m_Handler;
  CGridListCtrlEx* m_pOwnerGrid = nullptr;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_LIST_POPUP_H_
