/*
 * Edits a price in a numeric editor whose value and number of decimals come from the pane's
 * getters. OnEditBegin creates the editor and remembers it in m_pEditor, so that the decimals can
 * be changed while it is open. The editor calls back when it ends, and the pointer is dropped.
 */
#include "ui/grid/traits/grid_column_trait_price_edit.h"

#include "base/logging.h"
#include "ui/grid/editors/grid_editor_ox_numeric_edit.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace {

constexpr int kPriceEditLimit = 15;

}  // namespace

// The open editor is not copied: its end callback is bound to the trait that created it.
CGridColumnTraitPriceEdit::CGridColumnTraitPriceEdit(const CGridColumnTraitPriceEdit& other)
    : CGridColumnTraitEdit(other),
      m_EditEvent(other.m_EditEvent),
      m_GetPrice(other.m_GetPrice),
      m_GetFractionalDigitCount(other.m_GetFractionalDigitCount) {}

// m_pEditor is left as it is, since an editor open in this trait still reports to this trait.
CGridColumnTraitPriceEdit& CGridColumnTraitPriceEdit::operator=(const CGridColumnTraitPriceEdit& other) {
  if (this == &other) return *this;
  CGridColumnTraitEdit::operator=(other);
  m_EditEvent = other.m_EditEvent;
  m_GetPrice = other.m_GetPrice;
  m_GetFractionalDigitCount = other.m_GetFractionalDigitCount;
  return *this;
}

CGridColumnTraitPriceEdit::~CGridColumnTraitPriceEdit() {
  // An editor still open must not reach back into a trait that is gone.
  if (m_pEditor != nullptr) m_pEditor->ForgetEndFunction();
}

void CGridColumnTraitPriceEdit::OnChangeFractionalDigitCount(int nRow, int nCol) {
  // Does nothing unless an editor is open and still has its window.
  if (m_pEditor == nullptr || !::IsWindow(m_pEditor->m_hWnd) || !m_GetFractionalDigitCount) return;
  m_pEditor->SetFractionalDigitCount(m_GetFractionalDigitCount(nRow, nCol));
}

COXNumericEdit* CGridColumnTraitPriceEdit::CreatePriceEdit(CGridListCtrlEx& owner, int nRow, int nCol,
                                                           const CRect& rect) {
  // The callback holds a bare pointer to this trait; the destructor cuts that tie.
  auto* editor = new CGridEditorOXNumericEdit(nRow, nCol, m_EditEvent, [this] { OnEditEnd(); });
  // A failed creation deletes the editor (PostNcDestroy).
  if (!editor->Create(AlignedStyle(owner, nCol, m_EditStyle) | WS_CHILD, rect, &owner, 0)) {
    return nullptr;
  }
  ApplyCellLook(owner, *editor, nCol);
  editor->LimitText(kPriceEditLimit);
  editor->SetFractionalDigitCount(m_GetFractionalDigitCount(nRow, nCol));
  editor->SetShowLeadingZero(TRUE);
  return editor;
}

CWnd* CGridColumnTraitPriceEdit::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  // A pane that edits prices gives both getters first.
  DCHECK(m_GetPrice && m_GetFractionalDigitCount);
  // The check above may be compiled out, so a missing getter also refuses the edit here.
  if (!m_GetPrice || !m_GetFractionalDigitCount) return nullptr;
  COXNumericEdit* edit = CreatePriceEdit(owner, nRow, nCol, GetCellEditRect(owner, nRow, nCol));
  if (edit == nullptr) return nullptr;
  // The cast relies on CreatePriceEdit making exactly this editor class.
  m_pEditor = static_cast<CGridEditorOXNumericEdit*>(edit);
  // The number of decimals is already set by now, before the value arrives.
  edit->SetValue(m_GetPrice(nRow, nCol));
  edit->SetSel(0, -1);
  return edit;
}

// Only forgets the editor; its window is not destroyed here.
void CGridColumnTraitPriceEdit::OnEditEnd() { m_pEditor = nullptr; }
