// The advanced order pane's symbol, price, validity, AO, T+1 and options value rules.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "order_ticket_test_support.h"
#include "pane_test_support.h"
#include "testsupport/symbol_database_for_testing.h"

namespace pane_test {
namespace {

using namespace adv_order_ids;
using Validities = std::vector<int>;

// Drives the pane through its own controls, typing symbols, choosing kinds and validities and
// clicking boxes, then reads the result back from the controls and from the pane's getters. The
// pane has to be made before a helper or control is used, since they all go through pane_. What
// the pane asks of the outside (price queries, contract sizes, options prices) lands in lists on
// pane_, and what it tells the condition panels lands in a shared call list. Preferences live in
// process-wide singletons, so the order of setting them and making the pane matters.
class RulesTest : public PaneTest {
 protected:
  // A typed symbol is looked up in the symbol database, which holds the seed's symbols.
  testsupport::SymbolDatabaseForTesting symbols_;
  // Reads the item data in list order, so a comparison checks the order of the entries as well as
  // which are there, and does not depend on the display language.
  Validities OfferedValidities() const {
    CComboBox* combo = static_cast<CComboBox*>(pane_->GetDlgItem(kValidityCombo));
    Validities offered;
    for (int at = 0; at < combo->GetCount(); ++at) offered.push_back(static_cast<int>(combo->GetItemData(at)));
    return offered;
  }
  // Gives -1 when nothing is selected. That case is tested first because GetCurSel then returns
  // CB_ERR, which is not an index to read item data from.
  int SelectedValidity() const {
    CComboBox* combo = static_cast<CComboBox*>(pane_->GetDlgItem(kValidityCombo));
    return combo->GetCurSel() < 0 ? -1 : static_cast<int>(combo->GetItemData(combo->GetCurSel()));
  }
};

TEST_F(RulesTest, TheValidityListFollowsTheSymbolsExchange) {
  using V = CADVOrderDlg::Validity;
  ASSERT_TRUE(MakePane());
  EXPECT_EQ((Validities{V::kToday, V::kGtc, V::kDate}), OfferedValidities()) << "before a symbol";
  Type(kSymbolEdit, u"NK225H4");
  EXPECT_EQ((Validities{V::kToday, V::kGtc, V::kDate}), OfferedValidities()) << "NHK";
  EXPECT_EQ(V::kToday, SelectedValidity());
  Type(kSymbolEdit, u"HSIF4");
  EXPECT_EQ((Validities{V::kFok, V::kFak, V::kToday, V::kGtc, V::kDate}), OfferedValidities()) << "HKF";
  // FOK and FAK have come in ahead of TODAY, moving it from index 0 to index 2. A selection kept
  // by index would now read FOK, so the pane has to keep it by validity.
  EXPECT_EQ(V::kToday, SelectedValidity());
  EXPECT_EQ(V::kToday, pane_->GetValidity());
  CComboBox* combo = static_cast<CComboBox*>(pane_->GetDlgItem(kValidityCombo));
  CString text;
  // Index 0 is FOK, as the list compared above begins with it.
  combo->GetLBText(0, text);
  EXPECT_EQ(CString(u"FOK"), text) << "the radio's text without its '&'";
}

TEST_F(RulesTest, ATypedSymbolTakesTheRecordsCodeAndAnUnknownOneIsRefused) {
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"hsif4");
  EXPECT_EQ(CString(u"HSIF4"), Text(kSymbolEdit));
  EXPECT_EQ(CString(u"HKF"), pane_->GetExchangeCode());
  // This stops the test on a wrong count, because the next lines read queries[0].
  ASSERT_EQ(1u, pane_->queries.size()) << "the reference price is asked for";
  EXPECT_STREQ("HSIF4", pane_->queries[0].Symbol);
  EXPECT_STREQ("HKF", pane_->queries[0].Exchange);
  EXPECT_EQ(0, pane_->queries[0].QueryType);

  // The answer must be queued before the symbol is typed: the box is modal and holds up the typing
  // until it is answered. That remaining() is 0 afterwards shows the box did open.
  order_ticket_test::ModalScript script;
  script.End(IDOK);
  Type(kSymbolEdit, u"NOSUCH");
  EXPECT_EQ(0u, script.remaining());
  ASSERT_EQ(1u, script.seen().size());
  EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"Invalid Symbol!"));
  // A refused symbol leaves neither its own text nor the earlier HSIF4, both in the edit and in
  // the pane.
  EXPECT_EQ(CString(), Text(kSymbolEdit));
  EXPECT_EQ(CString(), pane_->GetSymbolText());
}

// A reply names the symbol it was asked for, and the pane takes it only if that is still the
// current one. Here 25100 for HSIF4 arrives after HHIF4 was entered and leaves the reference price
// at 0, while 9800 for HHIF4 is taken.
TEST_F(RulesTest, ALatePriceReplyForAReplacedSymbolIsIgnored) {
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"HSIF4");
  SelectKind(4);
  Type(kSymbolEdit, u"HHIF4");
  pane_->OnReferencePrice(25100, u"HSIF4");
  EXPECT_EQ(0, pane_->GetReferencePrice());
  pane_->OnReferencePrice(9800, u"HHIF4");
  EXPECT_EQ(9800, pane_->GetReferencePrice());
  // DBL_MAX is the mark for no price. It replaces the 9800 held until now with 0 instead of
  // leaving the old price standing.
  pane_->OnReferencePrice(DBL_MAX, u"HHIF4");
  EXPECT_EQ(0, pane_->GetReferencePrice()) << "no price counts as 0";
}

TEST_F(RulesTest, TheStopLimitAndPingPongPanelsHearTheReferencePrice) {
  // Switched on before the pane is made, because kind 8 is chosen below, and put back to 0 at the
  // end since the setting outlives the test.
  CCommData::GetInstance()->SetPingPongType(1);
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"HSIF4");
  SelectKind(4);
  SelectKind(8);
  // Making and selecting the panels also adds calls. Clearing them here lets the exact comparisons
  // below count the price reply alone.
  PanelCalls().clear();
  pane_->OnReferencePrice(25100, u"HSIF4");
  // Kind 8 is the selected kind by now, yet the panel of kind 4, made earlier, still hears the
  // price.
  EXPECT_EQ((std::vector<std::string>{"SetReferencePrice 25100"}), CallsOf(4));
  EXPECT_EQ((std::vector<std::string>{"SetReferencePrice 25100 0"}), CallsOf(8));
  CCommData::GetInstance()->SetPingPongType(0);
}

TEST_F(RulesTest, AOIsOfferedForAnHkfFutureAtTodayOnTheNormalKindOnly) {
  struct Case {
    const char16_t* symbol;
    bool offered;
  };
  ASSERT_TRUE(MakePane());
  // One pane serves every row, and HSIF4 comes first. The HHIF4 row therefore shows the box being
  // taken away again, not merely never shown.
  for (const Case& c : {Case{u"HSIF4", true}, Case{u"HHIF4", false}, Case{u"NQH4", false}, Case{u"TCH300C4", false},
                        Case{u"NK225H4", false}}) {
    Type(kSymbolEdit, c.symbol);
    EXPECT_EQ(c.offered, Visible(kAOCheck)) << CStringA(c.symbol).GetString();
  }
  // The last row left NK225H4 in the pane, which has no AO box to click.
  Type(kSymbolEdit, u"HSIF4");
  Click(kAOCheck);
  EXPECT_TRUE(Checked(kAOCheck));
  EXPECT_FALSE(Enabled(kPriceEdit)) << "an AO order has no price";
  EXPECT_EQ(CString(u"0"), Text(kPriceEdit));
  SelectValidity(CADVOrderDlg::kGtc);
  EXPECT_FALSE(Visible(kAOCheck));
  EXPECT_FALSE(Checked(kAOCheck)) << "leaving TODAY clears AO";
  EXPECT_TRUE(Enabled(kPriceEdit));
  // AO is ticked again at TODAY so that the change of kind is the one thing left that can clear
  // it.
  SelectValidity(CADVOrderDlg::kToday);
  Click(kAOCheck);
  SelectKind(4);
  EXPECT_FALSE(Visible(kAOCheck));
  EXPECT_FALSE(Checked(kAOCheck)) << "leaving the normal kind clears AO";
}

TEST_F(RulesTest, TPlusOneIsOfferedOnlyForAnHkfSymbolThatAllowsIt) {
  PlantSymbol("MHIF4", "HKF", "00000000000000010000");
  // 0 is the value with which the box starts ticked for HSIF4. The unticked results further down
  // therefore come from the symbol and not from the preference.
  CConfigData::GetInstance()->SetEnableTPlusByDefault(0);
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"HSIF4");
  EXPECT_TRUE(Enabled(kTPlusOneCheck));
  EXPECT_TRUE(Checked(kTPlusOneCheck)) << "the preference checks it";
  // HSIF4 left the box ticked, so the pane must clear it as well as disable it; a disabled box
  // that stayed ticked would still read as T+1.
  Type(kSymbolEdit, u"MHIF4");
  EXPECT_FALSE(Enabled(kTPlusOneCheck)) << "T+1 barred";
  EXPECT_FALSE(Checked(kTPlusOneCheck));
  Type(kSymbolEdit, u"NQH4");
  EXPECT_FALSE(Enabled(kTPlusOneCheck)) << "not HKF";
  EXPECT_FALSE(Checked(kTPlusOneCheck));
}

TEST_F(RulesTest, TheOptionsValueIsComputedFromThePriceRoundedHalfUp) {
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"NQH4");
  EXPECT_FALSE(Visible(kOptionsValue)) << "only options show a value";
  Type(kSymbolEdit, u"TCH300C4");
  EXPECT_TRUE(Visible(kOptionsValue));
  EXPECT_EQ(std::vector<CString>{CString(u"TCH300C4")}, pane_->contract_size_asks)
      << "the option's contract size is asked once, the future's never";
  // Emptied so that back() below is a price handed over after the new price and quantity were set.
  pane_->option_prices.clear();
  pane_->SetPrice(12.345);
  pane_->SetQuantity(2);
  ASSERT_FALSE(pane_->option_prices.empty());
  EXPECT_NEAR(12.35, pane_->option_prices.back(), 1e-9) << "12.345 + 0.005, cut to two places";
  EXPECT_EQ(CString(u"24,700"), Text(kOptionsValue)) << "12.35 x 2 x 1000, a zero fraction dropped";
  EXPECT_EQ(CString(u"24,700"), pane_->GetOptionsValueText());
  // A changed contract size is picked up at the next price change, without the symbol being typed
  // again. The quantity is still 2, so the value is 12.5 x 2 x 0.25 = 6.25, whose fraction is
  // kept.
  pane_->contract_size = 0.25;
  pane_->GetDlgItem(kPriceEdit)->SetWindowText(u"12.5");
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(CString(u"6.25"), Text(kOptionsValue));
  Type(kSymbolEdit, u"HSIF4");
  EXPECT_FALSE(Visible(kOptionsValue)) << "a future hides the row again";
  EXPECT_EQ(CString(), pane_->GetOptionsValueText());
}

// The options value's caption sits on one line beside its value, clear of the quantity row,
// in English and in traditional Chinese.
TEST_F(RulesTest, TheOptionsValueCaptionFitsItsRowBesideTheValue) {
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"TCH300C4");
  ASSERT_TRUE(Visible(kOptionsValueLabel));
  // Brings each control's rectangle into the pane's client coordinates, so that label, value and
  // quantity edit can be compared with one another.
  const auto placed = [&](UINT id) {
    CRect rect;
    pane_->GetDlgItem(id)->GetWindowRect(&rect);
    pane_->ScreenToClient(&rect);
    return rect;
  };
  const struct {
    int language;
    const char* png;
  } languages[] = {{order_ticket_test::kEnglish, "adv_order_options_value_en"},
                   {order_ticket_test::kTraditionalChinese, "adv_order_options_value_zh_TW"}};
  for (const auto& language : languages) {
    SCOPED_TRACE(language.png);
    order_ticket_test::UiLanguage shown(language.language);
    // The stored language and the open pane are set separately; the pane changes its texts through
    // SetLang.
    CConfigData::GetInstance()->SetLangue(language.language);
    pane_->SetLang(language.language);
    win32::PumpUntilIdleForTesting();
    CWnd* caption = pane_->GetDlgItem(kOptionsValueLabel);
    // The caption is measured with its own font. A fresh device context holds the system font,
    // whose widths would say nothing about the label.
    CClientDC dc(caption);
    CFont* previous = dc.SelectObject(caption->GetFont());
    const CSize text = dc.GetTextExtent(Text(kOptionsValueLabel));
    // The caption's font belongs to the control, so the context gets its former font back before
    // it is released.
    dc.SelectObject(previous);
    const CRect label = placed(kOptionsValueLabel);
    const CRect value = placed(kOptionsValue);
    EXPECT_FALSE(Text(kOptionsValueLabel).IsEmpty());
    EXPECT_LE(text.cx, label.Width()) << "the caption on one line";
    EXPECT_LE(label.right, value.left) << "the value beside the caption";
    EXPECT_GE(value.Width(), 60) << "room for a value such as 1,234,567";
    EXPECT_LE(label.bottom, placed(kQtyEdit).top);
    order_ticket_test::WritePng(pane_->GetSafeHwnd(), language.png);
  }
  // The stored language outlives this test, so it goes back to English.
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kEnglish);
  pane_->SetLang(order_ticket_test::kEnglish);
}

TEST_F(RulesTest, AnHkfFuturesPriceDoesNotStepBelowZero) {
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"HSIF4");
  pane_->GetDlgItem(kPriceEdit)->SetWindowText(u"1");
  win32::PumpUntilIdleForTesting();
  // From 1 the first step gives 0 and the second must stay there.
  Click(kPriceDown);
  Click(kPriceDown);
  EXPECT_EQ(CString(u"0"), Text(kPriceEdit));
  EXPECT_EQ(0, pane_->GetPrice());
  // One step up gives 1, which shows that no hidden -1 was kept behind the displayed 0.
  Click(kPriceUp);
  EXPECT_EQ(1, pane_->GetPrice());
}

// The Confirm box starts from the preference a person set ("Default Check Confirm": Yes
// stores false) and follows its changes; a fresh profile's preference leaves it unticked, so
// BUY sends at once until it is ticked. With order confirmation off the box is locked.
TEST_F(RulesTest, TheConfirmBoxStartsFromTheConfirmPreferenceAndFollowsItsChanges) {
  struct Case {
    const char* what;
    bool check_confirm;
    int order_com;
    UINT ticked;
    bool enabled;
  };
  // Read from a newly made object, not from the singleton, whose value an earlier test may have
  // changed.
  const bool fresh_profile = CConfigData().IsCheckConfirm();
  const Case cases[] = {
      {"a fresh profile", fresh_profile, 0, BST_UNCHECKED, true},
      {"confirm by default", false, 0, BST_CHECKED, true},
      {"send at once by default", true, 0, BST_UNCHECKED, true},
  };
  EXPECT_TRUE(fresh_profile) << "the preferences' default";
  CConfigData* config = CConfigData::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored before the pane is made, because the box takes its first state then. The flag runs
    // against the box: true leaves it unticked and false ticks it.
    config->SetCheckConfirm(c.check_confirm ? 1 : 0);
    config->SetOrderCom(c.order_com);
    ASSERT_TRUE(MakePane());
    EXPECT_EQ(c.ticked, ::IsDlgButtonChecked(pane_->GetSafeHwnd(), kConfirmCheck));
    EXPECT_EQ(c.enabled, ::IsWindowEnabled(::GetDlgItem(pane_->GetSafeHwnd(), kConfirmCheck)) != FALSE);
    // The person changes the preference while the pane is open.
    config->SetCheckConfirm(c.check_confirm ? 0 : 1);
    // The pane reads the preference again in this call. In the second row false becomes true, so a
    // ticked box turns unticked.
    pane_->OnCustomerSettingChange();
    EXPECT_EQ(c.ticked == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED,
              ::IsDlgButtonChecked(pane_->GetSafeHwnd(), kConfirmCheck));
    // The next row needs a pane that starts from its own preference, so this one is destroyed and
    // the pointer cleared.
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
  // Order confirmation turned off locks the box where it stands.
  config->SetCheckConfirm(0);
  // 1 turns order confirmation off. It is also set before the pane is made, and returned to 0
  // below for later tests.
  config->SetOrderCom(1);
  ASSERT_TRUE(MakePane());
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(pane_->GetSafeHwnd(), kConfirmCheck)));
  config->SetOrderCom(0);
}

}  // namespace
}  // namespace pane_test
