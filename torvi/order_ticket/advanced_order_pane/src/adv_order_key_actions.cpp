// The actions of the advanced order pane's key table (adv_order_keys.cpp). Each says whether
// the pane used the key, leaves it to the focused control, or leaves it to the later rules.
#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "base/logging.h"
#include "config_store/config_data.h"

using namespace adv_order_ids;

namespace {

// The kinds that are armed for one side and cancelled with Esc.
bool KindUsesDirection(int kind) { return kind == 3 || kind == 5 || kind == 8 || kind == 10; }

CString FieldText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text;
}

// An edit's text and selection, as a key finds them.
struct EditedText {
  // The whole content of the edit, a minus sign included, so positions below count the sign as
  // character 0.
  CString text;
  // Equal start and end mean a caret with nothing selected.
  int start = 0;
  int end = 0;
};

template <typename Edit>
EditedText ReadEdited(Edit& edit) {
  EditedText edited{FieldText(edit)};
  edit.GetSel(edited.start, edited.end);
  return edited;
}

}  // namespace

// The "0" the pane shows for a price deleted or not yet given is not a price the person gave.
void CADVOrderDlg::ResetPriceToZero() {
  m_dPrice = 0;
  m_bPriceEntered = false;
  m_PriceEdit.SetWindowText(u"0");
}

// On an outright the minus is refused and used up; on a spread it arms the sign and goes on, so
// the '+'/'-' or hot key rows still see the same key.
CADVOrderDlg::KeyOutcome CADVOrderDlg::RefuseOrArmHkfMinus(const KeyPress&) {
  if (!m_bSpread) {
    ShowMessage(kMinusPriceText);
    m_bMinusArmed = false;
    return KeyOutcome::kUsed;
  }
  if (!m_bMinusArmed && FieldText(m_PriceEdit).Left(1) == u"-") {
    // Negative zero equals 0 in comparisons but keeps its sign bit, so the value agrees with the
    // "-0" shown. A field reading "-5" restarts as "-0" on the first minus; once armed, the text
    // is left alone.
    m_dPrice = -0.0;
    m_PriceEdit.SetWindowText(u"-0");
  }
  m_bMinusArmed = true;
  return KeyOutcome::kToLaterRules;
}

// Esc counts as used for every kind, armed or not, so it does not reach the base class's
// PreTranslateMessage.
CADVOrderDlg::KeyOutcome CADVOrderDlg::CancelArmingOnEscape(const KeyPress&) {
  if (KindUsesDirection(m_nCurrentKind)) CancelArming();
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::EndFreshPriceSelection(const KeyPress&) {
  if (m_bPriceFreshlySelected && FieldText(m_PriceEdit).Left(1) == u"-") m_bPriceFreshlySelected = false;
  return KeyOutcome::kToLaterRules;
}

// Goes round symbol, price, quantity and back to symbol. Tab uses it in all three fields, Enter
// only in price and quantity, because Enter in the symbol has to apply the symbol first.
CADVOrderDlg::KeyOutcome CADVOrderDlg::FocusNextEntryField(const KeyPress& press) {
  // The last branch below sends any other focus to the symbol edit, so a new table row must name
  // one of these three.
  DCHECK(press.focus == kSymbolEdit || press.focus == kPriceEdit || press.focus == kQtyEdit);
  const UINT next = press.focus == kSymbolEdit ? kPriceEdit : press.focus == kPriceEdit ? kQtyEdit : kSymbolEdit;
  FocusAndSelect(next);
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::ResetShortPriceOnDelete(const KeyPress&) {
  const auto [text, start, end] = ReadEdited(m_PriceEdit);
  // True when the key would leave no digit: "7", or "-7" with the caret after the sign. With the
  // caret before the sign of "-7", Delete removes only the sign, so the edit handles it.
  const bool last_digit = text.GetLength() <= 1 || (text.GetLength() <= 2 && text.Left(1) == u"-" && start >= 1);
  if (!last_digit) return KeyOutcome::kToLaterRules;
  ResetPriceToZero();
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::EditPriceOnBackspace(const KeyPress&) {
  const auto [text, start, end] = ReadEdited(m_PriceEdit);
  if (text.GetLength() <= 1) {
    ResetPriceToZero();
    return KeyOutcome::kUsed;
  }
  if (text.Left(1) != u"-") return KeyOutcome::kToLaterRules;
  // Backspace just after the sign drops the sign.
  if (start == 1 && end == 1) {
    // With "-12" and the caret after the sign, the value -12 is negated and the field shows 12.
    m_dPrice = -m_PriceEdit.GetValue();
    m_PriceEdit.SetValue(m_dPrice);
    return KeyOutcome::kUsed;
  }
  // In a text of two characters a start above 1 is the caret at the end: "-5" would become a bare
  // "-", so the price goes to zero instead.
  if (start > 1 && text.GetLength() <= 2) {
    ResetPriceToZero();
    return KeyOutcome::kUsed;
  }
  return KeyOutcome::kToLaterRules;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::RestoreMinimumQtyOnBackspace(const KeyPress&) {
  // Backspace on a single character would empty the field, so the configured minimum takes its
  // place.
  if (FieldText(m_QtyEdit).GetLength() > 1) return KeyOutcome::kToLaterRules;
  m_nQty = CConfigData::GetInstance()->GetMinQty();
  CString minimum;
  minimum.Format(u"%d", m_nQty);
  m_QtyEdit.SetWindowText(minimum);
  // With the minimum selected whole, the next digit replaces it: 5 typed over 1 gives 5, not 15.
  m_QtyEdit.SetSel(0, -1);
  return KeyOutcome::kUsed;
}

// Only arms the side; nothing is sent. As the key-down is used up, it is never translated into a
// character, and no '+' lands in the focused field.
CADVOrderDlg::KeyOutcome CADVOrderDlg::ArmBuyByKey(const KeyPress&) {
  ArmDirection(kBuy);
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::ArmSellByKey(const KeyPress&) {
  ArmDirection(kSell);
  return KeyOutcome::kUsed;
}

// Its row matches every key in hot key mode, so a key that is no hot key must go on to the later
// rules, or Enter, Space and the arrows would stop working there.
CADVOrderDlg::KeyOutcome CADVOrderDlg::SendByHotKey(const KeyPress& press) {
  return HandleHotKey(press.msg, false) ? KeyOutcome::kUsed : KeyOutcome::kToLaterRules;
}

// Passing true makes Alt part of the match and skips the text field test. The row has no mode
// condition; HandleHotKey itself declines in standard key mode.
CADVOrderDlg::KeyOutcome CADVOrderDlg::SendBySystemHotKey(const KeyPress& press) {
  return HandleHotKey(press.msg, true) ? KeyOutcome::kUsed : KeyOutcome::kToLaterRules;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::FocusAccountAfterSell(const KeyPress&) {
  m_AccountEdit.SetFocus();
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::ApplySymbolOnEnter(const KeyPress&) {
  m_dPrice = 0;
  // Case is ignored, so "hsi" typed over "HSI" is no change and keeps the price text.
  if (FieldText(m_SymbolEdit).CompareNoCase(m_strSymbol) != 0) {
    OnSymbolChanged();
    ResetPriceToZero();
  }
  FocusAndSelect(kPriceEdit);
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::SendFocusedSideOnEnter(const KeyPress& press) {
  SubmitOrder(press.focus == kBuyButton);
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::PassEnterOnAsTab(const KeyPress& press) {
  // The message is changed in place: HandleKey then returns false, and the base class receives the
  // same MSG as a Tab.
  press.msg->wParam = VK_TAB;
  return KeyOutcome::kToControl;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::PickSymbolByKey(const KeyPress&) {
  OnSymbolButton();
  return KeyOutcome::kUsed;
}

// Stands before the general Space row, so that a space can still be typed into the symbol.
CADVOrderDlg::KeyOutcome CADVOrderDlg::LeaveKeyToControl(const KeyPress&) { return KeyOutcome::kToControl; }

// Space never presses a button: in the quantity or the account it keeps that field.
CADVOrderDlg::KeyOutcome CADVOrderDlg::KeepFieldOnSpace(const KeyPress& press) {
  if (press.focus == kQtyEdit) {
    // CheckDlgButton sends no click notification, so the member is set here along with the box.
    m_bKeepQty = 1;
    CheckDlgButton(kKeepQty, BST_CHECKED);
    m_QtyEdit.EnableWindow(FALSE);
  } else if (press.focus == kAccountEdit) {
    m_bKeepAccount = 1;
    CheckDlgButton(kKeepAccount, BST_CHECKED);
    m_AccountEdit.EnableWindow(FALSE);
  }
  return KeyOutcome::kUsed;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::FocusPreviousOnBackQuote(const KeyPress& press) {
  if (CWnd* item = GetDlgItem(press.focus)) {
    if (CWnd* previous = GetNextDlgTabItem(item, TRUE)) previous->SetFocus();
  }
  return KeyOutcome::kUsed;
}

// The step is done here, and the arrow still goes on to the edit; the options value is refreshed
// after the step so that it follows the new quantity.
CADVOrderDlg::KeyOutcome CADVOrderDlg::StepQtyOnArrow(const KeyPress& press) {
  StepQty(press.key == VK_UP ? 1 : -1);
  UpdateOptionsValue();
  return KeyOutcome::kToControl;
}

CADVOrderDlg::KeyOutcome CADVOrderDlg::StepPriceOnArrow(const KeyPress& press) {
  StepPriceBy(press.key == VK_UP ? 1 : -1);
  UpdateOptionsValue();
  return KeyOutcome::kToControl;
}
