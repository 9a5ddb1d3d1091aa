// PropertyGridDateProperty: a property grid row of a date in a short-date picker. UI thread.
#pragma once

#include "ui/widgets/property_grid_picker_property.h"

class PropertyGridDateProperty : public PropertyGridPickerProperty {
 public:
  PropertyGridDateProperty(const CString& name, COleDateTime* date) : PropertyGridPickerProperty(name, date) {}

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
};
