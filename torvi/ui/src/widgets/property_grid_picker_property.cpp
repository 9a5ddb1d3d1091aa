/*
 * Creates a label and a date-time picker with the caller's style and format, bound to *value_.
 * DestoryWindow reads the picker before destroying it and sets changed_ only for a kept, different
 * value.
 */
#include "ui/widgets/property_grid_picker_property.h"

void PropertyGridPickerProperty::CreatePicker(CWnd* parent, const CRect& nameRect, int nameId, const CRect& valueRect,
                                              int valueId, DWORD style, const CString& format) {
  prop_name_wnd_ = CreateNameStatic(parent, name_, nameRect, nameId);
  prop_date_ctrl_ = new CDateTimeCtrl;
  prop_date_ctrl_ = Made(prop_date_ctrl_,
                         prop_date_ctrl_->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | style, valueRect,
                                                 parent, static_cast<UINT>(valueId)),
                         parent);
  if (prop_date_ctrl_ == nullptr) return;
  // An empty format leaves the control on the format its style gives.
  if (!format.IsEmpty()) prop_date_ctrl_->SetFormat(format);
  prop_date_ctrl_->SetTime(*value_);
}

void PropertyGridPickerProperty::DestoryWindow() {
  COleDateTime picked;
  if (prop_date_ctrl_ != nullptr && !Discarding() && prop_date_ctrl_->GetTime(picked) && picked != *value_) {
    *value_ = picked;
    changed_ = true;
  }
  Destroy(prop_date_ctrl_);
  Destroy(prop_name_wnd_);
}
