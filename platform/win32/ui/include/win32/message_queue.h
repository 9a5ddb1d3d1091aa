// Sending, posting and receiving window messages: the message queue of each thread.
//
// A thread gets its queue the first time it creates a window or calls one of these
// functions. The queue yields, in this order: messages sent from other threads (handled
// inside GetMessage, PeekMessage, WaitMessage and inside a SendMessage that waits),
// posted messages in posting order, input (mouse and keyboard, routed when it is taken:
// hit-testing with WM_NCHITTEST, capture, focus), WM_QUIT after PostQuitMessage, WM_PAINT
// for windows with an update area, and WM_TIMER for due timers (win32/timer.h).
//
// SendMessage to a window of the calling thread calls its procedure directly. To a window
// of another thread it queues the message for that thread and blocks until the owner has
// handled it (or called ReplyMessage); while it waits it handles the messages other
// threads send to its own thread, so two threads sending to each other never deadlock.
// A thread that ends releases the senders waiting on it with 0.
//
// Posting, sending and the Get/Peek calls may be used from any thread; Get, Peek, Wait,
// Translate and Dispatch act on the calling thread's queue.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_MESSAGE_QUEUE_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_MESSAGE_QUEUE_H_

#include "win32/message.h"
#include "win32/types.h"

using PDWORD_PTR = DWORD_PTR*;

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// Queue status bits (GetQueueStatus, MsgWaitForMultipleObjects wake masks).
#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
#define QS_HOTKEY 0x0080
#define QS_ALLPOSTMESSAGE 0x0100
#define QS_RAWINPUT 0x0400
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT (QS_MOUSE | QS_KEY | QS_RAWINPUT)
#define QS_ALLEVENTS (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY)
#define QS_ALLINPUT (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY | QS_SENDMESSAGE)

// PeekMessage: take only some kinds (in the high word of the flags).
#define PM_QS_INPUT (QS_INPUT << 16)
#define PM_QS_POSTMESSAGE ((QS_POSTMESSAGE | QS_HOTKEY | QS_TIMER) << 16)
#define PM_QS_PAINT (QS_PAINT << 16)
#define PM_QS_SENDMESSAGE (QS_SENDMESSAGE << 16)

#define MWMO_WAITALL 0x0001
#define MWMO_ALERTABLE 0x0002
#define MWMO_INPUTAVAILABLE 0x0004

#define SMTO_NORMAL 0x0000
#define SMTO_BLOCK 0x0001
#define SMTO_ABORTIFHUNG 0x0002
#define SMTO_NOTIMEOUTIFNOTHUNG 0x0008
#define SMTO_ERRORONEXIT 0x0020

#define ISMEX_NOSEND 0x00000000
#define ISMEX_SEND 0x00000001
#define ISMEX_NOTIFY 0x00000002
#define ISMEX_CALLBACK 0x00000004
#define ISMEX_REPLIED 0x00000008

// 0 for a stale window (ERROR_INVALID_WINDOW_HANDLE).
LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Converts the text of WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH from and to the ANSI
// code page; other messages pass unchanged.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// As SendMessage, but gives up after `timeout_ms` (0 with ERROR_TIMEOUT). SMTO_BLOCK:
// does not handle messages sent to the calling thread meanwhile.
LRESULT SendMessageTimeoutW(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT flags, UINT timeout_ms,
                            PDWORD_PTR result);
// Directly on the window's own thread; queued without waiting for another thread's.
BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Inside the handling of a message sent by another thread: releases the sender with
// `result` now; the handler goes on. FALSE when the message did not come from another
// thread (or was replied to already).
BOOL ReplyMessage(LRESULT result);
// Whether the message being handled was sent by another thread.
BOOL InSendMessage();
DWORD InSendMessageEx(LPVOID reserved);

// A null window posts a thread message to the calling thread.
BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Fails with ERROR_INVALID_THREAD_ID when the thread has no message queue yet.
BOOL PostThreadMessageW(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);

// `window`: null for every message of the thread, (HWND)-1 for thread messages only,
// else that window and its children. `first`..`last`: a message range, 0, 0 for all.
// GetMessage waits; it returns 0 for WM_QUIT, -1 for a stale window filter.
BOOL GetMessageW(LPMSG msg, HWND window, UINT first, UINT last);
BOOL PeekMessageW(LPMSG msg, HWND window, UINT first, UINT last, UINT remove);
// Waits until a message arrives that the last Get/Peek did not see (sent messages are
// handled meanwhile).
BOOL WaitMessage();
// WAIT_OBJECT_0 + i for object i, WAIT_OBJECT_0 + count when input of `wake_mask`
// arrived (with MWMO_INPUTAVAILABLE: is in the queue), WAIT_TIMEOUT, WAIT_FAILED.
// Messages sent to the thread are not handled inside; they wake it with QS_SENDMESSAGE.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all, DWORD timeout_ms, DWORD wake_mask);
DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD timeout_ms, DWORD wake_mask, DWORD flags);
// The QS_ bits of `flags` of the messages in the queue (high word) and of those that
// arrived since the last check (low word).
DWORD GetQueueStatus(UINT flags);

// WM_KEYDOWN / WM_SYSKEYDOWN of a character key posts WM_CHAR / WM_SYSCHAR (the typed
// text when the key came with one), taken next from the queue. TRUE when it posted.
BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure of msg->hwnd (a WM_TIMER with a TIMERPROC calls that).
LRESULT DispatchMessageW(const MSG* msg);
// Of the message last taken by GetMessage / PeekMessage: the cursor position (screen,
// x in the low word) and the time (GetTickCount milliseconds).
DWORD GetMessagePos();
LONG GetMessageTime();

// The same name (without regard to case) gives the same number, 0xC000 to 0xFFFF, for the
// life of the process.
UINT RegisterWindowMessageW(LPCWSTR name);
UINT RegisterWindowMessageA(LPCSTR name);

inline LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(window, message, wparam, lparam);
}
inline LRESULT SendMessageTimeout(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT flags, UINT timeout_ms,
                                  PDWORD_PTR result) {
  return SendMessageTimeoutW(window, message, wparam, lparam, flags, timeout_ms, result);
}
inline BOOL SendNotifyMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return SendNotifyMessageW(window, message, wparam, lparam);
}
inline BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return PostMessageW(window, message, wparam, lparam);
}
inline BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return PostMessageW(window, message, wparam, lparam);
}
inline BOOL PostThreadMessage(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam) {
  return PostThreadMessageW(thread_id, message, wparam, lparam);
}
inline BOOL PostThreadMessageA(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam) {
  return PostThreadMessageW(thread_id, message, wparam, lparam);
}
inline BOOL GetMessage(LPMSG msg, HWND window, UINT first, UINT last) { return GetMessageW(msg, window, first, last); }
inline BOOL GetMessageA(LPMSG msg, HWND window, UINT first, UINT last) { return GetMessageW(msg, window, first, last); }
inline BOOL PeekMessage(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
  return PeekMessageW(msg, window, first, last, remove);
}
inline BOOL PeekMessageA(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
  return PeekMessageW(msg, window, first, last, remove);
}
inline LRESULT DispatchMessage(const MSG* msg) { return DispatchMessageW(msg); }
inline LRESULT DispatchMessageA(const MSG* msg) { return DispatchMessageW(msg); }
inline UINT RegisterWindowMessage(LPCWSTR name) { return RegisterWindowMessageW(name); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_MESSAGE_QUEUE_H_
