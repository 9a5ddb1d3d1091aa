// The advanced order pane's keys, tried in the order of its rules before the focused control
// sees them: the minus keys in an "HKF" price, Esc, digits, Tab, Delete and Backspace, the
// '+'/'-' arming of the standard key mode or the configured hot keys, Enter, '*', Space and
// '`'; the hot keys with Alt; the arrows.
#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "config_store/config_data.h"
#include "dialogs/typed_key.h"
#include "win32/input.h"

using namespace adv_order_ids;

namespace {

constexpr WPARAM kMinusMain = 189;
constexpr WPARAM kMinusPad = 109;
constexpr WPARAM kPlusPad = 107;
constexpr WPARAM kPlusMain = 187;
constexpr WPARAM kStar = 106;
constexpr WPARAM kBackQuote = 192;

bool IsDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

bool UsesDirection(int kind) { return kind == 3 || kind == 5 || kind == 8 || kind == 10; }

}  // namespace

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
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

bool CADVOrderDlg::HandleHotKey(MSG* pMsg, bool system_key) {
  CConfigData* config = CConfigData::GetInstance();
  if (config->GetEnableStrandard()) return false;
  const bool shift = IsDown(VK_SHIFT);
  const bool ctrl = IsDown(VK_CONTROL);
  // What is typed into a text field is text, whatever key is configured.
  if (!system_key && order_ticket::IsTypedIntoTextField(*pMsg, ctrl)) return false;
  const bool alt = IsDown(VK_MENU);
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

bool CADVOrderDlg::HandleKey(MSG* pMsg) {
  const bool key_down = pMsg->message == WM_KEYDOWN;
  const WPARAM key = pMsg->wParam;
  const UINT focus = FocusedId();
  CConfigData* config = CConfigData::GetInstance();

  // Minus keys in the price of an "HKF" symbol.
  if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR) && m_strExchangeName == u"HKF" &&
      (key == kMinusMain || key == kMinusPad) && focus == kPriceEdit && key_down) {
    if (!m_bSpread) {
      ShowMessage(kMinusPriceText);
      m_bMinusArmed = false;
      return true;
    }
    CString text;
    m_PriceEdit.GetWindowText(text);
    if (!m_bMinusArmed && text.Left(1) == u"-") {
      m_dPrice = -0.0;
      m_PriceEdit.SetWindowText(u"-0");
    }
    m_bMinusArmed = true;
  }

  if (key_down) {
    if (key == VK_ESCAPE) {
      if (UsesDirection(m_nCurrentKind)) CancelArming();
      return true;
    }
    if ((key >= '0' && key <= '9') || (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)) {
      CString text;
      m_PriceEdit.GetWindowText(text);
      if (focus == kPriceEdit && m_bPriceFreshlySelected && text.Left(1) == u"-") m_bPriceFreshlySelected = false;
    }
    if (key == VK_TAB) {
      if (focus == kQtyEdit) {
        FocusAndSelect(kSymbolEdit);
        return true;
      }
      if (focus == kSymbolEdit) {
        FocusAndSelect(kPriceEdit);
        return true;
      }
      if (focus == kPriceEdit) {
        FocusAndSelect(kQtyEdit);
        return true;
      }
    }
    if (key == VK_DELETE && focus == kPriceEdit) {
      CString text;
      m_PriceEdit.GetWindowText(text);
      int start = 0;
      int end = 0;
      m_PriceEdit.GetSel(start, end);
      if (text.GetLength() <= 1) {
        m_dPrice = 0;
        m_PriceEdit.SetWindowText(u"0");
        return true;
      }
      if (text.GetLength() <= 2 && text.Left(1) == u"-" && start >= 1) {
        m_dPrice = 0;
        m_PriceEdit.SetWindowText(u"0");
        return true;
      }
    }
    if (key == VK_BACK && focus == kPriceEdit) {
      CString text;
      m_PriceEdit.GetWindowText(text);
      int start = 0;
      int end = 0;
      m_PriceEdit.GetSel(start, end);
      if (text.GetLength() <= 1) {
        m_dPrice = 0;
        m_PriceEdit.SetWindowText(u"0");
        return true;
      }
      if (text.Left(1) == u"-") {
        if (start == 1 && end == 1) {
          m_dPrice = -m_PriceEdit.GetValue();
          m_PriceEdit.SetValue(m_dPrice);
          return true;
        }
        if (start > 1 && text.GetLength() <= 2) {
          m_dPrice = 0;
          m_PriceEdit.SetWindowText(u"0");
          return true;
        }
      }
    }
    if (key == VK_BACK && focus == kQtyEdit) {
      CString text;
      m_QtyEdit.GetWindowText(text);
      if (text.GetLength() <= 1) {
        m_nQty = config->GetMinQty();
        CString minimum;
        minimum.Format(u"%d", m_nQty);
        m_QtyEdit.SetWindowText(minimum);
        m_QtyEdit.SetSel(0, -1);
        return true;
      }
    }
    if (config->GetEnableStrandard()) {
      if (key == kPlusPad || key == kPlusMain) {
        ArmDirection(kBuy);
        return true;
      }
      if ((key == kMinusPad || key == kMinusMain) && focus != kAccountEdit) {
        ArmDirection(kSell);
        return true;
      }
    } else if (HandleHotKey(pMsg, false)) {
      return true;
    }
    if (key == VK_TAB && focus == kSellButton && !IsDown(VK_SHIFT)) {
      m_AccountEdit.SetFocus();
      return true;
    }
    if (key == VK_RETURN) {
      switch (focus) {
        case kSymbolEdit: {
          CString typed;
          m_SymbolEdit.GetWindowText(typed);
          m_dPrice = 0;
          if (typed.CompareNoCase(m_strSymbol) != 0) {
            OnSymbolChanged();
            m_PriceEdit.SetWindowText(u"0");
          }
          FocusAndSelect(kPriceEdit);
          return true;
        }
        case kPriceEdit:
          FocusAndSelect(kQtyEdit);
          return true;
        case kQtyEdit:
          FocusAndSelect(kSymbolEdit);
          return true;
        case kBuyButton:
        case kSellButton:
          if (config->GetEnableStrandard()) {
            SubmitOrder(focus == kBuyButton);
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
      if (focus == kSymbolEdit) return false;
      if (focus == kQtyEdit) {
        m_bKeepQty = 1;
        CheckDlgButton(kKeepQty, BST_CHECKED);
        m_QtyEdit.EnableWindow(FALSE);
      } else if (focus == kAccountEdit) {
        m_bKeepAccount = 1;
        CheckDlgButton(kKeepAccount, BST_CHECKED);
        m_AccountEdit.EnableWindow(FALSE);
      }
      return true;
    }
    if (key == kBackQuote) {
      if (CWnd* item = GetDlgItem(focus)) {
        if (CWnd* previous = GetNextDlgTabItem(item, TRUE)) previous->SetFocus();
      }
      return true;
    }
  }
  if (pMsg->message == WM_SYSKEYDOWN && HandleHotKey(pMsg, true)) return true;
  if (key_down && (key == VK_UP || key == VK_DOWN)) {
    const int direction = key == VK_UP ? 1 : -1;
    if (focus == kQtyEdit) {
      StepQty(direction);
      UpdateOptionsValue();
    } else if (focus == kPriceEdit) {
      StepPrice(direction);
      if (direction < 0) KeepPriceNonNegative();
      UpdateOptionsValue();
    }
  }
  return false;
}
