// The late trade pane's keys, tried before the focused control sees them: the symbol check on
// leaving a field, Esc, Backspace, the '+'/'-' arming or the late buy and sell keys, Enter,
// '*' and Space; the late keys with Alt.
#include "config_store/config_data.h"
#include "dialogs/late_key_match.h"
#include "dialogs/late_trade_ids.h"
#include "dialogs/typed_key.h"
#include "order_ticket/late_trade_dlg.h"
#include "win32/input.h"

using order_ticket::IsKeyHeld;
using order_ticket::kMinusMain;
using order_ticket::kMinusPad;
using order_ticket::kPlusMain;
using order_ticket::kPlusPad;
using order_ticket::kStar;
using namespace late_trade_ids;

namespace {

// The key and its modifier bits (1 Ctrl, 0 Shift, and 2 Alt for a system key) as pressed.
bool Matches(const MSG* message, WORD key, WORD modifiers, bool system_key) {
  const order_ticket::HeldModifiers held{IsKeyHeld(VK_CONTROL), IsKeyHeld(VK_SHIFT), IsKeyHeld(VK_MENU)};
  return order_ticket::LateKeyMatches(message->wParam, key, modifiers, held, system_key);
}

}  // namespace

void CLateTradeDlg::ArmBuy() {
  ShowItem(kBuyButton, true);
  ShowItem(kCancelBuyLabel, true);
  ShowItem(kSellButton, false);
  ShowItem(kCancelSellLabel, false);
}

void CLateTradeDlg::ArmSell() {
  ShowItem(kSellButton, true);
  ShowItem(kCancelSellLabel, true);
  ShowItem(kBuyButton, false);
  ShowItem(kCancelBuyLabel, false);
}

void CLateTradeDlg::ShowBothButtons() {
  ShowItem(kBuyButton, true);
  ShowItem(kSellButton, true);
  ShowItem(kCancelBuyLabel, false);
  ShowItem(kCancelSellLabel, false);
}

BOOL CLateTradeDlg::PreTranslateMessage(MSG* pMsg) {
  // A click (left button down) or Tab leaving one of the entry fields checks the symbol; other
  // messages whose wParam happens to be 1 or 9 (a timer's id) do not.
  const bool mouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
  const bool key = pMsg->message == WM_KEYDOWN;
  if ((mouse && pMsg->wParam == MK_LBUTTON) || (key && pMsg->wParam == VK_TAB)) {
    const UINT focus = FocusedId();
    if (focus == kSymbolEdit || focus == kPriceEdit || focus == kQtyEdit) ValidateSymbol();
  }
  if (pMsg->message == WM_KEYDOWN && HandleKeyDown(pMsg)) return TRUE;
  // The late keys with Alt follow the standard-order switch.
  if (pMsg->message == WM_SYSKEYDOWN && !CConfigData::GetInstance()->GetEnableStrandard() &&
      HandleLateKey(pMsg, true)) {
    return TRUE;
  }
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

bool CLateTradeDlg::HandleLateKey(MSG* pMsg, bool system_key) {
  if (!system_key && order_ticket::IsTypedIntoTextField(*pMsg, IsKeyHeld(VK_CONTROL))) return false;
  CConfigData* config = CConfigData::GetInstance();
  if (Matches(pMsg, config->GetLateBuyVirtualKeyCode(), config->GetLateBuyModifiers(), system_key)) {
    m_BuyButton.SetFocus();
    OnBuyButtonClick();
    return true;
  }
  if (pMsg->wParam != config->GetLateBuyVirtualKeyCode() &&
      Matches(pMsg, config->GetLateSellVirtualKeyCode(), config->GetLateSellModifiers(), system_key)) {
    m_SellButton.SetFocus();
    OnSellButtonClick();
    return true;
  }
  return false;
}

bool CLateTradeDlg::HandleKeyDown(MSG* pMsg) {
  CConfigData* config = CConfigData::GetInstance();
  const WPARAM key = pMsg->wParam;
  const UINT focus = FocusedId();
  if (key == VK_ESCAPE) {
    ShowBothButtons();
    return true;
  }
  if (key == VK_BACK && focus == kPriceEdit) {
    CString text;
    m_PriceEdit.GetWindowText(text);
    if (text.GetLength() <= 1) {
      m_dPrice = 0;
      m_PriceEdit.SetWindowText(u"0");
    }
  } else if (key == VK_BACK && focus == kQtyEdit) {
    CString text;
    m_QtyEdit.GetWindowText(text);
    if (text.GetLength() <= 1) {
      m_nQty = config->GetMinQty();
      CString minimum;
      minimum.Format(u"%d", m_nQty);
      m_QtyEdit.SetWindowText(minimum);
      m_QtyEdit.SetSel(0, -1);
    }
  }
  if (config->GetEnableLateTrade()) {
    if (key == kPlusPad || key == kPlusMain) {
      ArmBuy();
      return true;
    }
    if ((key == kMinusPad || key == kMinusMain) && focus != kClientEdit) {
      ArmSell();
      return true;
    }
  } else if (HandleLateKey(pMsg, false)) {
    return true;
  }
  if (focus == kSellButton) {
    m_ClientEdit.SetFocus();
    return true;
  }
  if (key == VK_RETURN) {
    switch (focus) {
      case kSymbolEdit:
        ValidateSymbol();
        FocusAndSelect(kPriceEdit);
        return false;
      case kPriceEdit:
        FocusAndSelect(kQtyEdit);
        return false;
      case kBuyButton:
        if (config->GetEnableStrandard()) {
          OnBuyButtonClick();
          return true;
        }
        pMsg->wParam = VK_TAB;
        return false;
      default:
        pMsg->wParam = VK_TAB;
        return false;
    }
  }
  if (key == kStar && focus == kSymbolEdit) {
    OnSymbolButton();
    return true;
  }
  if (key == VK_SPACE) {
    switch (focus) {
      case kPriceEdit:
        m_bPriceLock = 1;
        CheckDlgButton(kPriceLock, BST_CHECKED);
        m_PriceEdit.EnableWindow(FALSE);
        m_PriceSpin.EnableWindow(FALSE);
        return true;
      case kQtyEdit:
        m_bQtyLock = 1;
        CheckDlgButton(kQtyLock, BST_CHECKED);
        m_QtyEdit.EnableWindow(FALSE);
        m_QtySpin.EnableWindow(FALSE);
        return true;
      case kClientEdit:
        m_bClientLock = 1;
        CheckDlgButton(kClientLock, BST_CHECKED);
        m_ClientEdit.EnableWindow(FALSE);
        return true;
      default:
        break;
    }
  }
  return false;
}
