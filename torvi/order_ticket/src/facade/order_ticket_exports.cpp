// The module's exported functions.
#include "order_ticket/order_ticket_exports.h"

#include "mfc/wnd.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/msg_bok.h"
#include "order_ticket/order_confirm_dlg.h"
#include "ui/panes/pane_messages.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/window.h"

extern "C" {

// Only a null text with a connection error number is merged into an open box with the same number;
// a call with its own text opens a new box each time. The result is 1 on every path, even when no
// window could be created, so it tells the caller nothing about success.
int WINAPI APIErroMsgBox(int error_no, LPCWSTR caption, LPCWSTR text, CWnd* owner) {
  // A lost connection fails every request that waited on it at once: one box says so.
  if (text == nullptr && CMsgBok::IsConnectionError(error_no)) {
    CMsgBok::BoxList& boxes = CMsgBok::OpenBoxes();
    // GetNext returns the current box and moves `at` forward, which is why the loop has no step of
    // its own.
    for (POSITION at = boxes.GetHeadPosition(); at != nullptr;) {
      if (boxes.GetNext(at)->GetErrorNo() == error_no) return 1;
    }
  }
  // Must be in scope before Create, which looks up the dialog template by number in the current
  // resource module.
  order_ticket::ScopedOrderTicketResources resources;
  auto* box = new CMsgBok(owner, 0);
  box->SetError(error_no, caption, text);
  // A failed Create leaves no window, so the object is deleted here. After success the box is
  // modeless and outlives this call.
  if (!box->Create(order_ticket_ids::kMsgBokDialog, owner)) {
    delete box;
    return 1;
  }
  box->ShowWindow(SW_SHOW);
  return 1;
}

int WINAPI MsgBoxSetLang(int language) {
  // A copy: a box may go while it takes the language.
  CMsgBok::BoxList boxes;
  boxes.AddTail(&CMsgBok::OpenBoxes());
  for (POSITION at = boxes.GetHeadPosition(); at != nullptr;) {
    CMsgBok* box = boxes.GetNext(at);
    // The copied pointer may belong to a box that is already gone, so it is looked up in the live
    // list before anything is called on it. Swapping the two tests would call GetSafeHwnd on a
    // destroyed object.
    if (CMsgBok::OpenBoxes().Find(box) != nullptr && box->GetSafeHwnd() != nullptr)
      box->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
  }
  return 1;
}

// Blocks until the user answers. A null order gives 0, the same result as a declined one.
int WINAPI OrderConfirmDlg(tagCLIENT_ORDER_REQUESTCREATE* order, int x, int y) {
  if (order == nullptr) return 0;
  order_ticket::ScopedOrderTicketResources resources;
  COrderConfirmDlg dialog(&CAdvOrderObj::Instance(), order, x, y, 0, CString());
  // The panes ask with their own centre.
  dialog.CentreOnPoint();
  return dialog.DoModal() == IDOK ? 1 : 0;
}

int WINAPI TriggerOrderConfirmDlg(tagTRIGGER_ORDER_REQUESTCREATE* order, int x, int y) {
  if (order == nullptr) return 0;
  order_ticket::ScopedOrderTicketResources resources;
  COrderConfirmDlg dialog(&CAdvOrderObj::Instance(), order, x, y, 0, 0, CString());
  dialog.CentreOnPoint();
  return dialog.DoModal() == IDOK ? 1 : 0;
}

// The operator is part of the sender singleton, so the caller must not delete it.
COrderOperator* WINAPI GetOrderOperator() { return &CAdvOrderObj::Instance().GetOrderOperator(); }

CRuntimeClass* WINAPI GetAdvOrderPaneRT() { return order_ticket::GetAdvOrderPaneClass(); }

HINSTANCE WINAPI GetInstanceHandle() { return order_ticket::ModuleHandle(); }

int WINAPI FilterDllMsg(MSG*) { return 0; }

void WINAPI ShowDlg(int) {}

void WINAPI ProcessDllIdle() {}

}  // extern "C"
