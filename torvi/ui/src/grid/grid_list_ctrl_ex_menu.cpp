// CGridListCtrlEx: the context menus of the header, the rows and the cells, with the column
// picker, "Multiple Choice" and the profile switcher.
#include <algorithm>

#include "config_store/config_data.h"
#include "module/widget_module_handle.h"
#include "ui/grid/grid_column_manager.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/resource_ids.h"

namespace {

// The quick picker lists columns among the first seven only; "Multiple Choice" reaches all.
constexpr int kQuickPickerColumns = 7;

}  // namespace

// Sends a right click to the menu for what lies under it: the header, a cell or the empty
// background. CGridListCtrlGroups handles clicks on group headers first and passes the rest here.
void CGridListCtrlEx::OnContextMenu(CWnd* pWnd, CPoint point) {
  if (CWnd::GetFocus() != this) SetFocus();
  // Windows sends the position (-1, -1) when the menu is opened from the keyboard.
  if (point.x == -1 && point.y == -1) {
    OnContextMenuKeyboard(pWnd, point);
    return;
  }
  const int focusRow = GetFocusRow();
  if (focusRow >= 0) RedrawItems(focusRow, focusRow);
  // The second handle test keeps a missing header, whose handle is null, from matching a window
  // with a null handle.
  if (pWnd != nullptr && pWnd->m_hWnd == GetGridHeaderCtrl()->m_hWnd && GetGridHeaderCtrl()->m_hWnd != nullptr) {
    HDHITTESTINFO hit{};
    hit.pt = point;
    GetGridHeaderCtrl()->ScreenToClient(&hit.pt);
    // The result is -1 to the right of the last heading, and the header menu is then opened
    // without a column.
    const int nCol = GetGridHeaderCtrl()->HitTest(&hit);
    OnContextMenuHeader(pWnd, point, nCol);
    return;
  }
  CPoint client = point;
  ScreenToClient(&client);
  int nRow = -1;
  int nCol = -1;
  CellHitTest(client, nRow, nCol);
  if (nRow != -1) {
    OnContextMenuCell(pWnd, point, nRow, nCol);
  } else {
    OnContextMenuGrid(pWnd, point);
  }
}

// Picks a menu position itself, as the keyboard gives none: the focused cell, else the focused
// row, else the top left corner of the client area.
void CGridListCtrlEx::OnContextMenuKeyboard(CWnd* pWnd, CPoint /*point*/) {
  const int nRow = GetFocusRow();
  if (nRow < 0) {
    CPoint corner(0, 0);
    ClientToScreen(&corner);
    OnContextMenuGrid(pWnd, corner);
    return;
  }
  CRect rect;
  if (m_FocusCell >= 0) {
    GetCellRect(nRow, m_FocusCell, LVIR_BOUNDS, rect);
  } else {
    GetItemRect(nRow, &rect, LVIR_BOUNDS);
  }
  ClientToScreen(&rect);
  // Half the height in from the left edge, or half the width in a narrow cell, so the point stays
  // inside. A cell 100 wide and 20 high gives 10; one 8 wide gives 4.
  const int inset = std::min(rect.Height() / 2, rect.Width() / 2);
  OnContextMenuCell(pWnd, CPoint(rect.left + inset, rect.top + rect.Height() / 2), nRow, m_FocusCell);
}

// Adds a checkable entry for each listed column the user may show or hide. The command is offset
// plus the column number, so skipped columns leave gaps: with an offset of 5, columns 0 and 2 get
// 5 and 7. Returns the number of all columns, not of the entries added.
int CGridListCtrlEx::InternalColumnPicker(CMenu& menu, int offset) {
  const int count = GetColumnTraitSize();
  for (int nCol = 0; nCol < count && nCol < kQuickPickerColumns; ++nCol) {
    if (IsColumnAlwaysHidden(nCol) || IsColumnAlwaysVisible(nCol)) continue;
    const UINT flags = MF_STRING | (IsColumnVisible(nCol) ? MF_CHECKED : MF_UNCHECKED);
    menu.AppendMenu(flags, static_cast<UINT_PTR>(offset + nCol), GetColumnHeading(nCol));
  }
  return count;
}

// Adds one choice for every column, also for those that cannot be switched, because SetMultiColumn
// takes the position in the list as the column number. Columns that cannot be switched get no
// name.
void CGridListCtrlEx::InternalColumnPickerForMulti(std::vector<MultiSetChoice>& choices) {
  for (int nCol = 0; nCol < GetColumnTraitSize(); ++nCol) {
    MultiSetChoice choice;
    if (!IsColumnAlwaysHidden(nCol) && !IsColumnAlwaysVisible(nCol)) {
      choice.name = GetColumnHeading(nCol);
    }
    choice.selected = IsColumnVisible(nCol) ? 1 : 0;
    choices.push_back(choice);
  }
}

// Appends a submenu of the profiles and returns their number; with none, the menu is left as it
// was. The caller keeps the profiles array, which turns a chosen command back into a name.
int CGridListCtrlEx::InternalColumnProfileSwitcher(CMenu& menu, int offset, CStringArray& profiles) {
  CString title;
  const CString active = m_pColumnConfig->HasColumnProfiles(*this, profiles, title);
  const int count = static_cast<int>(profiles.GetSize());
  if (count == 0) return 0;
  CMenu submenu;
  submenu.CreatePopupMenu();
  for (int i = 0; i < count; ++i) {
    CString name = profiles[i];
    // The first two profiles are shown under texts from the resources; the check mark and the
    // later switch still use the stored name.
    if (i == 0) name = widget_module::LoadWidgetString(widget_ids::kDefaultProfileText);
    if (i == 1) name = widget_module::LoadWidgetString(widget_ids::kSpecialProfileText);
    const UINT flags = MF_STRING | (profiles[i] == active ? MF_CHECKED : MF_UNCHECKED);
    submenu.AppendMenu(flags, static_cast<UINT_PTR>(offset + i), name);
  }
  menu.AppendMenu(MF_SEPARATOR);
  // Detach gives the submenu to the parent menu, which destroys it along with itself; the local
  // CMenu would otherwise destroy it on return.
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.Detach()), title);
  return count;
}

// Fills the menu and records in layout what OnHeaderMenuCommand needs to decode the choice. The
// first command numbers must be set in layout before the call.
void CGridListCtrlEx::AppendHeaderMenu(CMenu& menu, int nCol, HeaderMenuLayout& layout) {
  CString title;
  if (m_pColumnConfig->HasColumnEditor(*this, nCol, title)) {
    menu.AppendMenu(MF_STRING, kColumnEditorCommand, title);
  }
  layout.columnCount = GetColumnTraitSize();
  if (m_pColumnConfig->HasColumnPicker(*this, title)) {
    menu.AppendMenu(MF_STRING, kColumnPickerCommand, title);
  } else {
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    layout.columnCount = InternalColumnPicker(menu, layout.firstColumnCommand);
  }
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kMultipleChoiceCommand, widget_module::LoadWidgetString(widget_ids::kMultipleChoiceText));
  const int profiles = InternalColumnProfileSwitcher(menu, layout.firstProfileCommand, layout.profiles);
  if (m_pColumnConfig->HasColumnsDefault(*this, title)) {
    // The profile switcher has already added a separator if it found profiles.
    if (profiles == 0) menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kResetColumnsCommand, title);
  }
}

// Turns a chosen command into its action and returns whether it was one of this menu's. Fixed
// commands are tested first, then the column range, then the profiles.
bool CGridListCtrlEx::OnHeaderMenuCommand(int command, int nCol, const HeaderMenuLayout& layout, bool fitAfterHide) {
  if (command == kColumnEditorCommand) {
    m_pColumnConfig->OpenColumnEditor(*this, nCol);
    return true;
  }
  if (command == kColumnPickerCommand) {
    m_pColumnConfig->OpenColumnPicker(*this);
    return true;
  }
  if (command == kResetColumnsCommand) {
    ResetColumnDefault();
    return true;
  }
  if (command == kMultipleChoiceCommand) {
    SetMultiColumn();
    return true;
  }
  const int column = command - layout.firstColumnCommand;
  // The picker returns the count of all columns, so its limit on listed columns is applied here
  // again.
  if (column >= 0 && column < layout.columnCount && column < kQuickPickerColumns) {
    const BOOL show = !IsColumnVisible(column);
    ShowColumn(column, show);
    // A column just shown needs a width, so it is always followed by a fit; after hiding, the
    // caller decides.
    if (show || fitAfterHide) FitAllColumns(TRUE);
    return true;
  }
  const int profile = command - layout.firstProfileCommand;
  // A choice outside the list is ignored.
  if (profile >= 0 && profile < layout.profiles.GetSize()) {
    m_pColumnConfig->SwichColumnProfile(*this, layout.profiles[profile]);
    return true;
  }
  return false;
}

void CGridListCtrlEx::OnContextMenuHeader(CWnd* /*pWnd*/, CPoint point, int nCol) {
  if (!m_bHeaderMenuEnabled || !m_pColumnConfig->IsHeaderMenuEnabled()) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  HeaderMenuLayout layout;
  // The columns come after the fixed commands, the profiles after every column.
  layout.firstColumnCommand = kMultipleChoiceCommand + 1;
  // Room is kept for every column, listed or not, so the ranges cannot overlap. With 10 columns
  // and a first column command of 20, profiles start at 30: 22 is column 2 and 31 is profile 1.
  layout.firstProfileCommand = layout.firstColumnCommand + GetColumnTraitSize();
  AppendHeaderMenu(menu, nCol, layout);
  // TPM_RETURNCMD makes the call return the choice instead of sending WM_COMMAND; 0 means the menu
  // was closed without one.
  const int command = static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this));
  if (command != 0) OnHeaderMenuCommand(command, nCol, layout, true);
}

// Shows or hides columns as chosen in a dialog. Cancelling returns false before any column is
// touched.
bool CGridListCtrlEx::SetMultiColumn() {
  std::vector<MultiSetChoice> choices;
  InternalColumnPickerForMulti(choices);
  CMultiSetDialog dialog(this);
  dialog.SetChoices(&choices);
  if (dialog.DoModal() != IDOK) return false;
  SetRedraw(FALSE);
  for (size_t nCol = 0; nCol < choices.size(); ++nCol) {
    ShowColumn(static_cast<int>(nCol), choices[nCol].selected != 0);
  }
  // Forced, so the columns are fitted even when the user's fit setting is off.
  FitAllColumns(TRUE);
  SetRedraw(TRUE);
  return true;
}

void CGridListCtrlEx::ResetColumnDefault() {
  m_pColumnConfig->ResetColumnsDefault(*this);
  // The columns are set up again after the reset and before the fit, which needs them in place.
  m_pColumnConfig->OnColumnSetup(*this);
  if (CConfigData::GetInstance()->IsFitCol()) FitAllColumns(TRUE);
}
