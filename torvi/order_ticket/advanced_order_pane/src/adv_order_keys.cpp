// The advanced order pane's keys, tried in the order of its key table before the focused
// control sees them: the minus keys in an "HKF" price, Esc, digits, Tab, Delete and Backspace,
// the '+'/'-' arming of the standard key mode or the configured hot keys, Enter, '*', Space and
// '`'; the hot keys with Alt; the arrows.
#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "config_store/config_data.h"
#include "dialogs/typed_key.h"
#include "win32/input.h"

using order_ticket::IsKeyHeld;
using order_ticket::kBackQuote;
using order_ticket::kMinusMain;
using order_ticket::kMinusPad;
using order_ticket::kPlusMain;
using order_ticket::kPlusPad;
using order_ticket::kStar;
using namespace adv_order_ids;

UINT CADVOrderDlg::FocusedId() const {
  CWnd* focus = CWnd::GetFocus();
  if (focus == nullptr) return 0;
  // A combo's edit or a browse edit's inner part counts as its control.
  while (focus != nullptr && focus->GetParent() != this) focus = focus->GetParent();
  return focus != nullptr ? static_cast<UINT>(focus->GetDlgCtrlID()) : 0;
}

void CADVOrderDlg::FocusAndSelect(UINT id) {
  CWnd* item = GetDlgItem(id);
  if (item == nullptr) return;
  item->SetFocus();
  if (CEdit* edit = dynamic_cast<CEdit*>(item)) {
    edit->SetSel(0, -1);
  } else {
    item->SendMessage(EM_SETSEL, 0, -1);
  }
  if (id == kPriceEdit) m_bPriceFreshlySelected = true;
}

void CADVOrderDlg::CancelArming() {
  if (m_nDirection == kBuy) {
    ShowItem(kSellButton, true);
    ShowItem(kCancelBuyLabel, false);
  } else if (m_nDirection == kSell) {
    ShowItem(kBuyButton, true);
    ShowItem(kCancelSellLabel, false);
  }
  m_nDirection = kNoDirection;
  UpdateData(FALSE);
}

LRESULT CADVOrderDlg::OnPanelCancelArming(WPARAM, LPARAM) {
  CancelArming();
  return 0;
}

void CADVOrderDlg::ArmDirection(int direction) {
  const bool buy = direction == kBuy;
  ShowItem(kBuyButton, buy);
  ShowItem(kCancelBuyLabel, buy);
  ShowItem(kSellButton, !buy);
  ShowItem(kCancelSellLabel, !buy);
  m_nDirection = direction;
}

BOOL CADVOrderDlg::PreTranslateMessage(MSG* pMsg) {
  if (m_ToolTip.GetSafeHwnd() != nullptr) m_ToolTip.RelayEvent(pMsg);
  if (HandleKey(pMsg)) return TRUE;
  if (IsPriceTyping(*pMsg)) m_bPriceEntered = true;
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

// What the person types into the price edit that the pane's keys left to it: the characters
// of a price, a fraction's included (a "0" typed over the "0" shown too), erasing, cutting
// and pasting.
bool CADVOrderDlg::IsPriceTyping(const MSG& msg) const {
  constexpr WPARAM kCtrlV = 0x16;
  constexpr WPARAM kCtrlX = 0x18;
  if (msg.hwnd == nullptr || msg.hwnd != m_PriceEdit.GetSafeHwnd()) return false;
  if (msg.message == WM_CHAR) {
    const WPARAM ch = msg.wParam;
    if (ch >= u'0' && ch <= u'9') return true;
    for (WPARAM other : {WPARAM{u'-'}, WPARAM{u'.'}, WPARAM{u','}, WPARAM{u'/'}, WPARAM{u'\b'}, kCtrlV, kCtrlX}) {
      if (ch == other) return true;
    }
    return false;
  }
  if (msg.message == WM_KEYDOWN) return msg.wParam == VK_DELETE || (msg.wParam == VK_INSERT && IsKeyHeld(VK_SHIFT));
  return false;
}

bool CADVOrderDlg::HandleHotKey(MSG* pMsg, bool system_key) {
  CConfigData* config = CConfigData::GetInstance();
  if (config->GetEnableStrandard()) return false;
  const bool shift = IsKeyHeld(VK_SHIFT);
  const bool ctrl = IsKeyHeld(VK_CONTROL);
  // What is typed into a text field is text, whatever key is configured.
  if (!system_key && order_ticket::IsTypedIntoTextField(*pMsg, ctrl)) return false;
  const bool alt = IsKeyHeld(VK_MENU);
  auto matches = [&](WORD key, WORD modifiers) {
    if (key == 0 || pMsg->wParam != key) return false;
    if (ctrl != ((modifiers & 0x2) != 0) || shift != ((modifiers & 0x1) != 0)) return false;
    return !system_key || alt == ((modifiers & 0x4) != 0);
  };
  if (matches(config->GetBuyVirtualKeyCode(), config->GetBuyModifiers())) {
    m_BuyButton.SetFocus();
    SubmitOrder(true);
    return true;
  }
  if (matches(config->GetSellVirtualKeyCode(), config->GetSellModifiers())) {
    m_SellButton.SetFocus();
    SubmitOrder(false);
    return true;
  }
  return false;
}

// One row of the key table: the message and keys it is for, the focused control, the
// modifiers, the condition under which it applies and its action.
struct CADVOrderDlg::KeyRule {
  using Pane = CADVOrderDlg;

  // One range of key codes, and a second one for the same keys elsewhere on the keyboard (the
  // keypad's digits, the other minus key).
  struct KeySet {
    WPARAM first;
    WPARAM last;
    WPARAM other_first;
    WPARAM other_last;
    bool Contains(WPARAM key) const {
      return (key >= first && key <= last) || (key >= other_first && key <= other_last);
    }
  };
  static constexpr KeySet kAnyKey{0, ~WPARAM{0}, 0, ~WPARAM{0}};
  static constexpr KeySet kDigitKeys{'0', '9', VK_NUMPAD0, VK_NUMPAD9};
  static constexpr KeySet kMinusKeys{kMinusMain, kMinusMain, kMinusPad, kMinusPad};
  static constexpr KeySet kPlusKeys{kPlusPad, kPlusPad, kPlusMain, kPlusMain};
  static constexpr KeySet kArrowKeys{VK_UP, VK_UP, VK_DOWN, VK_DOWN};
  static constexpr KeySet OneKey(WPARAM key) { return {key, key, key, key}; }

  // Any control, one, or any but one.
  struct FocusSet {
    enum Kind { kAny, kOnly, kAnyBut } kind;
    UINT id;
    bool Contains(UINT focus) const { return kind == kAny || ((focus == id) == (kind == kOnly)); }
  };
  static constexpr FocusSet kAnyFocus{FocusSet::kAny, 0};
  static constexpr FocusSet Only(UINT id) { return {FocusSet::kOnly, id}; }
  static constexpr FocusSet AnyBut(UINT id) { return {FocusSet::kAnyBut, id}; }

  enum Modifiers { kAnyModifiers, kWithoutShift };

  // In the order the keys are tried.
  static const KeyRule kTable[];

  UINT message;
  KeySet keys;
  FocusSet focus;
  Modifiers modifiers;
  bool (Pane::*applies)() const;  // nullptr: always
  KeyOutcome (Pane::*act)(const KeyPress& press);

  bool Matches(const Pane& pane, const KeyPress& press) const {
    return press.msg->message == message && keys.Contains(press.key) && focus.Contains(press.focus) &&
           (modifiers == kAnyModifiers || !IsKeyHeld(VK_SHIFT)) && (applies == nullptr || (pane.*applies)());
  }
};

const CADVOrderDlg::KeyRule CADVOrderDlg::KeyRule::kTable[] = {
    {WM_KEYDOWN, kMinusKeys, Only(kPriceEdit), kAnyModifiers, &Pane::IsHkfSymbol, &Pane::RefuseOrArmHkfMinus},
    {WM_KEYDOWN, OneKey(VK_ESCAPE), kAnyFocus, kAnyModifiers, nullptr, &Pane::CancelArmingOnEscape},
    {WM_KEYDOWN, kDigitKeys, Only(kPriceEdit), kAnyModifiers, nullptr, &Pane::EndFreshPriceSelection},
    {WM_KEYDOWN, OneKey(VK_TAB), Only(kQtyEdit), kAnyModifiers, nullptr, &Pane::FocusNextEntryField},
    {WM_KEYDOWN, OneKey(VK_TAB), Only(kSymbolEdit), kAnyModifiers, nullptr, &Pane::FocusNextEntryField},
    {WM_KEYDOWN, OneKey(VK_TAB), Only(kPriceEdit), kAnyModifiers, nullptr, &Pane::FocusNextEntryField},
    {WM_KEYDOWN, OneKey(VK_DELETE), Only(kPriceEdit), kAnyModifiers, nullptr, &Pane::ResetShortPriceOnDelete},
    {WM_KEYDOWN, OneKey(VK_BACK), Only(kPriceEdit), kAnyModifiers, nullptr, &Pane::EditPriceOnBackspace},
    {WM_KEYDOWN, OneKey(VK_BACK), Only(kQtyEdit), kAnyModifiers, nullptr, &Pane::RestoreMinimumQtyOnBackspace},
    {WM_KEYDOWN, kPlusKeys, kAnyFocus, kAnyModifiers, &Pane::InStandardKeyMode, &Pane::ArmBuyByKey},
    {WM_KEYDOWN, kMinusKeys, AnyBut(kAccountEdit), kAnyModifiers, &Pane::InStandardKeyMode, &Pane::ArmSellByKey},
    {WM_KEYDOWN, kAnyKey, kAnyFocus, kAnyModifiers, &Pane::InHotKeyMode, &Pane::SendByHotKey},
    {WM_KEYDOWN, OneKey(VK_TAB), Only(kSellButton), kWithoutShift, nullptr, &Pane::FocusAccountAfterSell},
    {WM_KEYDOWN, OneKey(VK_RETURN), Only(kSymbolEdit), kAnyModifiers, nullptr, &Pane::ApplySymbolOnEnter},
    {WM_KEYDOWN, OneKey(VK_RETURN), Only(kPriceEdit), kAnyModifiers, nullptr, &Pane::FocusNextEntryField},
    {WM_KEYDOWN, OneKey(VK_RETURN), Only(kQtyEdit), kAnyModifiers, nullptr, &Pane::FocusNextEntryField},
    {WM_KEYDOWN, OneKey(VK_RETURN), Only(kBuyButton), kAnyModifiers, &Pane::InStandardKeyMode,
     &Pane::SendFocusedSideOnEnter},
    {WM_KEYDOWN, OneKey(VK_RETURN), Only(kSellButton), kAnyModifiers, &Pane::InStandardKeyMode,
     &Pane::SendFocusedSideOnEnter},
    {WM_KEYDOWN, OneKey(VK_RETURN), kAnyFocus, kAnyModifiers, nullptr, &Pane::PassEnterOnAsTab},
    {WM_KEYDOWN, OneKey(kStar), Only(kSymbolEdit), kAnyModifiers, nullptr, &Pane::PickSymbolByKey},
    {WM_KEYDOWN, OneKey(VK_SPACE), Only(kSymbolEdit), kAnyModifiers, nullptr, &Pane::LeaveKeyToControl},
    {WM_KEYDOWN, OneKey(VK_SPACE), kAnyFocus, kAnyModifiers, nullptr, &Pane::KeepFieldOnSpace},
    {WM_KEYDOWN, OneKey(kBackQuote), kAnyFocus, kAnyModifiers, nullptr, &Pane::FocusPreviousOnBackQuote},
    {WM_SYSKEYDOWN, kAnyKey, kAnyFocus, kAnyModifiers, nullptr, &Pane::SendBySystemHotKey},
    {WM_KEYDOWN, kArrowKeys, Only(kQtyEdit), kAnyModifiers, nullptr, &Pane::StepQtyOnArrow},
    {WM_KEYDOWN, kArrowKeys, Only(kPriceEdit), kAnyModifiers, nullptr, &Pane::StepPriceOnArrow},
};

bool CADVOrderDlg::HandleKey(MSG* pMsg) {
  const KeyPress press{pMsg, pMsg->wParam, FocusedId()};
  for (const KeyRule& rule : KeyRule::kTable) {
    if (!rule.Matches(*this, press)) continue;
    const KeyOutcome outcome = (this->*rule.act)(press);
    if (outcome != KeyOutcome::kToLaterRules) return outcome == KeyOutcome::kUsed;
  }
  return false;
}

bool CADVOrderDlg::IsHkfSymbol() const { return m_strExchangeName == u"HKF"; }

bool CADVOrderDlg::InStandardKeyMode() const { return CConfigData::GetInstance()->GetEnableStrandard() != 0; }

bool CADVOrderDlg::InHotKeyMode() const { return !InStandardKeyMode(); }
