// AmendEnhanceStopTriggerOrderDialog: the property dialog of an enhanced-stop order's
// amendment. While the user edits the tolerance price (row 8, control 16) or the tolerance
// (row 9, control 21) it shows the stop price they make in the price row (control 8):
// tolerance price plus tolerance for a buy order, minus it for a sell. AmendTrigger-
// OrderDialogProxy builds its rows. On the UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_AMEND_ENHANCE_STOP_TRIGGER_ORDER_DIALOG_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_AMEND_ENHANCE_STOP_TRIGGER_ORDER_DIALOG_H_

#include "mfc/c_string.h"
#include "mfc/runtime_class.h"
// The dialog's list of rows needs the complete row class.
#include "ui/widgets/property_grid_dialog.h"
#include "ui/widgets/property_grid_property.h"

class AmendEnhanceStopTriggerOrderDialog : public PropertyGridDialog {
  DECLARE_DYNAMIC(AmendEnhanceStopTriggerOrderDialog)

 public:
  // The controls of the price row's text and of the two edited rows.
  static constexpr int kStopPriceText = 8;
  static constexpr int kTolerancePriceEdit = 16;
  static constexpr int kToleranceEdit = 21;

  AmendEnhanceStopTriggerOrderDialog(const CString& title, int decimals, BOOL buy, CWnd* parent = nullptr);

  // The stop price of the two editors, shown in control 8; nothing when either is missing.
  void UpdateStopPrice();

 protected:
  void OnToleranceChange();
  DECLARE_MESSAGE_MAP()

 private:
  int decimals_;
  BOOL buy_;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_AMEND_ENHANCE_STOP_TRIGGER_ORDER_DIALOG_H_
