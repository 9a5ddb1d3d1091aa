/*
 * Builds the property grid's text, price, check box and two-number rows. CreatePropertyWnd fills a
 * row's controls from the row's values, which for editable rows are variables bound by pointer;
 * DestoryWindow reads those controls back, writes on a difference, sets changed_ and then destroys
 * the windows. The bound variables must therefore outlive the windows. Price and check box rows
 * have a spin control that turns its own arrow clicks into a new value in its buddy edit.
 */
#include "ui/widgets/property_grid_property.h"

#include "mfc/common_controls.h"
#include "mfc/message_map.h"
#include "ui/widgets/global_futures_price_edit.h"
#include "win32/tchar.h"

// UDN_DELTAPOS goes to the spin's parent, and reflection sends it back to the spin, so the dialog
// needs no handler for these rows.
IMPLEMENT_DYNAMIC(PropertyGridPricePropertySpinCtrl, CSpinButtonCtrl)
IMPLEMENT_DYNAMIC(PropertyGridNumericPropertySpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(PropertyGridPricePropertySpinCtrl, CSpinButtonCtrl)
  ON_NOTIFY_REFLECT(UDN_DELTAPOS, &PropertyGridPricePropertySpinCtrl::OnDeltapos)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(PropertyGridNumericPropertySpinCtrl, CSpinButtonCtrl)
  ON_NOTIFY_REFLECT(UDN_DELTAPOS, &PropertyGridNumericPropertySpinCtrl::OnDeltapos)
END_MESSAGE_MAP()

namespace {

constexpr UINT kSpinId = 3;
// The position is never displayed, since no spin here has UDS_SETBUDDYINT; the edits follow the
// steps reported to OnDeltapos.
constexpr int kSpinRange = 10000000;
constexpr DWORD kStaticStyle = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX;

CRect Shrunk(CRect rect, int x, int y) {
  rect.DeflateRect(x, y);
  return rect;
}

// Returns null when the window can't be made. The empty rectangle is enough because UDS_ALIGNRIGHT
// makes SetBuddy place the spin at the buddy's right edge and narrow the buddy.
template <class Spin>
Spin* CreateSpin(CWnd* parent, CWnd* buddy, DWORD extraStyle) {
  auto* spin = new Spin;
  if (!spin->Create(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT | extraStyle, CRect(0, 0, 0, 0), parent,
                    kSpinId)) {
    delete spin;
    return nullptr;
  }
  spin->SetBuddy(buddy);
  spin->SetRange32(-kSpinRange, kSpinRange);
  return spin;
}

// An empty or non-numeric text reads as 0, so a cleared edit writes 0.
int ReadWhole(const CEdit* edit) {
  CString text;
  edit->GetWindowText(text);
  return _wtoi(text);
}

}  // namespace

CStatic* PropertyGridProperty::CreateNameStatic(CWnd* parent, const CString& name, const CRect& rect, int id) {
  auto* label = new CStatic;
  // The added space keeps the right-aligned name off the value column.
  return Made(label, label->Create(name + u" ", kStaticStyle | SS_RIGHT, rect, parent, static_cast<UINT>(id)), parent);
}

// --- Text ---------------------------------------------------------------------------------

void PropertyGridTextProperty::CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect,
                                                 int valueId) {
  name_wnd_ = CreateNameStatic(parent, name_, nameRect, nameId);
  value_wnd_ = new CStatic;
  value_wnd_ = Made(
      value_wnd_,
      value_wnd_->Create(u" " + value_, kStaticStyle | SS_LEFT, valueRect, parent, static_cast<UINT>(valueId)), parent);
}

// Static text can't be edited, so there is nothing to write back.
void PropertyGridTextProperty::DestoryWindow() {
  Destroy(name_wnd_);
  Destroy(value_wnd_);
}

// --- Price --------------------------------------------------------------------------------

PropertyGridPriceProperty::PropertyGridPriceProperty(const CString& name, int decimalPlaces, int ticksPerPoint,
                                                     double tickSize, double* value)
    : name_(name),
      decimal_places_(decimalPlaces),
      ticks_per_point_(ticksPerPoint),
      tick_size_(tickSize),
      value_(value) {}

void PropertyGridPriceProperty::CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect,
                                                  int valueId) {
  name_wnd_ = CreateNameStatic(parent, name_, nameRect, nameId);
  edit_ = new CGlobalFuturesPriceEdit;
  edit_ = Made(edit_,
               edit_->CreateEx(WS_EX_CLIENTEDGE, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                               Shrunk(valueRect, 3, 2), parent, static_cast<UINT>(valueId)),
               parent);
  // A row without its edit gets no spin, and DestoryWindow then leaves *value_ alone.
  if (edit_ == nullptr) return;
  edit_->SetShowLeadingZero(TRUE);
  edit_->SetPriceProperty(decimal_places_, ticks_per_point_, tick_size_);
  edit_->SetValue(*value_);
  spin_ = CreateSpin<PropertyGridPricePropertySpinCtrl>(parent, edit_, UDS_NOTHOUSANDS);
}

void PropertyGridPriceProperty::DestoryWindow() {
  // Compared without tolerance: any difference in the double counts as a change.
  if (edit_ != nullptr && !Discarding() && edit_->GetValue() != *value_) {
    *value_ = edit_->GetValue();
    changed_ = true;
  }
  // The spin goes first, so that it never points at a destroyed buddy.
  Destroy(spin_);
  Destroy(edit_);
  Destroy(name_wnd_);
}

void PropertyGridPricePropertySpinCtrl::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult) {
  // The downcast is null for a missing or different buddy, and the step is then dropped.
  if (auto* edit = DYNAMIC_DOWNCAST(CGlobalFuturesPriceEdit, GetBuddy())) edit->HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 0;
}

// --- Check box with a number ----------------------------------------------------------------

PropertyGridCheckEditProperty::PropertyGridCheckEditProperty(const CString& name, bool* checked, int* number)
    : name_(name), checked_(checked), number_(number) {}

void PropertyGridCheckEditProperty::CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect,
                                                      int valueId) {
  check_ = new CButton;
  // The check box carries the name itself and so takes the name cell and its ID.
  check_ = Made(check_,
                check_->Create(name_, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, nameRect, parent,
                               static_cast<UINT>(nameId)),
                parent);
  if (check_ != nullptr) check_->SetCheck(*checked_ ? BST_CHECKED : BST_UNCHECKED);
  edit_ = new COXNumericEdit;
  edit_ = Made(
      edit_,
      edit_->CreateEx(WS_EX_CLIENTEDGE, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER,
                      Shrunk(valueRect, 3, 2), parent, static_cast<UINT>(valueId)),
      parent);
  if (edit_ == nullptr) return;
  edit_->SetShowLeadingZero(TRUE);
  edit_->SetFractionalDigitCount(0);
  edit_->SetValue(*number_);
  spin_ = CreateSpin<PropertyGridNumericPropertySpinCtrl>(parent, edit_, 0);
}

void PropertyGridCheckEditProperty::DestoryWindow() {
  // Both controls are needed, and a change in either writes the pair.
  if (check_ != nullptr && edit_ != nullptr && !Discarding()) {
    const bool checked = check_->GetCheck() == BST_CHECKED;
    const int number = static_cast<int>(edit_->GetValue());
    if (checked != *checked_ || number != *number_) {
      *number_ = number;
      *checked_ = checked;
      changed_ = true;
    }
  }
  Destroy(spin_);
  Destroy(edit_);
  Destroy(check_);
}

void PropertyGridNumericPropertySpinCtrl::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult) {
  if (auto* edit = DYNAMIC_DOWNCAST(COXNumericEdit, GetBuddy())) {
    // The range runs from low to high, so the up arrow gives a positive iDelta: 5 with iDelta 1
    // becomes 6.
    edit->SetValue(edit->GetValue() + reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta);
  }
  *pResult = 0;
}

// --- Two numbers ----------------------------------------------------------------------------

PropertyGridTwoInputEditProperty::PropertyGridTwoInputEditProperty(const CString& name, int* first, int* second)
    : name_(name), first_(first), second_(second) {}

void PropertyGridTwoInputEditProperty::CreatePropertyWnd(CWnd* parent, CRect nameRect, int nameId, CRect valueRect,
                                                         int valueId) {
  name_wnd_ = CreateNameStatic(parent, name_, nameRect, nameId);
  const CRect cell = Shrunk(valueRect, 3, 2);
  // A value cell from 102 to 202 shrinks to 105 to 199, so the middle is 152; after the inner
  // margins the edits span 109 to 148 and 156 to 195.
  const int middle = cell.left + cell.Width() / 2;
  const auto make = [parent, valueId](CRect half) {
    half.DeflateRect(4, 0);
    auto* edit = new CEdit;
    return Made(edit,
                edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_NUMBER, half, parent,
                             static_cast<UINT>(valueId)),
                parent);
  };
  // Both edits carry valueId, so they are told apart by pointer and not by ID.
  first_edit_ = make(CRect(cell.left, cell.top, middle, cell.bottom));
  second_edit_ = make(CRect(middle, cell.top, cell.right, cell.bottom));
  // The row shows the bound numbers, so that closing it unedited changes nothing.
  CString text;
  text.Format(u"%d", *first_);
  if (first_edit_ != nullptr) first_edit_->SetWindowText(text);
  text.Format(u"%d", *second_);
  if (second_edit_ != nullptr) second_edit_->SetWindowText(text);
}

void PropertyGridTwoInputEditProperty::DestoryWindow() {
  if (!Discarding()) {
    // Each number is compared and written on its own, so a failed edit doesn't hold back the
    // other.
    for (auto [edit, bound] : {std::pair{first_edit_, first_}, std::pair{second_edit_, second_}}) {
      if (edit == nullptr) continue;
      const int value = ReadWhole(edit);
      if (value == *bound) continue;
      *bound = value;
      changed_ = true;
    }
  }
  Destroy(first_edit_);
  Destroy(second_edit_);
  Destroy(name_wnd_);
}
