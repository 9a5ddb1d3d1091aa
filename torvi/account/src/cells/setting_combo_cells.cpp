/*
 * Opens in-place editors for two settings grids, choosing text field or combo and its contents by
 * the cell's row and column. The limit trait creates its own controls, fills them and sizes the
 * combo last, when its items are in. The account type trait instead loads the item list of its
 * base class and lets that class build the combo. Both look up the cell's present text among the
 * choices so that the editor opens on it.
 */
#include "account/setting_combo_cells.h"

#include <algorithm>

#include "cells/account_cell_drawing.h"
#include "config_store/res_mgr.h"
#include "module/account_strings.h"
#include "ui/grid/editors/grid_editor_combo_box.h"
#include "ui/grid/editors/grid_editor_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/controls.h"
#include "win32/header_control.h"
#include "win32/system_metrics.h"

namespace {

constexpr UINT kFirstLimitKindText = 1642;
constexpr UINT kSecondLimitKindText = 1643;
constexpr UINT kNoYesTexts = 1321;
constexpr UINT kMarginOffText = 11783;
constexpr UINT kMarginOnText = 11782;
constexpr UINT kAlternativeTypeText = 11817;
constexpr int kStoragePerItem = 32;
constexpr int kEditLeftMargin = 4;

}  // namespace

// --- The limit grid ------------------------------------------------------------------------

CGridColumnTraitLimitComboEdit::CGridColumnTraitLimitComboEdit()
    : m_EditStyle(WS_BORDER | ES_NOHIDESEL | ES_AUTOHSCROLL),
      m_ComboStyle(WS_VSCROLL | WS_HSCROLL | CBS_NOINTEGRALHEIGHT | CBS_AUTOHSCROLL | CBS_DROPDOWN) {}

CGridColumnTraitLimitComboEdit::~CGridColumnTraitLimitComboEdit() = default;

// Empties the choices of row 1 and unlocks all cells; the lists of row 3 are left alone.
void CGridColumnTraitLimitComboEdit::ClearItems() {
  m_Row1.RemoveAll();
  m_Locked.clear();
}

CComboBox* CGridColumnTraitLimitComboEdit::CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol,
                                                          const CRect& rect) {
  // A failed creation deletes the editor.
  auto* combo = new CGridEditorComboBox(nRow, nCol, m_nDropWidth);
  if (!combo->Create(m_ComboStyle | WS_CHILD, rect, &owner, 0)) return nullptr;
  combo->SetFont(owner.GetCellFont());
  // The low two style bits hold the combo kind; this branch is for the one with an editable field
  // and a drop-down list.
  if ((m_ComboStyle & 0x3) == CBS_DROPDOWN) combo->SubclassEditField();
  return combo;
}

CEdit* CGridColumnTraitLimitComboEdit::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  DWORD style = m_EditStyle | WS_CHILD;
  // The editor takes over the column's alignment, so the text does not jump sideways when editing
  // starts.
  const int format = account_cells::ColumnFormat(owner, nCol);
  if (format == LVCFMT_CENTER) {
    style |= ES_CENTER;
  } else if (format == LVCFMT_RIGHT) {
    style |= ES_RIGHT;
  }
  auto* edit = new CGridLimitEditorText(nRow, nCol);
  if (!edit->Create(style, rect, &owner, 0)) return nullptr;
  edit->SetFont(owner.GetCellFont());
  edit->SetMargins(nCol == 0 ? 0 : kEditLeftMargin, 0);
  return edit;
}

// Works on the combo that OpenCombo stored in m_pCombo and does nothing if its creation failed.
// Redrawing is off while the items go in, to avoid flicker and repeated painting.
void CGridColumnTraitLimitComboEdit::LoadList(const Choices& choices, int selection) {
  if (m_pCombo == nullptr) return;
  CComboBox& combo = *m_pCombo;
  combo.SetRedraw(FALSE);
  // Reserves memory up front, 32 bytes of text per item, so 10 choices ask for 320; longer texts
  // still fit, as this is no limit.
  combo.SendMessage(CB_INITSTORAGE, static_cast<WPARAM>(choices.GetSize()),
                    static_cast<LPARAM>(choices.GetSize() * kStoragePerItem));
  for (int i = 0; i < choices.GetSize(); ++i) {
    const int index = combo.AddString(choices.GetValueAt(i));
    // The key is attached at the index AddString answers, which under a sorting style need not be
    // i.
    combo.SetItemData(index, static_cast<DWORD_PTR>(choices.GetKeyAt(i)));
  }
  combo.SetRedraw(TRUE);
  combo.Invalidate();
  combo.UpdateWindow();
  if (selection != -1) combo.SetCurSel(selection);
}

// FindString takes the first item that begins with the text, ignoring case. With no match the text
// goes into the edit field as it is and -1 is answered, so a value outside the list is still
// shown.
int CGridColumnTraitLimitComboEdit::FindAndSelect(CComboBox& combo, const CString& text) {
  const int found = combo.FindString(-1, text);
  if (found != CB_ERR) {
    combo.SetCurSel(found);
    return found;
  }
  combo.SetWindowText(text);
  return -1;
}

void CGridColumnTraitLimitComboEdit::SizeToItems(CGridListCtrlEx& owner, CComboBox& combo, int nRow, int nCol,
                                                 const CRect& edit) {
  account_cells::SizeComboToItems(owner, combo, nRow, nCol, edit, m_nMaxItems, GetCellFontHeight(owner));
}

CComboBox* CGridColumnTraitLimitComboEdit::OpenCombo(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& edit) {
  CRect dropped = edit;
  // A combo's creation height includes its drop-down part, so the bottom moves down by one more
  // cell height and m_nMaxItems lines: a cell from 100 to 120 with 8 lines of 16 ends at 240 - 100
  // + 128 = 268.
  dropped.bottom = 2 * edit.bottom - edit.top + m_nMaxItems * GetCellFontHeight(owner);
  m_pCombo = CreateComboBox(owner, nRow, nCol, dropped);
  return m_pCombo;
}

CWnd* CGridColumnTraitLimitComboEdit::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  // A locked cell opens no editor at all.
  if (std::find(m_Locked.begin(), m_Locked.end(), std::make_pair(nRow, nCol)) != m_Locked.end()) return nullptr;
  const CRect edit = GetCellEditRect(owner, nRow, nCol);
  const CString text = owner.GetItemText(nRow, nCol);
  // These cells never reach the switch below, so its case 1 does not see column 4, and its case 2
  // runs only for company types other than 2.
  const bool textEditor = nRow == 0 || (nRow == 1 && nCol == 4) || (nRow == 2 && AfxGetCompanyType() == 2);
  if (textEditor) {
    CEdit* editor = CreateEdit(owner, nRow, nCol, edit);
    if (editor == nullptr) return nullptr;
    if (m_nTextLimit > 0) editor->SetLimitText(static_cast<UINT>(m_nTextLimit));
    CString shown = text;
    // Thousands separators are dropped for typing: "1,000" is edited as "1000", and an empty cell
    // starts as "0". All of it is selected, so the first key replaces it.
    shown.Remove(u',');
    editor->SetWindowText(shown.IsEmpty() ? CString(u"0") : shown);
    editor->SetSel(0, -1);
    editor->SendMessage(EM_SCROLLCARET, 0, 0);
    return editor;
  }
  CComboBox* combo = OpenCombo(owner, nRow, nCol, edit);
  if (combo == nullptr) return nullptr;
  // Fills from a list, or leaves the cell's text when the list is empty.
  const auto offer = [&](const Choices& choices) {
    if (choices.GetSize() == 0) {
      combo->SetWindowText(text);
      return -1;
    }
    LoadList(choices, -1);
    return FindAndSelect(*combo, text);
  };
  // For fixed texts. A match is recorded in m_nChosen; without one, m_nChosen keeps its earlier
  // value.
  const auto offerTexts = [&](std::initializer_list<CString> texts) {
    for (const CString& choice : texts) combo->AddString(choice);
    const int found = FindAndSelect(*combo, text);
    if (found != -1) m_nChosen = found;
  };
  switch (nRow) {
    case 1:
      offer(m_Row1);
      break;
    case 2:
      offerTexts({account::LoadAccountString(kFirstLimitKindText), account::LoadAccountString(kSecondLimitKindText)});
      break;
    case 3:
      if (nCol == 2) offer(m_Row3Col2);
      if (nCol == 4) offer(m_Row3Col4);
      break;
    case 4:
      if (nCol == 2) {
        offerTexts({account::AccountStringToken(kNoYesTexts, 0), account::AccountStringToken(kNoYesTexts, 1)});
      } else if (nCol == 4) {
        offerTexts({account::LoadAccountString(kMarginOffText), account::LoadAccountString(kMarginOnText)});
      }
      break;
    default:
      break;
  }
  SizeToItems(owner, *combo, nRow, nCol, edit);
  return combo;
}

// --- The account type grid -------------------------------------------------------------

CGridColumnTraitTypeCombo::CGridColumnTraitTypeCombo() = default;
CGridColumnTraitTypeCombo::~CGridColumnTraitTypeCombo() = default;

// Compares whole texts, case included, and ignores the keys.
bool CGridColumnTraitTypeCombo::Holds(const Choices& choices, const CString& text) {
  for (int i = 0; i < choices.GetSize(); ++i) {
    if (choices.GetValueAt(i) == text) return true;
  }
  return false;
}

// Uniqueness goes by text alone: a known key with a new text adds a second entry, and a known text
// is not added under another key.
void CGridColumnTraitTypeCombo::AddUnique(Choices& choices, int key, const CString& text) {
  if (!Holds(choices, text)) choices.Add(key, text);
}

// Does nothing if any entry already has the text or the key is unknown. With 1 "A" and 2 "B",
// renaming 1 to "B" leaves both as they are, which keeps the texts distinct.
void CGridColumnTraitTypeCombo::Rename(Choices& choices, int key, const CString& text) {
  if (Holds(choices, text)) return;
  const int index = choices.FindKey(key);
  if (index >= 0) choices.GetValueAt(index) = text;
}

CWnd* CGridColumnTraitTypeCombo::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  const Choices* choices = nullptr;
  switch (nRow) {
    case 0:
      choices = &m_Row0;
      break;
    case 1:
      choices = &m_Row1;
      break;
    case 2:
      // Row 2 has two lists; the text now standing in its column 1 decides, so it is looked up at
      // each opening.
      choices = owner.GetItemText(2, 1) == account::LoadAccountString(kAlternativeTypeText) ? &m_Row2Alt : &m_Row2;
      break;
    case 3:
    case 4:
      choices = &m_Row34;
      break;
    default:
      break;
  }
  // The base combo offers what the trait's item list holds at this moment.
  m_ComboIndices.clear();
  m_ComboItems.clear();
  // Keys and texts go in pairwise, so a position in one vector fits the other. Rows above 4 have
  // no list and leave both empty.
  for (int i = 0; choices != nullptr && i < choices->GetSize(); ++i) {
    m_ComboIndices.push_back(choices->GetKeyAt(i));
    m_ComboItems.push_back(choices->GetValueAt(i));
  }
  // The vectors must be filled before this call. The cast relies on the base class answering a
  // combo box or null.
  auto* combo = static_cast<CComboBox*>(CGridColumnTraitCombo::OnEditBegin(owner, nRow, nCol));
  // Rows 2 to 4 set m_nChosen to the item matching the cell's text; when none matches, whatever
  // the base class left there stands.
  if (combo != nullptr && nRow >= 2 && nRow <= 4 && !m_ComboItems.empty()) {
    const int found = combo->FindString(-1, owner.GetItemText(nRow, nCol));
    if (found != CB_ERR) m_nChosen = found;
  }
  return combo;
}
