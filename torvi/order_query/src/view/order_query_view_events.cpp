// The form view's order event pop-ups: the fill, trigger and market-making notices the
// document posts, each shown in its own pop-up of the account library, placed where the
// user left the order and trigger pop-ups.
#include <memory>

#include "account/event_information_dlg.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "order_query/order_query_view.h"
#include "shared_controls/order_event_records.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

// The pop-ups' key; empty without a registry key or profile name.
CString EventPlacesPath() {
  // AFXGetRegPath builds its path from the application's registry key and profile name, so both
  // must be set before it is called. Callers take an empty path to mean that places are neither
  // read nor saved.
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pszRegistryKey == nullptr || app->m_pszProfileName == nullptr ||
      *app->m_pszRegistryKey == 0 || *app->m_pszProfileName == 0) {
    return CString();
  }
  return AFXGetRegPath(u"Workspace\\EventInformation\\");
}

}  // namespace

// Null when the kind is out of range, when no pop-up of it was made, or when its window has been
// destroyed since.
CEventInformationDlg* COrderQueryView::GetEventPopup(int kind) const {
  if (kind < 0 || kind >= kPopupKinds) return nullptr;
  // Known by its window: the object is gone once the window is.
  const HWND window = m_PopupWindows[static_cast<std::size_t>(kind)];
  if (window == nullptr || !::IsWindow(window)) return nullptr;
  // Windows can give a destroyed window's handle to a new window, so a valid handle is not enough:
  // the object now attached to it must also be the one EventPopup stored.
  auto* popup = dynamic_cast<CEventInformationDlg*>(CWnd::FromHandlePermanent(window));
  return popup == m_Popups[static_cast<std::size_t>(kind)] ? popup : nullptr;
}

// Makes the pop-up on first use, and again once its window has been destroyed. Null means that
// creation failed, which each event handler checks for.
CEventInformationDlg* COrderQueryView::EventPopup(EventKind kind) {
  if (CEventInformationDlg* popup = GetEventPopup(kind)) return popup;
  CEventInformationDlg* popup = CreateEventInformationDlg(this);
  if (popup == nullptr) return nullptr;
  switch (kind) {
    case kOrderPopup:
      popup->IsTrigger(false);
      break;
    case kTriggerPopup:
      popup->IsTrigger(true);
      break;
    case kMarketMakerPopup:
      popup->IsMarketMaker(true);
      break;
    default:
      break;
  }
  popup->SetLang(CConfigData::GetInstance()->GetLangue());
  // Both entries are filled before PlacePopup runs, because it finds the pop-up through
  // GetEventPopup and would otherwise have nothing to move.
  m_Popups[kind] = popup;
  m_PopupWindows[kind] = popup->GetSafeHwnd();
  PlacePopup(kind);
  popup->Invalidate();
  return popup;
}

// Without a saved rectangle the pop-up stays where it was created.
void COrderQueryView::PlacePopup(EventKind kind) {
  const CString path = EventPlacesPath();
  // The market-making pop-up has no rectangle of its own in the store. It is moved only if it is
  // already open when the order pop-up is placed.
  if (path.IsEmpty() || kind == kMarketMakerPopup) return;
  CSettingsStore store(FALSE, TRUE);
  if (!store.Open(path)) return;
  CRect place;
  if (!store.Read(kind == kTriggerPopup ? u"TriggerEventRect" : u"OrderEventRect", place)) return;
  if (CEventInformationDlg* popup = GetEventPopup(kind)) popup->MoveWindow(&place);
  // The market-making pop-up goes where the order pop-up is.
  if (kind == kOrderPopup) {
    if (CEventInformationDlg* market_maker = GetEventPopup(kMarketMakerPopup)) market_maker->MoveWindow(&place);
  }
}

void COrderQueryView::SaveEventPlaces() {
  const CString path = EventPlacesPath();
  if (path.IsEmpty()) return;
  CSettingsStore store(FALSE, FALSE);
  if (!store.CreateKey(path)) return;
  const struct {
    EventKind kind;
    const char16_t* name;
  } places[] = {{kOrderPopup, u"OrderEventRect"}, {kTriggerPopup, u"TriggerEventRect"}};
  for (const auto& place : places) {
    CEventInformationDlg* popup = GetEventPopup(place.kind);
    // A kind with no live window writes nothing, so the rectangle stored for it earlier is kept.
    if (popup == nullptr) continue;
    CRect rect;
    popup->GetWindowRect(&rect);
    store.Write(place.name, rect);
  }
}

// A queued event owns the heap record in its lParam, which its handler would have taken over;
// removing the message without deleting the record would leak it. Call this while m_hWnd is still
// valid, since PeekMessage with a null window takes messages of the whole thread.
void COrderQueryView::DropQueuedEvents() {
  MSG message;
  while (::PeekMessageW(&message, m_hWnd, kFilledEvent, kMarketMakerEvent, PM_REMOVE)) {
    switch (message.message) {
      // The message number is the only sign of the record's type, so each case must cast to the
      // type that the matching handler uses.
      case kFilledEvent:
        delete reinterpret_cast<FilledInfo*>(message.lParam);
        break;
      case kTriggerEvent:
        delete reinterpret_cast<TriggerInfo*>(message.lParam);
        break;
      case kMarketMakerEvent:
        delete reinterpret_cast<MarketMakerInfo*>(message.lParam);
        break;
      default:
        break;
    }
  }
}

LRESULT COrderQueryView::OnFilledEvent(WPARAM, LPARAM record) {
  // Owned from the first line, so the early return below frees the record when no pop-up could be
  // made. After release() the record is the pop-up's.
  std::unique_ptr<FilledInfo> info(reinterpret_cast<FilledInfo*>(record));
  CEventInformationDlg* popup = EventPopup(kOrderPopup);
  if (popup == nullptr || !info) return 0;
  popup->AddFilledInfo(info.release());
  if (!popup->IsWindowVisible()) popup->PopUpWnd();
  CWnd* main = CCommData::GetInstance()->GetMainWnd();
  // A minimised terminal is neither raised nor flashed by a fill; the pop-up waits.
  if (main != nullptr && main->IsIconic()) return 0;
  // The pop-up goes above other windows without being activated, so typing elsewhere is not
  // interrupted.
  if (CWnd::GetForegroundWindow() != popup) {
    ::SetWindowPos(popup->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
  if (main != nullptr) ::FlashWindow(main->GetSafeHwnd(), TRUE);
  return 0;
}

namespace {

// Unlike a fill, a trigger or market-making notice raises its pop-up and flashes the main window
// even when that window is minimised or the pop-up is already in front.
void Raise(CEventInformationDlg* popup) {
  if (!popup->IsWindowVisible()) popup->PopUpWnd();
  ::SetWindowPos(popup->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) ::FlashWindow(main->GetSafeHwnd(), TRUE);
}

}  // namespace

LRESULT COrderQueryView::OnTriggerEvent(WPARAM, LPARAM record) {
  std::unique_ptr<TriggerInfo> info(reinterpret_cast<TriggerInfo*>(record));
  CEventInformationDlg* popup = EventPopup(kTriggerPopup);
  if (popup == nullptr || !info) return 0;
  popup->AddTriggerInfo(info.release());
  Raise(popup);
  return 0;
}

LRESULT COrderQueryView::OnMarketMakerEvent(WPARAM, LPARAM record) {
  std::unique_ptr<MarketMakerInfo> info(reinterpret_cast<MarketMakerInfo*>(record));
  CEventInformationDlg* popup = EventPopup(kMarketMakerPopup);
  if (popup == nullptr || !info) return 0;
  popup->AddMarketMakerInfo(info.release());
  Raise(popup);
  return 0;
}
