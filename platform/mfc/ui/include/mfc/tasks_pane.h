// CMFCTasksPane: a pane of task groups. Each group has a caption (a click folds or unfolds
// it) and rows: tasks (a text that issues a command), labels, and windows the pane places
// at a fixed height in the group, shown while the group is unfolded.
//
// A task's click calls OnClickTask, which sends WM_COMMAND(command) to the frame the pane
// docks in (else its owner or parent); a task without a command does nothing. Windows
// added without bAutoDestroyWindow stay their creator's; the pane owns its groups and
// tasks. The pane is a dockable pane: its frame or a tab places it, and it lays its groups
// out in its client area. Its caption (SetCaption) is its window text, which shows where a
// dockable pane's text shows (its gripper's caption, a floating frame's title), not in the
// client area: a pane made without a gripper inside a tab shows none. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TASKS_PANE_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TASKS_PANE_H_

#include "mfc/array.h"
#include "mfc/c_string.h"
#include "mfc/docking/dockable_pane.h"

class CMFCTasksPaneTaskGroup;

class CMFCTasksPaneTask : public CObject {
 public:
  CMFCTasksPaneTask(CMFCTasksPaneTaskGroup* pGroup, LPCWSTR lpszName, int nIcon, UINT uiCommandID,
                    DWORD_PTR dwUserData = 0, HWND hwndTask = nullptr, BOOL bAutoDestroyWindow = FALSE,
                    int nWindowHeight = 0);
  ~CMFCTasksPaneTask() override;

  CMFCTasksPaneTaskGroup* m_pGroup;
  CString m_strName;
  int m_nIcon;
  UINT m_uiCommandID;
  DWORD_PTR m_dwUserData;
  HWND m_hwndTask;
  BOOL m_bAutoDestroyWindow;
  int m_nWindowHeight;
  BOOL m_bIsLabel = FALSE;
  BOOL m_bIsBold = FALSE;
  BOOL m_bVisible = TRUE;
  BOOL m_bEnabled = TRUE;
  CRect m_rect;
};

class CMFCTasksPaneTaskGroup : public CObject {
 public:
  CMFCTasksPaneTaskGroup(LPCWSTR lpszName, BOOL bIsBottom, BOOL bIsSpecial, BOOL bIsCollapsed, HICON hIcon = nullptr,
                         int nPageID = 0);
  ~CMFCTasksPaneTaskGroup() override;

  CString m_strName;
  CArray<CMFCTasksPaneTask*, CMFCTasksPaneTask*> m_lstTasks;
  BOOL m_bIsBottom;
  BOOL m_bIsSpecial;
  BOOL m_bIsCollapsed;
  HICON m_hIcon;
  int m_nPageID;
  // The caption and the whole group, in the pane's client coordinates.
  CRect m_rect;
  CRect m_rectGroup;
};

class CMFCTasksPane : public CDockablePane {
  DECLARE_DYNAMIC(CMFCTasksPane)

 public:
  CMFCTasksPane();
  ~CMFCTasksPane() override;

  // The pane's caption is also the page caption until SetCaption changes it.
  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID, DWORD dwStyle,
              DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS, DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE,
              CCreateContext* pContext = nullptr) override;
  using CDockablePane::Create;

  // Answer the new group's or task's index, -1 for a group that does not exist.
  int AddGroup(int nPageIdx, LPCWSTR lpszGroupName, BOOL bBottomLocation = FALSE, BOOL bSpecial = FALSE,
               HICON hIcon = nullptr);
  int AddGroup(LPCWSTR lpszGroupName, BOOL bBottomLocation = FALSE, BOOL bSpecial = FALSE, HICON hIcon = nullptr) {
    return AddGroup(0, lpszGroupName, bBottomLocation, bSpecial, hIcon);
  }
  int AddTask(int nGroup, LPCWSTR lpszTaskName, int nTaskIcon = -1, UINT uiCommandID = 0, DWORD_PTR dwUserData = 0);
  int AddLabel(int nGroup, LPCWSTR lpszLabelName, int nTaskIcon = -1, BOOL bIsBold = FALSE);
  int AddWindow(int nGroup, HWND hwndTask, int nWndHeight, BOOL bAutoDestroyWindow = FALSE, DWORD_PTR dwUserData = 0);
  BOOL RemoveTask(int nGroup, int nTask, BOOL bRedraw = TRUE);
  void RemoveGroup(int nGroup);
  void RemoveAllGroups(int nPageIdx = 0);

  int GetGroupCount() const { return static_cast<int>(m_lstTaskGroups.GetSize()); }
  CMFCTasksPaneTaskGroup* GetTaskGroup(int nGroup) const;
  int GetTaskCount(int nGroup) const;
  CMFCTasksPaneTask* GetTask(int nGroup, int nTask) const;
  BOOL SetGroupName(int nGroup, LPCWSTR lpszGroupName);
  BOOL SetTaskName(int nGroup, int nTask, LPCWSTR lpszTaskName);
  BOOL CollapseGroup(int nGroup, BOOL bCollapse = TRUE);
  void SetCaption(LPCWSTR lpszName);
  CString GetCaption() const { return m_strCaption; }
  // The navigation toolbar (back, forward, home between pages): the pane shows one page.
  void EnableNavigationToolbar(BOOL bEnable = TRUE, UINT uiToolbarBmpRes = 0, CSize sizeToolbarImage = CSize(0, 0),
                               CSize sizeToolbarButton = CSize(0, 0));
  BOOL IsNavigationToolbarEnabled() const { return m_bUseNavigationToolbar; }

  virtual void RecalcLayout(BOOL bRedraw = TRUE);
  virtual void AdjustLayout() { RecalcLayout(); }
  virtual void OnClickTask(int nGroupNumber, int nTaskNumber, UINT uiCommandID, DWORD_PTR dwUserData);

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  // Layout: margins of the pane, the space between groups, the caption's height and
  // offsets, and the offsets of the task rows.
  int m_nVertMargin = 12;
  int m_nHorzMargin = 12;
  int m_nGroupVertOffset = 15;
  int m_nGroupCaptionHeight = 25;
  int m_nGroupCaptionHorzOffset = 13;
  int m_nGroupCaptionVertOffset = 7;
  int m_nTasksHorzOffset = 12;
  int m_nTasksIconHorzOffset = 5;
  int m_nTasksIconVertOffset = 4;
  int m_nRowHeight = 20;

  CArray<CMFCTasksPaneTaskGroup*, CMFCTasksPaneTaskGroup*> m_lstTaskGroups;
  CString m_strCaption;
  BOOL m_bUseNavigationToolbar = TRUE;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TASKS_PANE_H_
