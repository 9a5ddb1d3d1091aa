/*
 * Holds the behaviour the condition panels have in common as free functions that keep no state: a
 * panel passes itself in, along with its own brush, fonts and recorded rectangles. Key messages
 * are either taken here, with the pane told by a sent message, or left to the panel's dialog base.
 * For zooming, RecordChildRects must run while the panel is in its normal layout, since
 * SwitchPanelZoom later restores exactly those rectangles. Children are looked up by control id,
 * and the helpers pass over one that does not exist.
 */
#include "panels/panel_frame.h"

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/config_data.h"
#include "dialogs/typed_key.h"
#include "mfc/afxwin.h"
#include "mfc/common_controls.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "module/order_ticket_module.h"
#include "torviapi/context/symbol_detail.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/message.h"

using order_ticket::IsKeyHeld;
using order_ticket::kBackQuote;

namespace adv_order_panels {

namespace {

// Ctrl, Shift and Alt as bits 1, 0 and 2 of the configured modifiers.
bool ModifiersMatch(WORD modifiers) {
  // The match is exact, so extra keys spoil it: modifiers of 0x3 need Ctrl and Shift down and Alt
  // up, and 0 needs all three up.
  return IsKeyHeld(VK_CONTROL) == ((modifiers & 0x2) != 0) && IsKeyHeld(VK_SHIFT) == ((modifiers & 0x1) != 0) &&
         IsKeyHeld(VK_MENU) == ((modifiers & 0x4) != 0);
}

// The pane's BUY or SELL as its own button would send it.
void SendPaneCommand(CWnd* pane, UINT command) {
  CWnd* buy = pane->GetDlgItem(adv_order_ids::kBuyButton);
  // Sent rather than posted, so the pane has finished handling the command before the key handler
  // returns.
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                    reinterpret_cast<LPARAM>(buy != nullptr ? buy->GetSafeHwnd() : nullptr));
}

}  // namespace

bool HandlePanelKey(CWnd* panel, MSG* message, UINT escape_message) {
  const bool key_down = message->message == WM_KEYDOWN;
  const bool system_key_down = message->message == WM_SYSKEYDOWN;
  if (!key_down && !system_key_down) return false;
  CWnd* pane = panel->GetParent();
  const WPARAM key = message->wParam;
  // Left to the dialog's default handling, Return would become IDOK and Escape IDCANCEL, either of
  // which can close the panel inside its pane.
  if (key_down && key == VK_RETURN) return true;
  if (key_down && key == VK_ESCAPE) {
    if (escape_message != kEscapeSwallowed && pane != nullptr) pane->SendMessage(escape_message, 0, 0);
    return true;
  }
  if (key_down && key == kBackQuote) {
    if (pane != nullptr) {
      if (CWnd* previous = pane->GetNextDlgTabItem(CWnd::GetFocus(), TRUE)) previous->SetFocus();
    }
    return true;
  }
  CConfigData* config = CConfigData::GetInstance();
  // Text entry comes before the hot keys: a key that counts as typed into a text field is passed
  // on even if it is also the configured buy or sell key.
  if (config->GetEnableStrandard() || order_ticket::IsTypedIntoTextField(*message, IsKeyHeld(VK_CONTROL))) return false;
  const bool buy = key == config->GetBuyVirtualKeyCode() && ModifiersMatch(config->GetBuyModifiers());
  // Buy wins when both actions are configured to the same key and modifiers, so one press never
  // sends two commands.
  const bool sell = !buy && key == config->GetSellVirtualKeyCode() && ModifiersMatch(config->GetSellModifiers());
  if (!buy && !sell) return false;
  // A matching key counts as taken even without a pane to send to.
  if (pane != nullptr) SendPaneCommand(pane, buy ? adv_order_ids::kBuyButton : adv_order_ids::kSellButton);
  return true;
}

void ApplyWalkingTexts(CWnd* panel) { CCommData::DialogControlI18nHelper(panel, nullptr); }

void ApplyFixedTexts(CWnd* panel, std::initializer_list<std::pair<UINT, UINT>> controls) {
  for (const auto& [control, text_id] : controls) {
    const CString text = order_ticket::LoadOrderTicketString(text_id);
    CWnd* child = panel->GetDlgItem(control);
    if (child != nullptr && !text.IsEmpty()) child->SetWindowText(text);
  }
}

RectMap RecordChildRects(CWnd* panel) {
  RectMap rects;
  for (CWnd* child = panel->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    const UINT id = child->GetDlgCtrlID();
    // Children with id 0 or -1, as plain labels often have, cannot be told apart by id, so
    // GetDlgItem could not find the right one when restoring.
    if (id == 0 || id == static_cast<UINT>(-1)) continue;
    CRect rect;
    child->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, but MoveWindow expects a child's place relative
    // to its parent's client area.
    panel->ScreenToClient(&rect);
    rects[id] = rect;
  }
  return rects;
}

void RestoreChildRects(CWnd* panel, const RectMap& rects) {
  for (const auto& [id, rect] : rects) {
    if (CWnd* child = panel->GetDlgItem(id)) child->MoveWindow(rect);
  }
}

void PlaceChild(CWnd* panel, UINT id, int x, int y, int width, int height) {
  if (CWnd* child = panel->GetDlgItem(id)) child->MoveWindow(x, y, width, height);
}

void SetChildFonts(CWnd* panel, std::initializer_list<UINT> ids, CFont* font) {
  if (font == nullptr || font->GetSafeHandle() == nullptr) return;
  for (UINT id : ids) {
    if (CWnd* child = panel->GetDlgItem(id)) child->SetFont(font);
  }
}

void SwitchPanelZoom(CWnd* panel, bool zoomed_out, std::initializer_list<UINT> ids, CFont* large, CFont* normal,
                     const RectMap& rects) {
  if (panel->GetSafeHwnd() == nullptr) return;
  if (zoomed_out) {
    SetChildFonts(panel, ids, large);
    CRect client;
    panel->GetClientRect(&client);
    // The panel's size has not changed, so Windows would send no WM_SIZE by itself; this one makes
    // OnSize lay out the children. A client area of 340 by 200 is packed as width 340 in the low
    // word and height 200 in the high word.
    panel->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  } else {
    SetChildFonts(panel, ids, normal);
    RestoreChildRects(panel, rects);
  }
}

COLORREF PanelBackground() { return RGB(195, 193, 193); }

HBRUSH PanelCtlColor(CDC* dc, UINT ctl_color, CBrush& brush, bool transparent_buttons, bool hollow_statics) {
  // Created on first use if the panel has not done so. The panel keeps ownership, and the brush
  // must outlive the painting that uses the returned handle.
  if (brush.GetSafeHandle() == nullptr) brush.CreateSolidBrush(PanelBackground());
  switch (ctl_color) {
    case CTLCOLOR_STATIC:
      dc->SetBkMode(TRANSPARENT);
      return hollow_statics ? static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH))
                            : static_cast<HBRUSH>(brush.GetSafeHandle());
    case CTLCOLOR_BTN:
      // A null answer means no brush is chosen here, which leaves the decision to the caller.
      if (!transparent_buttons) return nullptr;
      dc->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>(brush.GetSafeHandle());
    case CTLCOLOR_DLG:
      return static_cast<HBRUSH>(brush.GetSafeHandle());
    default:
      return nullptr;
  }
}

bool CheckPriceSign(CWnd* panel, const CString& symbol, double price) {
  // Zero and positive prices leave here, so the symbol lookup is made only for a negative one.
  if (symbol.IsEmpty() || !(price < 0)) return true;
  const auto detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(win32::WideToMultiByte(
      std::u16string_view(symbol.GetString(), static_cast<std::size_t>(symbol.GetLength())), CP_ACP));
  // A symbol without details gets the benefit of the doubt. With -0.5, a spread passes, while a
  // known symbol that is not a spread gets the message and false.
  if (detail == nullptr || detail->IsSpreads()) return true;
  ShowPanelMessage(panel, adv_order_ids::kMinusPriceText);
  return false;
}

void ShowPanelMessage(CWnd* panel, UINT text_id) {
  CWnd* owner = panel->GetParent() != nullptr ? panel->GetParent() : panel;
  TrvMessageBox(owner, order_ticket::LoadOrderTicketString(adv_order_ids::kWarningText),
                order_ticket::LoadOrderTicketString(text_id), nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
}

// Both the spin's position and the value must be strictly inside the bound in the step's
// direction. With bounds 0 and 10, position 10 and value 9, a delta of 1 is refused and -1 is
// taken. A delta of 0 gives false, so callers handle it themselves.
bool SpinStepTaken(int lower, int upper, int position, int value, int delta) {
  return (delta < 0 && lower < position && lower < value) || (delta > 0 && position < upper && value < upper);
}

void SetSpinRange(CWnd* panel, UINT spin_id, int lower, int upper) {
  // The cast succeeds only when a CSpinButtonCtrl object is bound to the window; otherwise the
  // range goes to the control as a raw message.
  if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(panel->GetDlgItem(spin_id))) {
    spin->SetRange32(lower, upper);
  } else if (CWnd* child = panel->GetDlgItem(spin_id)) {
    child->SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
  }
}

}  // namespace adv_order_panels
