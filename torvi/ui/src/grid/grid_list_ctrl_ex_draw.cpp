// CGridListCtrlEx: custom draw through the row and column traits, the display callbacks,
// visual styles and the sort arrow.
#include <algorithm>
#include <vector>

#include "grid/common_controls_version.h"
#include "grid/grid_painted_columns.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_drawn_cell_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/grid_row_trait.h"
#include "win32/module.h"
#include "win32/system_metrics.h"
#include "win32/system_version.h"
#include "win32/uxtheme.h"

namespace {

using IsAppThemedProc = BOOL (*)();
using IsThemeActiveProc = BOOL (*)();
using OpenThemeDataProc = HTHEME (*)(HWND, LPCWSTR);
using CloseThemeDataProc = HRESULT (*)(HTHEME);
using SetWindowThemeProc = HRESULT (*)(HWND, LPCWSTR, LPCWSTR);

template <typename Proc>
Proc ExportOf(HMODULE module, const char* name) {
  // A missing library and a missing export both come back as nullptr, so callers need to test only
  // the function pointer.
  return module != nullptr ? reinterpret_cast<Proc>(GetProcAddress(module, name)) : nullptr;
}

// Themes drawn by the system with common controls of version 6 or later.
bool SystemDrawsThemes() {
  HMODULE theme = LoadLibraryW(u"UxTheme.dll");
  const auto isAppThemed = ExportOf<IsAppThemedProc>(theme, "IsAppThemed");
  const auto isThemeActive = ExportOf<IsThemeActiveProc>(theme, "IsThemeActive");
  // Both exports must be called before FreeLibrary below, after which the pointers may no longer
  // be valid.
  const bool themed = isAppThemed != nullptr && isThemeActive != nullptr && isAppThemed() && isThemeActive();
  if (theme != nullptr) FreeLibrary(theme);
  return themed && grid_controls::CommonControlsVersion6();
}

// The cell being custom-drawn on this thread and its text once fetched.
struct DrawnCell {
  const CGridListCtrlEx* owner = nullptr;
  int row = -1;
  int column = -1;
  bool fetched = false;
  CString text;
};

// Null when no cell is being drawn. Otherwise it points into the innermost DrawnCellScope on this
// thread's stack.
thread_local DrawnCell* t_drawn_cell = nullptr;

// Marks a cell as drawn for as long as it lives; a drawing nested in it (another grid painted
// meanwhile) has its own, and the outer one comes back after it.
class DrawnCellScope {
 public:
  DrawnCellScope(const CGridListCtrlEx* owner, int row, int column) : outer_(t_drawn_cell) {
    cell_.owner = owner;
    cell_.row = row;
    cell_.column = column;
    t_drawn_cell = &cell_;
  }
  // A copy would restore the outer cell twice, and t_drawn_cell would still point into the first
  // object.
  DrawnCellScope(const DrawnCellScope&) = delete;
  DrawnCellScope& operator=(const DrawnCellScope&) = delete;
  ~DrawnCellScope() { t_drawn_cell = outer_; }

 private:
  DrawnCell cell_;
  DrawnCell* outer_;
};

// The header formats and background of a grid being painted on this thread, read as its paint
// starts: every cell drawn asks for its column's alignment and count, and a filled cell for the
// list's background, each a message otherwise. The width of a space is measured at the first
// cell that asks and kept while the device context keeps the same font.
struct PaintedColumns {
  const CGridListCtrlEx* owner = nullptr;
  std::vector<int> formats;
  COLORREF back = CLR_INVALID;
  HGDIOBJ space_font = nullptr;
  int space_width = -1;
};

thread_local std::vector<PaintedColumns> t_painted_columns;

// The pointer is good only until an entry is added to or erased from t_painted_columns, so fetch
// it again rather than keep it. Null means that the grid has no snapshot at the moment.
PaintedColumns* PaintedColumnsOf(const CGridListCtrlEx* owner) {
  for (PaintedColumns& painted : t_painted_columns) {
    if (painted.owner == owner) return &painted;
  }
  return nullptr;
}

void RememberPaintedColumns(CGridListCtrlEx& owner) {
  PaintedColumns* painted = PaintedColumnsOf(&owner);
  // An entry left from an earlier paint is reused, which keeps one entry per grid; several grids
  // can be in the list when their paints nest.
  if (painted == nullptr) painted = &t_painted_columns.emplace_back();
  painted->owner = &owner;
  painted->formats.clear();
  painted->back = owner.GetBkColor();
  // Dropping the font and the width makes DrawnSpaceWidth measure again in this paint.
  painted->space_font = nullptr;
  painted->space_width = -1;
  CHeaderCtrl* header = owner.GetHeaderCtrl();
  const int count = header != nullptr ? header->GetItemCount() : 0;
  for (int column = 0; column < count; ++column) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    header->GetItem(column, &item);
    // Added even if GetItem failed, with format 0, so that the position in formats still equals
    // the column index.
    painted->formats.push_back(item.fmt);
  }
}

}  // namespace

void ForgetPaintedColumns(const CGridListCtrlEx* owner) {
  std::erase_if(t_painted_columns, [owner](const PaintedColumns& painted) { return painted.owner == owner; });
}

// Answers from the snapshot during a paint and asks the header otherwise. A column outside the
// snapshot also goes to the header, and the format is 0 if that yields nothing.
int DrawnColumnFormat(CGridListCtrlEx& owner, int nCol) {
  if (const PaintedColumns* painted = PaintedColumnsOf(&owner)) {
    if (nCol >= 0 && nCol < static_cast<int>(painted->formats.size())) return painted->formats[nCol];
  }
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  if (CHeaderCtrl* header = owner.GetHeaderCtrl()) header->GetItem(nCol, &item);
  return item.fmt;
}

int DrawnColumnCount(const CGridListCtrlEx& owner) {
  if (const PaintedColumns* painted = PaintedColumnsOf(&owner)) {
    return static_cast<int>(painted->formats.size());
  }
  return owner.GetColumnCount();
}

COLORREF DrawnBkColor(CGridListCtrlEx& owner) {
  if (const PaintedColumns* painted = PaintedColumnsOf(&owner)) return painted->back;
  return owner.GetBkColor();
}

int DrawnSpaceWidth(CGridListCtrlEx& owner, CDC& dc) {
  PaintedColumns* painted = PaintedColumnsOf(&owner);
  if (painted == nullptr) return dc.GetTextExtent(CString(u" ")).cx;
  HGDIOBJ font = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
  // Row and cell traits may select another font, such as a bold one, in the middle of a paint. The
  // width belongs to one font handle, so a different handle forces a new measurement.
  if (painted->space_width < 0 || painted->space_font != font) {
    painted->space_font = font;
    painted->space_width = dc.GetTextExtent(CString(u" ")).cx;
  }
  return painted->space_width;
}

// While OnCustomDraw handles a cell, the first request for that cell's text stores it and later
// ones reuse it. Any other grid, row or column is read directly, so a nested paint cannot receive
// the wrong text. A change made to the cell during its own drawing shows up only at the next draw.
CString DrawnCellText(CGridListCtrlEx& owner, int nRow, int nCol) {
  DrawnCell* cell = t_drawn_cell;
  if (cell == nullptr || cell->owner != &owner || cell->row != nRow || cell->column != nCol) {
    return owner.GetItemText(nRow, nCol);
  }
  if (!cell->fetched) {
    cell->text = owner.GetItemText(nRow, nCol);
    // A separate flag is needed because an empty text is a valid result and should not be fetched
    // again.
    cell->fetched = true;
  }
  return cell->text;
}

bool CGridListCtrlEx::CheckOSVersion(WORD requestVersion) {
  // Worked out once per process. The major version is in the high byte: 6.1 becomes 0x0601, which
  // passes a request for 0x0600. If the query fails the value is 0, and any request above 0 is
  // refused.
  static const WORD version = [] {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (!GetVersionExW(&info)) return WORD{0};
    return static_cast<WORD>((info.dwMajorVersion << 8) | (info.dwMinorVersion & 0xFF));
  }();
  return version >= requestVersion;
}

// Returns 0 when SetWindowTheme succeeded, for switching on as well as off, and 1 when it was
// never reached. m_UsingVisualStyle is set only when the style was both requested and applied.
LRESULT CGridListCtrlEx::EnableVisualStyles(BOOL bValue) {
  if (!SystemDrawsThemes() || !CheckOSVersion(0x0600)) {
    m_UsingVisualStyle = 0;
    return 1;
  }
  HMODULE theme = LoadLibraryW(u"UxTheme.dll");
  const auto openTheme = ExportOf<OpenThemeDataProc>(theme, "OpenThemeData");
  const auto closeTheme = ExportOf<CloseThemeDataProc>(theme, "CloseThemeData");
  const auto setTheme = ExportOf<SetWindowThemeProc>(theme, "SetWindowTheme");
  LRESULT result = 1;
  if (openTheme != nullptr && closeTheme != nullptr && setTheme != nullptr) {
    // The handle is opened only to find out whether the current theme has list view data, and is
    // closed at once; without that data the window theme is left alone.
    if (HTHEME data = openTheme(m_hWnd, u"ListView")) {
      closeTheme(data);
      result = bValue ? setTheme(m_hWnd, u"Explorer", nullptr) : setTheme(m_hWnd, u"", u"");
    }
  }
  if (theme != nullptr) FreeLibrary(theme);
  m_UsingVisualStyle = (bValue && result == 0) ? 1 : 0;
  if (m_UsingVisualStyle && CheckOSVersion(0x0501)) {
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_DOUBLEBUFFER);
  }
  return result;
}

// Walks through all columns, removing the old arrow from each and putting a new one on nCol.
// Themed headers use the sort flags, and others get a small bitmap. An nCol that matches no
// column, such as -1, just removes the arrow flags and bitmaps.
void CGridListCtrlEx::SetSortArrow(int nCol, BOOL bAscending) {
  CHeaderCtrl* header = GetHeaderCtrl();
  if (header == nullptr) return;
  const bool themed = SystemDrawsThemes();
  for (int i = 0; i < header->GetItemCount(); ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    if (!header->GetItem(i, &item)) continue;
    // A bitmap on the right is taken to be an arrow from an earlier call. The header does not free
    // item bitmaps, so it would leak if merely replaced.
    if (!themed && (item.fmt & HDF_BITMAP_ON_RIGHT) && item.hbm != nullptr) {
      DeleteObject(item.hbm);
      item.hbm = nullptr;
      item.fmt &= ~(HDF_BITMAP | HDF_BITMAP_ON_RIGHT);
    }
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == nCol && themed) item.fmt |= bAscending ? HDF_SORTUP : HDF_SORTDOWN;
    if (i == nCol && !themed) {
      // A 16 x 16 black triangle on the button face, drawn on the item's right.
      CClientDC screen(nullptr);
      CDC memory;
      memory.CreateCompatibleDC(&screen);
      CBitmap arrow;
      arrow.CreateCompatibleBitmap(&screen, 16, 16);
      CBitmap* previous = memory.SelectObject(&arrow);
      memory.FillSolidRect(0, 0, 16, 16, GetSysColor(COLOR_BTNFACE));
      const POINT up[] = {{7, 5}, {4, 8}, {10, 8}};
      const POINT down[] = {{10, 6}, {4, 6}, {7, 9}};
      CBrush black;
      black.CreateSolidBrush(RGB(0, 0, 0));
      CBrush* oldBrush = memory.SelectObject(&black);
      memory.Polygon(bAscending ? up : down, 3);
      memory.SelectObject(oldBrush);
      // The bitmap must be out of the memory context before it is handed to the header, because a
      // bitmap can be selected into only one device context at a time.
      memory.SelectObject(previous);
      // Detach keeps the CBitmap destructor from deleting the handle, which the header item now
      // uses until a later call removes it.
      item.hbm = static_cast<HBITMAP>(arrow.Detach());
      item.fmt |= HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
    }
    header->SetItem(i, &item);
  }
  // The header draws the arrow from the sort state it keeps.
  if (themed && nCol >= 0) GetGridHeaderCtrl()->SetSortColumn(nCol, bAscending);
}

// --- Custom draw ------------------------------------------------------------------------

void CGridListCtrlEx::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
  const int nRow = static_cast<int>(draw->nmcd.dwItemSpec);
  *pResult = CDRF_DODEFAULT;
  const DWORD stage = draw->nmcd.dwDrawStage;
  // The subitem stage is a flag combined with an item stage, so it is tested as a bit here, before
  // the switch that compares whole values.
  if (stage & CDDS_SUBITEM) {
    // Covers the row trait and the column trait, so both share one fetched text for the cell
    // through DrawnCellText.
    const DrawnCellScope drawn(this, nRow, draw->iSubItem);
    OnCustomDrawRow(nRow, draw, pResult);
    // A row trait that has drawn the cell itself keeps the column trait from painting over it.
    if (*pResult & CDRF_SKIPDEFAULT) return;
    OnCustomDrawCell(nRow, draw->iSubItem, draw, pResult);
    return;
  }
  switch (stage) {
    case CDDS_PREPAINT:
      // Taken afresh at the start of each paint, so columns changed since the last one are picked
      // up. The post-paint notification requested below is what lets the snapshot be dropped
      // again.
      RememberPaintedColumns(*this);
      *pResult |= CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
      break;
    case CDDS_POSTPAINT:
      // Without this, the Drawn functions would go on answering from old formats and an old
      // background between paints.
      ForgetPaintedColumns(this);
      break;
    case CDDS_ITEMPREPAINT:
      *pResult |= CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT;
      OnCustomDrawRow(nRow, draw, pResult);
      break;
    case CDDS_ITEMPOSTPAINT:
      OnCustomDrawRow(nRow, draw, pResult);
      break;
    default:
      break;
  }
}

// The row trait is called before and after the row and again for each cell, so it has to check the
// draw stage in pLVCD to know which call it is in.
void CGridListCtrlEx::OnCustomDrawRow(int nRow, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (CGridRowTrait* trait = GetRowTrait(nRow)) trait->OnCustomDraw(*this, pLVCD, pResult);
}

void CGridListCtrlEx::OnCustomDrawCell(int nRow, int nCol, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  CGridColumnTrait* trait = GetCellColumnTrait(nRow, nCol);
  if (trait == nullptr) return;
  // Skipping the default drawing as well leaves a hidden column's cells with nothing painted by
  // the control.
  if (!trait->visible) {
    *pResult = CDRF_SKIPDEFAULT;
    return;
  }
  trait->OnCustomDraw(*this, pLVCD, pResult);
}

// --- Display callbacks ------------------------------------------------------------------

BOOL CGridListCtrlEx::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  const int nRow = info->item.iItem;
  const int nCol = info->item.iSubItem;
  // During a paint the column count comes from the snapshot, which saves asking the header for
  // each cell.
  if (nRow < 0 || nRow >= GetItemCount() || nCol < 0 || nCol >= DrawnColumnCount(*this)) return FALSE;
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText != nullptr && info->item.cchTextMax > 0) {
    CString text;
    if (OnDisplayCellText(nRow, nCol, text)) {
      // One place is kept for the terminator: a buffer of 260 receives at most 259 characters, and
      // longer text is cut.
      const int length = std::min(text.GetLength(), info->item.cchTextMax - 1);
      std::copy_n(text.GetString(), length, info->item.pszText);
      info->item.pszText[length] = u'\0';
    }
  }
  if (info->item.mask & LVIF_IMAGE) {
    int image = -1;
    // When the hook returns false, iImage keeps the value it came in with; the same goes for the
    // text buffer above.
    if (OnDisplayCellImage(nRow, nCol, image)) info->item.iImage = image;
  }
  // A virtual list does not store check marks, so they are supplied here with column 0. State
  // images count from 1: 1 is the empty box and 2 the checked one.
  if (nCol == 0 && (GetStyle() & LVS_OWNERDATA) && (GetExtendedStyle() & LVS_EX_CHECKBOXES)) {
    info->item.mask |= LVIF_STATE;
    info->item.stateMask = LVIS_STATEIMAGEMASK;
    info->item.state = INDEXTOSTATEIMAGEMASK(OnOwnerDataDisplayCheckbox(nRow) ? 2 : 1);
  }
  return FALSE;
}

// This hook and the ones below are defaults for derived grids to override. False means that
// nothing was supplied and the output arguments are untouched.
bool CGridListCtrlEx::OnDisplayCellText(int /*nRow*/, int /*nCol*/, CString& /*text*/) { return false; }

bool CGridListCtrlEx::OnDisplayCellImage(int /*nRow*/, int /*nCol*/, int& /*nImageId*/) { return false; }

bool CGridListCtrlEx::OnDisplayCellColor(int /*nRow*/, int /*nCol*/, COLORREF& /*textColor*/, COLORREF& /*backColor*/) {
  return false;
}

bool CGridListCtrlEx::OnDisplayCellFont(int /*nRow*/, int /*nCol*/, LOGFONTW& /*font*/) { return false; }

bool CGridListCtrlEx::OnDisplayRowColor(int nRow, COLORREF& /*textColor*/, COLORREF& backColor) {
  const COLORREF unset = static_cast<COLORREF>(-1);
  // Banding needs both colours; if either is unset, backColor stays as the caller passed it,
  // though the result is still true. Rows count from 0, so the first row gets the even colour.
  if (m_OddRowColor != unset && m_EvenRowColor != unset) {
    backColor = nRow % 2 != 0 ? m_OddRowColor : m_EvenRowColor;
  }
  return true;
}

bool CGridListCtrlEx::OnDisplayRowFont(int /*nRow*/, LOGFONTW& /*font*/) { return false; }

bool CGridListCtrlEx::OnOwnerDataDisplayCheckbox(int /*nRow*/) { return false; }

// The base class has no check state to flip, so it only repaints, which makes the list ask
// OnOwnerDataDisplayCheckbox again. An override that stores the state should also trigger a
// repaint.
void CGridListCtrlEx::OnOwnerDataToggleCheckBox(int /*nRow*/) { Invalidate(); }
