/*
 * Lets the user type a split quantity into the last row of the arrangement list and picks the
 * button picture for each row. An edit remembers its row and editor when it begins; when it ends,
 * the text is parsed against the selected fill's quantity and handed to the pane.
 */
#include "child_order/split_dialog_traits.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "child_order/split_order_pane.h"
#include "mfc/controls.h"
#include "ui/grid/grid_list_ctrl_ex.h"

int ParseSplitQty(const CString& text, int fillQty) {
  CString trimmed = text;
  trimmed.Trim();
  // Eighteen digits always fit a long long, so the conversion below cannot overflow.
  if (trimmed.IsEmpty() || trimmed.GetLength() > 18) return 0;
  std::string digits;
  for (int i = 0; i < trimmed.GetLength(); ++i) {
    const char16_t c = trimmed[i];
    if (c < u'0' || c > u'9') return 0;
    digits.push_back(static_cast<char>(c));
  }
  errno = 0;
  const long long value = std::strtoll(digits.c_str(), nullptr, 10);
  // With a fill of 500, "200" gives 200, while "0" and "501" give 0, the same answer as for text
  // that is no number.
  if (errno != 0 || value < 1 || value > fillQty) return 0;
  return static_cast<int>(value);
}

CWnd* CGridColumnTraitEditSplitQty::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  // Of three rows only row 2 can be edited.
  if (owner.GetItemCount() != nRow + 1) return nullptr;
  CWnd* editor = CGridColumnTraitEdit::OnEditBegin(owner, nRow, nCol);
  if (editor == nullptr) return nullptr;
  m_nRow = nRow;
  m_pEditor = editor;
  return editor;
}

void CGridColumnTraitEditSplitQty::OnEditEnd() {
  if (m_pEditor == nullptr || m_nRow < 0) return;
  CString text;
  m_pEditor->GetWindowText(text);
  if (m_pOwner != nullptr)
    m_pOwner->OnSetArrangementSplitQty(m_nRow, ParseSplitQty(text, m_pOwner->GetSelectedFillQty()));
  // Forgetting the editor makes a second call for the same edit do nothing.
  m_pEditor = nullptr;
  m_nRow = -1;
}

int CGridColumnTraitImageButtonExSplitOrder::GetImageIndex(CGridListCtrlEx& owner, const int& nRow) {
  if (nRow < 0 || nRow >= owner.GetItemCount()) return -1;
  // The last row gets picture 0; a row above it gets picture 1 while its status is kNew, and
  // otherwise none.
  if (nRow + 1 == owner.GetItemCount()) return 0;
  if (m_pOwner == nullptr || nRow >= m_pOwner->GetModel().GetArrangementCount()) return -1;
  return m_pOwner->GetModel().GetArrangement(nRow)->m_nStatus == SplitOrder::CArrangement::kNew ? 1 : -1;
}

CGridColumnTraitEditSplitQty* CreateSplitQtyTrait(CSplitOrderPane* owner) {
  auto* trait = new CGridColumnTraitEditSplitQty;
  trait->SetOwner(owner);
  return trait;
}

CGridColumnTraitImageButtonExSplitOrder* CreateSplitButtonTrait(CSplitOrderPane* owner) {
  auto* trait = new CGridColumnTraitImageButtonExSplitOrder;
  trait->SetOwner(owner);
  return trait;
}
