// Cells of text drawn as buttons, over any 3D cell trait:
//
//   CGridColumnTrait3DStringCell<Base>  a 3D cell (Base: raised or pressed, or a button over
//                                       one) drawn with its colours and font only where its
//                                       text is longer than one character; a shorter text is
//                                       left to the list's plain drawing. A click opens no
//                                       editor; over a button, only a longer text runs it.
//   CGridColumnTraitButton<Base>        a cell that runs its command for the row on a click,
//                                       opening no editor; no command, no action
//
// Owned by the grid once inserted; the commands are shared with the trait. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_3D_STRING_CELL_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_3D_STRING_CELL_H_

#include <boost/shared_ptr.hpp>

#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "win32/listview.h"

template <class Base>
class CGridColumnTraitButton : public Base {
 public:
  void SetCommand(boost::shared_ptr<CGridColumnButtonCommand> command) { m_Command = command; }
  const boost::shared_ptr<CGridColumnButtonCommand>& GetCommand() const { return m_Command; }

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int /*nCol*/) override {
    if (m_Command) m_Command->Execute(owner, nRow);
    return nullptr;
  }

 private:
  boost::shared_ptr<CGridColumnButtonCommand> m_Command;
};

template <class Base>
class CGridColumnTrait3DStringCell : public Base {
 public:
  static CGridColumnTrait3DStringCell* CreateInstance() { return new CGridColumnTrait3DStringCell; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override {
    const int row = static_cast<int>(pLVCD->nmcd.dwItemSpec);
    if (owner.GetItemText(row, pLVCD->iSubItem).GetLength() > 1) Base::OnCustomDraw(owner, pLVCD, pResult);
  }
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override {
    // Only a button's caption (a text of two characters or more) is a button.
    if (owner.GetItemText(nRow, nCol).GetLength() <= 1) return nullptr;
    return EditBeginOfBase(owner, nRow, nCol, static_cast<Base*>(nullptr));
  }

 private:
  template <class B>
  CWnd* EditBeginOfBase(CGridListCtrlEx& owner, int nRow, int nCol, CGridColumnTraitButton<B>*) {
    return Base::OnEditBegin(owner, nRow, nCol);
  }
  CWnd* EditBeginOfBase(CGridListCtrlEx&, int, int, void*) { return nullptr; }
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_3D_STRING_CELL_H_
