// The macros that declare and build message maps (mfc/cmd_target.h).
//
//   class CLimitDlg : public CDialog {
//     ...
//     DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(CLimitDlg, CDialog)
//     ON_WM_SIZE()
//     ON_BN_CLICKED(IDC_UPDATE, &CLimitDlg::OnUpdate)
//     ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, &CLimitDlg::OnDeltaPos)
//   END_MESSAGE_MAP()
//
// Handlers have MFC's signatures (listed with each macro); the compiler checks them. The
// ON_WM_* macros call the handler of the standard name (OnSize for WM_SIZE), so a class
// that declares it virtual lets subclasses override it. Entries are matched in the
// order written, the class's own before its base's.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_MESSAGE_MAP_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_MESSAGE_MAP_H_

#include "mfc/cmd_target.h"

// Builds, per class, a static table of entries that pair a message, code and ID range with a
// captureless lambda, the thunk. DECLARE_MESSAGE_MAP declares two functions, BEGIN_MESSAGE_MAP
// opens their definitions and the array, the ON_ macros add elements ending in a comma, and
// END_MESSAGE_MAP closes the array and links it to the base class. A thunk casts the target to the
// map's class, unpacks the AFX_MSG_CALL into the handler's arguments and answers whether the
// message counts as handled. The declaration leaves the class in a protected section, so what
// follows it needs its own access specifier.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// Leaves GetThisMessageMap and its array initialiser open, so only entries may stand before
// END_MESSAGE_MAP. The thunks name the class through the local alias ThisClass, and as they sit
// inside a static member they may call protected handlers. ThisClass is marked maybe_unused
// because a map without entries never names it. A base such as CDockingFrame<CMDIChildWnd> passes
// as one argument; a template base with a comma in its argument list would be split in two and
// needs an alias.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {
// The all-zero entry with a null thunk marks the end of the table, which carries no count. The map
// stores the address of the base's GetThisMessageMap rather than the base's map, so building one
// table never depends on another being built first. Both objects are function-local statics, so
// the returned pointer stays valid after the call.
#define END_MESSAGE_MAP()                                                                      \
  { 0, 0, 0, 0, nullptr, nullptr }                                                             \
  }                                                                                            \
  ;                                                                                            \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
  return &messageMap;                                                                          \
  }

// The thunk of one entry: `self` is the target as the map's class, `call` the message.
#define AFX_MSG_THUNK_OF(...)                                            \
  +[](CCmdTarget* target_, AFX_MSG_CALL& call) -> BOOL {                 \
    [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(target_); \
    (void)call;                                                          \
    __VA_ARGS__                                                          \
  }

// A window message whose handler answers nothing / answers the result.
#define AFX_WM_VOID(message, ...)                                            \
  { message, 0, 0, 0, AFX_MSG_THUNK_OF(__VA_ARGS__; return TRUE;), nullptr } \
  ,
// The handler's value goes into call.result, while the thunk itself answers TRUE whatever that
// value is: an OnEraseBkgnd that answers FALSE yields result 0 and still counts as handled. The
// static_cast takes integer results such as BOOL, int or UINT but no handle, which is why the
// brush entries below write their own thunk with reinterpret_cast.
#define AFX_WM_RESULT(message, ...)                                                                              \
  { message, 0, 0, 0, AFX_MSG_THUNK_OF(call.result = static_cast<LRESULT>(__VA_ARGS__); return TRUE;), nullptr } \
  ,

// The message packs x in the low word and y in the high word. No conversion between coordinate
// systems happens here: the handler gets client or screen coordinates, whichever the message
// carries.
#define AFX_POINT_OF(lparam) CPoint(static_cast<LPARAM>(lparam))
// FromHandle may answer a temporary object, so a handler should use the pointer during the call
// and keep the HWND if it needs the window later.
#define AFX_WND_OF(handle) CWnd::FromHandle(reinterpret_cast<HWND>(handle))

// Window messages.
#define ON_WM_CREATE() AFX_WM_RESULT(WM_CREATE, self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(call.lParam)))
// The window's children still exist when WM_DESTROY arrives; by WM_NCDESTROY they are gone, and
// that is the last message the window gets.
#define ON_WM_DESTROY() AFX_WM_VOID(WM_DESTROY, self->OnDestroy())
#define ON_WM_NCDESTROY() AFX_WM_VOID(WM_NCDESTROY, self->OnNcDestroy())
// As with the other void entries, the thunk answers TRUE, so the search ends here and the base
// class sees the message only if the handler calls the base's method. For WM_CLOSE this is how a
// handler keeps the window open: it returns without calling the base.
#define ON_WM_CLOSE() AFX_WM_VOID(WM_CLOSE, self->OnClose())
#define ON_WM_PAINT() AFX_WM_VOID(WM_PAINT, self->OnPaint())
#define ON_WM_NCPAINT() AFX_WM_VOID(WM_NCPAINT, self->OnNcPaint())
#define ON_WM_ERASEBKGND() \
  AFX_WM_RESULT(WM_ERASEBKGND, self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(call.wParam))))
// LOWORD and HIWORD give unsigned 16-bit values, and the short casts make them signed before they
// widen to int. An lParam of 0x00C80140 arrives as cx 320 and cy 200.
#define ON_WM_SIZE()                                                                                         \
  AFX_WM_VOID(WM_SIZE, self->OnSize(static_cast<UINT>(call.wParam), static_cast<short>(LOWORD(call.lParam)), \
                                    static_cast<short>(HIWORD(call.lParam))))
// The sign matters here, since a window can stand left of or above the origin: a low word of
// 0xFFF6 becomes x -10, where without the short cast it would be 65526.
#define ON_WM_MOVE() \
  AFX_WM_VOID(WM_MOVE, self->OnMove(static_cast<short>(LOWORD(call.lParam)), static_cast<short>(HIWORD(call.lParam))))
// The rectangle belongs to the sender and is passed by pointer, so a handler limits the drag by
// changing it in place. The first argument is the edge being dragged.
#define ON_WM_SIZING() \
  AFX_WM_VOID(WM_SIZING, self->OnSizing(static_cast<UINT>(call.wParam), reinterpret_cast<LPRECT>(call.lParam)))
#define ON_WM_MOVING() \
  AFX_WM_VOID(WM_MOVING, self->OnMoving(static_cast<UINT>(call.wParam), reinterpret_cast<LPRECT>(call.lParam)))
// One handler serves all of the window's timers, so it has to compare the ID and leave those it
// did not start to the base class.
#define ON_WM_TIMER() AFX_WM_VOID(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(call.wParam)))
#define ON_WM_SHOWWINDOW() \
  AFX_WM_VOID(WM_SHOWWINDOW, self->OnShowWindow(static_cast<BOOL>(call.wParam), static_cast<UINT>(call.lParam)))
#define ON_WM_ENABLE() AFX_WM_VOID(WM_ENABLE, self->OnEnable(static_cast<BOOL>(call.wParam)))
// The window passed is the one losing the focus; for WM_KILLFOCUS below it is the one gaining it.
#define ON_WM_SETFOCUS() AFX_WM_VOID(WM_SETFOCUS, self->OnSetFocus(AFX_WND_OF(call.wParam)))
#define ON_WM_KILLFOCUS() AFX_WM_VOID(WM_KILLFOCUS, self->OnKillFocus(AFX_WND_OF(call.wParam)))
// The wParam holds two values: 0x00010001 splits into state 1 (WA_ACTIVE) and a minimised flag of
// 1. The other window comes from lParam, unlike in the focus messages.
#define ON_WM_ACTIVATE()   \
  AFX_WM_VOID(WM_ACTIVATE, \
              self->OnActivate(LOWORD(call.wParam), AFX_WND_OF(call.lParam), static_cast<BOOL>(HIWORD(call.wParam))))
#define ON_WM_ACTIVATEAPP() \
  AFX_WM_VOID(WM_ACTIVATEAPP, self->OnActivateApp(static_cast<BOOL>(call.wParam), static_cast<DWORD>(call.lParam)))
#define ON_WM_NCACTIVATE() AFX_WM_RESULT(WM_NCACTIVATE, self->OnNcActivate(static_cast<BOOL>(call.wParam)))
#define ON_WM_MOUSEACTIVATE()     \
  AFX_WM_RESULT(WM_MOUSEACTIVATE, \
                self->OnMouseActivate(AFX_WND_OF(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam)))
// A non-zero answer tells Windows that the cursor has been set and stops further processing; the
// two numbers are the hit-test code and the mouse message that caused it.
#define ON_WM_SETCURSOR() \
  AFX_WM_RESULT(WM_SETCURSOR, self->OnSetCursor(AFX_WND_OF(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam)))
#define ON_WM_NCHITTEST() AFX_WM_RESULT(WM_NCHITTEST, self->OnNcHitTest(AFX_POINT_OF(call.lParam)))
// The handler answers through the structure, and the entry leaves call.result alone. When the
// first argument is FALSE, lParam points to a single RECT, which coincides with rgrc[0], so the
// handler must then touch no other member.
#define ON_WM_NCCALCSIZE()   \
  AFX_WM_VOID(WM_NCCALCSIZE, \
              self->OnNcCalcSize(static_cast<BOOL>(call.wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(call.lParam)))
#define ON_WM_GETMINMAXINFO() \
  AFX_WM_VOID(WM_GETMINMAXINFO, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(call.lParam)))
// Sent before the change takes effect, so the handler can still alter position, size and flags in
// the WINDOWPOS.
#define ON_WM_WINDOWPOSCHANGING() \
  AFX_WM_VOID(WM_WINDOWPOSCHANGING, self->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(call.lParam)))
// Sent after the change. WM_SIZE and WM_MOVE come out of the default handling of this message, so
// a handler that does not pass it on to the base also silences OnSize and OnMove.
#define ON_WM_WINDOWPOSCHANGED() \
  AFX_WM_VOID(WM_WINDOWPOSCHANGED, self->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(call.lParam)))
// The first argument is GWL_STYLE or GWL_EXSTYLE, both negative, hence the cast to a signed int.
// The new style can still be changed in the structure here, but no longer in WM_STYLECHANGED.
#define ON_WM_STYLECHANGING()   \
  AFX_WM_VOID(WM_STYLECHANGING, \
              self->OnStyleChanging(static_cast<int>(call.wParam), reinterpret_cast<LPSTYLESTRUCT>(call.lParam)))
#define ON_WM_STYLECHANGED()   \
  AFX_WM_VOID(WM_STYLECHANGED, \
              self->OnStyleChanged(static_cast<int>(call.wParam), reinterpret_cast<LPSTYLESTRUCT>(call.lParam)))
#define ON_WM_GETDLGCODE() AFX_WM_RESULT(WM_GETDLGCODE, self->OnGetDlgCode())
// The window that gains the capture comes in lParam; wParam is not used by this message.
#define ON_WM_CAPTURECHANGED() AFX_WM_VOID(WM_CAPTURECHANGED, self->OnCaptureChanged(AFX_WND_OF(call.lParam)))
// The point is in screen coordinates, and is (-1, -1) when the menu was asked for from the
// keyboard, so a handler has to choose a place itself in that case.
#define ON_WM_CONTEXTMENU() \
  AFX_WM_VOID(WM_CONTEXTMENU, self->OnContextMenu(AFX_WND_OF(call.wParam), AFX_POINT_OF(call.lParam)))
// Windows uses the low four bits of the command internally, and they are passed on unmasked. A
// handler compares nID & 0xFFF0: 0xF012 gives 0xF010, which is SC_MOVE.
#define ON_WM_SYSCOMMAND() AFX_WM_VOID(WM_SYSCOMMAND, self->OnSysCommand(static_cast<UINT>(call.wParam), call.lParam))
// The data block is valid only while the message is handled; a handler that needs it later must
// copy it.
#define ON_WM_COPYDATA() \
  AFX_WM_RESULT(WM_COPYDATA, self->OnCopyData(AFX_WND_OF(call.wParam), reinterpret_cast<COPYDATASTRUCT*>(call.lParam)))
// Only the event in the low word is passed; the child's ID in the high word is dropped. For
// creation and destruction lParam is the child's HWND, for mouse buttons it is the packed point.
#define ON_WM_PARENTNOTIFY() AFX_WM_VOID(WM_PARENTNOTIFY, self->OnParentNotify(LOWORD(call.wParam), call.lParam))
#define ON_WM_CANCELMODE() AFX_WM_VOID(WM_CANCELMODE, self->OnCancelMode())
// The CMenu is a temporary object that does not own the menu, so it must not be kept after the
// handler. The high word of lParam is non-zero for the system menu, which a handler usually leaves
// alone.
#define ON_WM_INITMENUPOPUP()                                                                                  \
  AFX_WM_VOID(WM_INITMENUPOPUP, self->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(call.wParam)), \
                                                      LOWORD(call.lParam), static_cast<BOOL>(HIWORD(call.lParam))))

// Mouse: (UINT flags, CPoint point in client coordinates).
#define AFX_WM_MOUSE(message, handler) \
  AFX_WM_VOID(message, self->handler(static_cast<UINT>(call.wParam), AFX_POINT_OF(call.lParam)))
#define ON_WM_MOUSEMOVE() AFX_WM_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_WM_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_MOUSE(WM_LBUTTONUP, OnLButtonUp)
// Comes only to windows whose class has CS_DBLCLKS; it takes the place of the second
// WM_LBUTTONDOWN.
#define ON_WM_LBUTTONDBLCLK() AFX_WM_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEHOVER() AFX_WM_MOUSE(WM_MOUSEHOVER, OnMouseHover)
// Like WM_MOUSEHOVER, this is sent only after a TrackMouseEvent request, and one request gives one
// message, so tracking has to be asked for again.
#define ON_WM_MOUSELEAVE() AFX_WM_VOID(WM_MOUSELEAVE, self->OnMouseLeave())
// For the non-client messages wParam is a hit-test code such as HTCAPTION instead of key flags,
// and the point is in screen coordinates.
#define ON_WM_NCMOUSEMOVE() AFX_WM_MOUSE(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() AFX_WM_MOUSE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONDBLCLK() AFX_WM_MOUSE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
// The wheel distance is the signed high word of wParam: 0xFF88 becomes -120, one notch towards the
// user. The point is in screen coordinates, unlike in the button messages.
#define ON_WM_MOUSEWHEEL()                                                                                      \
  AFX_WM_RESULT(WM_MOUSEWHEEL, self->OnMouseWheel(LOWORD(call.wParam), static_cast<short>(HIWORD(call.wParam)), \
                                                  AFX_POINT_OF(call.lParam)))

// Keys: (UINT char, UINT repeat count, UINT flags).
#define AFX_WM_KEY(message, handler) \
  AFX_WM_VOID(message, self->handler(static_cast<UINT>(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam)))
// An lParam of 0x01480001 gives repeat count 1 and flags 0x0148: scan code 0x48 with the
// extended-key bit 0x0100, the Up arrow. The first argument is a virtual-key code.
#define ON_WM_KEYDOWN() AFX_WM_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_WM_KEY(WM_KEYUP, OnKeyUp)
// Here the first argument is a character code, not a virtual-key code, so comparing it with VK_
// constants works only where the two coincide.
#define ON_WM_CHAR() AFX_WM_KEY(WM_CHAR, OnChar)
// Default handling turns Alt+F4 into a close command and opens menus, so a handler passes the keys
// it does not use to the base.
#define ON_WM_SYSKEYDOWN() AFX_WM_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_WM_KEY(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_SYSCHAR() AFX_WM_KEY(WM_SYSCHAR, OnSysChar)

// Scrolling: (UINT code, UINT position, CScrollBar* bar or null for the window's own).
#define ON_WM_HSCROLL()                                                             \
  AFX_WM_VOID(WM_HSCROLL, self->OnHScroll(LOWORD(call.wParam), HIWORD(call.wParam), \
                                          reinterpret_cast<CScrollBar*>(AFX_WND_OF(call.lParam))))
// The position has 16 bits and means something only with the thumb codes. A position of 70000
// would arrive as 4464, so longer ranges read it with GetScrollInfo.
#define ON_WM_VSCROLL()                                                             \
  AFX_WM_VOID(WM_VSCROLL, self->OnVScroll(LOWORD(call.wParam), HIWORD(call.wParam), \
                                          reinterpret_cast<CScrollBar*>(AFX_WND_OF(call.lParam))))

// Every WM_CTLCOLOR* message: HBRUSH OnCtlColor(CDC*, CWnd* control, UINT CTLCOLOR_ kind).
#define ON_WM_CTLCOLOR()                                                                                               \
  {                                                                                                                    \
    WM_CTLCOLOR, 0, 0, 0,                                                                                              \
        AFX_MSG_THUNK_OF(auto* ctl = reinterpret_cast<AFX_CTLCOLOR*>(call.lParam);                                     \
                         call.result = reinterpret_cast<LRESULT>(                                                      \
                             self->OnCtlColor(CDC::FromHandle(ctl->hDC), CWnd::FromHandle(ctl->hWnd), ctl->nCtlType)); \
                         return TRUE;),                                                                                \
        nullptr                                                                                                        \
  }                                                                                                                    \
  ,
// Owner drawing of child controls: (int control ID, the record); answers TRUE.
#define ON_WM_DRAWITEM()                                                                                        \
  AFX_WM_VOID(WM_DRAWITEM,                                                                                      \
              self->OnDrawItem(static_cast<int>(call.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(call.lParam)); \
              call.result = TRUE)
// The handler answers by filling in the structure. The assignment to call.result travels as part
// of the macro's variadic argument and runs after the handler, before the thunk's return.
#define ON_WM_MEASUREITEM()                                                                                           \
  AFX_WM_VOID(WM_MEASUREITEM,                                                                                         \
              self->OnMeasureItem(static_cast<int>(call.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(call.lParam)); \
              call.result = TRUE)

// Any message: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                        \
  {                                                                                                           \
    static_cast<UINT>(message), 0, 0, 0,                                                                      \
        AFX_MSG_THUNK_OF(call.result = (self->*(memberFxn))(call.wParam, call.lParam); return TRUE;), nullptr \
  }                                                                                                           \
  ,
// A registered message gets its number at run time, so the entry holds the variable's address and
// the table can be built before or after the variable is set. The message field is the same 0xC000
// in all such entries and cannot tell them apart. The argument must therefore be a variable that
// outlives the table, not a call or a constant.
#define ON_REGISTERED_MESSAGE(messageVariable, memberFxn)                                                          \
  {                                                                                                                \
    0xC000, 0, 0, 0, AFX_MSG_THUNK_OF(call.result = (self->*(memberFxn))(call.wParam, call.lParam); return TRUE;), \
        &(messageVariable)                                                                                         \
  }                                                                                                                \
  ,
// Thread messages (posted with a null window) to a CWinThread: void fn(WPARAM, LPARAM).
#define AFX_THREAD_MESSAGE_CODE 0xFFFFFFFEu
// The code field sets this entry apart from a window message of the same number, whose code field
// is 0. The handler returns nothing, and call.result is not written.
#define ON_THREAD_MESSAGE(message, memberFxn)                                                   \
  {                                                                                             \
    static_cast<UINT>(message), AFX_THREAD_MESSAGE_CODE, 0, 0,                                  \
        AFX_MSG_THUNK_OF((self->*(memberFxn))(call.wParam, call.lParam); return TRUE;), nullptr \
  }                                                                                             \
  ,
// Combines both marks: the thread code in the second field and the variable's address in the last.
#define ON_REGISTERED_THREAD_MESSAGE(messageVariable, memberFxn)                                           \
  {                                                                                                        \
    0xC000, AFX_THREAD_MESSAGE_CODE, 0, 0,                                                                 \
        AFX_MSG_THUNK_OF((self->*(memberFxn))(call.wParam, call.lParam); return TRUE;), &(messageVariable) \
  }                                                                                                        \
  ,

// Commands, through OnCmdMsg. A look-up with handler information only finds the entry.
#define AFX_CMD_ENTRY(message, code, first, last, ...)                                  \
  {static_cast<UINT>(message), static_cast<UINT>(code),       static_cast<UINT>(first), \
   static_cast<UINT>(last),    AFX_MSG_THUNK_OF(__VA_ARGS__), nullptr},
// void fn()
#define ON_COMMAND(id, memberFxn) AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, (self->*(memberFxn))(); return TRUE;)
// BOOL fn(UINT id): FALSE routes the command on.
#define ON_COMMAND_EX(id, memberFxn) \
  AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, return (self->*(memberFxn))(call.nID);)
// void fn(UINT id)
#define ON_COMMAND_RANGE(first, last, memberFxn) \
  AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, first, last, (self->*(memberFxn))(call.nID); return TRUE;)
// The handler's own answer becomes the thunk's, so one handler can take some IDs of the range and
// route the rest on. Both ends belong to the range, as the single-ID forms show by passing the
// same ID twice.
#define ON_COMMAND_EX_RANGE(first, last, memberFxn) \
  AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, first, last, return (self->*(memberFxn))(call.nID);)
// void fn(CCmdUI*): ContinueRouting lets the next target decide.
#define AFX_UPDATE_THUNK(memberFxn)                \
  auto* cmdUI = static_cast<CCmdUI*>(call.pExtra); \
  (self->*(memberFxn))(cmdUI);                     \
  const BOOL handled = !cmdUI->m_bContinueRouting; \
  cmdUI->m_bContinueRouting = FALSE;               \
  return handled;
// The thunk turns the handler's flag into its answer: after ContinueRouting the flag is TRUE, so
// handled is FALSE and routing goes on. The flag is cleared before returning because the same
// CCmdUI goes to the next target, which would otherwise seem to have asked for more routing too.
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  AFX_CMD_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, AFX_UPDATE_THUNK(memberFxn))
// The handler is not given the ID separately; it reads it from the CCmdUI.
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, memberFxn) \
  AFX_CMD_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, first, last, AFX_UPDATE_THUNK(memberFxn))

// Control notifications in WM_COMMAND: void fn() (the range form: void fn(UINT id)).
#define ON_CONTROL(code, id, memberFxn) \
  AFX_CMD_ENTRY(WM_COMMAND, static_cast<WORD>(code), id, id, (self->*(memberFxn))(); return TRUE;)
// The notification code is cut to 16 bits because WM_COMMAND carries it in the high word of
// wParam.
#define ON_CONTROL_RANGE(code, first, last, memberFxn) \
  AFX_CMD_ENTRY(WM_COMMAND, static_cast<WORD>(code), first, last, (self->*(memberFxn))(call.nID); return TRUE;)
// BN_CLICKED is 0, as CN_COMMAND is in MFC, so a button and a menu command with the same ID reach
// the same entry, whichever of the two macros wrote it.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
// Buttons send their focus notifications only with the BS_NOTIFY style.
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
// Also sent when the program sets the text of a single-line edit, so a handler that writes to its
// own control needs a guard against re-entry. It comes after the new text is drawn, EN_UPDATE
// before.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
// Sent for the user's choices, not for CB_SETCURSEL. The edit part may still show the old text at
// this moment, so the handler reads the selected item instead of the window text.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
// Needs the LBS_NOTIFY style, and is not sent when the program changes the selection with
// LB_SETCURSEL.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
// A static control sends this only with the SS_NOTIFY style.
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// WM_NOTIFY from control `id`: void fn(NMHDR*, LRESULT*).
#define AFX_NOTIFY_ARGS                                 \
  auto* notify = static_cast<AFX_NOTIFY*>(call.pExtra); \
  (void)notify;
// AFX_NOTIFY_ARGS takes no arguments: it expands to statements ending in a semicolon, and the
// parenthesis after it starts the handler call. Notification codes are negative ints, and the WORD
// cast brings them to 16 bits, so NM_CLICK (-2) is stored as 0xFFFE. The handler's answer to the
// control goes through *pResult, apart from the TRUE that ends routing.
#define ON_NOTIFY(code, id, memberFxn)                                                \
  AFX_CMD_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id,                           \
                AFX_NOTIFY_ARGS(self->*(memberFxn))(notify->pNMHDR, notify->pResult); \
                return TRUE;)
// void fn(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(code, first, last, memberFxn)                                           \
  AFX_CMD_ENTRY(WM_NOTIFY, static_cast<WORD>(code), first, last,                                \
                AFX_NOTIFY_ARGS(self->*(memberFxn))(call.nID, notify->pNMHDR, notify->pResult); \
                return TRUE;)
// BOOL fn(UINT id, NMHDR*, LRESULT*): FALSE routes the notification on.
#define ON_NOTIFY_EX(code, id, memberFxn)                   \
  AFX_CMD_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id, \
                AFX_NOTIFY_ARGS return (self->*(memberFxn))(call.nID, notify->pNMHDR, notify->pResult);)
// Two answers are separate here: the returned BOOL decides whether routing stops, and *pResult is
// what the control gets back.
#define ON_NOTIFY_EX_RANGE(code, first, last, memberFxn)         \
  AFX_CMD_ENTRY(WM_NOTIFY, static_cast<WORD>(code), first, last, \
                AFX_NOTIFY_ARGS return (self->*(memberFxn))(call.nID, notify->pNMHDR, notify->pResult);)

// Notifications reflected from the parent to the control that sent them. The plain forms
// keep them from the parent; the _EX forms let the parent see them too when the handler
// answers FALSE.
// void fn(NMHDR*, LRESULT*) / BOOL fn(NMHDR*, LRESULT*)
#define ON_NOTIFY_REFLECT(code, memberFxn)                                            \
  AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0,           \
                AFX_NOTIFY_ARGS(self->*(memberFxn))(notify->pNMHDR, notify->pResult); \
                return TRUE;)
// Adding WM_REFLECT_BASE keeps a control's own reflected notifications apart from WM_NOTIFY
// messages sent to it by its children. The ID fields are 0 because the target is itself the
// sender.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                               \
  AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0, \
                AFX_NOTIFY_ARGS return (self->*(memberFxn))(notify->pNMHDR, notify->pResult);)
// void fn() / BOOL fn()
#define ON_CONTROL_REFLECT(code, memberFxn) \
  AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(code), 0, 0, (self->*(memberFxn))(); return TRUE;)
// The handler must return a BOOL, since its value is the thunk's answer; a void handler does not
// compile here but fits the plain form.
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
  AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(code), 0, 0, return (self->*(memberFxn))();)
// HBRUSH CtlColor(CDC*, UINT CTLCOLOR_ kind); a null brush leaves the colours to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                    \
  {                                                                                                 \
    WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0,                                                         \
        AFX_MSG_THUNK_OF(auto* ctl = reinterpret_cast<AFX_CTLCOLOR*>(call.lParam);                  \
                         HBRUSH brush = self->CtlColor(CDC::FromHandle(ctl->hDC), ctl->nCtlType);   \
                         call.result = reinterpret_cast<LRESULT>(brush); return brush != nullptr;), \
        nullptr                                                                                     \
  }                                                                                                 \
  ,
// void DrawItem(LPDRAWITEMSTRUCT) / void MeasureItem(LPMEASUREITEMSTRUCT)
#define ON_WM_DRAWITEM_REFLECT()                                                                              \
  AFX_WM_VOID(WM_REFLECT_BASE + WM_DRAWITEM, self->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(call.lParam)); \
              call.result = TRUE)
// The control gets only the structure, without the ID that OnMeasureItem receives, as it measures
// its own items.
#define ON_WM_MEASUREITEM_REFLECT()                                                                                    \
  AFX_WM_VOID(WM_REFLECT_BASE + WM_MEASUREITEM, self->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(call.lParam)); \
              call.result = TRUE)
// void fn(UINT code, UINT position)
#define ON_WM_HSCROLL_REFLECT() \
  AFX_WM_VOID(WM_REFLECT_BASE + WM_HSCROLL, self->HScroll(LOWORD(call.wParam), HIWORD(call.wParam)))
// No scroll bar pointer is passed, because the handler runs on the bar itself; the position has
// the same 16-bit range as in ON_WM_VSCROLL.
#define ON_WM_VSCROLL_REFLECT() \
  AFX_WM_VOID(WM_REFLECT_BASE + WM_VSCROLL, self->VScroll(LOWORD(call.wParam), HIWORD(call.wParam)))

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_MESSAGE_MAP_H_
