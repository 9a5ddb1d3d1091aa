/*
 * Carries out the order settings' steps on a form. The references passed in must be the members
 * that the form's data exchange binds, since UpdateData is what moves values between them and the
 * controls.
 */
#include "module/order_form_steps.h"

#include "config_store/config_data.h"
#include "mfc/common_controls.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"

namespace quoteboard {

int FollowConfirmSetting(CWnd& form, int yes_id, int no_id) {
  const BOOL enable = CConfigData::GetInstance()->EnableOrderConfirmation() ? TRUE : FALSE;
  for (int id : {yes_id, no_id}) {
    if (CWnd* radio = form.GetDlgItem(id)) radio->EnableWindow(enable);
  }
  // The result is the radio's index: 0 for the first, yes, and 1 for no.
  return enable ? 0 : 1;
}

void AskBeforeConfirmOff(CWnd& form, int& confirm_choice, CWnd* owner, const CString& title, const CString& message) {
  form.UpdateData(TRUE);
  if (confirm_choice != 1) return;
  const int answer = TrvMessageBox(owner, title, message, nullptr, CSize(0, 0), kTrvMessageBoxConfirm, TRUE);
  if (answer == IDOK) return;
  confirm_choice = 0;
  form.UpdateData(FALSE);
}

bool StepQtyBySpin(CWnd& form, const NMUPDOWN& change, CSpinButtonCtrl& spin, int& qty) {
  form.UpdateData(TRUE);
  int lower = 0;
  int upper = 0;
  spin.GetRange32(lower, upper);
  // Both the spin and the typed quantity must have room: with a lower end of 1, a quantity of 1
  // refuses a step down.
  const bool down_inside = change.iDelta < 0 && change.iPos > lower && qty > lower;
  const bool up_inside = change.iDelta > 0 && change.iPos < upper && qty < upper;
  if (!down_inside && !up_inside) return false;
  CConfigData* config = CConfigData::GetInstance();
  // A spread of 5 and a delta of 1 take 10 to 15 before CheckQty sees it.
  qty += config->GetQtySpread() * change.iDelta;
  config->CheckQty(qty);
  form.UpdateData(FALSE);
  return true;
}

}  // namespace quoteboard
