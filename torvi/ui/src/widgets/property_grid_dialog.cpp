/*
 * Shows a list of properties as striped rows of name and value, and hands edits back only when the
 * dialog is confirmed. Properties are added before the dialog opens, since OnInitDialog creates
 * their controls and AdjustLayout then sizes the dialog to the row count. On closing, OnDestroy
 * makes each property write to its bound variable or drop its edits, depending on confirmed_. The
 * derived dialog adds a third button that also confirms and leaves a flag for the caller.
 */
#include "ui/widgets/property_grid_dialog.h"

#include <algorithm>

#include "mfc/message_map.h"
#include "module/widget_module_handle.h"
#include "ui/resource_ids.h"
#include "ui/widgets/property_grid_property.h"
#include "ui/widgets/title_caption.h"
#include "widgets/widget_resource_ids.h"

using namespace widget_ids;

BEGIN_MESSAGE_MAP(PropertyGridDialog, CDialog)
  ON_WM_DESTROY()
  ON_WM_NCHITTEST()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(PropertyGridDialogExt1, PropertyGridDialog)
  ON_BN_CLICKED(kPropertyGridThirdButton, &PropertyGridDialogExt1::OnBnClicked3rdButton)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kEvenRow = RGB(255, 213, 213);
constexpr COLORREF kOddRow = RGB(254, 243, 248);

}  // namespace

PropertyGridDialog::PropertyGridDialog(const CString& title, CWnd* parent)
    : CDialog(kPropertyGridTemplate, parent), title_(title), three_buttons_(false) {
  even_brush_.CreateSolidBrush(kEvenRow);
  odd_brush_.CreateSolidBrush(kOddRow);
}

PropertyGridDialog::PropertyGridDialog(int templateId, const CString& title, CWnd* parent)
    : CDialog(static_cast<UINT>(templateId), parent), title_(title), three_buttons_(true) {
  even_brush_.CreateSolidBrush(kEvenRow);
  odd_brush_.CreateSolidBrush(kOddRow);
}

PropertyGridDialog::~PropertyGridDialog() {
  // The dialog owns what AddProperty was given, so each property must come from new and must not
  // be deleted elsewhere.
  for (POSITION at = properties_.GetHeadPosition(); at != nullptr;) delete properties_.GetNext(at);
}

void PropertyGridDialog::AddProperty(PropertyGridProperty* property) {
  // A property listed twice would be created twice and deleted twice.
  if (property == nullptr || properties_.Find(property) != nullptr) return;
  properties_.AddTail(property);
}

void PropertyGridDialog::SetGridColor(COLORREF even, COLORREF odd) {
  even_brush_.DeleteObject();
  odd_brush_.DeleteObject();
  even_brush_.CreateSolidBrush(even);
  odd_brush_.CreateSolidBrush(odd);
}

// Properties note a change in DestoryWindow, so the answer counts only after the dialog has
// closed.
bool PropertyGridDialog::IsPropertyChange() const {
  for (POSITION at = properties_.GetHeadPosition(); at != nullptr;) {
    if (properties_.GetNext(at)->IsPropertyChange()) return true;
  }
  return false;
}

CRect PropertyGridDialog::ItemRect(int id) {
  CRect rect;
  if (CWnd* item = GetDlgItem(id)) {
    item->GetWindowRect(&rect);
    ScreenToClient(&rect);
  }
  return rect;
}

void PropertyGridDialog::InitTitle() {
  CWnd* title = GetDlgItem(kPropertyGridTitle);
  if (title == nullptr) return;
  CClientDC dc(title);
  // A negative height asks for character height: 10 points at 96 dpi is -13. The font is a member
  // because the control uses it without owning it.
  title_font_.CreateFont(-MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                         u"Arial");
  title->SetFont(&title_font_);
  title->SetWindowText(title_);
  SetCaptionFromTitle(*this, kPropertyGridTitle);
}

BOOL PropertyGridDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  InitTitle();
  // The buttons' texts in the current language (their IDs are the shared OK and Cancel).
  SetDlgItemText(IDOK, widget_module::LoadWidgetString(widget_ids::kPropertyGridConfirmText));
  SetDlgItemText(IDCANCEL, widget_module::LoadWidgetString(widget_ids::kPropertyGridCancelText));
  const int top = ItemRect(kPropertyGridTopLine).bottom;
  CRect name(0, top, column_width_, top + row_height_);
  CRect value(name.right + 2, top, name.right + 2 + column_width_, top + row_height_);
  int row = 0;
  for (POSITION at = properties_.GetHeadPosition(); at != nullptr; ++row) {
    // Odd rows take odd IDs and even rows even ones, which stripes them (OnCtlColor).
    const int nameId = row % 2 == 0 ? 3 + 2 * row : 2 * row;
    properties_.GetNext(at)->CreatePropertyWnd(this, name, nameId, value, nameId + 2);
    name.OffsetRect(0, row_height_);
    value.OffsetRect(0, row_height_);
  }
  AdjustLayout();
  return TRUE;
}

void PropertyGridDialog::AdjustLayout() {
  const int width = 2 * column_width_;
  const int rows = row_height_ * GetPropertyCount();
  CWnd* topLine = GetDlgItem(kPropertyGridTopLine);
  CWnd* bottomLine = GetDlgItem(kPropertyGridBottomLine);
  CWnd* confirm = GetDlgItem(IDOK);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (topLine == nullptr || bottomLine == nullptr || confirm == nullptr || cancel == nullptr) return;
  const CRect top = ItemRect(kPropertyGridTopLine);
  topLine->MoveWindow(top.left, top.top, width, top.Height());
  bottomLine->MoveWindow(0, top.bottom + rows, width, top.Height());
  const CRect bottom = ItemRect(kPropertyGridBottomLine);
  const CRect button = ItemRect(IDOK);
  int d = column_width_ - button.Width();
  const int e = d / 4;
  const int y = bottom.bottom + e;
  int dialogWidth = width;
  CWnd* third = GetDlgItem(kPropertyGridThirdButton);
  if (three_buttons_ && third != nullptr) {
    d /= 6;
    confirm->MoveWindow(d, y, button.Width(), button.Height());
    const CRect thirdRect = ItemRect(kPropertyGridThirdButton);
    third->MoveWindow(d + ItemRect(IDOK).right, y, thirdRect.Width(), thirdRect.Height());
    cancel->MoveWindow(d + ItemRect(kPropertyGridThirdButton).right, y, button.Width(), button.Height());
    // A wide third button can push Cancel past the two columns, and the dialog then widens.
    dialogWidth = std::max(width, d + ItemRect(IDCANCEL).right);
  } else {
    confirm->MoveWindow(d / 2, y, button.Width(), button.Height());
    cancel->MoveWindow(d / 2 + column_width_, y, button.Width(), button.Height());
  }
  const int height = 2 * e + button.Height() + top.Height() + top.bottom + rows;
  SetWindowPos(nullptr, 0, 0, dialogWidth, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PropertyGridDialog::OnOK() {
  confirmed_ = true;
  CDialog::OnOK();
}

void PropertyGridDialog::OnDestroy() {
  for (POSITION at = properties_.GetHeadPosition(); at != nullptr;) {
    PropertyGridProperty* property = properties_.GetNext(at);
    // Only CONFIRM (or the third button) hands the edits to the caller.
    if (!confirmed_) property->DiscardEdits();
    // WM_DESTROY comes while the child windows still exist, so the controls can still be read.
    // DiscardEdits has to come first, as DestoryWindow asks Discarding().
    property->DestoryWindow();
  }
  CDialog::OnDestroy();
}

// The whole dialog acts as a title bar, so dragging its background moves it.
LRESULT PropertyGridDialog::OnNcHitTest(CPoint /*point*/) { return HTCAPTION; }

HBRUSH PropertyGridDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr || pWnd->GetDlgCtrlID() == kPropertyGridTitle) {
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  }
  pDC->SetBkMode(TRANSPARENT);
  // Both cells of a row share a parity: row 0, counted from zero, has IDs 3 and 5 and gets
  // odd_brush_, while row 3 has 6 and 8 and gets even_brush_.
  return static_cast<HBRUSH>((pWnd->GetDlgCtrlID() % 2 == 0 ? even_brush_ : odd_brush_).GetSafeHandle());
}

PropertyGridDialogExt1::PropertyGridDialogExt1(const CString& title, CWnd* parent)
    : PropertyGridDialog(static_cast<int>(kPropertyGridThreeButtonTemplate), title, parent) {}

void PropertyGridDialogExt1::OnBnClicked3rdButton() {
  // Set before OnOK, which ends the dialog; OnOK also sets confirmed_, so the edits are kept.
  third_button_pressed_ = true;
  OnOK();
}
