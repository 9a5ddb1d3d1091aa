// The cells of the price alert pane's lists.
//
//   CPriceAlertCGridColumnTraitComboEx      a choice cell of the new-alert row (side, action,
//                                           status): opens only on the last up row, with
//                                           the texts of the map of its column
//   CPriceAlertCGridColumnTraitEdit         a value cell of the new-alert row (high, low):
//                                           opens only on the last up row; while it is open
//                                           the pane repaints only the "Current" cells
//   CPriceAlertGridColumnTraitAddDelButton  the add button on the last up row, the delete
//                                           button on every other row of both lists
//   CPriceAlertGridColumnTraitSymbolButton  the new-alert row's symbol cell: a click runs
//                                           its command (the symbol selector), no editor
//
// Owned by the grid once inserted. UI thread.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_TRAITS_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_TRAITS_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/simple_map.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_combo.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"

class CPriceAlertDockPane;

class CPriceAlertCGridColumnTraitComboEx : public CGridColumnTraitComboEx {
 public:
  using ItemMap = CSimpleMap<int, CString>;

  CPriceAlertCGridColumnTraitComboEx();

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  // The texts by key; the pane fills the one its column uses (SetLang).
  ItemMap m_StatusMap;
  ItemMap m_ActionMap;
  ItemMap m_SideMap;

 private:
  const ItemMap* MapOfColumn(int nCol) const;

  // The most items the drop-down shows at once.
  int m_nMostItems;
};

class CPriceAlertCGridColumnTraitEdit : public CGridColumnTraitEdit {
 public:
  explicit CPriceAlertCGridColumnTraitEdit(CPriceAlertDockPane* pane);

  // The end-of-edit handler: (row, text) of an accepted edit.
  void SetEditHandleFunc(boost::function<void(int, const CString&)> handler) { m_Handler = handler; }
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) override;
  // The editor has ended, accepted or not.
  void OnEditEnd() override;

 private:
  CPriceAlertDockPane* m_pPane;
  boost::function<void(int, const CString&)> m_Handler;
  CGridListCtrlEx* m_pList = nullptr;
  int m_nRow = -1;
};

class CPriceAlertGridColumnTraitAddDelButton : public CGridColumnTraitAddDelButton {
 public:
  enum ListKind { kUpList, kDownList };

  CPriceAlertGridColumnTraitAddDelButton(CPriceAlertDockPane* pane, ListKind kind);

 private:
  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override;

  CPriceAlertDockPane* m_pPane;
  ListKind m_Kind;
};

// A command that calls a function with the grid and the row.
class CGridColumnButtonCommandDelegate : public CGridColumnButtonCommand {
 public:
  explicit CGridColumnButtonCommandDelegate(boost::function<void(CGridListCtrlEx&, int)> run) : m_Run(run) {}
  void Execute(CGridListCtrlEx& grid, int row) override {
    if (m_Run) m_Run(grid, row);
  }

 private:
  boost::function<void(CGridListCtrlEx&, int)> m_Run;
};

class CPriceAlertGridColumnTraitSymbolButton : public CGridColumnTraitText {
 public:
  explicit CPriceAlertGridColumnTraitSymbolButton(boost::shared_ptr<CGridColumnButtonCommand> command)
      : m_Command(command) {}

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

 private:
  boost::shared_ptr<CGridColumnButtonCommand> m_Command;
};

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_TRAITS_H_
