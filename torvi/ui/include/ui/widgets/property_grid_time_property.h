// PropertyGridTimeProperty: a property grid row of a time in an up-down time picker, shown
// in the given format ("HH:mm") or the picker's own, written back when it differs from the
// bound time by half a second or more. UI thread.
#pragma once

#include "mfc/common_controls.h"
#include "mfc/ole_date_time.h"
#include "ui/widgets/property_grid_property.h"

class PropertyGridTimeProperty : public PropertyGridProperty {
 public:
  PropertyGridTimeProperty(const CString& name, COleDateTime* time, const CString& format)
      : name_(name), time_(time), format_(format) {}

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
  void DestoryWindow() override;
  bool IsPropertyChange() const override { return changed_; }

  CDateTimeCtrl* GetPicker() const { return prop_date_ctrl_; }

 private:
  CString name_;
  COleDateTime* time_;
  CString format_;
  bool changed_ = false;
  CStatic* prop_name_wnd_ = nullptr;
  CDateTimeCtrl* prop_date_ctrl_ = nullptr;
};
