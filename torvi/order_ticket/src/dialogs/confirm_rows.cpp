/*
 * Sets up the look of a confirmation's grid, handles Return in the dialog and gives the current
 * time as text. The functions keep no state of their own; the caller passes in the grid or dialog
 * and fills the rows itself.
 */
#include "dialogs/confirm_rows.h"

#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message.h"

namespace order_ticket {

namespace {

constexpr double kConfirmCellMargin = 1.2;
constexpr int kConfirmListPoints = 85;

}  // namespace

void SetUpConfirmRows(CGridListCtrlEx& list, bool buy, int label_width) {
  list.SetCellMargin(kConfirmCellMargin);
  CFont font;
  // The size is in tenths of a point; if the font cannot be made, the grid keeps its own.
  if (font.CreatePointFont(kConfirmListPoints, u"Arial")) {
    LOGFONTW logfont{};
    font.GetLogFont(&logfont);
    list.SetListFont(logfont);
  }
  list.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  list.InsertHiddenLabelColumn();
  // Column 0 is the hidden label column, so the visible label and value are columns 1 and 2 for
  // whoever fills the rows.
  list.InsertColumnTrait(1, u"Property", LVCFMT_RIGHT, label_width, 1, CGridColumnTraitText::CreateInstance());
  list.InsertColumnTrait(2, u"value", LVCFMT_LEFT, 100, 2, CGridColumnTraitText::CreateInstance());
  if (buy) {
    list.SetRowColor(RGB(237, 240, 254), RGB(194, 210, 254));
  } else {
    list.SetRowColor(RGB(255, 213, 213), RGB(254, 243, 248));
  }
}

bool ReturnToConfirm(CDialog* dialog, const MSG* message, UINT confirm_id, UINT cancel_id) {
  if (message->message != WM_KEYDOWN || message->wParam != VK_RETURN) return false;
  CWnd* confirm = dialog->GetDlgItem(confirm_id);
  CWnd* cancel = dialog->GetDlgItem(cancel_id);
  CWnd* focus = CWnd::GetFocus();
  const HWND focused = focus != nullptr ? focus->GetSafeHwnd() : nullptr;
  const bool on_button = (confirm != nullptr && focused == confirm->GetSafeHwnd()) ||
                         (cancel != nullptr && focused == cancel->GetSafeHwnd());
  // On either button, Return is left to the dialog's normal handling. Elsewhere the first Return
  // only moves the focus, so a second one is needed to press the button.
  if (on_button || confirm == nullptr) return false;
  dialog->GotoDlgCtrl(confirm);
  return true;
}

CString NowText() {
  CTime now = CTime::GetCurrentTime();
  CString text;
  return CConfigData::GetInstance()->GetFormatDateTimeAMPM(text, now);
}

}  // namespace order_ticket
