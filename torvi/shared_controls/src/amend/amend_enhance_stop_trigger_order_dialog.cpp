#include "shared_controls/amend_enhance_stop_trigger_order_dialog.h"

#include "mfc/message_map.h"
#include "torviapi/format_amount_text.h"
#include "ui/widgets/global_futures_price_edit.h"
#include "win32/controls.h"

IMPLEMENT_DYNAMIC(AmendEnhanceStopTriggerOrderDialog, CDialog)

BEGIN_MESSAGE_MAP(AmendEnhanceStopTriggerOrderDialog, PropertyGridDialog)
  ON_EN_CHANGE(AmendEnhanceStopTriggerOrderDialog::kTolerancePriceEdit,
               &AmendEnhanceStopTriggerOrderDialog::OnToleranceChange)
  ON_EN_CHANGE(AmendEnhanceStopTriggerOrderDialog::kToleranceEdit,
               &AmendEnhanceStopTriggerOrderDialog::OnToleranceChange)
END_MESSAGE_MAP()

AmendEnhanceStopTriggerOrderDialog::AmendEnhanceStopTriggerOrderDialog(const CString& title, int decimals, BOOL buy,
                                                                       CWnd* parent)
    : PropertyGridDialog(title, parent), decimals_(decimals), buy_(buy) {}

void AmendEnhanceStopTriggerOrderDialog::OnToleranceChange() { UpdateStopPrice(); }

void AmendEnhanceStopTriggerOrderDialog::UpdateStopPrice() {
  auto* toler_price = DYNAMIC_DOWNCAST(CGlobalFuturesPriceEdit, GetDlgItem(kTolerancePriceEdit));
  auto* toler = DYNAMIC_DOWNCAST(CGlobalFuturesPriceEdit, GetDlgItem(kToleranceEdit));
  CWnd* stop = GetDlgItem(kStopPriceText);
  if (toler_price == nullptr || toler == nullptr || stop == nullptr) return;
  const double value = buy_ ? toler_price->GetValue() + toler->GetValue() : toler_price->GetValue() - toler->GetValue();
  // The row's text keeps the text rows' leading space.
  stop->SetWindowText(u" " + FormatAmountText(value, decimals_, true, true));
}
