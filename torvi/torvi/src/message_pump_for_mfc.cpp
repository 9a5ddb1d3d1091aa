#include "torvi/message_pump_for_mfc.h"

#include "mfc/win_app.h"
#include "mfc/wnd.h"

bool MessagePumpForMFC::PreTranslate(MSG* msg) {
  CWinThread* thread = AfxGetThread();
  if (thread == nullptr || thread->IsIdleMessage(msg)) idle_pending_ = true;
  return AfxPreTranslateMessage(msg) != FALSE;
}

bool MessagePumpForMFC::OnIdle() {
  if (!idle_pending_) return false;
  idle_pending_ = false;
  // The first pass only: the framework's later passes free its temporary objects, which the
  // program's tasks may still hold between messages.
  if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
  return false;
}
