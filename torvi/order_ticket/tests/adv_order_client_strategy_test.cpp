// The client build's strategy of the advanced order pane, on a test pane with the pane's
// controls: its template, the arrow buttons' pictures and their enabling, price and quantity
// steps with their locks and limits, and the mouse wheel over the focused control.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/data_exchange.h"
#include "module/order_ticket_ids.h"
#include "order_ticket/adv_order_client_strategy.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket_test_support.h"
#include "testsupport/temp_folder_for_testing.h"
#include "ui/widgets/global_futures_price_edit.h"
#include "win32/controls.h"
#include "win32/path_map.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

// The advanced order pane's part the strategy works on: price and quantity edits, their
// locks, the four arrow buttons, and the symbol's grid.
class TestPane : public kit_testing::TestHost, public IAdvOrderPane {
 public:
  explicit TestPane(CStrategyAdvOrderBase& strategy) : strategy_(strategy) {}

  // Creates the controls first, because the data exchange at the end reads and writes them by
  // their ids. The owner is set before that exchange, since DoDataExchange also calls the
  // strategy.
  bool Make() {
    if (!CreateHost(CSize(400, 200))) return false;
    if (!price_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(10, 10, 150, 32), this, kPriceEdit)) {
      return false;
    }
    price_edit.Reset();
    // The places are edges, not sizes: the quantity edit from 10 to 150 and from 40 to 62 becomes
    // 140 wide and 22 high when it is created.
    const struct {
      const char16_t* window_class;
      DWORD style;
      UINT id;
      RECT place;
    } kControls[] = {
        {u"Edit", WS_BORDER | WS_TABSTOP, kQtyEdit, {10, 40, 150, 62}},
        {u"Button", BS_AUTOCHECKBOX, kPriceLockCheck, {160, 10, 220, 30}},
        {u"Button", BS_AUTOCHECKBOX, kQtyLockCheck, {160, 40, 220, 60}},
        {u"Button", BS_PUSHBUTTON | WS_TABSTOP, kPriceUpArrow, {230, 10, 250, 20}},
        {u"Button", BS_PUSHBUTTON | WS_TABSTOP, kPriceDownArrow, {230, 20, 250, 30}},
        {u"Button", BS_PUSHBUTTON | WS_TABSTOP, kQtyUpArrow, {230, 40, 250, 50}},
        {u"Button", BS_PUSHBUTTON | WS_TABSTOP, kQtyDownArrow, {230, 50, 250, 60}},
    };
    for (const auto& control : kControls) {
      // For a child window the menu argument carries the control's id, which GetDlgItem and the
      // data exchange use later.
      if (::CreateWindowExW(0, control.window_class, u"", WS_CHILD | WS_VISIBLE | control.style, control.place.left,
                            control.place.top, control.place.right - control.place.left,
                            control.place.bottom - control.place.top, m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id)), nullptr, nullptr) == nullptr) {
        return false;
      }
    }
    strategy_.SetOwnerPane(this);
    return UpdateData(FALSE) != FALSE;
  }

  // Gives the same grid to the pane's getters and to the price edit, so that the strategy and the
  // edit work with the same decimals and tick.
  void SetGrid(int type, int decimals, int ticks_per_point, double tick) {
    type_ = type;
    decimals_ = decimals;
    ticks_per_point_ = ticks_per_point;
    tick_ = tick;
    price_edit.SetPriceProperty(decimals, ticks_per_point, tick);
  }

  CWnd& GetPaneWindow() override { return *this; }
  CGlobalFuturesPriceEdit& GetPriceEdit() override { return price_edit; }
  // Answers the stored value, not what the edit shows. The two agree only after a data exchange,
  // which is why the tests also read ShownPrice and ShownQty.
  double GetPrice() const override { return price_; }
  void SetPrice(double price) override { price_ = price; }
  int GetQty() const override { return qty_; }
  void SetQty(int quantity) override { qty_ = quantity; }
  CString GetSymbolText() const override { return CString(); }
  int GetPriceDecimals() const override { return decimals_; }
  int GetTicksPerPoint() const override { return ticks_per_point_; }
  double GetTickSize() const override { return tick_; }
  void SetTickSize(double tick_size) override { tick_ = tick_size; }
  int GetFuturesOptionsType() const override { return type_; }
  // The market maker and covered call parts of the interface do nothing on this pane.
  void SetMarketMakerMode(int) override {}
  void SetCoverCallMode(int) override {}
  void PrepareMarketMakerEntry() override {}

  // What the pane's edits show, read back.
  double ShownPrice() const { return price_edit.GetValue(); }
  int ShownQty() const { return static_cast<int>(GetDlgItemInt(kQtyEdit)); }

  CGlobalFuturesPriceEdit price_edit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // Saving reads the controls into the members; the other direction shows the members. The price
    // goes through the edit's own value functions, the quantity through the standard exchange.
    if (pDX->m_bSaveAndValidate) {
      price_ = price_edit.GetValue();
    } else {
      price_edit.SetValue(price_);
    }
    DDX_Text(pDX, kQtyEdit, qty_);
    strategy_.DoDataExchange(pDX);
  }

 private:
  CStrategyAdvOrderBase& strategy_;
  double price_ = 0;
  int qty_ = 0;
  // Until SetGrid is called the pane reports that it has no symbol.
  int type_ = kNoSymbolType;
  int decimals_ = 0;
  int ticks_per_point_ = 0;
  double tick_ = 0;
};

// The strategy with its pictures in the test's folder.
class StrategyForTesting : public CAdvOrderClientStrategy {
 public:
  // A test must set this before InitArrowButtons, which loads the pictures.
  CString folder;

 protected:
  CString ArrowImageFolder() const override { return folder; }
};

class AdvOrderClientStrategyTest : public kit_testing::UiTest {
 protected:
  // A fatal failure here keeps the test body from running on a pane without its controls.
  void SetUp() override { ASSERT_TRUE(pane_.Make()); }

  // Stores both values and then pushes them to the edits. Without the exchange the edits would
  // still show the values of the case before.
  void Show(double price, int quantity) {
    pane_.SetPrice(price);
    pane_.SetQty(quantity);
    pane_.UpdateData(FALSE);
  }

  // Declared before the pane, which keeps a reference to it: the strategy is built first and
  // destroyed last.
  StrategyForTesting strategy_;
  TestPane pane_{strategy_};
  // The quantity step of the preferences.
  const int step_ = CConfigData::GetInstance()->GetQtySpread();
};

TEST_F(AdvOrderClientStrategyTest, TheClientBuildHasItsTemplateAndOnlyAnAdvancedPaneForOwner) {
  EXPECT_EQ(3260u, strategy_.GetDlgTemplateID());
  // The plain base has no template and no arrow buttons, so both answers are 0.
  CStrategyAdvOrderBase base;
  EXPECT_EQ(0u, base.GetDlgTemplateID());
  EXPECT_EQ(0, base.InitArrowButtons());
  EXPECT_EQ(&pane_, dynamic_cast<TestPane*>(strategy_.GetOwnerPane()));
  CWnd not_a_pane;
  // A window that does not implement the pane's interface is not kept as owner; GetOwnerPane
  // answers null.
  base.SetOwnerPane(&not_a_pane);
  EXPECT_EQ(nullptr, base.GetOwnerPane());
}

TEST_F(AdvOrderClientStrategyTest, TheArrowsTakeTheirPicturesAndAreEnabledInPairs) {
  testsupport::TempFolderForTesting folder;
  // One colour for each of the four frames that lie side by side in a picture.
  const COLORREF up[4] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)};
  ASSERT_TRUE(WriteFramesPng(std::string(folder.path()) + "/arrow_up.png", 64, 10, false, up));
  ASSERT_TRUE(WriteFramesPng(std::string(folder.path()) + "/arrow_down.png", 48, 12, false, up));
  strategy_.folder = CString(win32::ToWindowsPath(std::string(folder.path()) + "/"));
  EXPECT_EQ(0, strategy_.InitArrowButtons());
  for (const UINT id : {kPriceUpArrow, kQtyUpArrow}) {
    // The picture is 64 wide and holds four frames, so a frame is 16 wide; the height of 10 is not
    // divided.
    EXPECT_EQ(16, strategy_.GetArrowButton(id).GetFrameWidth()) << id;
    EXPECT_EQ(10, strategy_.GetArrowButton(id).GetFrameHeight()) << id;
  }
  // Here 48 divided by four frames gives 12, which shows that the down arrows load their own
  // picture.
  for (const UINT id : {kPriceDownArrow, kQtyDownArrow})
    EXPECT_EQ(12, strategy_.GetArrowButton(id).GetFrameWidth()) << id;

  // The first flag governs the two price arrows, the second the two quantity arrows.
  strategy_.EnableArrowButtons(TRUE, FALSE);
  EXPECT_FALSE(::IsWindowEnabled(pane_.GetDlgItem(kPriceUpArrow)->m_hWnd));
  EXPECT_FALSE(::IsWindowEnabled(pane_.GetDlgItem(kPriceDownArrow)->m_hWnd));
  EXPECT_TRUE(::IsWindowEnabled(pane_.GetDlgItem(kQtyUpArrow)->m_hWnd));
  strategy_.EnableArrowButtons(FALSE, FALSE);
  EXPECT_FALSE(::IsWindowEnabled(pane_.GetDlgItem(kQtyDownArrow)->m_hWnd));
  strategy_.EnableArrowButtons(TRUE, TRUE);
  EXPECT_TRUE(::IsWindowEnabled(pane_.GetDlgItem(kPriceUpArrow)->m_hWnd));
}

TEST_F(AdvOrderClientStrategyTest, APriceStepsOnTheSymbolsGrid) {
  // In 32nds the digits after the point count ticks: 99.31 is 99 and 31/32, so one tick up makes
  // 32/32 and the price carries to 100.00. Without a tick, two decimals give a step of 0.01.
  // Beyond a million in either direction the price stays as it is.
  const struct {
    const char* name;
    int type;
    int decimals;
    int ticks_per_point;
    double tick;
    double price;
    int direction;
    double stepped;
  } kCases[] = {
      {"futures, tick 0.05, up", IAdvOrderPane::kFuturesType, 2, 0, 0.05, 12.30, 1, 12.35},
      {"options, tick 0.05, down", IAdvOrderPane::kOptionsType, 2, 0, 0.05, 12.30, -1, 12.25},
      {"futures in 32nds, across the point", IAdvOrderPane::kFuturesType, 2, 32, 0.01, 99.31, 1, 100.00},
      {"futures without a tick: one unit", IAdvOrderPane::kFuturesType, 2, 0, 0.0, 12.30, 1, 12.31},
      {"futures above a million: nothing", IAdvOrderPane::kFuturesType, 2, 0, 0.05, 1000000.05, 1, 1000000.05},
      {"futures below minus a million: nothing", IAdvOrderPane::kFuturesType, 2, 0, 0.05, -1000000.05, -1, -1000000.05},
      {"no symbol yet: the edit steps itself", IAdvOrderPane::kNoSymbolType, 2, 0, 0.05, 12.30, 1, 12.35},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The grid is set before the price, so the edit already has the case's decimals and tick when
    // it receives the value.
    pane_.SetGrid(c.type, c.decimals, c.ticks_per_point, c.tick);
    Show(c.price, 1);
    strategy_.StepPrice(c.direction);
    // The step must arrive in the stored price and in the edit. The tolerance is needed because
    // decimal prices such as 12.35 have no exact binary form.
    EXPECT_NEAR(c.stepped, pane_.GetPrice(), 1e-9);
    EXPECT_NEAR(c.stepped, pane_.ShownPrice(), 1e-9);
  }
  // A tick of 0 is replaced during the step: two decimals make it 0.01, and the pane keeps that
  // tick.
  pane_.SetGrid(IAdvOrderPane::kFuturesType, 2, 0, 0.0);
  Show(12.30, 1);
  strategy_.StepPrice(1);
  EXPECT_DOUBLE_EQ(0.01, pane_.GetTickSize()) << "a missing tick is one unit of the last place from then on";
}

TEST_F(AdvOrderClientStrategyTest, LockedPricesAndQuantitiesDoNotStep) {
  pane_.SetGrid(IAdvOrderPane::kFuturesType, 2, 0, 0.05);
  Show(12.30, 10);
  // The locks are read from the check boxes themselves, so the test needs no data exchange after
  // setting them.
  pane_.CheckDlgButton(IAdvOrderPane::kPriceLockCheck, BST_CHECKED);
  pane_.CheckDlgButton(IAdvOrderPane::kQtyLockCheck, BST_CHECKED);
  strategy_.StepPrice(1);
  strategy_.StepQty(1);
  EXPECT_NEAR(12.30, pane_.GetPrice(), 1e-9);
  EXPECT_EQ(10, pane_.GetQty());
  // Only the quantity is unlocked, to show that the boxes work independently.
  pane_.CheckDlgButton(IAdvOrderPane::kQtyLockCheck, BST_UNCHECKED);
  strategy_.StepQty(1);
  // The expected value is computed from the preference, so the test does not depend on the
  // configured step.
  EXPECT_EQ(10 + step_, pane_.GetQty()) << "by the quantity step of the preferences";
  EXPECT_EQ(10 + step_, pane_.ShownQty());
  strategy_.StepQty(-1);
  EXPECT_EQ(10, pane_.GetQty());
}

TEST_F(AdvOrderClientStrategyTest, TheMouseWheelStepsWhatHasTheFocus) {
  pane_.SetGrid(IAdvOrderPane::kFuturesType, 2, 0, 0.05);
  // A delta of 120 is one notch of the wheel. The price is given as the expected result, while the
  // quantity is given in steps because the step's size comes from the preferences.
  const struct {
    const char* name;
    UINT focus;
    short delta;
    double price;
    int qty_steps;
  } kCases[] = {
      {"towards the user over the quantity: one step less", IAdvOrderPane::kQtyEdit, -120, 12.30, -1},
      {"away from the user over the quantity", IAdvOrderPane::kQtyEdit, 120, 12.30, 1},
      {"over the price", IAdvOrderPane::kPriceEdit, 120, 12.35, 0},
      {"towards the user over a price arrow", kPriceDownArrow, -120, 12.25, 0},
      {"over a quantity arrow", kQtyUpArrow, 120, 12.30, 1},
      {"over a lock box: nothing", IAdvOrderPane::kPriceLockCheck, 120, 12.30, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Puts the price and the quantity back, so a case does not build on the one before.
    Show(12.30, 10);
    // The wheel acts on the control with the focus, so the focus must be set before the message.
    pane_.GetDlgItem(c.focus)->SetFocus();
    strategy_.OnMouseWheel(0, c.delta, 0, 0);
    // Both values are checked in every case: a wheel over the price must leave the quantity alone,
    // and the reverse.
    EXPECT_NEAR(c.price, pane_.GetPrice(), 1e-9);
    EXPECT_EQ(10 + c.qty_steps * step_, pane_.GetQty());
  }
  // A strategy without an owner must ignore the wheel even though the quantity edit has the focus.
  // The 10 expected below is what the last case, over the lock box, left in the pane.
  CAdvOrderClientStrategy without_owner;
  pane_.GetDlgItem(IAdvOrderPane::kQtyEdit)->SetFocus();
  without_owner.OnMouseWheel(0, -120, 0, 0);
  EXPECT_EQ(10, pane_.GetQty());
}

}  // namespace
}  // namespace order_ticket_test
