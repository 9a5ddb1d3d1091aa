// The property grid dialog as a person runs it: rows laid out and striped, values stepped
// with the spins, typed and ticked, and CONFIRM, CANCEL or the third button.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "ui/widgets/global_futures_price_edit.h"
#include "ui/widgets/property_grid_date_property.h"
#include "ui/widgets/property_grid_dialog.h"
#include "ui/widgets/property_grid_property.h"
#include "ui/widgets/property_grid_time_property.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_class.h"

namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr int kThirdButton = 9087;

void ClickCentre(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  win32::ClickForTesting(window, POINT{client.right / 2, client.bottom / 2});
}

void ClickButton(HWND dialog, int id) { ClickCentre(::GetDlgItem(dialog, id)); }

// The dialog's children of a window class, in creation order.
std::vector<HWND> Children(HWND dialog, const std::u16string& windowClass) {
  std::vector<HWND> found;
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child, name, 64);
    if (windowClass == name) found.push_back(child);
  }
  return found;
}

// One click on the upper half of a spin: a step up.
void StepUp(HWND spin) {
  RECT client{};
  ::GetClientRect(spin, &client);
  win32::ClickForTesting(spin, POINT{client.right / 2, client.bottom / 4});
}

CRect RectIn(HWND dialog, HWND child) {
  CRect rect;
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

using PropertyGridTest = kit_testing::UiTest;

TEST_F(PropertyGridTest, ThreePriceRowsMakeAStripedDialogAndCancelLeavesThePrices) {
  double prices[] = {10.00, 20.00, 30.00};
  PropertyGridDialog dialog(u"Amend Trigger Order");
  for (int i = 0; i < 3; ++i) {
    dialog.AddProperty(new PropertyGridPriceProperty(u"Price", 2, 0, 0.05, &prices[i]));
  }
  CRect window;
  std::vector<CRect> names;
  win32::WindowImageForTesting image;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    ::GetWindowRect(request.window, &window);
    // After the title and the two lines of the template: the rows' name cells (IDs 3, 2, 7,
    // the second sharing its ID with CANCEL).
    const std::vector<HWND> statics = Children(request.window, u"Static");
    for (size_t row = 3; row < statics.size(); ++row) names.push_back(RectIn(request.window, statics[row]));
    image = win32::RenderWindowToImageForTesting(request.window);
    StepUp(Children(request.window, u"msctls_updown32")[0]);
    ClickButton(request.window, IDCANCEL);
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(window.Width(), 300);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1].top - names[0].top, 28);
  EXPECT_EQ(names[2].top - names[1].top, 28);
  EXPECT_EQ(names[0].Height(), 28);
  EXPECT_EQ(image.PixelAt(names[0].left + 4, names[0].top + 4), RGB(254, 243, 248));
  EXPECT_EQ(image.PixelAt(names[1].left + 4, names[1].top + 4), RGB(255, 213, 213));
  EXPECT_EQ(image.PixelAt(names[2].left + 4, names[2].top + 4), RGB(254, 243, 248));
  EXPECT_DOUBLE_EQ(prices[0], 10.00);
  EXPECT_FALSE(dialog.IsPropertyChange());
}

TEST_F(PropertyGridTest, APriceSpinStepsByTheTickAndConfirmWritesThePriceBack) {
  double price = 10.00;
  double other = 5.00;
  PropertyGridDialog dialog(u"Amend");
  dialog.AddProperty(new PropertyGridPriceProperty(u"Price", 2, 0, 0.05, &price));
  dialog.AddProperty(new PropertyGridPriceProperty(u"Stop", 2, 0, 0.05, &other));
  ScopedModalResponder responder([&](const ModalRequest& request) {
    HWND spin = Children(request.window, u"msctls_updown32")[0];
    StepUp(spin);
    StepUp(spin);
    ClickButton(request.window, IDOK);
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_NEAR(price, 10.10, 1e-9);
  EXPECT_DOUBLE_EQ(other, 5.00);
  EXPECT_TRUE(dialog.IsPropertyChange());
}

TEST_F(PropertyGridTest, APropertyAddedTwiceIsOneRow) {
  double price = 1.0;
  PropertyGridDialog dialog(u"Amend");
  auto* property = new PropertyGridPriceProperty(u"Price", 2, 0, 0.01, &price);
  dialog.AddProperty(property);
  dialog.AddProperty(property);
  EXPECT_EQ(dialog.GetPropertyCount(), 1);
  size_t edits = 0;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    edits = Children(request.window, u"Edit").size();
    return ModalReply::End(IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(edits, 1u);
}

TEST_F(PropertyGridTest, TheThirdButtonEndsLikeConfirmAndSaysSo) {
  for (int button : {kThirdButton, IDOK}) {
    PropertyGridDialogExt1 dialog(u"Split Position");
    ScopedModalResponder responder([&](const ModalRequest& request) {
      ClickButton(request.window, button);
      return ModalReply::Drive();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Is3rdButtonPressed(), button == kThirdButton);
  }
}

TEST_F(PropertyGridTest, TheTwoNumbersShowTheirValuesAndOnlyAnEditedOneIsWritten) {
  int first = 5;
  int second = 7;
  PropertyGridDialog dialog(u"Split");
  dialog.AddProperty(new PropertyGridTwoInputEditProperty(u"Lots", &first, &second));
  std::vector<CString> shown;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    for (HWND edit : Children(request.window, u"Edit")) {
      WCHAR text[16] = {};
      ::GetWindowTextW(edit, text, 16);
      shown.emplace_back(text);
    }
    ClickButton(request.window, IDOK);
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_THAT(shown, ::testing::ElementsAre(u"5", u"7"));
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 7);
  EXPECT_FALSE(dialog.IsPropertyChange());

  PropertyGridDialog again(u"Split");
  again.AddProperty(new PropertyGridTwoInputEditProperty(u"Lots", &first, &second));
  ScopedModalResponder typing([&](const ModalRequest& request) {
    HWND edit = Children(request.window, u"Edit")[1];
    ClickCentre(edit);
    win32::KeyPressForTesting(VK_END);
    win32::TypeTextForTesting(u"0");
    ClickButton(request.window, IDOK);
    return ModalReply::Drive();
  });
  EXPECT_EQ(again.DoModal(), IDOK);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 70);
  EXPECT_TRUE(again.IsPropertyChange());
}

TEST_F(PropertyGridTest, ACheckEditRowTakesItsTickAndItsSpunNumber) {
  bool checked = false;
  int lots = 4;
  PropertyGridDialog dialog(u"Split");
  dialog.AddProperty(new PropertyGridCheckEditProperty(u"Force", &checked, &lots));
  ScopedModalResponder responder([&](const ModalRequest& request) {
    // After CONFIRM and CANCEL of the template: the row's check box.
    ClickCentre(Children(request.window, u"Button")[2]);
    StepUp(Children(request.window, u"msctls_updown32")[0]);
    ClickButton(request.window, IDOK);
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(checked);
  EXPECT_EQ(lots, 5);
  EXPECT_TRUE(dialog.IsPropertyChange());
}

TEST_F(PropertyGridTest, ADateWithinHalfASecondIsNoChangeAndAnotherTimeIs) {
  COleDateTime date(2026, 12, 17, 0, 0, 0);
  date += COleDateTimeSpan(0.3 / 86400.0);
  const COleDateTime bound = date;
  COleDateTime time(2026, 12, 17, 9, 30, 0);
  PropertyGridDialog dialog(u"Time to Send");
  dialog.AddProperty(new PropertyGridDateProperty(u"Date", &date));
  dialog.AddProperty(new PropertyGridTimeProperty(u"Time", &time, u"HH:mm"));
  ScopedModalResponder responder([&](const ModalRequest& request) {
    HWND picker = Children(request.window, u"SysDateTimePick32")[1];
    ClickCentre(picker);
    win32::KeyPressForTesting(VK_UP);
    ClickButton(request.window, IDOK);
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(date.m_dt, bound.m_dt) << "the picker's date is the same to half a second";
  EXPECT_NE(time, COleDateTime(2026, 12, 17, 9, 30, 0));
  EXPECT_TRUE(dialog.IsPropertyChange());
}

}  // namespace
