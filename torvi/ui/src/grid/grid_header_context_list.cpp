#include "ui/grid/grid_header_context_list.h"

#include "ui/grid/grid_column_manager.h"

int CGridHeaderContextList::InternalColumnPicker(CMenu& menu, int nOffset) {
  const int count = GetColumnTraitSize();
  for (int nCol = 0; nCol < count; ++nCol) {
    if (IsColumnAlwaysHidden(nCol) || m_NoMenuCols.count(nCol) != 0) continue;
    UINT flags = MF_STRING;
    if (IsColumnVisible(nCol)) flags |= MF_CHECKED;
    if (IsColumnAlwaysVisible(nCol)) flags |= MF_GRAYED;
    menu.AppendMenu(flags, static_cast<UINT_PTR>(nOffset + nCol), GetColumnHeading(nCol));
  }
  return count;
}

void CGridHeaderContextList::OnContextMenuHeader(CWnd* /*pWnd*/, CPoint point, int nCol) {
  enum : int { kEditor = 1, kPicker = 2, kReset = 3, kFirstColumn = 4 };
  CGridColumnManager* manager = GetColumnManager();
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  CString title;
  if (manager->HasColumnEditor(*this, nCol, title)) menu.AppendMenu(MF_STRING, kEditor, title);
  int columnCount = GetColumnTraitSize();
  if (manager->HasColumnPicker(*this, title)) {
    menu.AppendMenu(MF_STRING, kPicker, title);
  } else {
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    columnCount = InternalColumnPicker(menu, kFirstColumn);
  }
  CStringArray profiles;
  const int firstProfile = columnCount + 5;
  const int profileCount = InternalColumnProfileSwitcher(menu, firstProfile, profiles);
  if (manager->HasColumnsDefault(*this, title)) {
    if (profileCount == 0) menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, kReset, title);
  }
  const int command = static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this));
  if (command == kEditor) {
    manager->OpenColumnEditor(*this, nCol);
  } else if (command == kPicker) {
    manager->OpenColumnPicker(*this);
  } else if (command == kReset) {
    manager->ResetColumnsDefault(*this);
  } else if (command >= kFirstColumn && command < kFirstColumn + columnCount) {
    const int column = command - kFirstColumn;
    ShowColumn(column, !IsColumnVisible(column));
  } else if (command >= firstProfile && command < firstProfile + profiles.GetSize()) {
    manager->SwichColumnProfile(*this, profiles[command - firstProfile]);
  }
}
