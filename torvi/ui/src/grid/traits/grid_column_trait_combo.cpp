/*
 * Edits a cell with a combo box placed over it. OnEditBegin creates the box through
 * CreateComboBox, which the Ex trait overrides to use another editor, then fills it, selects the
 * cell's text and sizes it. The box and its window handle are remembered until OnEditEnd, so that
 * LoadList can supply items while the editor is open. The trait doesn't delete the box: the editor
 * deletes itself with its window.
 */
#include "ui/grid/traits/grid_column_trait_combo.h"

#include <algorithm>

#include "ui/grid/editors/grid_editor_combo_box.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/system_metrics.h"

namespace {

constexpr int kStoragePerItem = 32;

}  // namespace

// The open box and its handle are left out, as they belong to the edit going on in the other
// trait.
CGridColumnTraitCombo::CGridColumnTraitCombo(const CGridColumnTraitCombo& other)
    : CGridColumnTraitText(other),
      m_ComboIndices(other.m_ComboIndices),
      m_ComboItems(other.m_ComboItems),
      m_ComboStyle(other.m_ComboStyle),
      m_MaxItems(other.m_MaxItems),
      m_MaxWidth(other.m_MaxWidth) {}

// As in copying, the open editor is not taken over.
CGridColumnTraitCombo& CGridColumnTraitCombo::operator=(const CGridColumnTraitCombo& other) {
  if (this == &other) return *this;
  CGridColumnTraitText::operator=(other);
  m_ComboIndices = other.m_ComboIndices;
  m_ComboItems = other.m_ComboItems;
  m_ComboStyle = other.m_ComboStyle;
  m_MaxItems = other.m_MaxItems;
  m_MaxWidth = other.m_MaxWidth;
  return *this;
}

// The two vectors run in parallel: the same index gives an item's number and its text, and Fill
// relies on that.
void CGridColumnTraitCombo::AddItem(int nItemData, const CString& text) {
  m_ComboIndices.push_back(nItemData);
  m_ComboItems.push_back(text);
}

// The window may have gone before OnEditEnd, and its handle may have been reused. So the handle
// must be alive and still map to the remembered object, which is compared here without being read.
CComboBox* CGridColumnTraitCombo::OpenCombo() const {
  if (m_hComboWnd == nullptr || !::IsWindow(m_hComboWnd)) return nullptr;
  return CWnd::FromHandlePermanent(m_hComboWnd) == m_pComboBox ? m_pComboBox : nullptr;
}

void CGridColumnTraitCombo::Fill(CComboBox& combo, const std::vector<int>& data, const std::vector<CString>& texts,
                                 int selection) const {
  // Redrawing is off while items are added, so a long list doesn't flicker.
  combo.SetRedraw(FALSE);
  const WPARAM count = texts.size();
  // Reserves memory ahead of the additions: 3 items ask for 3 * 32 = 96 bytes of text.
  combo.SendMessage(CB_INITSTORAGE, count, static_cast<LPARAM>(count * kStoragePerItem));
  for (size_t i = 0; i < texts.size(); ++i) {
    // A sorting combo box may place the item elsewhere than at i, so the number goes to the index
    // it returns.
    const int index = combo.AddString(texts[i]);
    combo.SetItemData(index, static_cast<DWORD_PTR>(data[i]));
  }
  combo.SetRedraw(TRUE);
  combo.Invalidate();
  combo.UpdateWindow();
  if (selection != -1) combo.SetCurSel(selection);
}

// Fills the box that is open now; with none open, the items are dropped.
void CGridColumnTraitCombo::LoadList(const CSimpleMap<int, CString>& items, int selection) {
  CComboBox* combo = OpenCombo();
  if (combo == nullptr) return;
  std::vector<int> data;
  std::vector<CString> texts;
  for (int i = 0; i < items.GetSize(); ++i) {
    data.push_back(items.GetKeyAt(i));
    texts.push_back(items.GetValueAt(i));
  }
  Fill(*combo, data, texts, selection);
}

CComboBox* CGridColumnTraitCombo::CreateEditor(CGridEditorComboBox* editor, CGridListCtrlEx& owner, const CRect& rect) {
  // A failed creation deletes the editor (PostNcDestroy).
  if (!editor->Create(m_ComboStyle | WS_CHILD, rect, &owner, 0)) return nullptr;
  editor->SetFont(owner.GetCellFont());
  // The low two bits hold the kind of box and must be compared as a whole: CBS_DROPDOWNLIST is 3
  // and contains the bit of CBS_DROPDOWN, 2, but has no edit field to subclass.
  if ((m_ComboStyle & 0x3) == CBS_DROPDOWN) editor->SubclassEditField();
  return editor;
}

CComboBox* CGridColumnTraitCombo::CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  return CreateEditor(new CGridEditorComboBox(nRow, nCol, m_MaxWidth), owner, rect);
}

void CGridColumnTraitCombo::SizeToItems(CGridListCtrlEx& owner, CComboBox& combo, int nRow, int nCol,
                                        const CRect& rect) {
  const int fontHeight = GetCellFontHeight(owner);
  CRect label;
  owner.GetCellRect(nRow, nCol, LVIR_LABEL, label);
  // With at most 10 items and 4 in the box, 4 are shown. A label 18 high, a cell 20 high and a
  // font of 14 then give 18 + 20 + 14 * 5 = 108.
  const int shown = std::min(m_MaxItems, combo.GetCount());
  combo.SetWindowPos(nullptr, 0, 0, label.Width(), label.Height() + rect.Height() + fontHeight * (shown + 1),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int edge = GetSystemMetrics(SM_CXEDGE);
  const int border = GetSystemMetrics(SM_CXBORDER);
  // The closed field fills the cell but is at least the font plus both edges. With a cell of 20, a
  // font of 14, an edge of 2 and a border of 1, it is 20; grid lines make it 19, since 20 > 19,
  // and the item height becomes 19 - 4 = 15.
  int field = std::max(static_cast<int>(rect.Height()), fontHeight + 2 * edge);
  if ((owner.GetExtendedStyle() & LVS_EX_GRIDLINES) && field > 2 * edge + border + fontHeight) {
    field -= border;
  }
  // Index -1 addresses the closed field, not an item of the list.
  combo.SetItemHeight(-1, static_cast<UINT>(field - 2 * edge));
}

CWnd* CGridColumnTraitCombo::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  const CRect rect = GetCellEditRect(owner, nRow, nCol);
  CRect dropped = rect;
  // A combo box's height at creation includes its dropped list, so room for m_MaxItems rows is
  // added below the cell.
  dropped.bottom += GetCellFontHeight(owner) * m_MaxItems + rect.Height();
  CComboBox* combo = CreateComboBox(owner, nRow, nCol, dropped);
  if (combo == nullptr) return nullptr;
  m_pComboBox = combo;
  m_hComboWnd = combo->m_hWnd;
  const CString text = owner.GetItemText(nRow, nCol);
  if (m_ComboItems.empty()) {
    combo->SetWindowText(text);
  } else {
    Fill(*combo, m_ComboIndices, m_ComboItems, -1);
    // Matches the beginning of an item and ignores case: "lim" finds "Limit".
    const int found = combo->FindString(-1, text);
    if (found != CB_ERR) {
      combo->SetCurSel(found);
    } else {
      combo->SetWindowText(text);
    }
  }
  // Last, because the size depends on how many items were added.
  SizeToItems(owner, *combo, nRow, nCol, rect);
  return combo;
}

// Forgets the box without destroying it; LoadList does nothing from here on.
void CGridColumnTraitCombo::OnEditEnd() {
  m_pComboBox = nullptr;
  m_hComboWnd = nullptr;
}

// --- CGridColumnTraitComboEx ------------------------------------------------------------

CComboBox* CGridColumnTraitComboEx::CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  return CreateEditor(new CGridEditorComboBoxEx(nRow, nCol, m_MaxWidth, m_Handler), owner, rect);
}
