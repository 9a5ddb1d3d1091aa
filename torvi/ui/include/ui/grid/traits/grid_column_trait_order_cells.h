// The cells of the order lists.
//
//   CGridColumnTraitStrategyRowColor<Base>  a raised cell in the colours a shared strategy
//                                           gives each cell (copies share the strategy)
//   CGridColumnTraitOrderNoCell             the order number in the heavy symbol font,
//                                           coloured by the order's status: 1 white on
//                                           pink (or the pane's own colour), 99 black on
//                                           lilac, anything else black on light blue
//   CGridColumnTraitFilledCell              a bold white filled-quantity badge, coloured by
//                                           the status (1 and 3 indigo, 4 teal, else navy);
//                                           selection is not shown
//   CGridColumnTraitStatusSel               a bold status badge coloured by the row's item
//                                           data, for the status pop-up's list
//
// The pane's callbacks take the row and the owner pointer given at creation. The badges'
// font is made at their first drawing and kept. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_ORDER_CELLS_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_ORDER_CELLS_H_

#include <tuple>

#include <boost/shared_ptr.hpp>

#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "ui/grid/traits/trait_font.h"

class CGridColumnRowColorStrategy {
 public:
  virtual ~CGridColumnRowColorStrategy() = default;
  // Writes the colours the cell is drawn in.
  virtual void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) = 0;
};

// At an item pre-paint, the strategy's colours for the cell into `text` and `back`.
void ApplyRowColorStrategy(CGridColumnRowColorStrategy* strategy, CGridListCtrlEx& owner, const NMLVCUSTOMDRAW* pLVCD,
                           COLORREF& text, COLORREF& back);

template <class Base>
class CGridColumnTraitStrategyRowColor : public Base {
 public:
  explicit CGridColumnTraitStrategyRowColor(boost::shared_ptr<CGridColumnRowColorStrategy> strategy)
      : m_Strategy(strategy) {}

  static CGridColumnTraitStrategyRowColor* CreateInstance(boost::shared_ptr<CGridColumnRowColorStrategy> strategy) {
    return new CGridColumnTraitStrategyRowColor(strategy);
  }

  // The strategy's colours become the trait's own and stay there until the next cell.
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override {
    ApplyRowColorStrategy(m_Strategy.get(), owner, pLVCD, this->textColor, this->backColor);
    Base::OnCustomDraw(owner, pLVCD, pResult);
  }

 protected:
  boost::shared_ptr<CGridColumnRowColorStrategy> m_Strategy;
};

class CGridColumnTraitOrderNoCell : public CGridColumnTraitStrategyRowColor<CGridColumnTrait3DCell> {
 public:
  using StatusCallback = int (*)(const int&, void*);
  // (red, green, blue) of the status-1 background, each byte read as 0-255.
  using ColorCallback = std::tuple<char, char, char> (*)(const int&, void*);

  class CGridColumnRowColorStrategyOrderNo : public CGridColumnRowColorStrategy {
   public:
    CGridColumnRowColorStrategyOrderNo(StatusCallback status, void* owner, ColorCallback color)
        : m_Status(status), m_pOwner(owner), m_Color(color) {}
    void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;

   private:
    StatusCallback m_Status;
    void* m_pOwner;
    ColorCallback m_Color;
  };

  CGridColumnTraitOrderNoCell(void* owner, StatusCallback status, ColorCallback color);

  static CGridColumnTraitOrderNoCell* CreateInstance(void* owner, StatusCallback status) {
    return new CGridColumnTraitOrderNoCell(owner, status, nullptr);
  }
  static CGridColumnTraitOrderNoCell* CreateInstance(void* owner, StatusCallback status, ColorCallback color) {
    return new CGridColumnTraitOrderNoCell(owner, status, color);
  }

  bool UpdateFont(CGridListCtrlEx& owner, int nRow, int nCol, LOGFONTW& logfont) override;
};

class CGridColumnTraitFilledCell : public CGridColumnTraitText {
 public:
  using StatusCallback = int (*)(const int&, void*);

  CGridColumnTraitFilledCell(void* owner, StatusCallback status) : m_Status(status), m_pOwner(owner) {}

  static CGridColumnTraitFilledCell* CreateInstance(void* owner, StatusCallback status) {
    return new CGridColumnTraitFilledCell(owner, status);
  }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  CGridTraitFont m_Font;
  StatusCallback m_Status;
  void* m_pOwner;
};

class CGridColumnTraitStatusSel : public CGridColumnTraitText {
 public:
  static CGridColumnTraitStatusSel* CreateInstance() { return new CGridColumnTraitStatusSel; }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  CGridTraitFont m_Font;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_ORDER_CELLS_H_
