// The price cells of the quote grid and of the option chain's grid.
//
//   Quote grid (each row's item data is its CQuoteBoardItem):
//   CGridColumnTraitAskCell   the Ask column: with the price pick-list preference on, a
//   CGridColumnTraitBidCell   raised cell on the side's fill, up or down colour for 3000 ms
//                             after the price moved (the row's change mark), blue while its
//                             pick-list is open; off, the plain text in the side's colour. A
//                             click opens the pick-list: the ask's right of the cell and 21
//                             pixels above it, the bid's left of it and 96 pixels above.
//   CGridColumnTraitLastCell  the Last column: white, or the change colour for 3000 ms,
//                             always raised; no pick-list.
//   CGridColumnTraitUpDown    the Chg and Chg% columns: a triangle and the number in the up
//                             or down colour; nothing when the last equals the close.
//
//   Option chain (rows read through IOptionPriceRows; calls left of the strike, puts right):
//   CGridColumnTraitOpStrikeLeftCell / RightCell  the sides: a selected row shows its
//                             selection only on the side of the focused cell
//   CGridColumnTraitOpACallCell / OpAPutCell      ask cells (right of the cell, 21 above)
//   CGridColumnTraitOpBCallCell / OpBPutCell      bid cells (left of the cell, 100 above)
//                             the quantity-column flag marks the bid and ask quantity
//                             columns, which look alike but open nothing
//   CGridColumnTraitOpLastCallCell / PutCell      last cells, coloured by the last update
//   CGridColumnTraitStrikeCell                    the strike: yellow, raised, never selected
//
// A picked value reaches the grid's parent as message 3624 (CListPopup). A cell of no price
// (DBL_MAX, an empty text, a blank option price) is left to the grid's plain drawing and
// opens nothing. Each trait keeps one pick-list and frees it with itself. UI thread; the
// change marks are set by the quote view's refresh thread and read and cleared here.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_CELL_TRAITS_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_CELL_TRAITS_H_

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "quoteboard/option_price.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/types.h"

class CDC;
class CListPopup;
class CQuoteBoardItem;

namespace quote_cells {

inline constexpr COLORREF kAskFill = RGB(255, 192, 203);
inline constexpr COLORREF kBidFill = RGB(153, 204, 255);
inline constexpr COLORREF kPushedFill = RGB(0, 0, 255);
inline constexpr COLORREF kStrikeFill = RGB(255, 234, 111);
inline constexpr COLORREF kPlainAskText = RGB(204, 0, 0);
inline constexpr COLORREF kPlainBidText = RGB(0, 0, 255);
// How long a moved price keeps its up or down colour.
inline constexpr unsigned kChangeHighlightMs = 3000;
// Where the pick-lists open, above the cell's top.
inline constexpr int kAskPickListRise = 21;
inline constexpr int kBidPickListRise = 96;
inline constexpr int kOptionBidPickListRise = 100;
// The column number from which a chain column is on the put side.
inline constexpr int kFirstPutColumn = 16;

// A price text centred in `rect`: the part from its first "." (or, without one, its first
// blank) in nine tenths of the font's height; a text without either whole.
void DrawPriceCellText(CDC* dc, const CString& text, CRect rect);
// True when the symbol store knows the symbol as a spread.
bool IsSpreadSymbol(const std::string& symbol);

}  // namespace quote_cells

// Takes a row's selected and hot states off one cell: the list keeps one item state for all
// cells of a row, so what a cell's pre-paint takes off its post-paint gives back.
class CCellSelectionHider {
 public:
  void Hide(NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);
  void Restore(NMLVCUSTOMDRAW* pLVCD);

 private:
  UINT m_nHidden = 0;
};

// A chain row: its call and its put, either missing.
struct OptionChainRow {
  boost::shared_ptr<OptionPrice> call;
  boost::shared_ptr<OptionPrice> put;
};

// What the option chain's list view offers its cells.
class IOptionPriceRows {
 public:
  virtual ~IOptionPriceRows() = default;
  virtual OptionChainRow GetOptionPriceAt(int row) = 0;
};

// The quote grid's bid and ask cells.
class CGridColumnTraitQuoteSideCell : public CGridColumnTraitText {
 public:
  enum Side { kBid = 0, kAsk = 1 };

  explicit CGridColumnTraitQuoteSideCell(Side side);
  ~CGridColumnTraitQuoteSideCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  int GetPushedRow() const { return m_nPushedRow; }
  CListPopup* GetPickList() const { return m_pPickList.get(); }

 private:
  double PriceOf(const CQuoteBoardItem& item) const;

  Side m_Side;
  int m_nPushedRow = -1;
  std::unique_ptr<CListPopup> m_pPickList;
};

class CGridColumnTraitAskCell : public CGridColumnTraitQuoteSideCell {
 public:
  CGridColumnTraitAskCell() : CGridColumnTraitQuoteSideCell(kAsk) {}
  static CGridColumnTraitAskCell* CreateInstance() { return new CGridColumnTraitAskCell; }
};

class CGridColumnTraitBidCell : public CGridColumnTraitQuoteSideCell {
 public:
  CGridColumnTraitBidCell() : CGridColumnTraitQuoteSideCell(kBid) {}
  static CGridColumnTraitBidCell* CreateInstance() { return new CGridColumnTraitBidCell; }
};

class CGridColumnTraitLastCell : public CGridColumnTraitText {
 public:
  static CGridColumnTraitLastCell* CreateInstance() { return new CGridColumnTraitLastCell; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }
};

class CGridColumnTraitUpDown : public CGridColumnTraitText {
 public:
  static CGridColumnTraitUpDown* CreateInstance() { return new CGridColumnTraitUpDown; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }

 private:
  // The arrow's corners, kept from the last cell drawn.
  CPoint m_Triangle[3] = {};
};

// The chain's two sides.
class CGridColumnTraitOpStrikeLeftCell : public CGridColumnTraitText {
 public:
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }

 protected:
  // The call side keeps a row's selection while the focus cell is at or left of this
  // column's side; the put side the other way round.
  virtual bool IsPutSide() const { return false; }

  CCellSelectionHider m_Selection;
};

class CGridColumnTraitOpStrikeRightCell : public CGridColumnTraitOpStrikeLeftCell {
 protected:
  bool IsPutSide() const override { return true; }
};

// The chain's bid and ask cells, by side (call or put) and price (bid or ask).
class CGridColumnTraitOpSideCell : public CGridColumnTraitOpStrikeRightCell {
 public:
  enum Price { kBidPrice = 0, kAskPrice = 1 };

  CGridColumnTraitOpSideCell(bool put, Price price);
  ~CGridColumnTraitOpSideCell() override;

  void SetOptionListView(IOptionPriceRows* rows) { m_pRows = rows; }
  // Set for the bid and ask quantity columns.
  void SetQuantityColumn(int flag) { m_nQuantityColumn = flag; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  int GetPushedRow() const { return m_nPushedRow; }
  CListPopup* GetPickList() const { return m_pPickList.get(); }

 protected:
  bool IsPutSide() const override { return m_bPut; }

 private:
  // The side's price of the row; null when the cell shows no price.
  boost::shared_ptr<OptionPrice> PricedSide(int nRow) const;

  bool m_bPut;
  Price m_Price;
  int m_nPushedRow = -1;
  std::unique_ptr<CListPopup> m_pPickList;
  int m_nQuantityColumn = 0;
  IOptionPriceRows* m_pRows = nullptr;
};

class CGridColumnTraitOpACallCell : public CGridColumnTraitOpSideCell {
 public:
  CGridColumnTraitOpACallCell() : CGridColumnTraitOpSideCell(false, kAskPrice) {}
};
class CGridColumnTraitOpAPutCell : public CGridColumnTraitOpSideCell {
 public:
  CGridColumnTraitOpAPutCell() : CGridColumnTraitOpSideCell(true, kAskPrice) {}
};
class CGridColumnTraitOpBCallCell : public CGridColumnTraitOpSideCell {
 public:
  CGridColumnTraitOpBCallCell() : CGridColumnTraitOpSideCell(false, kBidPrice) {}
};
class CGridColumnTraitOpBPutCell : public CGridColumnTraitOpSideCell {
 public:
  CGridColumnTraitOpBPutCell() : CGridColumnTraitOpSideCell(true, kBidPrice) {}
};

// The chain's last cells.
class CGridColumnTraitOpLastSideCell : public CGridColumnTraitOpStrikeRightCell {
 public:
  explicit CGridColumnTraitOpLastSideCell(bool put) : m_bPut(put) {}

  void SetOptionListView(IOptionPriceRows* rows) { m_pRows = rows; }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 protected:
  bool IsPutSide() const override { return m_bPut; }

 private:
  bool m_bPut;
  IOptionPriceRows* m_pRows = nullptr;
};

class CGridColumnTraitOpLastCallCell : public CGridColumnTraitOpLastSideCell {
 public:
  CGridColumnTraitOpLastCallCell() : CGridColumnTraitOpLastSideCell(false) {}
};
class CGridColumnTraitOpLastPutCell : public CGridColumnTraitOpLastSideCell {
 public:
  CGridColumnTraitOpLastPutCell() : CGridColumnTraitOpLastSideCell(true) {}
};

class CGridColumnTraitStrikeCell : public CGridColumnTraitText {
 public:
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }

 private:
  CCellSelectionHider m_Selection;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_CELL_TRAITS_H_
