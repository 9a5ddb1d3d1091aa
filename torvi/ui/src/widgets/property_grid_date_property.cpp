/*
 * Puts a date row in the property grid: a name label and a date picker that starts at *date_.
 * DestoryWindow copies the picked date back and sets changed_, unless edits are discarded or the
 * date is the same.
 */
#include "ui/widgets/property_grid_date_property.h"

#include "base/logging.h"

void PropertyGridDateProperty::CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect,
                                                 int valueId) {
  DCHECK(prop_date_ctrl_ == NULL && prop_name_wnd_ == NULL);
  if (prop_date_ctrl_ != nullptr || prop_name_wnd_ != nullptr) return;
  prop_name_wnd_ = CreateNameStatic(parent, name_, nameRect, nameId);
  valueRect.DeflateRect(4, 1);
  prop_date_ctrl_ = new CDateTimeCtrl;
  prop_date_ctrl_ = Made(prop_date_ctrl_,
                         prop_date_ctrl_->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | DTS_SHORTDATEFORMAT,
                                                 valueRect, parent, static_cast<UINT>(valueId)),
                         parent);
  if (prop_date_ctrl_ != nullptr) prop_date_ctrl_->SetTime(*date_);
}

void PropertyGridDateProperty::DestoryWindow() {
  COleDateTime picked;
  // The picker is read before Destroy, as the picked date lives in its window until then.
  if (prop_date_ctrl_ != nullptr && !Discarding() && prop_date_ctrl_->GetTime(picked) && picked != *date_) {
    *date_ = picked;
    changed_ = true;
  }
  Destroy(prop_date_ctrl_);
  Destroy(prop_name_wnd_);
}
