// The C functions OrderTicket exports for the main program and the pane libraries: the API
// error box, the order confirmation of another library's order, the symbol picker, the order
// operator, and the module's entry points. On the UI thread, except
// NextClientOrderReference and GetOrderOperator, which any thread may call.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TICKET_EXPORTS_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TICKET_EXPORTS_H_

#include "win32/message.h"
#include "win32/types.h"

class COrderOperator;
class CWnd;
class CPoint;
struct CRuntimeClass;
struct tagCLIENT_ORDER_REQUESTCREATE;
struct tagTRIGGER_ORDER_REQUESTCREATE;

// The room SelectSymbol writes into: at most this many units, terminator included.
inline constexpr int kSelectSymbolChars = 256;

extern "C" {

// Shows the modeless error box for `error_no`, owned by `owner`: with a text, the title
// "<caption>:<error_no>" and the text; without one, the title of text 2346 and the
// server's text for the number, both following later language changes (MsgBoxSetLang).
// 1.
int WINAPI APIErroMsgBox(int error_no, LPCWSTR caption, LPCWSTR text, CWnd* owner);
// Tells every open error box that the language is now `language`; 1.
int WINAPI MsgBoxSetLang(int language);

// The order confirmation of a client or trigger order at the screen point (x, y), modal;
// non-zero when the user confirmed. Nothing is sent.
int WINAPI OrderConfirmDlg(tagCLIENT_ORDER_REQUESTCREATE* order, int x, int y);
int WINAPI TriggerOrderConfirmDlg(tagTRIGGER_ORDER_REQUESTCREATE* order, int x, int y);

// The module's one order operator; never null.
COrderOperator* WINAPI GetOrderOperator();
// The run-time class the host makes advanced order panes of; null until the advanced order
// pane's library registers it (order_ticket/adv_order_pane.h).
CRuntimeClass* WINAPI GetAdvOrderPaneRT();
HINSTANCE WINAPI GetInstanceHandle();
// The module takes no message: 0.
int WINAPI FilterDllMsg(MSG* message);
void WINAPI ShowDlg(int unused);
void WINAPI ProcessDllIdle();

// The next number of the process-wide counter of client orders, from 1: the order sender
// and the quick buy/sell pane number every order they send with it, so that no two orders
// sent in this process share a number.
long WINAPI NextClientOrderReference();

}  // extern "C"

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TICKET_EXPORTS_H_
