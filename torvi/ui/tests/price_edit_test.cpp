// The price edit of the order dialogs: its spin on decimal and fraction grids, the check of
// a price against the tick with its message, the fraction display following the
// preference; and the held button that repeats its command.
#include <cmath>
#include <vector>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "config_store/config_data.h"
#include "mfc/common_controls.h"
#include "pane_test_support.h"
#include "ui/widgets/global_futures_price_edit.h"
#include "ui/widgets/keep_press_button.h"
#include "win32/commctrl.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr int kSpinID = 61210;
constexpr int kBoxText = 9012;

// An order dialog's part: the price edit, its spin, and the dialog's spin handler.
class OrderHost : public kit_testing::TestHost {
 public:
  CGlobalFuturesPriceEdit price;
  CGlobalFuturesPriceEdit trigger;
  CSpinButtonCtrl spin;

  bool Make() {
    if (!CreateHost(CSize(320, 160))) return false;
    if (!price.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 32), this, kEntryPriceEdit)) return false;
    if (!trigger.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 50, 150, 72), this, kEntryTriggerEdit)) {
      return false;
    }
    if (!spin.Create(WS_CHILD | WS_VISIBLE, CRect(152, 10, 170, 32), this, kSpinID)) return false;
    // The order dialogs give their spins a range that runs upwards.
    spin.SetRange32(0, 100000);
    spin.SetPos32(50000);
    price.Reset();
    trigger.Reset();
    return true;
  }

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->idFrom == kSpinID && header->code == UDN_DELTAPOS) price.HandleDeltaposSpinCtrlEvent(header);
    return kit_testing::TestHost::OnNotify(wParam, lParam, pResult);
  }
};

void Spin(CSpinButtonCtrl& spin, bool up) {
  CRect client;
  spin.GetClientRect(&client);
  win32::ClickForTesting(spin.m_hWnd, POINT{client.Width() / 2, up ? client.Height() / 4 : client.Height() * 3 / 4});
  win32::PumpUntilIdleForTesting();
}

NMUPDOWN Delta(int count) {
  NMUPDOWN notice{};
  notice.hdr.code = UDN_DELTAPOS;
  notice.iDelta = count;
  return notice;
}

class PriceEditTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    CConfigData::GetInstance()->SetPriceShowType(0);
    ASSERT_TRUE(host_.Make());
  }
  void TearDown() override {
    CConfigData::GetInstance()->SetPriceShowType(0);
    PaneTest::TearDown();
  }

  OrderHost host_;
};

TEST_F(PriceEditTest, ASpinWithoutATickStepsByOneUnitOfTheLastPlace) {
  CGlobalFuturesPriceEdit& price = host_.price;
  price.SetPriceProperty(2, 0, 0.0);
  EXPECT_EQ(price.GetTickUnits(), 0);
  EXPECT_EQ(price.GetTickSize(), 0.0);
  price.SetValue(1.23);
  Spin(host_.spin, true);
  EXPECT_NEAR(price.GetValue(), 1.24, 1e-9);
  EXPECT_NEAR(price.GetTickSize(), 0.01, 1e-12);
  Spin(host_.spin, false);
  Spin(host_.spin, false);
  EXPECT_NEAR(price.GetValue(), 1.22, 1e-9);

  // A tick below one unit of the last place keeps the tick the edit had.
  price.SetPriceProperty(2, 0, 0.05);
  EXPECT_EQ(price.GetTickUnits(), 5);
  price.SetPriceProperty(2, 0, 0.001);
  EXPECT_EQ(price.GetTickUnits(), 0);
  EXPECT_NEAR(price.GetTickSize(), 0.05, 1e-12);
}

TEST_F(PriceEditTest, FractionPricesStepOnTheGridByTheTickOrByTheTickUnitsWithinAPoint) {
  CGlobalFuturesPriceEdit& price = host_.price;
  price.SetPriceProperty(2, 32, 0.01);
  price.SetValue(99.30);
  NMUPDOWN up_two = Delta(2);
  price.HandleDeltaposSpinCtrlEvent(&up_two.hdr);
  EXPECT_NEAR(price.GetValue(), 100.00, 1e-9);
  NMUPDOWN down_three = Delta(-3);
  price.HandleDeltaposSpinCtrlEvent(&down_three.hdr);
  EXPECT_NEAR(price.GetValue(), 99.29, 1e-9);
  NMUPDOWN none = Delta(0);
  price.HandleDeltaposSpinCtrlEvent(&none.hdr);
  EXPECT_NEAR(price.GetValue(), 99.29, 1e-9);

  // 33 units: a tick of 0.33 for the spin, one 32nd within the point for the other step.
  price.SetPriceProperty(2, 32, 0.33);
  price.SetValue(99.30);
  price.HandleDeltaposSpinCtrlEventEx(1);
  EXPECT_NEAR(price.GetValue(), 99.31, 1e-9);
  price.SetValue(99.30);
  NMUPDOWN up = Delta(1);
  price.HandleDeltaposSpinCtrlEvent(&up.hdr);
  EXPECT_NEAR(price.GetValue(), 100.00, 1e-9);
}

struct CheckCase {
  const char* name;
  int places;
  int ticks_per_point;
  double tick;
  double price;
  bool valid;
  double shown;
};

TEST_F(PriceEditTest, AnInvalidPriceIsCorrectedTowardsZeroKeepingItsSignAndTheUserIsTold) {
  const CheckCase cases[] = {
      {"on the tick", 2, 0, 0.05, 12.35, true, 12.35},
      {"off the tick", 2, 0, 0.05, 12.36, false, 12.35},
      {"off the tick below 0", 2, 0, 0.05, -12.36, false, -12.35},
      {"32nds on the grid", 2, 32, 0.01, 99.31, true, 99.31},
      {"numerator 32 is no price", 2, 32, 0.01, 99.32, false, 99.32},
      {"a tick of 0 units counts as 1", 2, 0, 0.0, 12.347, true, 12.35},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    CGlobalFuturesPriceEdit& price = host_.price;
    price.SetPriceProperty(c.places, c.ticks_per_point, c.tick);
    price.SetValue(c.price);
    host_.trigger.SetFocus();
    std::vector<CString> told;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      told.push_back(ItemText(CWnd::FromHandle(request.window), kBoxText));
      return ModalReply::End(IDOK);
    });
    win32::MessageSpyForTesting focus(price.m_hWnd);
    focus.KeepOnly({WM_SETFOCUS});
    EXPECT_EQ(price.IsPriceValid() != FALSE, c.valid);
    EXPECT_NEAR(price.GetValue(), c.shown, 1e-9 * (1 + std::abs(c.shown)));
    EXPECT_EQ(focus.ids().size(), c.valid ? 0u : 1u);
    if (c.valid) {
      EXPECT_TRUE(told.empty());
    } else {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0], CString(u"The price is not on the price steps of this product and has been corrected."));
    }
  }
  // The last case: the edit keeps the 1 it counted with.
  EXPECT_EQ(host_.price.GetTickUnits(), 1);
}

TEST_F(PriceEditTest, TheTriggerCheckWritesItsCorrectionIntoTheEditItIsCalledOn) {
  SwitchLanguage(2);
  host_.price.SetPriceProperty(2, 0, 0.05);
  host_.trigger.SetPriceProperty(2, 0, 0.05);
  host_.price.SetValue(20.00);
  host_.trigger.SetValue(12.36);
  std::vector<CString> told;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    told.push_back(ItemText(CWnd::FromHandle(request.window), kBoxText));
    return ModalReply::End(IDOK);
  });
  // The order dialogs ask the price edit about the trigger price.
  EXPECT_FALSE(host_.price.IsTriggerPriceValid(host_.trigger.GetValue()));
  EXPECT_NEAR(host_.price.GetValue(), 12.35, 1e-9);
  EXPECT_NEAR(host_.trigger.GetValue(), 12.36, 1e-9);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], CString(u"触发价格不符合该产品的价位，已更正。"));
  EXPECT_TRUE(host_.price.IsTriggerPriceValid(12.40));
  EXPECT_EQ(told.size(), 1u);

  // A magnitude no tick count can hold is no price; the edit keeps what it shows.
  for (const double beyond : {1e25, -1e25, std::nan("")}) {
    EXPECT_FALSE(host_.price.IsTriggerPriceValid(beyond));
    EXPECT_NEAR(host_.price.GetValue(), 12.35, 1e-9);
  }
  EXPECT_EQ(told.size(), 4u);
}

TEST_F(PriceEditTest, TheMaskAndSeparatorFollowASwitchBetweenDecimalAndFractionDisplay) {
  CGlobalFuturesPriceEdit& price = host_.price;
  price.SetPriceProperty(2, 32, 0.01);
  price.SetValue(99.31);
  CString text;
  price.GetWindowText(text);
  EXPECT_EQ(text, CString(u"99.31"));

  CConfigData::GetInstance()->SetPriceShowType(1);
  price.OnCustomSettingChange();
  EXPECT_TRUE(price.IsFractionDisplay());
  EXPECT_EQ(price.GetMask(), CString(u"#/32"));
  EXPECT_EQ(price.GetDecimalSeparator(), u' ');
  price.SetValue(99.31);
  price.GetWindowText(text);
  EXPECT_EQ(text, CString(u"99 31/32"));

  CConfigData::GetInstance()->SetPriceShowType(0);
  price.OnCustomSettingChange();
  EXPECT_EQ(price.GetMask(), CString(u"#"));
  EXPECT_EQ(price.GetDecimalSeparator(), u'.');
  price.SetValue(99.31);
  price.GetWindowText(text);
  EXPECT_EQ(text, CString(u"99.31"));

  // A decimal grid keeps the plain mask in fraction display too.
  CConfigData::GetInstance()->SetPriceShowType(1);
  price.SetPriceProperty(2, 0, 0.05);
  price.OnCustomSettingChange();
  EXPECT_EQ(price.GetMask(), CString(u"#"));
  EXPECT_EQ(price.GetDecimalSeparator(), u' ');
}

class KeepPressButtonTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    ASSERT_TRUE(host_.CreateHost(CSize(200, 100)));
    ASSERT_TRUE(
        button_.Create(u"\u25B2", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 60, 40), &host_, kButtonID));
  }

  void Press() {
    win32::MouseDownForTesting(button_.m_hWnd, POINT{20, 12});
    win32::PumpUntilIdleForTesting();
  }
  void Release() {
    win32::MouseUpForTesting(button_.m_hWnd, POINT{20, 12});
    win32::PumpUntilIdleForTesting();
  }
  void Wait(int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 50) {
      clock_.Advance(base::TimeDelta::FromMilliseconds(50));
      win32::PumpUntilIdleForTesting();
    }
  }
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const kit_testing::Notice& notice : host_.commands) {
      if (notice.id == kButtonID) codes.push_back(notice.code);
    }
    return codes;
  }

  static constexpr UINT kButtonID = 61220;
  base::VirtualTimeForTesting clock_;
  kit_testing::TestHost host_;
  CKeepPressButton button_;
};

TEST_F(KeepPressButtonTest, HeldJustOverASecondItRepeatsFiveTimesAndClicksOnceOnRelease) {
  Press();
  Wait(1050);
  Release();
  EXPECT_EQ(Codes(), (std::vector<UINT>{KPBN_REPEAT, KPBN_REPEAT, KPBN_REPEAT, KPBN_REPEAT, KPBN_REPEAT, BN_CLICKED}));
}

TEST_F(KeepPressButtonTest, AShortPressOnlyClicksAndResetEndsTheRepetition) {
  Press();
  Wait(150);
  Release();
  EXPECT_EQ(Codes(), (std::vector<UINT>{BN_CLICKED}));

  host_.commands.clear();
  Press();
  Wait(250);
  button_.Reset();
  Wait(600);
  Release();
  EXPECT_EQ(Codes(), (std::vector<UINT>{KPBN_REPEAT, BN_CLICKED}));
}

}  // namespace
}  // namespace pane_test
