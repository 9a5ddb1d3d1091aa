// PropertyGridDateProperty: a property grid row of a date in a short-date picker, written
// back when it differs from the bound date by half a second or more. UI thread.
#pragma once

#include "mfc/common_controls.h"
#include "mfc/ole_date_time.h"
#include "ui/widgets/property_grid_property.h"

class PropertyGridDateProperty : public PropertyGridProperty {
 public:
  PropertyGridDateProperty(const CString& name, COleDateTime* date) : name_(name), date_(date) {}

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
  void DestoryWindow() override;
  bool IsPropertyChange() const override { return changed_; }

  CDateTimeCtrl* GetPicker() const { return prop_date_ctrl_; }

 private:
  CString name_;
  COleDateTime* date_;
  bool changed_ = false;
  CStatic* prop_name_wnd_ = nullptr;
  CDateTimeCtrl* prop_date_ctrl_ = nullptr;
};
