// The today-order tab's order event pop-ups: one per kind of event, made on the first event
// of the kind, fed with the records the document posts, and placed where the user left them.
#include <memory>

#include "account/event_information_dlg.h"
#include "account/today_orders/today_order_view.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "shared_controls/order_event_records.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

// The pop-ups' key below the application's "Workspace"; empty without a registry key or
// profile name.
CString EventPlacesPath() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pszRegistryKey == nullptr || app->m_pszProfileName == nullptr ||
      *app->m_pszRegistryKey == 0 || *app->m_pszProfileName == 0) {
    return CString();
  }
  return AFXGetRegPath(u"Workspace") + u"EventInformation";
}

}  // namespace

CEventInformationDlg* CTodayOrderView::GetEventPopup(EventKind kind) const {
  // Known by its window: the object is gone once the window is.
  const HWND window = m_EventPopupWindows[kind];
  if (window == nullptr || !::IsWindow(window)) return nullptr;
  // The permanent map gives back just an object attached to the handle, and the comparison makes
  // sure it is the one stored for this kind, in case the handle now belongs to another window.
  auto* popup = dynamic_cast<CEventInformationDlg*>(CWnd::FromHandlePermanent(window));
  return popup == m_EventPopups[kind] ? popup : nullptr;
}

// Reuses the live pop-up of the kind or makes a new one, so a pop-up whose window was closed comes
// back with the next event. Null means the window could not be created.
CEventInformationDlg* CTodayOrderView::EventPopup(EventKind kind) {
  if (CEventInformationDlg* popup = GetEventPopup(kind)) return popup;
  auto* popup = new CEventInformationDlg(nullptr);
  if (!popup->Create(static_cast<CWnd*>(nullptr))) {
    delete popup;
    return nullptr;
  }
  m_EventPopupWindows[kind] = popup->GetSafeHwnd();
  switch (kind) {
    case kFilledEvent:
      popup->IsTrigger(false);
      break;
    case kTriggerEvent:
      popup->IsTrigger(true);
      break;
    case kRejectedEvent:
      popup->IsRejected(true);
      break;
    case kErrorEvent:
      popup->IsError(true);
      break;
    case kMarketMakerEvent:
      popup->IsMarketMaker(true);
      break;
    default:
      break;
  }
  popup->SetLang(CConfigData::GetInstance()->GetLangue());
  m_EventPopups[kind] = popup;
  // Runs after both members are set, because RestoreEventPlace finds the window through
  // GetEventPopup. An error pop-up has no stored place and stays where Create put it.
  if (kind != kErrorEvent) RestoreEventPlace(kind != kFilledEvent);
  return popup;
}

void CTodayOrderView::RestoreEventPlace(bool trigger_place) {
  const CString path = EventPlacesPath();
  if (path.IsEmpty()) return;
  // Opened read-only, so a key that does not exist yet ends the method and the pop-up keeps its
  // first position.
  CSettingsStore store(FALSE, TRUE);
  if (!store.Open(path)) return;
  CRect place;
  if (!store.Read(trigger_place ? u"TriggerEventRect" : u"OrderEventRect", place)) return;
  for (EventKind kind : {kTriggerEvent, kFilledEvent, kRejectedEvent}) {
    if (kind == kTriggerEvent && !trigger_place) continue;
    CEventInformationDlg* popup = GetEventPopup(kind);
    if (popup == nullptr) continue;
    popup->MoveWindow(&place);
    return;
  }
}

void CTodayOrderView::SaveEventPlaces() {
  const CString path = EventPlacesPath();
  if (path.IsEmpty()) return;
  CSettingsStore store(FALSE, FALSE);
  if (!store.CreateKey(path)) return;
  // Nothing is written for a pop-up without a window; the error and market-maker pop-ups have no
  // entry here.
  const struct {
    EventKind kind;
    const char16_t* name;
  } places[] = {
      {kFilledEvent, u"OrderEventRect"}, {kTriggerEvent, u"TriggerEventRect"}, {kRejectedEvent, u"OrderEventRect"}};
  for (const auto& place : places) {
    CEventInformationDlg* popup = GetEventPopup(place.kind);
    if (popup == nullptr) continue;
    CRect rect;
    popup->GetWindowRect(&rect);
    store.Write(place.name, rect);
  }
}

// Destroying the window also frees the object, so the pointers are cleared and not deleted. Must
// come after SaveEventPlaces, which needs the windows for their rectangles.
void CTodayOrderView::DestroyEventPopups() {
  for (int kind = 0; kind < kEventKinds; ++kind) {
    if (CEventInformationDlg* popup = GetEventPopup(static_cast<EventKind>(kind))) popup->DestroyWindow();
    m_EventPopups[kind] = nullptr;
    m_EventPopupWindows[kind] = nullptr;
  }
}

// A queued event message owns the record in its lParam, and normally its handler takes it over.
// Once the window goes no handler will run, so the messages are taken out here and their records
// freed.
void CTodayOrderView::DropQueuedEvents() {
  MSG message;
  while (::PeekMessageW(&message, m_hWnd, kFilledEventMessage, kFilledEventMessage + 4, PM_REMOVE)) {
    // The offset from the first message is the event kind, and it picks the type to delete, since
    // lParam has lost it. Offset 4, the market maker's, falls to the default.
    switch (message.message - kFilledEventMessage) {
      case kFilledEvent:
        delete reinterpret_cast<FilledInfo*>(message.lParam);
        break;
      case kTriggerEvent:
        delete reinterpret_cast<TriggerInfo*>(message.lParam);
        break;
      case kRejectedEvent:
        delete reinterpret_cast<RejectedInfo*>(message.lParam);
        break;
      case kErrorEvent:
        delete reinterpret_cast<ErrorInfo*>(message.lParam);
        break;
      default:
        delete reinterpret_cast<MarketMakerInfo*>(message.lParam);
        break;
    }
  }
}

void CTodayOrderView::Announce(CEventInformationDlg* popup, bool keep_behind) {
  if (!popup->IsWindowVisible()) popup->PopUpWnd();
  // Topmost without activation: the pop-up covers other windows, but the keyboard stays where the
  // user is typing.
  if (!keep_behind) {
    ::SetWindowPos(popup->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) ::FlashWindow(main->GetSafeHwnd(), TRUE);
}

// The message hands the record over. The unique_ptr frees it when no pop-up can be made; otherwise
// release() gives it up to the pop-up. The trigger, rejected and market-maker handlers below work
// the same way.
LRESULT CTodayOrderView::OnFilledEvent(WPARAM, LPARAM record) {
  std::unique_ptr<FilledInfo> info(reinterpret_cast<FilledInfo*>(record));
  CEventInformationDlg* popup = EventPopup(kFilledEvent);
  if (popup == nullptr) return 0;
  if (info) popup->AddFilledInfo(info.release());
  CWnd* main = CCommData::GetInstance()->GetMainWnd();
  // A minimised terminal is not pulled up by a fill; the pop-up waits with the frame.
  if (main != nullptr && main->IsIconic()) {
    if (!popup->IsWindowVisible()) popup->PopUpWnd();
    return 0;
  }
  // A pop-up that is already the foreground window is not raised again; the main window still
  // flashes.
  Announce(popup, CWnd::GetForegroundWindow() == popup);
  return 0;
}

LRESULT CTodayOrderView::OnTriggerEvent(WPARAM, LPARAM record) {
  std::unique_ptr<TriggerInfo> info(reinterpret_cast<TriggerInfo*>(record));
  CEventInformationDlg* popup = EventPopup(kTriggerEvent);
  if (popup == nullptr) return 0;
  if (info) popup->AddTriggerInfo(info.release());
  Announce(popup, false);
  return 0;
}

LRESULT CTodayOrderView::OnRejectedEvent(WPARAM, LPARAM record) {
  std::unique_ptr<RejectedInfo> info(reinterpret_cast<RejectedInfo*>(record));
  CEventInformationDlg* popup = EventPopup(kRejectedEvent);
  if (popup == nullptr) return 0;
  if (info) popup->AddRejectedInfo(info.release());
  Announce(popup, false);
  return 0;
}

LRESULT CTodayOrderView::OnErrorEvent(WPARAM, LPARAM record) {
  std::unique_ptr<ErrorInfo> info(reinterpret_cast<ErrorInfo*>(record));
  // Without a record there is nothing to tell: no pop-up is made.
  if (!info) return 0;
  CEventInformationDlg* popup = EventPopup(kErrorEvent);
  if (popup == nullptr) return 0;
  popup->AddErrorInfo(info.release());
  Announce(popup, false);
  return 0;
}

LRESULT CTodayOrderView::OnMarketMakerEvent(WPARAM, LPARAM record) {
  std::unique_ptr<MarketMakerInfo> info(reinterpret_cast<MarketMakerInfo*>(record));
  CEventInformationDlg* popup = EventPopup(kMarketMakerEvent);
  if (popup == nullptr) return 0;
  if (info) popup->AddMarketMakerInfo(info.release());
  Announce(popup, false);
  return 0;
}

// Changes the pop-ups that exist and makes none; the error pop-up is left out.
void CTodayOrderView::UpdateEventPriceFormat() {
  for (EventKind kind : {kFilledEvent, kTriggerEvent, kRejectedEvent, kMarketMakerEvent}) {
    if (CEventInformationDlg* popup = GetEventPopup(kind)) popup->UpdatePriceShowType();
  }
}
