// PropertyGridDateProperty: a property grid row of a date in a short-date picker. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_DATE_PROPERTY_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_DATE_PROPERTY_H_

#include "ui/widgets/property_grid_picker_property.h"

class PropertyGridDateProperty : public PropertyGridPickerProperty {
 public:
  PropertyGridDateProperty(const CString& name, COleDateTime* date) : PropertyGridPickerProperty(name, date) {}

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_DATE_PROPERTY_H_
