/*
 * Shows a vertical stack of collapsible groups holding clickable tasks, plain labels and hosted
 * windows. The pane owns its groups and each group owns its tasks. RecalcLayout turns this tree
 * into client rectangles stored on the groups and tasks; OnPaint and OnLButtonUp only read those
 * rectangles, so a change that affects geometry has to be followed by RecalcLayout. A click either
 * toggles a group or goes through OnClickTask, which sends the task's command to a frame, owner or
 * parent.
 */
#include "mfc/tasks_pane.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/frame_wnd.h"
#include "mfc/visual_manager.h"
#include "win32/gdi_icon.h"
#include "win32/window_position.h"

IMPLEMENT_DYNAMIC(CMFCTasksPane, CDockablePane)

BEGIN_MESSAGE_MAP(CMFCTasksPane, CDockablePane)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CMFCTasksPaneTask::CMFCTasksPaneTask(CMFCTasksPaneTaskGroup* pGroup, LPCWSTR lpszName, int nIcon, UINT uiCommandID,
                                     DWORD_PTR dwUserData, HWND hwndTask, BOOL bAutoDestroyWindow, int nWindowHeight)
    : m_pGroup(pGroup),
      m_strName(lpszName != nullptr ? lpszName : u""),
      m_nIcon(nIcon),
      m_uiCommandID(uiCommandID),
      m_dwUserData(dwUserData),
      m_hwndTask(hwndTask),
      m_bAutoDestroyWindow(bAutoDestroyWindow),
      m_nWindowHeight(nWindowHeight) {}

CMFCTasksPaneTask::~CMFCTasksPaneTask() {
  // The window may already be gone, for instance destroyed along with the pane as its child, so
  // the handle is checked first. Without the auto-destroy flag the window outlives the task.
  if (m_bAutoDestroyWindow && m_hwndTask != nullptr && ::IsWindow(m_hwndTask)) ::DestroyWindow(m_hwndTask);
}

CMFCTasksPaneTaskGroup::CMFCTasksPaneTaskGroup(LPCWSTR lpszName, BOOL bIsBottom, BOOL bIsSpecial, BOOL bIsCollapsed,
                                               HICON hIcon, int nPageID)
    : m_strName(lpszName != nullptr ? lpszName : u""),
      m_bIsBottom(bIsBottom),
      m_bIsSpecial(bIsSpecial),
      m_bIsCollapsed(bIsCollapsed),
      m_hIcon(hIcon),
      m_nPageID(nPageID) {}

CMFCTasksPaneTaskGroup::~CMFCTasksPaneTaskGroup() {
  for (INT_PTR i = 0; i < m_lstTasks.GetSize(); ++i) delete m_lstTasks[i];
}

CMFCTasksPane::CMFCTasksPane() = default;

CMFCTasksPane::~CMFCTasksPane() {
  // The window goes first, while the groups still exist, because messages sent during destruction
  // can reach handlers that walk the group list.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  for (INT_PTR i = 0; i < m_lstTaskGroups.GetSize(); ++i) delete m_lstTaskGroups[i];
}

BOOL CMFCTasksPane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                           DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle, CCreateContext* pContext) {
  m_strCaption = lpszCaption != nullptr ? lpszCaption : u"";
  // WS_CLIPCHILDREN keeps the background fill in OnPaint from drawing over hosted child windows.
  if (!CDockablePane::Create(lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle | WS_CLIPCHILDREN, dwTabbedStyle,
                             dwControlBarStyle, pContext)) {
    return FALSE;
  }
  // Groups added before the window existed have no rectangles yet, because RecalcLayout returns
  // early without a window.
  RecalcLayout();
  return TRUE;
}

// Appends an expanded group and returns its index. Indexes are positions in the list, so removing
// an earlier group shifts them down.
int CMFCTasksPane::AddGroup(int nPageIdx, LPCWSTR lpszGroupName, BOOL bBottomLocation, BOOL bSpecial, HICON hIcon) {
  m_lstTaskGroups.Add(new CMFCTasksPaneTaskGroup(lpszGroupName, bBottomLocation, bSpecial, FALSE, hIcon, nPageIdx));
  RecalcLayout();
  return GetGroupCount() - 1;
}

// Holds the bounds check for group indexes; GetTask and the methods that add or change items rely
// on its null result to reject a bad index.
CMFCTasksPaneTaskGroup* CMFCTasksPane::GetTaskGroup(int nGroup) const {
  return nGroup >= 0 && nGroup < GetGroupCount() ? m_lstTaskGroups[nGroup] : nullptr;
}

int CMFCTasksPane::GetTaskCount(int nGroup) const {
  const CMFCTasksPaneTaskGroup* group = GetTaskGroup(nGroup);
  return group != nullptr ? static_cast<int>(group->m_lstTasks.GetSize()) : 0;
}

CMFCTasksPaneTask* CMFCTasksPane::GetTask(int nGroup, int nTask) const {
  const CMFCTasksPaneTaskGroup* group = GetTaskGroup(nGroup);
  if (group == nullptr || nTask < 0 || nTask >= group->m_lstTasks.GetSize()) return nullptr;
  return group->m_lstTasks[nTask];
}

int CMFCTasksPane::AddTask(int nGroup, LPCWSTR lpszTaskName, int nTaskIcon, UINT uiCommandID, DWORD_PTR dwUserData) {
  CMFCTasksPaneTaskGroup* group = GetTaskGroup(nGroup);
  if (group == nullptr) return -1;
  group->m_lstTasks.Add(new CMFCTasksPaneTask(group, lpszTaskName, nTaskIcon, uiCommandID, dwUserData));
  RecalcLayout();
  return static_cast<int>(group->m_lstTasks.GetSize()) - 1;
}

// Builds the label as an ordinary task and then flags it. Setting the flags after AddTask's layout
// is fine because labels have the same row geometry as tasks; the flags affect only painting and
// clicks.
int CMFCTasksPane::AddLabel(int nGroup, LPCWSTR lpszLabelName, int nTaskIcon, BOOL bIsBold) {
  const int index = AddTask(nGroup, lpszLabelName, nTaskIcon);
  if (index < 0) return -1;
  CMFCTasksPaneTask* label = GetTask(nGroup, index);
  label->m_bIsLabel = TRUE;
  label->m_bIsBold = bIsBold;
  return index;
}

// Adds a row that hosts an existing window, using nWndHeight instead of the normal row height. The
// window is not reparented here, and RecalcLayout positions it in the pane's client coordinates,
// so it should already be a child of the pane.
int CMFCTasksPane::AddWindow(int nGroup, HWND hwndTask, int nWndHeight, BOOL bAutoDestroyWindow, DWORD_PTR dwUserData) {
  CMFCTasksPaneTaskGroup* group = GetTaskGroup(nGroup);
  if (group == nullptr || hwndTask == nullptr) return -1;
  group->m_lstTasks.Add(new CMFCTasksPaneTask(group, u"", -1, 0, dwUserData, hwndTask, bAutoDestroyWindow, nWndHeight));
  RecalcLayout();
  return static_cast<int>(group->m_lstTasks.GetSize()) - 1;
}

BOOL CMFCTasksPane::RemoveTask(int nGroup, int nTask, BOOL bRedraw) {
  CMFCTasksPaneTask* task = GetTask(nGroup, nTask);
  if (task == nullptr) return FALSE;
  // Unlinked before deletion, since the task's destructor may destroy a window and the messages
  // this sends must not find a half-destroyed task in the list.
  m_lstTaskGroups[nGroup]->m_lstTasks.RemoveAt(nTask);
  delete task;
  RecalcLayout(bRedraw);
  return TRUE;
}

void CMFCTasksPane::RemoveGroup(int nGroup) {
  CMFCTasksPaneTaskGroup* group = GetTaskGroup(nGroup);
  if (group == nullptr) return;
  m_lstTaskGroups.RemoveAt(nGroup);
  delete group;
  RecalcLayout();
}

void CMFCTasksPane::RemoveAllGroups(int nPageIdx) {
  // Runs backwards because RemoveAt shifts later entries down. With page ids 0, 1, 1 and nPageIdx
  // 1, a forward loop would remove index 1 and then step past the last group, which had just moved
  // there.
  for (INT_PTR i = m_lstTaskGroups.GetSize() - 1; i >= 0; --i) {
    if (m_lstTaskGroups[i]->m_nPageID != nPageIdx) continue;
    delete m_lstTaskGroups[i];
    m_lstTaskGroups.RemoveAt(i);
  }
  RecalcLayout();
}

BOOL CMFCTasksPane::SetGroupName(int nGroup, LPCWSTR lpszGroupName) {
  CMFCTasksPaneTaskGroup* group = GetTaskGroup(nGroup);
  if (group == nullptr) return FALSE;
  group->m_strName = lpszGroupName != nullptr ? lpszGroupName : u"";
  if (GetSafeHwnd() != nullptr) InvalidateRect(&group->m_rect);
  return TRUE;
}

BOOL CMFCTasksPane::SetTaskName(int nGroup, int nTask, LPCWSTR lpszTaskName) {
  CMFCTasksPaneTask* task = GetTask(nGroup, nTask);
  if (task == nullptr) return FALSE;
  task->m_strName = lpszTaskName != nullptr ? lpszTaskName : u"";
  // Row height does not depend on the name, so repainting the existing rectangle is enough.
  if (GetSafeHwnd() != nullptr) InvalidateRect(&task->m_rect);
  return TRUE;
}

BOOL CMFCTasksPane::CollapseGroup(int nGroup, BOOL bCollapse) {
  CMFCTasksPaneTaskGroup* group = GetTaskGroup(nGroup);
  if (group == nullptr) return FALSE;
  group->m_bIsCollapsed = bCollapse;
  RecalcLayout();
  return TRUE;
}

void CMFCTasksPane::SetCaption(LPCWSTR lpszName) {
  m_strCaption = lpszName != nullptr ? lpszName : u"";
  // The caption is the pane's window text: the docking caption, or the floating frame's
  // title, shows it; the task area holds only the groups.
  if (GetSafeHwnd() != nullptr) SetWindowText(m_strCaption);
}

void CMFCTasksPane::EnableNavigationToolbar(BOOL bEnable, UINT, CSize, CSize) {
  m_bUseNavigationToolbar = bEnable;
  RecalcLayout();
}

// Stacks groups and rows from the top down, with y as the next free position. With a margin of 10,
// captions of 25 and rows of 20, a named group with two rows has its caption at 10 to 35 and rows
// at 35 to 55 and 55 to 75; a group offset of 15 starts the next group at 90. Hosted windows are
// moved, shown or hidden here even when bRedraw is FALSE.
void CMFCTasksPane::RecalcLayout(BOOL bRedraw) {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  int y = client.top + m_nVertMargin;
  const int left = client.left + m_nHorzMargin;
  // Stops the right edge from crossing the left in a very narrow pane: a width of 15 with margins
  // of 10 gives 10 and 10, an empty span, instead of 10 and 5.
  const int right = std::max(left, static_cast<int>(client.right) - m_nHorzMargin);
  for (INT_PTR g = 0; g < m_lstTaskGroups.GetSize(); ++g) {
    CMFCTasksPaneTaskGroup* group = m_lstTaskGroups[g];
    if (g > 0) y += m_nGroupVertOffset;
    // An unnamed group gets a zero-height caption, which OnPaint skips and no click can hit, so it
    // cannot be toggled with the mouse.
    group->m_rect =
        group->m_strName.IsEmpty() ? CRect(left, y, right, y) : CRect(left, y, right, y + m_nGroupCaptionHeight);
    y = group->m_rect.bottom;
    for (INT_PTR t = 0; t < group->m_lstTasks.GetSize(); ++t) {
      CMFCTasksPaneTask* task = group->m_lstTasks[t];
      const bool shown = !group->m_bIsCollapsed && task->m_bVisible;
      const int height = task->m_hwndTask != nullptr ? task->m_nWindowHeight : m_nRowHeight;
      // Hidden rows get an empty rectangle, which is how painting and hit testing know to pass
      // over them. Hosted windows use the full width, without the task indent.
      task->m_rect =
          shown ? CRect(left + (task->m_hwndTask != nullptr ? 0 : m_nTasksHorzOffset), y, right, y + height) : CRect();
      if (task->m_hwndTask != nullptr && ::IsWindow(task->m_hwndTask)) {
        if (shown) {
          ::SetWindowPos(task->m_hwndTask, nullptr, task->m_rect.left, task->m_rect.top, task->m_rect.Width(),
                         task->m_rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        } else {
          ::ShowWindow(task->m_hwndTask, SW_HIDE);
        }
      }
      if (shown) y += height;
    }
    // Spans the caption and the shown rows; for a collapsed group it equals the caption alone.
    group->m_rectGroup = CRect(left, group->m_rect.top, right, y);
  }
  if (bRedraw) Invalidate();
}

void CMFCTasksPane::OnPaint() {
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  // The whole client area is filled here because OnEraseBkgnd erases nothing.
  look->OnFillTasksPaneBackground(&paint, client);
  CFont* old = paint.SelectObject(&afxGlobalData.fontRegular);
  paint.SetBkMode(TRANSPARENT);
  for (INT_PTR g = 0; g < m_lstTaskGroups.GetSize(); ++g) {
    CMFCTasksPaneTaskGroup* group = m_lstTaskGroups[g];
    look->OnFillTasksGroupInterior(&paint, group->m_rectGroup);
    if (!group->m_rect.IsRectEmpty()) {
      const COLORREF text = look->OnDrawTasksGroupCaption(&paint, group->m_rect, FALSE);
      CRect caption = group->m_rect;
      caption.DeflateRect(m_nGroupCaptionHorzOffset, 0);
      // The visual manager chooses the caption's text colour and returns it from drawing the
      // caption background, so that call has to come first.
      paint.SetTextColor(text);
      paint.SelectObject(&afxGlobalData.fontBold);
      paint.DrawText(group->m_strName, &caption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
      paint.SelectObject(&afxGlobalData.fontRegular);
    }
    for (INT_PTR t = 0; t < group->m_lstTasks.GetSize(); ++t) {
      CMFCTasksPaneTask* task = group->m_lstTasks[t];
      // Hosted windows paint themselves.
      if (task->m_hwndTask != nullptr || task->m_rect.IsRectEmpty()) continue;
      paint.SetTextColor(task->m_bIsLabel ? afxGlobalData.clrBtnText : afxGlobalData.clrHotLinkNormalText);
      if (task->m_bIsBold) paint.SelectObject(&afxGlobalData.fontBold);
      CRect rect = task->m_rect;
      paint.DrawText(task->m_strName, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
      if (task->m_bIsBold) paint.SelectObject(&afxGlobalData.fontRegular);
    }
  }
  // Puts the original font back so that the shared global font is no longer selected when the
  // paint DC is released.
  paint.SelectObject(old);
}

BOOL CMFCTasksPane::OnEraseBkgnd(CDC*) { return TRUE; }

void CMFCTasksPane::OnSize(UINT nType, int cx, int cy) {
  CDockablePane::OnSize(nType, cx, cy);
  RecalcLayout();
}

// Finds the first caption or enabled task under the point. Hidden rows need no test of their own,
// as an empty rectangle contains no point.
void CMFCTasksPane::OnLButtonUp(UINT, CPoint point) {
  for (INT_PTR g = 0; g < m_lstTaskGroups.GetSize(); ++g) {
    CMFCTasksPaneTaskGroup* group = m_lstTaskGroups[g];
    if (group->m_rect.PtInRect(point)) {
      CollapseGroup(static_cast<int>(g), !group->m_bIsCollapsed);
      return;
    }
    for (INT_PTR t = 0; t < group->m_lstTasks.GetSize(); ++t) {
      CMFCTasksPaneTask* task = group->m_lstTasks[t];
      if (task->m_hwndTask != nullptr || task->m_bIsLabel || !task->m_bEnabled || !task->m_rect.PtInRect(point)) {
        continue;
      }
      OnClickTask(static_cast<int>(g), static_cast<int>(t), task->m_uiCommandID, task->m_dwUserData);
      // Must leave at once: the command is sent synchronously, and its handler may have removed
      // the very group or task these loops point to.
      return;
    }
  }
}

// Sends the command to the docking frame, else the owner, else the parent. An ID of 0 means the
// task has no command. Derived classes can use the unnamed group, task and user data arguments if
// they override this.
void CMFCTasksPane::OnClickTask(int, int, UINT uiCommandID, DWORD_PTR) {
  if (uiCommandID == 0) return;
  CWnd* target = GetDockSiteFrameWnd();
  if (target == nullptr) target = GetOwner();
  if (target == nullptr) target = GetParent();
  if (target != nullptr) target->SendMessage(WM_COMMAND, uiCommandID);
}
