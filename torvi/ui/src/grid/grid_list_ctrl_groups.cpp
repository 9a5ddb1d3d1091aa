// CGridListCtrlGroups: grouping by a column, group states, the group menus, sorting groups
// and moving rows into groups.
#include "ui/grid/grid_list_ctrl_groups.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "grid/common_controls_version.h"
#include "mfc/wait_cursor.h"
#include "ui/grid/grid_column_manager.h"
#include "ui/grid/grid_column_trait.h"

// Groups the rows of a report list by the texts of a column and lets the user collapse, check,
// sort and move rows between groups. GroupByColumn builds the groups and gives each row its group
// id; most other methods find a group's rows by reading that id back. Sorting in group view builds
// the groups anew and then orders them by header, while without group view the plain grid's sort,
// drop and menus take over. Group states need IsGroupStateEnabled, and the methods that depend on
// them do nothing without it.
BEGIN_MESSAGE_MAP(CGridListCtrlGroups, CGridListCtrlEx)
  ON_WM_CONTEXTMENU()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_PAINT()
  ON_NOTIFY_REFLECT_EX(LVN_LINKCLICK, &CGridListCtrlGroups::OnGroupTaskClick)
  ON_NOTIFY_REFLECT_EX(LVN_GETEMPTYMARKUP, &CGridListCtrlGroups::OnGetEmptyMarkup)
END_MESSAGE_MAP()

namespace {

// The header menu's own commands follow the plain grid's fixed ones.
enum : int {
  kColumnEditor = 1,
  kColumnPicker = 2,
  kResetColumns = 3,
  kGroupBy = 5,
  kDisableGrouping = 6,
  // Must stay above the fixed commands, since column n gets the command 7 + n and the profiles
  // follow the columns. Column 3, for instance, is command 10.
  kFirstColumn = 7,
};

// The background and group menus.
enum : int { kExpandAll = 1, kCollapseAll, kDisableGroupingOfGrid, kCheckGroup, kUncheckGroup };

// The list tells the version of the structure by cbSize and uses just the fields named in mask;
// the rest stay zero.
LVGROUP GroupRecord(UINT mask) {
  LVGROUP group{};
  group.cbSize = sizeof(group);
  group.mask = mask;
  return group;
}

// Holds plain pointers to the caller's trait and headers, so both must outlive the sort.
struct GroupSortContext {
  CGridColumnTrait* trait;
  const std::map<int, CString>* headers;
  bool ascending;
};

// The list passes only group ids, so the headers are looked up in the map; an id without an entry
// compares as empty text. The strings returned by the lambda live until OnSortRows is done with
// them.
int CALLBACK CompareGroups(int left, int right, void* context) {
  const auto* sort = static_cast<const GroupSortContext*>(context);
  const auto header = [sort](int id) {
    const auto found = sort->headers->find(id);
    return found != sort->headers->end() ? found->second : CString();
  };
  return sort->trait->OnSortRows(header(left), header(right), sort->ascending ? TRUE : FALSE);
}

}  // namespace

CGridListCtrlGroups::CGridListCtrlGroups() = default;

// --- Groups -----------------------------------------------------------------------------

LRESULT CGridListCtrlGroups::InsertGroupHeader(int nIndex, int nGroupId, const CString& strHeader, DWORD dwState,
                                               DWORD dwAlign) {
  // LVGROUP wants a writable text pointer, hence the copy, which must last until the insert
  // returns.
  CString header = strHeader;
  LVGROUP group = GroupRecord(LVGF_HEADER | LVGF_STATE | LVGF_ALIGN | LVGF_GROUPID);
  group.pszHeader = header.GetBuffer();
  group.cchHeader = header.GetLength();
  group.state = dwState;
  // The mask equals the state, so just the bits that are set are meant.
  group.stateMask = dwState;
  group.uAlign = dwAlign;
  group.iGroupId = nGroupId;
  return InsertGroup(nIndex, &group);
}

BOOL CGridListCtrlGroups::SetGroupHeader(int nGroupId, const CString& header) {
  CString text = header;
  LVGROUP group = GroupRecord(LVGF_HEADER);
  group.pszHeader = text.GetBuffer();
  group.cchHeader = text.GetLength();
  return SetGroupInfo(nGroupId, &group) != -1;
}

// Returns the header text, cut at 511 characters, or an empty string if the group cannot be read.
CString CGridListCtrlGroups::GetGroupHeader(int nGroupId) {
  WCHAR text[512] = {};
  LVGROUP group = GroupRecord(LVGF_HEADER | LVGF_GROUPID);
  group.pszHeader = text;
  group.cchHeader = 511;
  if (GetGroupInfo(nGroupId, &group) == -1) return CString();
  return CString(text);
}

// Returns -1 if the row cannot be read. A row outside all groups gives I_GROUPIDNONE, which is
// negative too, so callers can test for a value below 0.
int CGridListCtrlGroups::GetRowGroupId(int nRow) {
  LVITEMW item{};
  item.mask = LVIF_GROUPID;
  item.iItem = nRow;
  if (!GetItem(&item)) return -1;
  return item.iGroupId;
}

BOOL CGridListCtrlGroups::SetRowGroupId(int nRow, int nGroupId) {
  LVITEMW item{};
  item.mask = LVIF_GROUPID;
  item.iItem = nRow;
  item.iGroupId = nGroupId;
  return SetItem(&item);
}

// Finds a group's position by counting runs of rows with the same id. For row ids 5, 5, 2, 2, 7,
// group 2 is at position 1. Returns -1 without group view or rows.
int CGridListCtrlGroups::GetGroupIndexByGroupId(int nGroupId) {
  if (!IsGroupViewEnabled()) return -1;
  int run = -1;
  int previous = 0;
  for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
    const int group = GetRowGroupId(nRow);
    // The first row always starts a run, so the initial value of previous has no effect.
    if (run < 0 || group != previous) ++run;
    previous = group;
    if (group == nGroupId) return run;
  }
  return run;
}

// Collapsing and the other group states came with Windows Vista, version 6.0; older systems can
// group rows but not change states.
BOOL CGridListCtrlGroups::IsGroupStateEnabled() { return IsGroupViewEnabled() && CheckOSVersion(0x0600); }

// The mask limits the question to the bits in dwState, and equality asks that all of them are set.
// A group that cannot be read gives FALSE.
BOOL CGridListCtrlGroups::HasGroupState(int nGroupId, DWORD dwState) {
  LVGROUP group = GroupRecord(LVGF_STATE);
  group.stateMask = dwState;
  if (GetGroupInfo(nGroupId, &group) == -1) return FALSE;
  return group.state == dwState;
}

BOOL CGridListCtrlGroups::SetGroupState(int nGroupId, DWORD dwState) {
  if (!IsGroupStateEnabled()) return FALSE;
  LVGROUP group = GroupRecord(LVGF_STATE);
  // The state asked for replaces the collapse of the group; a collapsible group stays so.
  group.stateMask = dwState | LVGS_COLLAPSED;
  group.state = dwState;
  // For a collapsible group, LVGS_NORMAL thus sends the state LVGS_COLLAPSIBLE under a mask of
  // both bits: the group opens and keeps its collapse button. LVGS_COLLAPSED sends both bits set.
  if (HasGroupState(nGroupId, LVGS_COLLAPSIBLE)) {
    group.stateMask |= LVGS_COLLAPSIBLE;
    group.state |= LVGS_COLLAPSIBLE;
  }
  return SetGroupInfo(nGroupId, &group) != -1;
}

BOOL CGridListCtrlGroups::SetGroupFooter(int nGroupId, const CString& footer, DWORD dwAlign) {
  return SetGroupText(nGroupId, LVGF_FOOTER | LVGF_ALIGN, footer, [dwAlign](LVGROUP& group, LPWSTR text, int length) {
    group.pszFooter = text;
    group.cchFooter = length;
    group.uAlign = dwAlign;
  });
}

BOOL CGridListCtrlGroups::SetGroupTask(int nGroupId, const CString& task) {
  return SetGroupText(nGroupId, LVGF_TASK, task, [](LVGROUP& group, LPWSTR text, int length) {
    group.pszTask = text;
    group.cchTask = static_cast<UINT>(length);
  });
}

BOOL CGridListCtrlGroups::SetGroupSubtitle(int nGroupId, const CString& subtitle) {
  return SetGroupText(nGroupId, LVGF_SUBTITLE, subtitle, [](LVGROUP& group, LPWSTR text, int length) {
    group.pszSubtitle = text;
    group.cchSubtitle = static_cast<UINT>(length);
  });
}

// Shared path of the footer, task and subtitle setters. The callback puts the text pointer and
// length into the fields that belong to mask; the copy they point to lives until SetGroupInfo
// returns.
BOOL CGridListCtrlGroups::SetGroupText(int nGroupId, UINT mask, const CString& text,
                                       const std::function<void(LVGROUP&, LPWSTR, int)>& place) {
  if (!IsGroupStateEnabled()) return FALSE;
  CString copy = text;
  LVGROUP group = GroupRecord(mask);
  place(group, copy.GetBuffer(), copy.GetLength());
  return SetGroupInfo(nGroupId, &group) != -1;
}

BOOL CGridListCtrlGroups::SetGroupTitleImage(int nGroupId, int nImage, const CString& topDescription,
                                             const CString& bottomDescription) {
  if (!IsGroupStateEnabled()) return FALSE;
  CString top = topDescription;
  CString bottom = bottomDescription;
  LVGROUP group = GroupRecord(LVGF_TITLEIMAGE);
  group.iTitleImage = nImage;
  // An empty description stays out of the mask, so the group keeps any description it already has.
  if (!top.IsEmpty()) {
    group.mask |= LVGF_DESCRIPTIONTOP;
    group.pszDescriptionTop = top.GetBuffer();
    group.cchDescriptionTop = static_cast<UINT>(top.GetLength());
  }
  if (!bottom.IsEmpty()) {
    group.mask |= LVGF_DESCRIPTIONBOTTOM;
    group.pszDescriptionBottom = bottom.GetBuffer();
    group.cchDescriptionBottom = static_cast<UINT>(bottom.GetLength());
  }
  return SetGroupInfo(nGroupId, &group) != -1;
}

// Reaches the groups through their rows, so a group without rows is not touched.
void CGridListCtrlGroups::CollapseAllGroups() {
  if (!IsGroupStateEnabled()) return;
  for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
    const int group = GetRowGroupId(nRow);
    // Each group comes up once per row; the test saves setting the state again for every further
    // row.
    if (!HasGroupState(group, LVGS_COLLAPSED)) SetGroupState(group, LVGS_COLLAPSED);
  }
}

void CGridListCtrlGroups::ExpandAllGroups() {
  if (!IsGroupStateEnabled()) return;
  for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
    const int group = GetRowGroupId(nRow);
    // LVGS_NORMAL has no bits of its own; SetGroupState clears the collapse through its mask.
    if (HasGroupState(group, LVGS_COLLAPSED)) SetGroupState(group, LVGS_NORMAL);
  }
}

void CGridListCtrlGroups::DeleteEntireGroup(int nGroupId) {
  // Goes from the last row up, because a deletion moves the later rows down by one. Going forward,
  // deleting row 3 would bring row 4 to index 3 and the loop would skip it.
  for (int nRow = GetItemCount() - 1; nRow >= 0; --nRow) {
    if (GetRowGroupId(nRow) == nGroupId) DeleteItem(nRow);
  }
  RemoveGroup(nGroupId);
}

void CGridListCtrlGroups::CheckEntireGroup(int nGroupId, bool bChecked) {
  if (!(GetExtendedStyle() & LVS_EX_CHECKBOXES)) return;
  for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
    if (GetRowGroupId(nRow) == nGroupId) SetCheck(nRow, bChecked ? TRUE : FALSE);
  }
}

// Makes one group per distinct text in the column, in order of first appearance and with case
// counting. Rows b, a, b give group 0 "b" with rows 0 and 2, and group 1 "a" with row 1. The id is
// also the insert position. Returns FALSE for an empty list, which leaves group view off.
BOOL CGridListCtrlGroups::GroupByColumn(int nCol) {
  CWaitCursor wait;
  // Rows grouped by order of appearance are not sorted, so the arrow goes; OnHeaderClick sets it
  // again after a successful sort.
  SetSortArrow(-1, FALSE);
  SetRedraw(FALSE);
  RemoveAllGroups();
  EnableGroupView(GetItemCount() > 0);
  if (!IsGroupViewEnabled()) {
    SetRedraw(TRUE);
    Invalidate();
    return FALSE;
  }
  std::vector<CString> texts;
  std::vector<std::vector<int>> members;
  for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
    const CString text = GetItemText(nRow, nCol);
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&text](const CString& seen) { return seen.Compare(text) == 0; });
    // For a new text this is the old size of the list, which is just the slot added below.
    const size_t group = static_cast<size_t>(found - texts.begin());
    if (found == texts.end()) {
      texts.push_back(text);
      members.emplace_back();
    }
    members[group].push_back(nRow);
  }
  const DWORD state = IsGroupStateEnabled() ? LVGS_COLLAPSIBLE : 0;
  for (size_t group = 0; group < texts.size(); ++group) {
    const int id = static_cast<int>(group);
    // The group has to exist before rows are given its id.
    InsertGroupHeader(id, id, texts[group], state, 0);
    for (int nRow : members[group]) SetRowGroupId(nRow, id);
  }
  SetRedraw(TRUE);
  Invalidate(FALSE);
  return TRUE;
}

// Returns the id of the group whose header is at a client position, or -1. A point on a row is
// never a header hit.
int CGridListCtrlGroups::GroupHitTest(const CPoint& point) {
  if (!IsGroupViewEnabled()) return -1;
  if (HitTest(point) != -1) return -1;
  if (IsGroupStateEnabled()) {
    for (int index = 0; index < GetGroupCount(); ++index) {
      LVGROUP group = GroupRecord(LVGF_GROUPID);
      if (!GetGroupInfoByIndex(index, &group)) continue;
      CRect header;
      // The list reads the kind of rectangle wanted from the top field before it overwrites the
      // rectangle.
      header.top = LVGGR_HEADER;
      if (GetGroupRect(group.iGroupId, &header, LVGGR_HEADER) && header.PtInRect(point)) {
        return group.iGroupId;
      }
    }
    return -1;
  }
  if (GetItemCount() == 0) return -1;
  // Without group rectangles: the header is that of the first row below it.
  CRect window;
  GetWindowRect(&window);
  // Looks downwards on every second pixel until it meets a row, which is enough for rows taller
  // than that.
  for (int y = point.y; y < window.Height(); y += 2) {
    const int nRow = HitTest(CPoint(point.x, y));
    if (nRow == -1) continue;
    const int group = GetRowGroupId(nRow);
    // The point belongs to a header only if that row begins its group, so that the row above has
    // another id or does not exist. Otherwise the point lies between two rows of one group, or
    // beside them.
    if (nRow == 0 || GetRowGroupId(nRow - 1) != group) return group;
    return -1;
  }
  return -1;
}

// --- Sorting and moving rows --------------------------------------------------------------

bool CGridListCtrlGroups::SortColumn(int nCol, bool bAscending) {
  if (!IsGroupViewEnabled()) return CGridListCtrlEx::SortColumn(nCol, bAscending);
  CWaitCursor wait;
  SetRedraw(FALSE);
  GroupByColumn(nCol);
  std::map<int, CString> headers;
  for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
    const int group = GetRowGroupId(nRow);
    // Each header is read from the list once and not on every comparison. GetGroupHeader limits
    // its text, so headers that agree in their first 511 characters compare alike.
    if (headers.count(group) == 0) headers[group] = GetGroupHeader(group);
  }
  SetRedraw(TRUE);
  Invalidate(FALSE);
  CGridColumnTrait* trait = GetColumnTrait(nCol);
  if (trait == nullptr) return false;
  GroupSortContext context{trait, &headers, bAscending};
  // The list sorts before this call returns, so the context and the map can live on the stack.
  return SortGroups(&CompareGroups, &context) != FALSE;
}

// Gives the selected rows the target's group id and then lets the plain grid move them to the drop
// row. Returns false without a change for owner-data lists, for group -1 and for an empty
// selection.
bool CGridListCtrlGroups::MoveSelectedRows(int nGroupId, int nDropRow) {
  if ((GetStyle() & LVS_OWNERDATA) || nGroupId == -1 || GetSelectedCount() == 0) return false;
  for (int nRow = GetNextItem(-1, LVNI_SELECTED); nRow != -1; nRow = GetNextItem(nRow, LVNI_SELECTED)) {
    if (GetRowGroupId(nRow) != nGroupId) SetRowGroupId(nRow, nGroupId);
  }
  CGridListCtrlEx::MoveSelectedRows(nDropRow);
  return true;
}

bool CGridListCtrlGroups::OnDropSelf(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  if (!IsGroupViewEnabled()) return CGridListCtrlEx::OnDropSelf(pDataObject, dropEffect, point);
  if (GetStyle() & LVS_OWNERDATA) return false;
  int nRow = -1;
  int nCol = -1;
  CellHitTest(point, nRow, nCol);
  // A drop on a row goes to that row's group, and a drop on a header to the header's group.
  const int group = nRow != -1 ? GetRowGroupId(nRow) : GroupHitTest(point);
  // Covers both -1 for no group found and I_GROUPIDNONE for a row without a group.
  if (group < 0) return false;
  // After a drop on a header there is no row to scroll to or focus, since nRow is still -1.
  if (MoveSelectedRows(group, nRow) && nRow != -1) {
    EnsureVisible(nRow, FALSE);
    SetFocusRow(nRow);
  }
  return true;
}

// --- Display ------------------------------------------------------------------------------

bool CGridListCtrlGroups::OnDisplayCellGroup(int /*nRow*/, int /*nCol*/, int& /*nGroupId*/) { return false; }

BOOL CGridListCtrlGroups::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  const int nRow = info->item.iItem;
  const int nCol = info->item.iSubItem;
  if (nRow < 0 || nRow >= GetItemCount() || nCol < 0 || nCol >= GetColumnCount()) return FALSE;
  if (info->item.mask & LVIF_GROUPID) {
    int group = -1;
    // The hook in this class returns false, so without an override a row is reported as being in
    // no group.
    info->item.iGroupId = OnDisplayCellGroup(nRow, nCol, group) ? group : I_GROUPIDNONE;
  }
  return CGridListCtrlEx::OnGetDispInfo(pNMHDR, pResult);
}

BOOL CGridListCtrlGroups::OnGetEmptyMarkup(NMHDR* pNMHDR, LRESULT* pResult) {
  const CString& text = GetEmptyMarkupText();
  // From a reflected handler, FALSE passes the notification on to the parent; TRUE ends it here
  // with the text in place.
  if (text.IsEmpty()) return FALSE;
  auto* markup = reinterpret_cast<NMLVEMPTYMARKUP*>(pNMHDR);
  markup->dwFlags = EMF_CENTERED;
  // One place in the fixed buffer is kept for the terminator, and longer texts are cut.
  const int length = std::min(text.GetLength(), L_MAX_URL_LENGTH - 1);
  std::copy_n(text.GetString(), length, markup->szMarkup);
  markup->szMarkup[length] = u'\0';
  *pResult = TRUE;
  return TRUE;
}

// FALSE lets the parent window handle the click on the group's task link.
BOOL CGridListCtrlGroups::OnGroupTaskClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) { return FALSE; }

void CGridListCtrlGroups::OnPaint() { Default(); }

void CGridListCtrlGroups::OnLButtonDblClk(UINT /*nFlags*/, CPoint point) {
  // The list handles the double click first, and the group is toggled after that. On a row
  // GroupHitTest gives -1, so a double click there changes no group.
  Default();
  if (!IsGroupStateEnabled()) return;
  const int group = GroupHitTest(point);
  if (group == -1) return;
  SetGroupState(group, HasGroupState(group, LVGS_COLLAPSED) ? LVGS_NORMAL : LVGS_COLLAPSED);
}

// --- Menus --------------------------------------------------------------------------------

void CGridListCtrlGroups::OnContextMenu(CWnd* pWnd, CPoint point) {
  const bool header =
      pWnd != nullptr && GetGridHeaderCtrl()->m_hWnd != nullptr && pWnd->m_hWnd == GetGridHeaderCtrl()->m_hWnd;
  // Header clicks and the keyboard position (-1, -1) are left to the plain grid, which tells them
  // apart itself.
  if (IsGroupViewEnabled() && !header && !(point.x == -1 && point.y == -1)) {
    CPoint client = point;
    ScreenToClient(&client);
    const int group = GroupHitTest(client);
    if (group != -1) {
      // The plain grid takes the focus in its own handler, which this path does not reach.
      if (CWnd::GetFocus() != this) SetFocus();
      OnContextMenuGroup(pWnd, point, group);
      return;
    }
  }
  CGridListCtrlEx::OnContextMenu(pWnd, point);
}

void CGridListCtrlGroups::OnContextMenuGroup(CWnd* /*pWnd*/, CPoint point, int nGroupId) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  if (GetExtendedStyle() & LVS_EX_CHECKBOXES) {
    const CString header = GetGroupHeader(nGroupId);
    menu.AppendMenu(MF_STRING, kCheckGroup, CString(u"Check group: ") + header);
    menu.AppendMenu(MF_STRING, kUncheckGroup, CString(u"Uncheck group: ") + header);
  }
  const int command = static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this));
  // A closed menu returns 0, which matches neither command, as the numbering starts at 1.
  if (command == kCheckGroup) CheckEntireGroup(nGroupId, true);
  if (command == kUncheckGroup) CheckEntireGroup(nGroupId, false);
}

void CGridListCtrlGroups::OnContextMenuGrid(CWnd* /*pWnd*/, CPoint point) {
  // All three entries are about groups, so the background has no menu without them.
  if (!IsGroupStateEnabled()) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kExpandAll, u"Expand all groups");
  menu.AppendMenu(MF_STRING, kCollapseAll, u"Collapse all groups");
  menu.AppendMenu(MF_STRING, kDisableGroupingOfGrid, u"Disable grouping");
  switch (static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this))) {
    case kExpandAll:
      ExpandAllGroups();
      break;
    case kCollapseAll:
      CollapseAllGroups();
      break;
    case kDisableGroupingOfGrid:
      RemoveAllGroups();
      EnableGroupView(FALSE);
      break;
    default:
      break;
  }
}

void CGridListCtrlGroups::DisableGrouping() {
  // Read while the groups still exist, because removing them changes the scroll range. The list
  // goes to its first row before that, so the final scroll by the saved amount starts from the
  // top.
  const int position = ::GetScrollPos(m_hWnd, SB_VERT);
  if (GetItemCount() > 0) EnsureVisible(0, FALSE);
  RemoveAllGroups();
  EnableGroupView(FALSE);
  Scroll(CSize(0, position));
}

void CGridListCtrlGroups::OnContextMenuHeader(CWnd* /*pWnd*/, CPoint point, int nCol) {
  // Group view needs version 6 of the common controls; with an older one this grid shows no header
  // menu.
  if (!grid_controls::CommonControlsVersion6()) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  // Right of the last heading nCol is -1, and there is no column to group by.
  if (nCol != -1) {
    menu.AppendMenu(MF_STRING, kGroupBy, CString(u"Group by: ") + GetColumnHeading(nCol));
  }
  if (IsGroupViewEnabled()) menu.AppendMenu(MF_STRING, kDisableGrouping, u"Disable grouping");
  CString title;
  if (m_pColumnConfig->HasColumnEditor(*this, nCol, title)) {
    menu.AppendMenu(MF_STRING, kColumnEditor, title);
  }
  // Stays 0 when the configuration brings its own picker, so no command is then taken for a
  // column.
  int columns = 0;
  if (m_pColumnConfig->HasColumnPicker(*this, title)) {
    menu.AppendMenu(MF_STRING, kColumnPicker, title);
  } else {
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    columns = InternalColumnPicker(menu, kFirstColumn);
  }
  // Counts every column, also those the picker leaves out. With 10 columns, the column commands
  // run from 7 to 16 and the profiles start at 17: command 9 is column 2 and command 18 is profile
  // 1.
  const int firstProfile = kFirstColumn + GetColumnTraitSize();
  CStringArray profiles;
  const int profileCount = InternalColumnProfileSwitcher(menu, firstProfile, profiles);
  if (m_pColumnConfig->HasColumnsDefault(*this, title)) {
    if (profileCount == 0) menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kResetColumns, title);
  }

  const int command = static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this));
  if (command == 0) return;
  // The fixed commands all return from the switch, so just columns and profiles get past it.
  switch (command) {
    case kGroupBy:
      GroupByColumn(nCol);
      return;
    case kDisableGrouping:
      DisableGrouping();
      return;
    case kColumnEditor:
      m_pColumnConfig->OpenColumnEditor(*this, nCol);
      return;
    case kColumnPicker:
      m_pColumnConfig->OpenColumnPicker(*this);
      return;
    case kResetColumns:
      m_pColumnConfig->ResetColumnsDefault(*this);
      return;
    default:
      break;
  }
  const int column = command - kFirstColumn;
  if (column >= 0 && column < columns && command < firstProfile) {
    ShowColumn(column, !IsColumnVisible(column));
    return;
  }
  const int profile = command - firstProfile;
  if (profile >= 0 && profile < profiles.GetSize()) {
    m_pColumnConfig->SwichColumnProfile(*this, profiles[profile]);
  }
}
