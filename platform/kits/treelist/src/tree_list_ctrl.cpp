// The tree-list's nodes, columns and looks.
#include "treelist/tree_list_ctrl.h"

#include <algorithm>

#include "tree_list_geometry.h"
#include "win32/cursor.h"
#include "win32/header_control.h"
#include "win32/system_metrics.h"
#include "win32/window_class.h"

// Keeps the tree-list's nodes, columns and appearance, and turns them into the list of shown rows
// and the sizes that placing them needs. Nodes hang from the embedded m_root as doubly linked
// siblings, and m_nodes holds the address of each one below it, so a pointer handed in by a caller
// is looked up there before it is followed. m_columns is the master record of the columns; the
// header control is a copy refreshed through SyncHeaderItem. Changes that can move rows or columns
// end in Layout, while those that affect only drawing just invalidate.
IMPLEMENT_DYNCREATE(CTreeListCtrl, CWnd)

using namespace treelist;

namespace {

// Registered when the library loads, so that dialog templates can name the class.
const bool kClassRegistered = [] {
  WNDCLASSW wc{};
  // Without CS_DBLCLKS the window would get no double-click messages. CS_GLOBALCLASS lets other
  // modules of the process create the class by name.
  wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
  wc.lpfnWndProc = &DefWindowProcW;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = TREELIST_CLASSW;
  return RegisterClassW(&wc) != 0;
}();

// Right is tested before centre, so a format carrying both bits aligns right. The vertical bits
// are ignored, and a format with no horizontal bit aligns left.
int HeaderFormat(DWORD format) {
  if (format & TLF_TEXTALIGN_RIGHT) return HDF_RIGHT;
  if (format & TLF_TEXTALIGN_CENTER) return HDF_CENTER;
  return HDF_LEFT;
}

}  // namespace

CTreeListCtrl::CTreeListCtrl()
    : m_crBkColor(GetSysColor(COLOR_WINDOW)),
      m_crTextColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_crHeaderText(GetSysColor(COLOR_BTNTEXT)),
      m_crHeaderBack(GetSysColor(COLOR_BTNFACE)) {
  (void)kClassRegistered;
  m_root.m_dwState = TLIS_EXPANDED;
}

CTreeListCtrl::~CTreeListCtrl() = default;

BOOL CTreeListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(TREELIST_CLASSW, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CTreeListCtrl::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x,
                             int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  // The flag makes PreSubclassWindow skip the header while CWnd::CreateEx is running. A control
  // attached to an existing window, as from a dialog template, doesn't pass through here and gets
  // its header from PreSubclassWindow instead.
  m_bCreating = true;
  const BOOL created = CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight,
                                      hWndParent, nIDorHMenu, lpParam);
  m_bCreating = false;
  if (created) EnsureHeader();
  return created;
}

void CTreeListCtrl::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  // During creation the window is not made yet; CreateEx adds the header afterwards.
  if (!m_bCreating) EnsureHeader();
}

// Does nothing when the header exists or the window does not, so both creation paths may call it.
// Columns added before the window existed are held in m_columns and copied to the new header here.
void CTreeListCtrl::EnsureHeader() {
  if (m_header.m_hWnd != nullptr || m_hWnd == nullptr) return;
  m_header.Create(WS_CHILD | HDS_HORZ | HDS_FULLDRAG, CRect(0, 0, 0, 0), this, 0);
  m_header.SetFont(RowFont(), FALSE);
  // Ascending order matters: SyncHeaderItem inserts a column whose index the header doesn't have
  // yet, so each one lands at its own index.
  for (int column = 0; column < GetColumnCount(); ++column) SyncHeaderItem(column);
  Layout();
}

// Copies one column's width, heading and format to the header, updating the header item if the
// index exists and inserting it otherwise. The index must be valid, as it isn't checked here.
// Before the header exists this is a no-op, and EnsureHeader catches up later.
void CTreeListCtrl::SyncHeaderItem(int nColumn) {
  if (m_header.m_hWnd == nullptr) return;
  const Column& column = m_columns[static_cast<size_t>(nColumn)];
  HDITEMW item{};
  item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
  item.cxy = column.width;
  item.pszText = const_cast<LPWSTR>(column.heading.GetString());
  item.fmt = HDF_OWNERDRAW | HeaderFormat(column.format);
  // The header notifies its parent while an item is being set. The flag is up for just that time,
  // marking the change as the control's own and not a user's drag.
  m_bSettingHeader = true;
  if (nColumn < m_header.GetItemCount()) {
    m_header.SetItem(nColumn, &item);
  } else {
    m_header.InsertItem(nColumn, &item);
  }
  m_bSettingHeader = false;
}

BOOL CTreeListCtrl::SetFont(const LOGFONTW& logFont) {
  CFont font;
  // The new font is made in a local first, so a failure returns with the current font untouched.
  if (!font.CreateFontIndirect(&logFont)) return FALSE;
  m_font.DeleteObject();
  // Detach hands the handle over to m_font; otherwise the local's destructor would delete the font
  // just installed.
  m_font.Attach(font.Detach());
  if (m_header.m_hWnd != nullptr) m_header.SetFont(&m_font, FALSE);
  Layout();
  return TRUE;
}

// Picks the font set through SetFont(LOGFONTW), then the window's own, then the stock GUI font, so
// measuring works even before the window exists.
CFont* CTreeListCtrl::RowFont() const {
  if (m_font.m_hObject != nullptr) return const_cast<CFont*>(&m_font);
  if (m_hWnd != nullptr) {
    if (CFont* own = GetFont()) return own;
  }
  return CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

int CTreeListCtrl::SetItemHeight(int nHeight) {
  const int previous = GetItemHeight();
  // Zero in m_nItemHeight means the height follows the font, so the value is kept at 1 or more.
  // Passing 0 therefore gives rows of one pixel, not automatic height.
  m_nItemHeight = std::max(nHeight, 1);
  Layout();
  return previous;
}

int CTreeListCtrl::GetItemHeight() const { return RowHeight(); }

COLORREF CTreeListCtrl::SetHeaderTxtColor(COLORREF crColor) {
  // After the swap the parameter holds the old colour, which is what gets returned. The other
  // setters here that swap work the same way.
  std::swap(m_crHeaderText, crColor);
  if (m_header.m_hWnd != nullptr) m_header.Invalidate();
  return crColor;
}

COLORREF CTreeListCtrl::SetHeaderBkGndColor(COLORREF crColor) {
  std::swap(m_crHeaderBack, crColor);
  if (m_header.m_hWnd != nullptr) m_header.Invalidate();
  return crColor;
}

COLORREF CTreeListCtrl::SetBkColor(COLORREF crColor, int nImage) {
  if (nImage != -1) return CLR_INVALID;
  std::swap(m_crBkColor, crColor);
  if (m_hWnd != nullptr) Invalidate();
  return crColor;
}

DWORD CTreeListCtrl::SetStyle(DWORD dwStyle) {
  std::swap(m_dwStyle, dwStyle);
  Layout();
  return dwStyle;
}

int CTreeListCtrl::InsertColumn(LPCWSTR lpszHeading, DWORD dwFormat, int nWidth, int nImage, int nMin, int nMax) {
  if (nImage != -1 || nWidth < 0 || nMin < 0 || nMax < 0) return -1;
  Column column;
  column.heading = lpszHeading != nullptr ? lpszHeading : u"";
  column.format = dwFormat;
  column.minWidth = nMin;
  column.maxWidth = nMax;
  // ClampWidth reads the limits from the column, so they must be stored before this call.
  column.width = ClampWidth(column, nWidth);
  m_columns.push_back(column);
  const int index = GetColumnCount() - 1;
  SyncHeaderItem(index);
  Layout();
  return index;
}

// The maximum is applied last and wins over a larger minimum: width 40 with minimum 50 and maximum
// 30 becomes 50, then 30. A maximum of 0 sets no limit.
int CTreeListCtrl::ClampWidth(const Column& column, int nWidth) const {
  nWidth = std::max(nWidth, column.minWidth);
  if (column.maxWidth > 0) nWidth = std::min(nWidth, column.maxWidth);
  return nWidth;
}

BOOL CTreeListCtrl::SetColumnWidth(int nColumn, int nWidth, int nMin, int nMax) {
  if (nColumn < 0 || nColumn >= GetColumnCount() || nMin < 0 || nMax < 0) return FALSE;
  if (nWidth < 0 && nWidth != TLSCW_AUTOSIZE_USEHEADER) return FALSE;
  Column& column = m_columns[static_cast<size_t>(nColumn)];
  // The limits are replaced on every successful call, so leaving out nMin and nMax clears those
  // set earlier.
  column.minWidth = nMin;
  column.maxWidth = nMax;
  if (nWidth == TLSCW_AUTOSIZE_USEHEADER) nWidth = AutoWidth(nColumn);
  column.width = ClampWidth(column, nWidth);
  SyncHeaderItem(nColumn);
  Layout();
  return TRUE;
}

int CTreeListCtrl::GetColumnWidth(int nColumn) const {
  if (nColumn < 0 || nColumn >= GetColumnCount()) return 0;
  return m_columns[static_cast<size_t>(nColumn)].width;
}

// Measures the heading and the column's text in every node, including those under collapsed
// parents, so opening a node later needs no wider column. Column 0 also counts each node's indent.
// The result isn't clamped; SetColumnWidth does that.
int CTreeListCtrl::AutoWidth(int nColumn) {
  HDC screen = ::GetDC(m_hWnd);
  CDC& dc = *CDC::FromHandle(screen);
  CFont* old = dc.SelectObject(RowFont());
  const Column& column = m_columns[static_cast<size_t>(nColumn)];
  int width = dc.GetTextExtent(column.heading).cx + 3 * kTextMargin;
  // An explicit stack replaces recursion. The hidden root only seeds it and is not measured
  // itself.
  std::vector<const CTreeListItem*> pending{&m_root};
  while (!pending.empty()) {
    const CTreeListItem* node = pending.back();
    pending.pop_back();
    for (const CTreeListItem* child = node->m_pChild; child != nullptr; child = child->m_pNext) {
      const int indent = nColumn == 0 ? Indent(child) : 0;
      width = std::max(width, dc.GetTextExtent(child->GetText(nColumn)).cx + indent + 2 * kTextMargin);
      pending.push_back(child);
    }
  }
  dc.SelectObject(old);
  ::ReleaseDC(m_hWnd, screen);
  return width;
}

BOOL CTreeListCtrl::SetColumnText(int nColumn, LPCWSTR lpszHeading) {
  if (nColumn < 0 || nColumn >= GetColumnCount()) return FALSE;
  m_columns[static_cast<size_t>(nColumn)].heading = lpszHeading != nullptr ? lpszHeading : u"";
  SyncHeaderItem(nColumn);
  return TRUE;
}

BOOL CTreeListCtrl::SetColumnModify(int nColumn, BOOL bModify) {
  if (nColumn < 0 || nColumn >= GetColumnCount()) return FALSE;
  m_columns[static_cast<size_t>(nColumn)].modify = bModify ? TRUE : FALSE;
  return TRUE;
}

BOOL CTreeListCtrl::GetColumnModify(int nColumn) const {
  if (nColumn < 0 || nColumn >= GetColumnCount()) return FALSE;
  return m_columns[static_cast<size_t>(nColumn)].modify;
}

// Compares addresses without following the pointer, so null or a deleted node's stale pointer can
// be tested. The root counts as contained, which is why methods that must not touch it exclude it
// separately.
bool CTreeListCtrl::Contains(const CTreeListItem* pItem) const { return pItem == &m_root || m_nodes.count(pItem) != 0; }

CTreeListItem* CTreeListCtrl::InsertItem(LPCWSTR lpszText, CTreeListItem* pParent, CTreeListItem* pInsertAfter) {
  if (pParent == TLI_ROOT) pParent = &m_root;
  if (!Contains(pParent)) return nullptr;
  CTreeListItem* before = nullptr;  // the sibling the new node goes in front of
  CTreeListItem* last = nullptr;
  for (CTreeListItem* child = pParent->m_pChild; child != nullptr; child = child->m_pNext) {
    last = child;
  }
  const CString text = lpszText != nullptr ? lpszText : u"";
  if (pInsertAfter == TLI_FIRST) {
    before = pParent->m_pChild;
  } else if (pInsertAfter == TLI_SORT) {
    before = pParent->m_pChild;
    // Stops at the first sibling that sorts after the text, ignoring case, so the siblings must
    // already be in order. Inserting "b" among "a", "C" passes "a" and stops before "C"; a text
    // equal to an existing one goes after it.
    while (before != nullptr && text.CompareNoCase(before->GetText(0)) >= 0) {
      before = before->m_pNext;
    }
  } else if (pInsertAfter != TLI_LAST) {
    // Contains must come first, since the second test reads through the pointer. Both run before
    // the node is allocated, so a refusal leaves nothing to free.
    if (!Contains(pInsertAfter) || pInsertAfter->m_pParent != pParent) return nullptr;
    before = pInsertAfter->m_pNext;
  }
  auto* node = new CTreeListItem;
  // At least one text is allocated even with no columns, so index 0 on the next line is valid.
  node->m_texts.assign(static_cast<size_t>(std::max(GetColumnCount(), 1)), CString());
  node->m_texts[0] = text;
  node->m_pParent = pParent;
  node->m_nLevel = pParent->m_nLevel + 1;
  node->m_pNext = before;
  // With no node to go in front of, the new one follows the last sibling. If there is no previous
  // sibling either way, it becomes the parent's first child below.
  node->m_pPrev = before != nullptr ? before->m_pPrev : last;
  if (node->m_pPrev != nullptr) {
    node->m_pPrev->m_pNext = node;
  } else {
    pParent->m_pChild = node;
  }
  if (before != nullptr) before->m_pPrev = node;
  m_nodes.insert(node);
  Layout();
  return node;
}

// Walks the links below pItem, so it must run before any of those nodes is deleted. pItem itself
// stays in the set.
void CTreeListCtrl::ForgetNodes(const CTreeListItem* pItem) {
  for (const CTreeListItem* child = pItem->m_pChild; child != nullptr; child = child->m_pNext) {
    ForgetNodes(child);
    m_nodes.erase(child);
  }
}

BOOL CTreeListCtrl::DeleteAllItems() {
  ForgetNodes(&m_root);
  for (CTreeListItem* child = m_root.m_pChild; child != nullptr;) {
    // The link is read before the delete, because the node can't be followed afterwards.
    CTreeListItem* next = child->m_pNext;
    delete child;
    child = next;
  }
  m_root.m_pChild = nullptr;
  // The selection and hot pointers refer to nodes just deleted, so they are cleared before Layout
  // runs.
  m_pSelected = nullptr;
  m_pHot = nullptr;
  m_nTopRow = 0;
  Layout();
  return TRUE;
}

BOOL CTreeListCtrl::SetItemText(CTreeListItem* pItem, LPCWSTR lpszText, int nColumn) {
  if (pItem == &m_root || !Contains(pItem) || nColumn < 0) return FALSE;
  if (nColumn >= std::max(GetColumnCount(), 1)) return FALSE;
  // A node made before later columns were added has fewer texts. With one text and nColumn 2 the
  // vector grows to three, leaving column 1 empty.
  if (static_cast<size_t>(nColumn) >= pItem->m_texts.size()) {
    pItem->m_texts.resize(static_cast<size_t>(nColumn) + 1);
  }
  pItem->m_texts[static_cast<size_t>(nColumn)] = lpszText != nullptr ? lpszText : u"";
  if (m_hWnd != nullptr) Invalidate(FALSE);
  return TRUE;
}

CString CTreeListCtrl::GetItemText(CTreeListItem* pItem, int nColumn) const {
  if (!Contains(pItem)) return CString();
  return CString(pItem->GetText(nColumn));
}

BOOL CTreeListCtrl::SetItemData(CTreeListItem* pItem, DWORD_PTR dwData) {
  if (pItem == &m_root || !Contains(pItem)) return FALSE;
  pItem->m_dwData = dwData;
  return TRUE;
}

// A result of 0 can mean the root, an unknown node or a stored 0.
DWORD_PTR CTreeListCtrl::GetItemData(CTreeListItem* pItem) const {
  return pItem != &m_root && Contains(pItem) ? pItem->m_dwData : 0;
}

BOOL CTreeListCtrl::Expand(CTreeListItem* pItem, int nCode) {
  // TLI_ROOT is a marker and not a real address, so it is handled before the lookup. For the root
  // nCode isn't examined, and any value answers TRUE.
  if (pItem == TLI_ROOT || pItem == &m_root) return TRUE;  // the root is always open
  if (!Contains(pItem)) return FALSE;
  switch (nCode) {
    case TLE_EXPAND:
      pItem->m_dwState |= TLIS_EXPANDED;
      break;
    case TLE_COLLAPSE:
      pItem->m_dwState &= ~TLIS_EXPANDED;
      break;
    case TLE_TOGGLE:
      pItem->m_dwState ^= TLIS_EXPANDED;
      break;
    default:
      return FALSE;
  }
  Layout();
  return TRUE;
}

// Lists the shown nodes top to bottom, each parent before its children. With A open over B and C,
// followed by D, the stack starts as D, A; taking A pushes C, B, and the result is A, B, C, D.
std::vector<CTreeListItem*> CTreeListCtrl::Rows() const {
  std::vector<CTreeListItem*> rows;
  std::vector<CTreeListItem*> pending;
  for (CTreeListItem* child = m_root.m_pChild; child != nullptr; child = child->m_pNext) {
    pending.push_back(child);
  }
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    CTreeListItem* node = pending.back();
    pending.pop_back();
    rows.push_back(node);
    // A collapsed node is listed but its children are not pushed. Their own expanded bits stay
    // set, so reopening it brings back the same shape below.
    if (!(node->m_dwState & TLIS_EXPANDED)) continue;
    std::vector<CTreeListItem*> children;
    for (CTreeListItem* child = node->m_pChild; child != nullptr; child = child->m_pNext) {
      children.push_back(child);
    }
    // Children go on in reverse so that the first is on top of the stack and comes out next.
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return rows;
}

int CTreeListCtrl::Indent(const CTreeListItem* pItem) const {
  if (!(m_dwStyle & TLC_TREELIST)) return 0;
  // Top-level nodes have level 1. With buttons, levels 1 and 2 give one and two kIndent, the extra
  // step making room for the button; without buttons they give 0 and one.
  return (pItem->m_nLevel - 1) * kIndent + ((m_dwStyle & TLC_BUTTON) ? kIndent : 0);
}

int CTreeListCtrl::TotalWidth() const {
  int total = 0;
  for (const Column& column : m_columns) total += column.width;
  return total;
}

// Uses the screen's DC, so it works without a window. The row font must be selected first, because
// the metrics describe the DC's current font.
int CTreeListCtrl::LineHeight() const {
  HDC screen = ::GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, RowFont()->m_hObject);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ::ReleaseDC(nullptr, screen);
  return metrics.tmHeight;
}

int CTreeListCtrl::HeaderHeight() const { return (m_dwStyle & TLC_HEADER) ? LineHeight() + kHeaderPadding : 0; }

// A height set by SetItemHeight wins; otherwise the height is worked out from the font on each
// call, so a font change takes effect by itself.
int CTreeListCtrl::RowHeight() const { return m_nItemHeight > 0 ? m_nItemHeight : LineHeight() + kRowPadding; }
