/*
 * Sets up a time row: an up-down picker using format_, made by CreatePicker, with a second call
 * ignored while the row's controls exist.
 */
#include "ui/widgets/property_grid_time_property.h"

#include "base/logging.h"

void PropertyGridTimeProperty::CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect,
                                                 int valueId) {
  DCHECK(prop_date_ctrl_ == NULL && prop_name_wnd_ == NULL);
  if (prop_date_ctrl_ != nullptr || prop_name_wnd_ != nullptr) return;
  valueRect.DeflateRect(4, 0);
  CreatePicker(parent, nameRect, nameId, valueRect, valueId, DTS_TIMEFORMAT | DTS_UPDOWN, format_);
}
