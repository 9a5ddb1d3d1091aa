// CGridListCtrlEx: copying rows to the clipboard, and cell tooltips.
#include <algorithm>
#include <cstring>

#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/clipboard.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"

namespace {

// A zero-terminated UTF-16 copy of `text` in a block the clipboard can take.
HGLOBAL TextBlock(const CString& text) {
  // The extra unit holds the terminator: "ab" takes 3 units, so 6 bytes.
  const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(char16_t);
  // The clipboard needs a movable block. The caller owns it until the clipboard accepts it.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (block == nullptr) return nullptr;
  std::memcpy(GlobalLock(block), text.GetString(), bytes);
  GlobalUnlock(block);
  return block;
}

}  // namespace

// The text and its block are ready before the clipboard is opened, so an empty selection or a
// failed allocation leaves the old clipboard content alone.
void CGridListCtrlEx::OnCopyToClipboard() {
  CString text;
  if (!OnDisplayToClipboard(text, TRUE)) return;
  HGLOBAL block = TextBlock(text);
  if (block == nullptr) return;
  if (!OpenClipboard(m_hWnd)) {
    GlobalFree(block);
    return;
  }
  // After SetClipboardData succeeds the system owns the block, and it must not be freed here. If
  // EmptyClipboard fails, SetClipboardData is not called and the block is still ours to free.
  if (!EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
  CloseClipboard();
}

LRESULT CGridListCtrlEx::OnCopy(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  OnCopyToClipboard();
  return Default();
}

bool CGridListCtrlEx::OnDisplayToClipboard(CString& strResult, BOOL bIncludeHeader) {
  // With one row selected and a cell focused, just that cell is copied, without its heading even
  // when bIncludeHeader is set.
  if (GetSelectedCount() == 1 && m_FocusCell >= 0) {
    return OnDisplayToClipboard(GetSelectionMark(), m_FocusCell, strResult);
  }
  if (GetSelectedCount() == 0) return false;
  if (bIncludeHeader) OnDisplayToClipboard(-1, strResult);
  POSITION position = GetFirstSelectedItemPosition();
  while (position != nullptr) {
    CString line;
    OnDisplayToClipboard(GetNextSelectedItem(position), line);
    // Line breaks go between lines, with none at the end: a heading and two rows give
    // "Name\tSize\r\na\t1\r\nb\t2".
    if (!strResult.IsEmpty()) strResult += u"\r\n";
    strResult += line;
  }
  return true;
}

bool CGridListCtrlEx::OnDisplayToClipboard(int nRow, CString& strResult) {
  const int count = GetColumnCount();
  std::vector<int> order(static_cast<size_t>(count));
  // The array lists columns as the user has arranged them, hidden ones included, so the loop has
  // to skip those.
  if (count > 0) GetColumnOrderArray(order.data(), count);
  bool first = true;
  for (int nCol : order) {
    if (!IsColumnVisible(nCol)) continue;
    // A flag is used because the text so far may be empty after a first empty cell: cells "" and
    // "x" must give "\tx".
    if (!first) strResult += u"\t";
    first = false;
    CString cell;
    OnDisplayToClipboard(nRow, nCol, cell);
    strResult += cell;
  }
  return true;
}

bool CGridListCtrlEx::OnDisplayToClipboard(int nRow, int nCol, CString& strResult) {
  // Row -1 stands for the column headings. This overload replaces strResult, while the row
  // overload appends to it.
  strResult = nRow == -1 ? GetColumnHeading(nCol) : GetItemText(nRow, nCol);
  return true;
}

bool CGridListCtrlEx::OnDisplayToDragDrop(CString& strResult) { return OnDisplayToClipboard(strResult, FALSE); }

// --- Tooltips ---------------------------------------------------------------------------

bool CGridListCtrlEx::OnDisplayCellTooltip(const CPoint& /*point*/) const { return true; }

bool CGridListCtrlEx::OnDisplayCellTooltip(int nRow, int nCol, CString& text) {
  if (nRow == -1 || nCol == -1) return false;
  text = GetItemText(nRow, nCol);
  // A tooltip shows "&&" as "&" and takes a lone "&" as a mnemonic.
  text.Replace(u"&", u"&&&");
  return true;
}

INT_PTR CGridListCtrlEx::OnToolHitTest(CPoint point, TOOLINFOW* pTI) const {
  if (!OnDisplayCellTooltip(point)) return -1;
  int nRow = -1;
  int nCol = -1;
  CellHitTest(point, nRow, nCol);
  // Row 2, column 3 gives 2003. The rectangle below spans the whole client area, so only this id
  // tells one cell from another; ids stay distinct while nCol is below 1000.
  const INT_PTR id = static_cast<INT_PTR>(nRow) * 1000 + nCol;
  if (pTI != nullptr) {
    pTI->hwnd = m_hWnd;
    pTI->uId = static_cast<UINT_PTR>(id);
    pTI->lpszText = LPSTR_TEXTCALLBACKW;
    GetClientRect(&pTI->rect);
  }
  return id;
}

BOOL CGridListCtrlEx::OnToolNeedText(UINT /*id*/, NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const DWORD position = GetMessagePos();
  // The position is in screen coordinates, which are negative left of or above the primary
  // monitor. The cast to short keeps the sign: 0xFFF6 becomes -10, not 65526.
  CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
  ScreenToClient(&point);
  int nRow = -1;
  int nCol = -1;
  CellHitTest(point, nRow, nCol);
  CString text;
  if (!OnDisplayCellTooltip(nRow, nCol, text) || text.IsEmpty()) return TRUE;
  // The tooltip reads the text through a pointer after this handler returns, so a member has to
  // hold it; the local string would be gone.
  m_ToolTipText = text;
  if (pNMHDR->code == TTN_NEEDTEXTA) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    const std::string narrow = win32::WideToMultiByte(m_ToolTipText.str(), CP_ACP);
    // One byte is kept for the terminator, so longer text is cut to fit szText.
    const size_t length = std::min(narrow.size(), sizeof(info->szText) - 1);
    std::memcpy(info->szText, narrow.data(), length);
    info->szText[length] = '\0';
    info->lpszText = info->szText;
  } else {
    reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText = m_ToolTipText.GetBuffer();
  }
  return TRUE;
}
