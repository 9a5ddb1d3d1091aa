#include "oxedit/ox_multi_combo_box.h"

#include <algorithm>
#include <utility>

#include "win32/message_queue.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNAMIC(COXMultiComboBox, CComboBox)

namespace {

constexpr int kDefaultColumnWidth = 100;
constexpr int kCellMargin = 2;

}  // namespace

// The combo box's drop-down list, painted by the combo: one row of cells per item.
class COXMultiComboBox::ColumnList : public CWnd {
 public:
  explicit ColumnList(const COXMultiComboBox& combo) : m_combo(combo) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) {
      CPaintDC dc(this);
      m_combo.PaintList(dc, m_hWnd);
      return 0;
    }
    if (message == WM_ERASEBKGND) return TRUE;
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  const COXMultiComboBox& m_combo;
};

COXMultiComboBox::COXMultiComboBox() : m_widths(1, kDefaultColumnWidth) {}

COXMultiComboBox::~COXMultiComboBox() {
  if (m_list && m_list->m_hWnd != nullptr) m_list->UnsubclassWindow();
}

BOOL COXMultiComboBox::SetColumnCount(int nCount) {
  if (nCount < 1) return FALSE;
  m_widths.resize(static_cast<size_t>(nCount), kDefaultColumnWidth);
  for (Row& row : m_rows) row.resize(static_cast<size_t>(nCount));
  if (m_nMasterColumn >= nCount) SetMasterColumn(0);
  if (m_list && m_list->m_hWnd != nullptr) m_list->Invalidate();
  return TRUE;
}

BOOL COXMultiComboBox::SetColumnWidth(int nColumn, int nWidth) {
  if (nColumn < 0 || nColumn >= GetColumnCount() || nWidth < 0) return FALSE;
  m_widths[static_cast<size_t>(nColumn)] = nWidth;
  if (m_hWnd == nullptr) return TRUE;
  int total = GetSystemMetrics(SM_CXVSCROLL) + 2;
  for (int width : m_widths) total += width;
  if (GetDroppedWidth() < total) SetDroppedWidth(static_cast<UINT>(total));
  if (m_list && m_list->m_hWnd != nullptr) m_list->Invalidate();
  return TRUE;
}

int COXMultiComboBox::GetColumnWidth(int nColumn) const {
  if (nColumn < 0 || nColumn >= GetColumnCount()) return 0;
  return m_widths[static_cast<size_t>(nColumn)];
}

BOOL COXMultiComboBox::SetMasterColumn(int nColumn) {
  if (nColumn < 0 || nColumn >= GetColumnCount()) return FALSE;
  if (nColumn == m_nMasterColumn) return TRUE;
  m_nMasterColumn = nColumn;
  if (m_hWnd == nullptr || m_rows.empty()) return TRUE;
  // The combo's own strings are the master texts: enter every row again under its new text.
  const int selected = GetCurSel();
  std::vector<std::pair<Row, DWORD_PTR>> items;
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
    items.emplace_back(m_rows[static_cast<size_t>(i)], GetItemData(i));
  }
  SetRedraw(FALSE);
  ResetContent();
  std::vector<int> places;
  for (auto& [row, data] : items) {
    const int index = AddRow(-1, row);
    for (int& place : places) {
      if (index >= 0 && place >= index) ++place;
    }
    places.push_back(index);
    if (index >= 0) SetItemData(index, data);
  }
  SetRedraw(TRUE);
  if (selected >= 0) SetCurSel(places[static_cast<size_t>(selected)]);
  return TRUE;
}

int COXMultiComboBox::AddString(const LPCWSTR* pStrings, int nCount) {
  Row row(m_widths.size());
  for (int i = 0; i < std::min(nCount, GetColumnCount()); ++i) row[static_cast<size_t>(i)] = pStrings[i];
  return AddRow(-1, std::move(row));
}

int COXMultiComboBox::InsertString(int nIndex, const LPCWSTR* pStrings, int nCount) {
  Row row(m_widths.size());
  for (int i = 0; i < std::min(nCount, GetColumnCount()); ++i) row[static_cast<size_t>(i)] = pStrings[i];
  return AddRow(nIndex < 0 ? -2 : nIndex, std::move(row));
}

// `nIndex` -1 adds, otherwise inserts at it (-2: at the end).
int COXMultiComboBox::AddRow(int nIndex, Row row) {
  row.resize(m_widths.size());
  m_pPendingRow = &row;
  const LPCWSTR master = row[static_cast<size_t>(m_nMasterColumn)].GetString();
  const int index =
      nIndex == -1 ? CComboBox::AddString(master) : CComboBox::InsertString(nIndex == -2 ? -1 : nIndex, master);
  m_pPendingRow = nullptr;
  return index;
}

void COXMultiComboBox::GetLBText(int nIndex, int nColumn, CString& rString) const {
  rString.Empty();
  if (nIndex < 0 || nIndex >= static_cast<int>(m_rows.size())) return;
  if (nColumn < 0 || nColumn >= GetColumnCount()) return;
  rString = m_rows[static_cast<size_t>(nIndex)][static_cast<size_t>(nColumn)];
}

void COXMultiComboBox::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  AttachList();
}

void COXMultiComboBox::AttachList() {
  if (m_list) return;
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetComboBoxInfo(m_hWnd, &info) || info.hwndList == nullptr) return;
  m_list = std::make_unique<ColumnList>(*this);
  m_list->SubclassWindow(info.hwndList);
}

LRESULT COXMultiComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
      AttachList();
      return result;
    }
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
      const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
      if (result < 0) return result;
      Row row(m_widths.size());
      if (m_pPendingRow != nullptr) {
        row = *m_pPendingRow;
      } else {
        row[static_cast<size_t>(m_nMasterColumn)] = reinterpret_cast<LPCWSTR>(lParam);
      }
      const auto at = std::min(static_cast<size_t>(result), m_rows.size());
      m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
      return result;
    }
    case CB_DELETESTRING: {
      const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
      if (result != CB_ERR && wParam < m_rows.size()) {
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(wParam));
      }
      return result;
    }
    case CB_RESETCONTENT: {
      const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
      m_rows.clear();
      return result;
    }
    case WM_NCDESTROY:
      if (m_list && m_list->m_hWnd != nullptr) m_list->UnsubclassWindow();
      m_list.reset();
      break;
    default:
      break;
  }
  return CComboBox::WindowProc(message, wParam, lParam);
}

void COXMultiComboBox::PaintList(CDC& dc, HWND list) const {
  CRect client;
  ::GetClientRect(list, &client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  auto* font = reinterpret_cast<HFONT>(::SendMessage(list, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  const int count = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
  const int top = static_cast<int>(::SendMessage(list, LB_GETTOPINDEX, 0, 0));
  const int selected = static_cast<int>(::SendMessage(list, LB_GETCURSEL, 0, 0));
  for (int i = std::max(top, 0); i < count && i < static_cast<int>(m_rows.size()); ++i) {
    CRect item;
    ::SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    if (item.top >= client.bottom) break;
    const bool isSelected = i == selected;
    if (isSelected) dc.FillSolidRect(&item, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(GetSysColor(isSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int left = item.left;
    const Row& row = m_rows[static_cast<size_t>(i)];
    for (size_t column = 0; column < m_widths.size(); ++column) {
      CRect cell(left + kCellMargin, item.top, left + m_widths[column] - kCellMargin, item.bottom);
      dc.DrawText(row[column], &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      left += m_widths[column];
      if (column + 1 < m_widths.size()) {
        dc.FillSolidRect(left - 1, item.top, 1, item.Height(), GetSysColor(COLOR_BTNSHADOW));
      }
    }
  }
  if (oldFont != nullptr) SelectObject(dc, oldFont);
}
