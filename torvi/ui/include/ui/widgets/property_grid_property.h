// The rows of a PropertyGridDialog: a typed property makes its controls in the name and
// value cells the dialog gives it, and when the dialog goes writes the edited value back
// into the caller's variable, setting its changed flag when the value differs. A dialog
// that ends otherwise than with IDOK has its properties discard their edits first
// (DiscardEdits): the caller's variables stay as they were and no change is reported.
//
//   PropertyGridTextProperty         a name and a fixed text; never changed
//   PropertyGridPriceProperty        a price edit with a spin stepping by the symbol's tick
//   PropertyGridCheckEditProperty    a check box with the name and a whole number with a spin
//   PropertyGridTwoInputEditProperty two whole numbers
//   PropertyGridDateProperty, PropertyGridTimeProperty (their own headers)
//
// Every control takes the dialog's font. A copy copies every field, the control pointers
// too. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_PROPERTY_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_PROPERTY_H_

#include "mfc/afxwin.h"

class CGlobalFuturesPriceEdit;
class COXNumericEdit;
class CSpinButtonCtrl;

class PropertyGridProperty {
 public:
  virtual ~PropertyGridProperty() = default;
  virtual void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) = 0;
  // Writes the edited value back (unless discarding), then destroys the controls.
  virtual void DestoryWindow() = 0;
  virtual bool IsPropertyChange() const = 0;

  // The next DestoryWindow leaves the caller's variables alone.
  void DiscardEdits() { discard_ = true; }

 protected:
  bool Discarding() const { return discard_; }
  // "name " right-aligned and vertically centred, without prefix processing.
  static CStatic* CreateNameStatic(CWnd* parent, const CString& name, const CRect& rect, int id);
  // Gives a made control the dialog's font; deletes it and answers null when it was not
  // made.
  template <class Control>
  static Control* Made(Control* control, BOOL created, CWnd* parent) {
    if (!created) {
      delete control;
      return nullptr;
    }
    control->SetFont(parent->GetFont());
    return control;
  }
  // Destroys and deletes a control and clears the pointer.
  template <class Control>
  static void Destroy(Control*& control) {
    if (control == nullptr) return;
    control->DestroyWindow();
    delete control;
    control = nullptr;
  }

 private:
  bool discard_ = false;
};

class PropertyGridTextProperty : public PropertyGridProperty {
 public:
  PropertyGridTextProperty(const CString& name, const CString& value) : name_(name), value_(value) {}

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
  void DestoryWindow() override;
  bool IsPropertyChange() const override { return false; }

 private:
  CString name_;
  CString value_;
  CStatic* name_wnd_ = nullptr;
  CStatic* value_wnd_ = nullptr;
};

class PropertyGridPriceProperty : public PropertyGridProperty {
 public:
  PropertyGridPriceProperty(const CString& name, int decimalPlaces, int ticksPerPoint, double tickSize, double* value);

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
  void DestoryWindow() override;
  bool IsPropertyChange() const override { return changed_; }

  CGlobalFuturesPriceEdit* GetEdit() const { return edit_; }

 private:
  CString name_;
  int decimal_places_;
  int ticks_per_point_;
  double tick_size_;
  double* value_;
  bool changed_ = false;
  CStatic* name_wnd_ = nullptr;
  CGlobalFuturesPriceEdit* edit_ = nullptr;
  CSpinButtonCtrl* spin_ = nullptr;
};

class PropertyGridCheckEditProperty : public PropertyGridProperty {
 public:
  PropertyGridCheckEditProperty(const CString& name, bool* checked, int* number);

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
  void DestoryWindow() override;
  bool IsPropertyChange() const override { return changed_; }

 private:
  CString name_;
  bool* checked_;
  int* number_;
  bool changed_ = false;
  CButton* check_ = nullptr;
  COXNumericEdit* edit_ = nullptr;
  CSpinButtonCtrl* spin_ = nullptr;
};

class PropertyGridTwoInputEditProperty : public PropertyGridProperty {
 public:
  PropertyGridTwoInputEditProperty(const CString& name, int* first, int* second);

  void CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect, int valueId) override;
  void DestoryWindow() override;
  bool IsPropertyChange() const override { return changed_; }

 private:
  CString name_;
  int* first_;
  int* second_;
  bool changed_ = false;
  CStatic* name_wnd_ = nullptr;
  CEdit* first_edit_ = nullptr;
  CEdit* second_edit_ = nullptr;
};

// The spins of the price and check-edit rows: each step moves its buddy, the price edit by
// the symbol's tick, the numeric edit by one.
class PropertyGridPricePropertySpinCtrl : public CSpinButtonCtrl {
  DECLARE_DYNAMIC(PropertyGridPricePropertySpinCtrl)

 protected:
  void OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};

class PropertyGridNumericPropertySpinCtrl : public CSpinButtonCtrl {
  DECLARE_DYNAMIC(PropertyGridNumericPropertySpinCtrl)

 protected:
  void OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_PROPERTY_H_
