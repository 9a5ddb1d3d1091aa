// PropertyGridDialog: a small modal form of a bold title over a column of name-value rows
// striped in two colours (static controls of odd and even IDs), each row a typed property
// bound to a variable of the caller, with CONFIRM and CANCEL below. The dialog owns the
// properties; one added twice is one row. The caller's variables are written only when the
// dialog ends with IDOK (CONFIRM, or the third button of PropertyGridDialogExt1); then
// IsPropertyChange tells whether any of them changed. The whole dialog drags like a
// caption. Rows are laid out at run time: the name and value columns are the column width
// wide (150) and the rows the row height (28) high.
//
//   PropertyGridDialog dialog(u"Amend Trigger Order", this);
//   dialog.AddProperty(new PropertyGridPriceProperty(u"Trigger", 2, 0, 0.01, &trigger));
//   if (dialog.DoModal() == IDOK && dialog.IsPropertyChange()) ...
//
// UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_DIALOG_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_DIALOG_H_

#include "mfc/afxwin.h"
#include "mfc/list.h"

class PropertyGridProperty;

class PropertyGridDialog : public CDialog {
 public:
  // Template 7027, CONFIRM and CANCEL.
  PropertyGridDialog(const CString& title, CWnd* parent = nullptr);
  // The given template, with a third button (9087) between them.
  PropertyGridDialog(int templateId, const CString& title, CWnd* parent);
  ~PropertyGridDialog() override;

  // Takes ownership.
  void AddProperty(PropertyGridProperty* property);
  // Before the dialog runs.
  void SetColumnWidth(int width) { column_width_ = width; }
  void SetColumnHeight(int height) { row_height_ = height; }
  void SetGridColor(COLORREF even, COLORREF odd);
  bool IsPropertyChange() const;
  int GetPropertyCount() const { return static_cast<int>(properties_.GetCount()); }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDestroy();
  LRESULT OnNcHitTest(CPoint point);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  void InitTitle();
  void AdjustLayout();
  CRect ItemRect(int id);

  CList<PropertyGridProperty*, PropertyGridProperty*> properties_{10};
  CFont title_font_;
  CString title_;
  CBrush even_brush_;
  CBrush odd_brush_;
  int column_width_ = 150;
  int row_height_ = 28;
  bool three_buttons_;
  bool confirmed_ = false;
};

class PropertyGridDialogExt1 : public PropertyGridDialog {
 public:
  PropertyGridDialogExt1(const CString& title, CWnd* parent = nullptr);

  bool Is3rdButtonPressed() const { return third_button_pressed_; }

 protected:
  void OnBnClicked3rdButton();
  DECLARE_MESSAGE_MAP()

 private:
  bool third_button_pressed_ = false;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_PROPERTY_GRID_DIALOG_H_
