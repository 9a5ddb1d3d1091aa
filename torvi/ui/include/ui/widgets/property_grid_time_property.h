// PropertyGridTimeProperty: a property grid row of a time in an up-down time picker, shown
// in the given format ("HH:mm") or the picker's own. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_TIME_PROPERTY_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_TIME_PROPERTY_H_

#include "ui/widgets/property_grid_picker_property.h"

class PropertyGridTimeProperty : public PropertyGridPickerProperty {
 public:
  PropertyGridTimeProperty(const CString& name, COleDateTime* time, const CString& format)
      : PropertyGridPickerProperty(name, time), format_(format) {}

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;

 private:
  CString format_;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_TIME_PROPERTY_H_
