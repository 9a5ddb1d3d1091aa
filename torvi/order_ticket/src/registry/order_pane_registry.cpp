// The order pane registry: which open order pane a host's request fills, or the new pane
// it makes through the host, and the list of the module's open panes with the last one.
#include <cfloat>
#include <vector>

#include "common_api/comm_data.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/mdi.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_pane_roles.h"
#include "order_ticket/product_enter_order_feature.h"
#include "texts/text_fields.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/window.h"

namespace {

// To the main frame: lay the panes out again (3125 with 3137).
constexpr UINT kPaneNotifyMessage = 3125;
constexpr WPARAM kPaneOpenedCode = 3137;
// To the MDI frame: its last pane of a class (wParam CDockablePane**, lParam the class) and
// all its panes of a class (wParam std::vector<CDockablePane*>*).
constexpr UINT kLastPaneOfClassMessage = 6351;
constexpr UINT kPanesOfClassMessage = 6354;

// Null until SetQuickOrderPaneClass is called. Until then OpenQuickOrderPane makes nothing and
// RebuildPaneList finds no quick panes.
CRuntimeClass* g_quick_order_pane_class = nullptr;

// DBL_MAX stands for "no price" in the host's calls and becomes 0 for the pane; any other value
// passes unchanged.
double NoMaxPrice(double price) { return price == DBL_MAX ? 0 : price; }

// A pane's role is told by the interface it implements. Casting a null pane gives null, so callers
// can pass the result of a failed creation without testing it first.
IAdvOrderPaneFill* AdvancedOf(CDockablePane* pane) { return dynamic_cast<IAdvOrderPaneFill*>(pane); }
IQuickOrderPane* QuickOf(CDockablePane* pane) { return dynamic_cast<IQuickOrderPane*>(pane); }

// An empty account means the logged-in user's own. The field size bounds the read of the login
// record.
CString AccountOrUser(const CString& account) {
  if (!account.IsEmpty()) return account;
  const logon_rsp& user = CCommData::GetInstance()->GetUserLogin();
  return CString(order_ticket::WideFieldText(user.AccountID, sizeof(user.AccountID)));
}

// Posted, not sent: the frame handles it later from its queue, so an opener may call this before
// SetLastPane.
void NotifyFrame() {
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr) {
    main->PostMessage(kPaneNotifyMessage, kPaneOpenedCode, 0);
  }
}

// Null when there is no main window yet, when its window is gone, or when it is not an MDI frame.
CMDIFrameWnd* MdiMainFrame() {
  CWnd* main = CCommData::GetInstance()->GetMainWnd();
  if (main == nullptr || main->GetSafeHwnd() == nullptr) return nullptr;
  return DYNAMIC_DOWNCAST(CMDIFrameWnd, main);
}

// Shows the pane in front; `raise_parent` also brings its parent window to the top. An
// advanced pane forgets that the host filled it (a quick pane has no such flags).
void ShowPane(CDockablePane* pane, bool raise_parent = true) {
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return;
  // Callers fill the pane first and show it afterwards; in the reverse order the flags would be
  // cleared before the fill instead of after it.
  if (IAdvOrderPaneFill* advanced = AdvancedOf(pane)) advanced->ResetExternalSetFlags();
  pane->ShowWindow(SW_SHOW);
  pane->BringWindowToTop();
  if (CWnd* parent = pane->GetParent(); raise_parent && parent != nullptr) parent->BringWindowToTop();
}

std::vector<CDockablePane*> FramePanesOfClass(CMDIFrameWnd& frame, CRuntimeClass* pane_class) {
  std::vector<CDockablePane*> panes;
  if (pane_class != nullptr) {
    // Has to be sent and not posted: the frame gets the address of a local vector, which is valid
    // only while this call waits for it.
    frame.SendMessage(kPanesOfClassMessage, reinterpret_cast<WPARAM>(&panes), reinterpret_cast<LPARAM>(pane_class));
  }
  return panes;
}

}  // namespace

namespace order_ticket {

void SetQuickOrderPaneClass(CRuntimeClass* pane_class) { g_quick_order_pane_class = pane_class; }

CRuntimeClass* GetQuickOrderPaneClass() { return g_quick_order_pane_class; }

}  // namespace order_ticket

// The list and the last pane ---------------------------------------------------------------

void CAdvOrderObj::AddPane(CDockablePane* pane) {
  // Ignores null, so openers can pass on whatever creation gave them. Duplicates are not checked
  // here; a caller that may meet a listed pane has to look first, as CreateNewAdvOrderPane does.
  if (pane != nullptr) m_listAdvDlg.AddTail(pane);
}

// Remembers the window handle, not the pointer, so the pane needs its window by the time of this
// call. Null, or a pane without a window, clears the last pane.
void CAdvOrderObj::SetLastPane(CDockablePane* pane) { m_hLastPane = pane != nullptr ? pane->GetSafeHwnd() : nullptr; }

// Turns the remembered handle back into a pane by searching the list. A destroyed window gives
// null, and so does a live window that no listed pane owns, which also covers a handle Windows has
// since given to something else.
CDockablePane* CAdvOrderObj::GetLastDlg() const {
  if (m_hLastPane == nullptr || !::IsWindow(m_hLastPane)) return nullptr;
  for (POSITION pos = m_listAdvDlg.GetHeadPosition(); pos != nullptr;) {
    CDockablePane* pane = m_listAdvDlg.GetNext(pos);
    if (pane != nullptr && pane->GetSafeHwnd() == m_hLastPane) return pane;
  }
  return nullptr;
}

// Returns 1 when the pane was listed and 0 otherwise, for null too. Only the list entry goes; the
// pane itself is not destroyed here.
int CAdvOrderObj::RemovePane(CDockablePane* pane) {
  if (pane == nullptr) return 0;
  POSITION at = m_listAdvDlg.Find(pane);
  if (at == nullptr) return 0;
  m_listAdvDlg.RemoveAt(at);
  // The tail becomes the last pane even if another one was removed: with A, B, C listed and A
  // last, removing B makes C the last.
  SetLastPane(m_listAdvDlg.IsEmpty() ? nullptr : m_listAdvDlg.GetTail());
  return 1;
}

// Unlike GetLastDlg, this asks the frame and ignores the remembered handle. Only without an MDI
// frame does it fall back to the list's tail, which can be a quick pane as well.
CDockablePane* CAdvOrderObj::GetLastPane() {
  if (CMDIFrameWnd* frame = MdiMainFrame()) {
    // Starts as null so that a frame that does not answer the message yields no pane.
    CDockablePane* pane = nullptr;
    frame->SendMessage(kLastPaneOfClassMessage, reinterpret_cast<WPARAM>(&pane),
                       reinterpret_cast<LPARAM>(order_ticket::GetAdvOrderPaneClass()));
    return pane;
  }
  return m_listAdvDlg.IsEmpty() ? nullptr : m_listAdvDlg.GetTail();
}

void CAdvOrderObj::RebuildPaneList() {
  CMDIFrameWnd* frame = MdiMainFrame();
  // Without a frame to ask, the present list is kept as it is.
  if (frame == nullptr) return;
  const std::vector<CDockablePane*> advanced = FramePanesOfClass(*frame, order_ticket::GetAdvOrderPaneClass());
  const std::vector<CDockablePane*> quick = FramePanesOfClass(*frame, order_ticket::GetQuickOrderPaneClass());
  // Cleared only after both answers are in. The old entries are dropped, not merged, so no pane is
  // listed twice by being kept and added again.
  m_listAdvDlg.RemoveAll();
  // Advanced panes go in first and quick ones after them, so any open quick pane ends up at the
  // tail and becomes the last pane. The searches that start at the tail meet the quick panes first
  // too.
  for (CDockablePane* pane : advanced) AddPane(pane);
  for (CDockablePane* pane : quick) AddPane(pane);
  // With nothing listed the old handle stays, but GetLastDlg still returns null because no entry
  // matches it.
  if (!m_listAdvDlg.IsEmpty()) SetLastPane(m_listAdvDlg.GetTail());
}

// Opening panes --------------------------------------------------------------------------------

CDockablePane* CAdvOrderObj::MakeAdvOrderPane(int kind) {
  // Declared first, so it stays in force until the pane has been made and is released on return.
  order_ticket::ScopedOrderTicketResources resources;
  boost::shared_ptr<ProductEnterOrderFeature> feature =
      ProductFeatureAdvanceFactory::MakeAdvanceOrderDialogRuntimeClass();
  // The feature gets the reflector and the kind before it is asked for a pane.
  feature->Init(GetReflector(), kind);
  // Null when the feature made nothing or something that is not a dockable pane.
  return DYNAMIC_DOWNCAST(CDockablePane, feature->MakeAdvOrderPane());
}

// Makes a new pane at each call and reuses none. If none was made, nothing is listed and the last
// pane is cleared; the return value is 1 either way.
int CAdvOrderObj::OpenAdvOrderPane(int kind) {
  CDockablePane* pane = MakeAdvOrderPane(kind);
  AddPane(pane);
  NotifyFrame();
  SetLastPane(pane);
  return 1;
}

int CAdvOrderObj::OpenAdvOrderPane(const CString& account, const CString& symbol) {
  const CString owner = AccountOrUser(account);
  order_ticket::ScopedOrderTicketResources resources;
  CDockablePane* last = GetLastDlg();
  // Only the last pane counts for reuse here. If it is a quick pane or is gone, a new advanced
  // pane is made, even when the list holds an older one.
  if (IAdvOrderPaneFill* advanced = AdvancedOf(last)) {
    advanced->SetAccountSymbol(owner, symbol);
    // Leaves the parent window where it is, unlike the other entries that reuse a pane.
    ShowPane(last, false);
  } else {
    last = MakeAdvOrderPane(0);
    if (IAdvOrderPaneFill* made = AdvancedOf(last)) made->SetAccountSymbol(owner, symbol);
    AddPane(last);
  }
  SetLastPane(last);
  NotifyFrame();
  return 1;
}

int CAdvOrderObj::OpenAdvOrderPane(const CString& account, const CString& symbol, double price) {
  // Shares the search in FillOrderPane, so a listed quick pane may take the symbol and price. The
  // two zeros are unused while the market maker flag is false.
  FillOrderPane(account, symbol, NoMaxPrice(price), false, 0, 0);
  NotifyFrame();
  return 1;
}

int CAdvOrderObj::OpenAdvOrderPane(const CString& account, const CString& symbol, double price, double stop_price,
                                   int quantity) {
  price = NoMaxPrice(price);
  const CString owner = AccountOrUser(account);
  order_ticket::ScopedOrderTicketResources resources;
  CDockablePane* pane = nullptr;
  // Walks from the tail, so the most recently listed advanced pane wins. Quick panes are passed
  // over, because the quantity and the stop price are set through the advanced interface.
  for (POSITION pos = m_listAdvDlg.GetTailPosition(); pos != nullptr && pane == nullptr;) {
    CDockablePane* listed = m_listAdvDlg.GetPrev(pos);
    if (AdvancedOf(listed) != nullptr) pane = listed;
  }
  const bool reused = pane != nullptr;
  if (!reused) {
    pane = MakeAdvOrderPane(0);
    AddPane(pane);
    // Only a new pane becomes the last one here; a reused pane leaves the remembered handle alone.
    SetLastPane(pane);
  }
  if (IAdvOrderPaneFill* advanced = AdvancedOf(pane)) {
    advanced->SetAccountSymbolPrice(owner, symbol, price);
    advanced->SetQuantity(quantity);
    advanced->SelectStopLimitKind(stop_price);
  }
  if (reused) ShowPane(pane);
  NotifyFrame();
  return 1;
}

// The key decides which pane is filled: repeated calls with one key reach the same pane while it
// stays listed, and a pane without that key is left untouched.
int CAdvOrderObj::OpenAdvOrderPaneBound(const CString& account, const CString& symbol, double price,
                                        const std::string& key) {
  const CString owner = AccountOrUser(account);
  order_ticket::ScopedOrderTicketResources resources;
  CDockablePane* bound = nullptr;
  for (POSITION pos = m_listAdvDlg.GetTailPosition(); pos != nullptr && bound == nullptr;) {
    CDockablePane* listed = m_listAdvDlg.GetPrev(pos);
    if (IAdvOrderPaneFill* advanced = AdvancedOf(listed); advanced != nullptr && advanced->HasBindKey(key)) {
      bound = listed;
    }
  }
  if (bound != nullptr) {
    // The cast cannot fail, since the loop accepts only panes that passed it.
    AdvancedOf(bound)->SetAccountSymbolPrice(owner, symbol, price);
    ShowPane(bound);
  } else {
    CDockablePane* pane = MakeAdvOrderPane(0);
    if (IAdvOrderPaneFill* advanced = AdvancedOf(pane)) {
      advanced->SetAccountSymbolPrice(owner, symbol, price);
      // Without the key on the new pane, the next call with the same key would open another one.
      advanced->SetBindKey(key);
    }
    AddPane(pane);
    SetLastPane(pane);
  }
  NotifyFrame();
  return 1;
}

int CAdvOrderObj::OpenMarketMakerEntry(const CString& account, const CString& symbol, double bid, double ask) {
  // There is no single price for a two-sided entry, so 0 goes in its place; bid and ask are mapped
  // from DBL_MAX separately, and one may be missing without the other.
  FillOrderPane(account, symbol, 0, true, NoMaxPrice(bid), NoMaxPrice(ask));
  NotifyFrame();
  return 1;
}

// Fills the first usable pane from the tail, advanced or quick, and makes a new one only when the
// list has neither. With an advanced pane listed first and a quick one after it, the quick one is
// filled.
void CAdvOrderObj::FillOrderPane(const CString& account, const CString& symbol, double price, bool market_maker,
                                 double bid, double ask) {
  const CString owner = AccountOrUser(account);
  order_ticket::ScopedOrderTicketResources resources;
  // Used for a found pane and a new one alike, so both get account, symbol and price before the
  // market making kind is selected.
  const auto fill = [&](IAdvOrderPaneFill& advanced) {
    advanced.SetAccountSymbolPrice(owner, symbol, price);
    if (market_maker) advanced.SelectMarketMakingKind(bid, ask);
  };
  for (POSITION pos = m_listAdvDlg.GetTailPosition(); pos != nullptr;) {
    CDockablePane* listed = m_listAdvDlg.GetPrev(pos);
    if (IAdvOrderPaneFill* advanced = AdvancedOf(listed)) {
      fill(*advanced);
      ShowPane(listed);
      return;
    }
    if (IQuickOrderPane* quick = QuickOf(listed)) {
      // A quick pane is handed the symbol and the price only; the account is not passed on to it.
      quick->UpdateBringData(symbol, price);
      ShowPane(listed);
      return;
    }
  }
  CDockablePane* pane = MakeAdvOrderPane(0);
  if (IAdvOrderPaneFill* advanced = AdvancedOf(pane)) {
    fill(*advanced);
    ShowPane(pane);
  }
  AddPane(pane);
  SetLastPane(pane);
}

// Opens a new market maker pane each time and fills nothing in; OpenMarketMakerEntry is the one
// that brings values.
int CAdvOrderObj::OpenMarketMakerPane() {
  CDockablePane* pane = nullptr;
  {
    // The inner block ends the resource scope as soon as the pane exists, before it is listed and
    // the frame is told.
    order_ticket::ScopedOrderTicketResources resources;
    boost::shared_ptr<ProductEnterOrderFeature> feature =
        ProductFeatureAdvanceFactory::MakeAdvanceOrderDialogRuntimeClass();
    feature->Init(GetReflector(), 0);
    pane = DYNAMIC_DOWNCAST(CDockablePane, feature->MakeMarketMakerOrderPane());
  }
  AddPane(pane);
  NotifyFrame();
  SetLastPane(pane);
  return 1;
}

// Creation goes through the host's reflector and needs a registered class. If either is missing,
// no pane is made, the last pane is cleared and the frame is still notified.
int CAdvOrderObj::OpenQuickOrderPane() {
  CRCPaneDialog* made = nullptr;
  CRuntimeClass* quick_class = order_ticket::GetQuickOrderPaneClass();
  if (quick_class != nullptr) {
    if (AdvanceOrderModule::IAdvanceOrderReflector* reflector = GetReflector()) {
      order_ticket::ScopedOrderTicketResources resources;
      reflector->CreateQuickOrderPane(quick_class, &made);
    }
  }
  CDockablePane* pane = made;
  // Listed only if it is of the registered class and has the quick role. A pane that fails this
  // may be remembered below, but GetLastDlg will not return it, as it is not in the list.
  if (pane != nullptr && pane->IsKindOf(quick_class) && QuickOf(pane) != nullptr) AddPane(pane);
  NotifyFrame();
  SetLastPane(pane);
  return 1;
}

// Leaves the last pane and the frame's layout to the caller.
CDockablePane* CAdvOrderObj::CreateNewAdvOrderPane() {
  CDockablePane* pane = MakeAdvOrderPane(0);
  // The search prevents a second entry for one pane; RemovePane takes out a single entry, so a
  // duplicate would stay behind after the pane was removed.
  if (pane != nullptr && m_listAdvDlg.Find(pane) == nullptr) AddPane(pane);
  return pane;
}
