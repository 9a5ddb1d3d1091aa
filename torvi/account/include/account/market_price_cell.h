// CGridColumnTraitMarketCell: the market price of a position row as a coloured button (the
// price-up or price-down colour, white for unchanged, blue while its pop-up is open) with the
// price's decimal tail smaller; a click opens the price pick-list (CListPopup) beside the
// cell, so that a price can be picked to act on the position (3624 to the list's parent).
// Rows without a price, zero prices of symbols that are not spreads, and every cell while the
// price pop-ups are off in the preferences are drawn by the plain price cell and open
// nothing; so do rows without a position (side -1) and rows the veto refuses.
//
// The price callback answers, for a real column, the price direction (0 up, 1 down, 2
// unchanged, -1 none) and the price, and for column -1 the position's side in the value (1
// and 2, -1 none). The pop-up of side 2 opens to the right of the cell, 21 pixels above it;
// of side 1 to the left, 96 pixels above. The price callback is required: a trait without
// one fails a DCHECK and draws as the plain price cell. Made by CreateMarketCellTrait and
// owned by the list from InsertColumnTrait on. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_MARKET_PRICE_CELL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_MARKET_PRICE_CELL_H_

#include <functional>
#include <memory>

#include "ui/grid/traits/grid_column_trait_trading_cells.h"

class CListPopup;

class CGridColumnTraitMarketCell : public CGridColumnTraitNormalPriceCell {
 public:
  using PriceCallback = std::function<int(int row, int column, double* value)>;
  using FormatCallback = std::function<void(const int& row, int* decimals, int* ticksPerPoint, double* tickPrice)>;
  using RowTest = std::function<bool(const int& row)>;

  CGridColumnTraitMarketCell(PriceCallback price, FormatCallback format, RowTest spread, RowTest veto);
  ~CGridColumnTraitMarketCell() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  int GetPressedRow() const { return m_nPressedRow; }
  CListPopup* GetPopup() const { return m_pPopup.get(); }

  static constexpr int kRightSideRise = 21;
  static constexpr int kLeftSideRise = 96;

 private:
  bool IsSpread(int nRow) const { return m_Spread && m_Spread(nRow); }

  int m_nPressedRow = -1;
  std::unique_ptr<CListPopup> m_pPopup;
  PriceCallback m_Price;
  FormatCallback m_Format;
  RowTest m_Spread;
  RowTest m_Veto;
};

CGridColumnTraitMarketCell* CreateMarketCellTrait(CGridColumnTraitMarketCell::PriceCallback price,
                                                  CGridColumnTraitMarketCell::FormatCallback format,
                                                  CGridColumnTraitMarketCell::RowTest spread,
                                                  CGridColumnTraitMarketCell::RowTest veto);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_MARKET_PRICE_CELL_H_
