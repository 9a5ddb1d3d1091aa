// CCmdTarget: the root of the classes with a message map, command routing and CCmdUI.
//
// A message map is a table of entries, each naming a message (or a command or
// notification with its control ID range) and a thunk that unpacks the message and calls
// the handler with MFC's signature. A class's map chains to its base class's map, and a
// look-up walks from the most derived map to CCmdTarget's, taking the first entry that
// matches. The macros that build maps are in mfc/message_map.h.
//
// Command routing (OnCmdMsg): nCode CN_COMMAND runs the ON_COMMAND-style handler of the
// command ID; CN_UPDATE_COMMAND_UI asks its ON_UPDATE_COMMAND_UI handler to set the CCmdUI;
// other codes carry a control notification (HIWORD: WM_COMMAND, WM_NOTIFY or their
// reflected forms; LOWORD: the notification code). With `handlerInfo` a handler is only
// looked for, not called. On the target's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_CMD_TARGET_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_CMD_TARGET_H_

#include "mfc/object.h"
#include "win32/message.h"
#include "win32/types.h"

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

// The notification codes of OnCmdMsg.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (static_cast<UINT>(-1))
// Messages the framework sends itself.
#define WM_REFLECT_BASE 0xBC00
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364
#define WM_CTLCOLOR 0x0019
#define WM_KICKIDLE 0x036A

// What a thunk gets: the message as it arrived, and for commands the routing values.
struct AFX_MSG_CALL {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  UINT nID;
  UINT nCode;
  void* pExtra;
  LRESULT result;
};

// Calls the handler; answers whether the message counts as handled (the _EX forms and
// the update handlers decide through their handler).
using AFX_MSG_THUNK = BOOL (*)(CCmdTarget* target, AFX_MSG_CALL& call);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  AFX_MSG_THUNK pfn;
  // ON_REGISTERED_MESSAGE: the variable holding the registered number (nMessage 0xC000).
  const UINT* pRegisteredMessage;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// For OnCmdMsg with handler look-up only.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_MSG_THUNK pfn;
};

// The pExtra of a WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// The lParam of a (reflected) WM_CTLCOLOR: the DC and the CTLCOLOR_ kind.
struct AFX_CTLCOLOR {
  HWND hWnd;
  HDC hDC;
  UINT nCtlType;
};
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // Looks for a handler of the message in the map chain; true when one answered.
  BOOL DispatchMapMessage(AFX_MSG_CALL& call);

  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

 protected:
  static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code, UINT id);
};

// The state of one command's user interface while an update handler decides it: a menu
// item (m_pMenu and m_nIndex) or a window (m_pOther: a button is checked, any window
// enabled and titled).
class CCmdUI {
 public:
  CCmdUI() = default;
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL on = TRUE);
  // 0 unchecked, 1 checked, 2 indeterminate.
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE);
  virtual void SetText(LPCWSTR text);
  // Lets the next command target in the route decide as well.
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks `target` for the state; with `disableIfNoHandler`, a command that no target
  // handles is disabled.
  void DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;
  CMenu* m_pSubMenu = nullptr;
  CWnd* m_pOther = nullptr;
  UINT m_nIndexMax = 0;
  CMenu* m_pParentMenu = nullptr;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_CMD_TARGET_H_
