// The order sender's object, its reflector binding, the confirm-then-send roads and the
// confirmation's remembered position.
#include "order_ticket/adv_order_obj.h"

#include <algorithm>

#include "mfc/docking/dockable_pane.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "mfc/wnd.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_texts.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/window.h"

// Built on the first call and then shared; the language lets only one thread run the construction
// when several arrive together.
CAdvOrderObj& CAdvOrderObj::Instance() {
  static CAdvOrderObj sender;
  return sender;
}

CAdvOrderObj::CAdvOrderObj() = default;

CAdvOrderObj::~CAdvOrderObj() = default;

// Swaps the pointer without waiting for calls still running on the previous reflector;
// ForgetReflector is the one that waits. Binding null makes WithReflector return without calling.
int CAdvOrderObj::SetReflector(AdvanceOrderModule::IAdvanceOrderReflector* reflector) {
  std::lock_guard<std::mutex> hold(m_reflectorCallsLock);
  m_pReflector.store(reflector);
  return 0;
}

// Runs `call` outside the lock, so a callback may itself bind, unbind or call the reflector again;
// the mutex is not recursive and would deadlock otherwise.
void CAdvOrderObj::WithReflector(const std::function<void(AdvanceOrderModule::IAdvanceOrderReflector&)>& call) {
  AdvanceOrderModule::IAdvanceOrderReflector* reflector = nullptr;
  const std::thread::id self = std::this_thread::get_id();
  {
    // Taken and counted in one step, so that an unbinding either comes first (and there is
    // nothing to call) or waits for this call.
    std::lock_guard<std::mutex> hold(m_reflectorCallsLock);
    reflector = m_pReflector.load();
    if (reflector == nullptr) return;
    m_reflectorCalls.emplace_back(self, reflector);
  }
  // Also when the call throws (a reflector's default pane operations do).
  struct CallEnd {
    CAdvOrderObj* sender;
    std::pair<std::thread::id, AdvanceOrderModule::IAdvanceOrderReflector*> entry;
    ~CallEnd() {
      {
        std::lock_guard<std::mutex> hold(sender->m_reflectorCallsLock);
        auto& calls = sender->m_reflectorCalls;
        // Erases a single entry: a nested call on the same thread adds an equal pair, and the
        // outer call must stay counted until it ends too.
        calls.erase(std::find(calls.begin(), calls.end(), entry));
      }
      sender->m_reflectorCallEnded.notify_all();
    }
  } end{this, {self, reflector}};
  call(*reflector);
}

// Once this returns, no other thread is still inside a call on this reflector that began under the
// old binding, so its host can go on to destroy it. With B bound in place of A, forgetting A
// leaves B bound but still waits for running calls on A.
void CAdvOrderObj::ForgetReflector(AdvanceOrderModule::IAdvanceOrderReflector* reflector) {
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock<std::mutex> hold(m_reflectorCallsLock);
  // Only the one bound: a host destroyed after another took its place unbinds nothing.
  AdvanceOrderModule::IAdvanceOrderReflector* bound = reflector;
  // A failed exchange writes the pointer found into `bound`, hence the copy: the wait below must
  // go on comparing with `reflector`.
  m_pReflector.compare_exchange_strong(bound, nullptr);
  // A call on this thread is the caller's own, further up its stack: waiting for it would
  // never end.
  const auto others_call_it = [&] {
    return std::any_of(m_reflectorCalls.begin(), m_reflectorCalls.end(),
                       [&](const auto& entry) { return entry.second == reflector && entry.first != self; });
  };
  if (!others_call_it()) return;
  // The hook runs unlocked because the call being waited for needs this lock to end. It may end
  // meanwhile, and the wait tests its condition before it first sleeps.
  if (std::function<void()> hook = m_unbindWaitHook) {
    hold.unlock();
    hook();
    hold.lock();
  }
  m_reflectorCallEnded.wait(hold, [&] { return !others_call_it(); });
}

void CAdvOrderObj::SetUnbindWaitHookForTesting(std::function<void()> hook) {
  std::lock_guard<std::mutex> hold(m_reflectorCallsLock);
  m_unbindWaitHook = std::move(hook);
}

int CAdvOrderObj::Exit() {
  m_listAdvDlg.RemoveAll();
  return 0;
}

// Shared by the confirmations that remember a position. `run` gets the stored point, or the
// desktop's middle and true when none is stored. The position is saved whatever the answer, cancel
// included.
template <typename Run>
INT_PTR CAdvOrderObj::RunConfirmation(Run run) {
  const bool remembered = LoadConfirmPosition(m_nConfirmX, m_nConfirmY);
  INT_PTR result = IDCANCEL;
  {
    order_ticket::ScopedOrderTicketResources resources;
    result = run(m_nConfirmX, m_nConfirmY, !remembered);
  }
  // Writes what SetConfirmPosition set while the dialog was up, or else the point just loaded.
  SaveConfirmPosition(m_nConfirmX, m_nConfirmY);
  return result;
}

int CAdvOrderObj::ConfirmAndSendOrder(tagCLIENT_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                      CString option_value) {
  if (confirm != 0) {
    const INT_PTR result = RunConfirmation([&](int x, int y, bool centred) {
      COrderConfirmDlg dialog(this, record, x, y, 2, option_value);
      if (centred) dialog.CentreOnPoint();
      return dialog.DoModal();
    });
    // Anything but IDOK sends nothing, also the -1 of a dialog that could not be created.
    if (result != IDOK) return 0;
  }
  return SendOrder(record, window != nullptr ? window->GetSafeHwnd() : nullptr);
}

int CAdvOrderObj::ConfirmAndSendTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                             CString option_value) {
  if (confirm != 0) {
    const INT_PTR result = RunConfirmation([&](int x, int y, bool centred) {
      COrderConfirmDlg dialog(this, record, x, y, 0, 1, option_value);
      if (centred) dialog.CentreOnPoint();
      return dialog.DoModal();
    });
    if (result != IDOK) return 0;
  }
  return SendTriggerOrder(record, window != nullptr ? window->GetSafeHwnd() : nullptr);
}

// Sends the same kind of record through the same SendTriggerOrder as the trigger road; only the
// numbers given to the dialog differ.
int CAdvOrderObj::ConfirmAndSendConditionOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                               CString option_value) {
  if (confirm != 0) {
    const INT_PTR result = RunConfirmation([&](int x, int y, bool centred) {
      COrderConfirmDlg dialog(this, record, x, y, 2, 0, option_value);
      if (centred) dialog.CentreOnPoint();
      return dialog.DoModal();
    });
    if (result != IDOK) return 0;
  }
  return SendTriggerOrder(record, window != nullptr ? window->GetSafeHwnd() : nullptr);
}

int CAdvOrderObj::ConfirmAndSendMarketMaking(tagMARKET_MAKING_REQUESTCREATE_FIELD* record, BYTE confirm,
                                             const SourceNames& source_names, CWnd* window, CString option_value) {
  if (confirm != 0) {
    const INT_PTR result = RunConfirmation([&](int x, int y, bool centred) {
      COrderConfirmDlg dialog(this, record, x, y, source_names, 0, 1, option_value);
      if (centred) dialog.CentreOnPoint();
      return dialog.DoModal();
    });
    if (result != IDOK) return 0;
  }
  SendMarketMakingOrder(record, window != nullptr ? window->GetSafeHwnd() : nullptr);
  return 0;
}

// Does not use RunConfirmation, so the remembered position is neither read nor written here; with
// `confirm` at 0 the dialog function is not needed.
int CAdvOrderObj::ConfirmAndSendLateTrade(tagCLIENT_TRADE_REQUESTCREATE* record, BYTE confirm) {
  if (confirm != 0) {
    // Without the late-trade dialog no trade can be confirmed, so none is sent.
    if (!m_fnLateTradeConfirmation) return 0;
    INT_PTR result = IDCANCEL;
    {
      order_ticket::ScopedOrderTicketResources resources;
      result = m_fnLateTradeConfirmation(*record, 2);
    }
    if (result != IDOK) return 0;
  }
  return SendLateTrade(record);
}

bool CAdvOrderObj::LoadConfirmPosition(int& x, int& y) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  // Read into locals first, so that a stored x without its y never reaches the caller.
  int read_x = 0;
  int read_y = 0;
  if (store.Open(order_ticket::AdvOrderDlgSettingsKey()) && store.Read(order_ticket::kEnterOrderConfirmXPos, read_x) &&
      store.Read(order_ticket::kEnterOrderConfirmYPos, read_y)) {
    x = read_x;
    y = read_y;
    return true;
  }
  RECT desktop{};
  ::GetWindowRect(::GetDesktopWindow(), &desktop);
  // The middle of the desktop: one of 1920 by 1080 at the origin gives 960, 540.
  x = (desktop.left + desktop.right) / 2;
  y = (desktop.top + desktop.bottom) / 2;
  return false;
}

void CAdvOrderObj::SaveConfirmPosition(int x, int y) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (!store.CreateKey(order_ticket::AdvOrderDlgSettingsKey())) return;
  if (store.Write(order_ticket::kEnterOrderConfirmXPos, x)) store.Write(order_ticket::kEnterOrderConfirmYPos, y);
}

// Takes effect while a confirmation runs, which then saves it; a position set before is
// overwritten by the load in RunConfirmation.
void CAdvOrderObj::SetConfirmPosition(int x, int y) {
  m_nConfirmX = x;
  m_nConfirmY = y;
}
