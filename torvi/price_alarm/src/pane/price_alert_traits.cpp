/*
 * Decides which cells of the pane's grids can be edited and ties each edit to the pane's refresh.
 * The combo and edit traits open only on the last row, the one for a new alert. While a value is
 * edited, the pane is told to repaint prices only; the editor reports its end to the trait, which
 * lifts that limit again. The symbol cell runs a command instead of opening an editor.
 */
#include "price_alarm/price_alert_traits.h"

#include <algorithm>

#include "pane/price_alert_columns.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "ui/grid/editors/grid_editor_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/listview.h"

using namespace price_alarm_columns;

namespace {

// The value editor: the handler with an accepted text, then the trait told that the edit
// ended, however it ended.
class CPriceAlertValueEditor : public CGridEditorTextEx {
 public:
  CPriceAlertValueEditor(int nRow, int nCol, boost::function<void(int, const CString&)> handler,
                         CGridColumnTrait* trait)
      : CGridEditorTextEx(nRow, nCol, handler), m_pTrait(trait) {}

  void EndEdit(bool bSuccess) override {
    // An edit can be ended more than once, for instance by a key and then by the loss of focus;
    // the trait must hear of it only once.
    if (m_Completed) return;
    // Copied first, so that nothing is read from the editor after the base call, which may take
    // the editor with it.
    CGridColumnTrait* trait = m_pTrait;
    CGridEditorTextEx::EndEdit(bSuccess);
    trait->OnEditEnd();
  }

 private:
  CGridColumnTrait* m_pTrait;
};

}  // namespace

// --- CPriceAlertCGridColumnTraitComboEx ---------------------------------------------------

CPriceAlertCGridColumnTraitComboEx::CPriceAlertCGridColumnTraitComboEx() : m_nMostItems(GetMaxItems()) {}

const CPriceAlertCGridColumnTraitComboEx::ItemMap* CPriceAlertCGridColumnTraitComboEx::MapOfColumn(int nCol) const {
  switch (nCol) {
    case kSideColumn:
      return &m_SideMap;
    case kActionColumn:
      return &m_ActionMap;
    case kStatusColumn:
      return &m_StatusMap;
    default:
      return nullptr;
  }
}

CWnd* CPriceAlertCGridColumnTraitComboEx::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  // Null tells the grid that the cell has no editor.
  if (nRow < 0 || nRow != owner.GetItemCount() - 1) return nullptr;
  // The list of the combo is the map of its column, in key order.
  m_ComboIndices.clear();
  m_ComboItems.clear();
  if (const ItemMap* items = MapOfColumn(nCol)) {
    for (int i = 0; i < items->GetSize(); ++i) {
      // Keys and texts are added in step, so the same index in both vectors means the same item.
      m_ComboIndices.push_back(items->GetKeyAt(i));
      m_ComboItems.push_back(items->GetValueAt(i));
    }
  }
  // The drop-down as tall as its items, within the most the trait shows.
  const int items = m_ComboItems.empty() ? 1 : static_cast<int>(m_ComboItems.size());
  // The limit comes from the value saved at construction. Asking for it here would return the last
  // height set, and the drop-down could only ever shrink.
  SetMaxItems(std::min(items, m_nMostItems));
  return CGridColumnTraitComboEx::OnEditBegin(owner, nRow, nCol);
}

// --- CPriceAlertCGridColumnTraitEdit ------------------------------------------------------

CPriceAlertCGridColumnTraitEdit::CPriceAlertCGridColumnTraitEdit(CPriceAlertDockPane* pane) : m_pPane(pane) {}

CWnd* CPriceAlertCGridColumnTraitEdit::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (nRow < 0 || nRow != owner.GetItemCount() - 1) return nullptr;
  // The row is deselected while it is edited; OnEditEnd selects it again.
  owner.SetItemState(nRow, 0, LVIS_SELECTED | LVIS_FOCUSED);
  CWnd* editor = CGridColumnTraitEdit::OnEditBegin(owner, nRow, nCol);
  // Without an editor no OnEditEnd would follow, so this has to return before the pane is limited
  // to price updates.
  if (editor == nullptr) return nullptr;
  editor->SetFocus();
  m_pList = &owner;
  m_nRow = nRow;
  m_pPane->SetIsRefreshOnlyCurrent(1);
  return editor;
}

CEdit* CPriceAlertCGridColumnTraitEdit::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  CEdit* edit = CreateEditor(new CPriceAlertValueEditor(nRow, nCol, m_Handler, this), owner, nCol, rect);
  if (edit != nullptr) edit->LimitText(m_EditMaxLength);
  return edit;
}

void CPriceAlertCGridColumnTraitEdit::OnEditEnd() {
  CGridColumnTraitEdit::OnEditEnd();
  // The accepted value has already been handled by now, and the rows may have changed, so list and
  // row are checked again before the selection is restored.
  if (m_pList != nullptr && m_pList->GetSafeHwnd() != nullptr && m_nRow >= 0 && m_nRow < m_pList->GetItemCount()) {
    m_pList->SetItemState(m_nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  m_pList = nullptr;
  m_nRow = -1;
  // The limit is lifted before the fit, so the pane is back to normal refreshes when its columns
  // change.
  m_pPane->SetIsRefreshOnlyCurrent(0);
  m_pPane->FitColumnwidth();
}

// --- CPriceAlertGridColumnTraitAddDelButton -----------------------------------------------

CPriceAlertGridColumnTraitAddDelButton::CPriceAlertGridColumnTraitAddDelButton(CPriceAlertDockPane* pane, ListKind kind)
    : m_pPane(pane), m_Kind(kind) {}

int CPriceAlertGridColumnTraitAddDelButton::GetImageIndex(CGridListCtrlEx& /*owner*/, const int& nRow) {
  if (m_Kind == kDownList) return 1;
  return m_pPane->IsLastUpListOrder(nRow) != 0 ? 0 : 1;
}

// --- CPriceAlertGridColumnTraitSymbolButton -----------------------------------------------

CWnd* CPriceAlertGridColumnTraitSymbolButton::OnEditBegin(CGridListCtrlEx& owner, int nRow, int /*nCol*/) {
  // The command does all the work; returning null afterwards leaves the grid without an editor to
  // place.
  if (m_Command) m_Command->Execute(owner, nRow);
  return nullptr;
}
