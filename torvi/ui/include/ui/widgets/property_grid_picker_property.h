// What the date and the time rows of a property grid share: a name and a date-time picker,
// whose value is written back when it differs from the bound one by half a second or more
// (COleDateTime's comparison). UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_PICKER_PROPERTY_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_PICKER_PROPERTY_H_

#include "mfc/common_controls.h"
#include "mfc/ole_date_time.h"
#include "ui/widgets/property_grid_property.h"

class PropertyGridPickerProperty : public PropertyGridProperty {
 public:
  void DestoryWindow() override;
  bool IsPropertyChange() const override { return changed_; }

  CDateTimeCtrl* GetPicker() const { return prop_date_ctrl_; }

 protected:
  PropertyGridPickerProperty(const CString& name, COleDateTime* value) : name_(name), value_(value) {}
  // The name and the picker of `style` (with `format` unless empty) in `valueRect`, set to
  // the bound value.
  void CreatePicker(CWnd* parent, const CRect& nameRect, int nameId, const CRect& valueRect, int valueId, DWORD style,
                    const CString& format);

  CStatic* prop_name_wnd_ = nullptr;
  CDateTimeCtrl* prop_date_ctrl_ = nullptr;

 private:
  CString name_;
  COleDateTime* value_;
  bool changed_ = false;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_PICKER_PROPERTY_H_
