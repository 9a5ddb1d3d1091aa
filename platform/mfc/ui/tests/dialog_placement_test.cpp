// Where a dialog opens, as the dialog manager and the framework place it: a template's place
// counts from the owner's client area, DS_CENTER centres the dialog in the work area, and a
// modal dialog whose template gives no place is centred on its owner once WM_INITDIALOG was
// handled, unless that handling moved it; a modeless one with an enabled owner is not.
#include <gmock/gmock.h>

#include "mfc_test_support.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
constexpr TorviDialogTemplate kUnplaced{
    .style = kBoxStyle, .cx = 120, .cy = 60, .caption = u"Insert Symbol", .fontName = u"MS Shell Dlg", .pointSize = 8};
constexpr TorviDialogTemplate kPlaced{.style = kBoxStyle,
                                      .x = 20,
                                      .y = 10,
                                      .cx = 120,
                                      .cy = 60,
                                      .caption = u"Placed",
                                      .fontName = u"MS Shell Dlg",
                                      .pointSize = 8};
constexpr TorviDialogTemplate kCentred{.style = kBoxStyle | DS_CENTER,
                                       .cx = 120,
                                       .cy = 60,
                                       .caption = u"Centred",
                                       .fontName = u"MS Shell Dlg",
                                       .pointSize = 8};

class PlacedDialog : public CDialog {
 public:
  PlacedDialog(const TorviDialogTemplate* dialog_template, CWnd* owner, CPoint move_to = CPoint(-1, -1))
      : move_to_(move_to) {
    InitModalIndirect(dialog_template, owner);
  }

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (move_to_.x >= 0)
      SetWindowPos(nullptr, move_to_.x, move_to_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
  }

 private:
  CPoint move_to_;
};

// Where the modal dialog shows, read while its loop runs; and the template's place in pixels.
CRect ModalPlace(PlacedDialog& dialog, CPoint* template_place = nullptr) {
  CRect place;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    ::GetWindowRect(request.window, &place);
    if (template_place != nullptr) {
      RECT units{20, 10, 0, 0};
      ::MapDialogRect(request.window, &units);
      *template_place = CPoint(units.left, units.top);
    }
    return ModalReply::End(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  return place;
}

CPoint CentredIn(const CRect& area, const CRect& window) {
  return CPoint(area.left + (area.Width() - window.Width()) / 2, area.top + (area.Height() - window.Height()) / 2);
}

class DialogPlacementTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_, 0));
    ASSERT_TRUE(owner_.CreateEx(0, AfxRegisterWndClass(0), u"Quotes", WS_POPUP | WS_VISIBLE, CRect(100, 100, 700, 500),
                                nullptr, 0));
  }
  void TearDown() override {
    owner_.DestroyWindow();
    MfcTest::TearDown();
  }

  CRect work_;
  CWnd owner_;
};

TEST_F(DialogPlacementTest, AModalDialogWithoutAPlaceOfItsOwnOpensCentredOnItsOwner) {
  PlacedDialog dialog(&kUnplaced, &owner_);
  const CRect place = ModalPlace(dialog);
  EXPECT_EQ(place.TopLeft(), CentredIn(CRect(100, 100, 700, 500), place)) << "not at the owner's corner";
  EXPECT_GT(place.Width(), 0);
}

TEST_F(DialogPlacementTest, ATemplatesPlaceCountsFromTheOwnersClientAreaAndDSCenterCentresInTheWorkArea) {
  PlacedDialog placed(&kPlaced, &owner_);
  CPoint offset;
  const CPoint corner = ModalPlace(placed, &offset).TopLeft();
  EXPECT_EQ(corner, CPoint(100 + offset.x, 100 + offset.y));
  EXPECT_GT(offset.x, 0);

  PlacedDialog centred(&kCentred, &owner_);
  const CRect place = ModalPlace(centred);
  EXPECT_EQ(place.TopLeft(), CentredIn(work_, place)) << "the work area's middle, not the owner's";
}

TEST_F(DialogPlacementTest, ADialogThatPlacesItselfOrIsModelessKeepsItsPlace) {
  PlacedDialog moved(&kUnplaced, &owner_, CPoint(30, 40));
  EXPECT_EQ(ModalPlace(moved).TopLeft(), CPoint(30, 40));

  // Modeless, its owner still enabled: the template's place, the owner's client corner.
  CDialog modeless;
  ASSERT_TRUE(modeless.CreateIndirect(&kUnplaced, &owner_));
  CRect place;
  modeless.GetWindowRect(&place);
  EXPECT_EQ(place.TopLeft(), CPoint(100, 100));
  modeless.DestroyWindow();
}

TEST_F(DialogPlacementTest, OverAHiddenOwnerTheDialogIsCentredInTheWorkArea) {
  owner_.ShowWindow(SW_HIDE);
  PlacedDialog dialog(&kUnplaced, &owner_);
  const CRect place = ModalPlace(dialog);
  EXPECT_EQ(place.TopLeft(), CentredIn(work_, place));
}

}  // namespace
}  // namespace mfc_test
