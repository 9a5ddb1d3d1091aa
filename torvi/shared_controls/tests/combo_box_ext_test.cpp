// The extended combo box: item records that survive leaving the list, records made only by
// ordinary adds, and the order of the symbol search's hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "shared_controls/combo_box_ext.h"
#include "shared_controls_test_support.h"

namespace shared_controls_test {
namespace {

class ComboForTesting : public CComboBoxExt {
 public:
  using CComboBoxExt::AddItem;
  using CComboBoxExt::DeleteItem;
};

class ComboBoxExtTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(plain_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL, CRect(10, 10, 200, 200), &host_, 401));
    // Handed over as a dialog hands over its controls: with the combo class's own procedure.
    ASSERT_TRUE(combo_.SubclassWindow(plain_.UnsubclassWindow()));
  }
  std::vector<CString> Items() {
    std::vector<CString> items;
    for (int i = 0; i < combo_.GetCount(); ++i) {
      CString text;
      combo_.GetLBText(i, text);
      items.push_back(text);
    }
    return items;
  }

  CComboBox plain_;
  ComboForTesting combo_;
};

TEST_F(ComboBoxExtTest, AnItemTakenOutAndPutBackKeepsItsRecord) {
  combo_.AddStringWithInfo(u"HSIF4", u"Hang Seng February", 0);
  combo_.AddStringWithInfo(u"HHIF4", u"H-Shares February", 1);
  combo_.SetItemData(0, 77);
  CComboBoxExt::CItemData* record = combo_.GetRecord(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(combo_.DeleteItem(record), 1);
  EXPECT_EQ(Items(), std::vector<CString>{CString(u"HHIF4")});
  EXPECT_EQ(combo_.GetRecordCount(), 2) << "the record stays while its item is out";
  EXPECT_EQ(combo_.DeleteItem(record), -1) << "already out";
  EXPECT_EQ(combo_.AddItem(record), 1);
  EXPECT_EQ(Items(), (std::vector<CString>{CString(u"HHIF4"), CString(u"HSIF4")}));
  EXPECT_EQ(combo_.GetItemData(1), 77u);
  CString info;
  combo_.GetLBInfo(1, info);
  EXPECT_EQ(info, CString(u"Hang Seng February"));
  EXPECT_EQ(combo_.GetLBShowItemTooltipState(1), 0);
  EXPECT_EQ(combo_.AddItem(record), -1) << "already in";
  EXPECT_EQ(combo_.FindInfo(-1, u"SHARES"), 0);
  EXPECT_EQ(combo_.FindInfoExact(-1, u"hang seng february"), 1);
  EXPECT_EQ(combo_.FindInfoExact(-1, u"hang seng"), -1);
}

TEST_F(ComboBoxExtTest, ClearListLeavesNoRecordsAndInsertedStringsHaveNone) {
  combo_.AddString(u"A");
  combo_.AddString(u"B");
  combo_.DeleteItem(combo_.GetRecord(0));
  combo_.ClearList();
  EXPECT_EQ(combo_.GetCount(), 0);
  EXPECT_EQ(combo_.GetRecordCount(), 0);

  EXPECT_EQ(combo_.InsertStringWithInfo(0, u"C", u"info", 1), 0);
  EXPECT_EQ(Items(), std::vector<CString>{CString(u"C")});
  EXPECT_EQ(combo_.GetRecordCount(), 0);
  EXPECT_EQ(combo_.GetItemData(0), static_cast<DWORD_PTR>(-1));
  CString untouched = u"before";
  combo_.GetLBInfo(0, untouched);
  EXPECT_EQ(untouched, CString(u"before"));
  EXPECT_EQ(combo_.SetItemData(0, 5), -1);
  EXPECT_EQ(combo_.GetItemData(-1), static_cast<DWORD_PTR>(-1));

  // An ordinary delete takes the record with its item.
  combo_.AddString(u"D");
  EXPECT_EQ(combo_.GetRecordCount(), 1);
  combo_.DeleteString(1);
  EXPECT_EQ(combo_.GetRecordCount(), 0);
}

TEST_F(ComboBoxExtTest, TheAlertBrushHasTheWindowColourUntilChanged) {
  EXPECT_EQ(combo_.GetAlertColorBkg(), GetSysColor(COLOR_WINDOW));
  combo_.SetAlertColorBkg(RGB(255, 200, 0));
  EXPECT_EQ(combo_.GetAlertColorBkg(), RGB(255, 200, 0));
  combo_.AlertText(TRUE);
  EXPECT_TRUE(combo_.IsAlertText());
  EXPECT_FALSE(combo_.IsAlertBkg());
}

// The hits' order, over records as the cache holds them.
class SymbolSearchOrderTest : public testing::Test {
 protected:
  void Add(const std::string& code, const char* exchange, bool spread = false) {
    auto record = boost::make_shared<SymbolCache::Record>();
    std::strncpy(record->Symbol, code.c_str(), sizeof(record->Symbol) - 1);
    std::strncpy(record->Exchange, exchange, sizeof(record->Exchange) - 1);
    std::strncpy(record->StatusFlag, spread ? "01001010" : "00001010", sizeof(record->StatusFlag) - 1);
    results_[code] = record;
  }
  std::vector<std::string> Sorted(std::vector<std::string> codes) {
    std::sort(codes.begin(), codes.end(), SymbolSearchOrder(results_));
    return codes;
  }

  SymbolCache::SymbolDetailMap results_;
};

TEST_F(SymbolSearchOrderTest, ShorterFirstThenYearThenMonth) {
  const struct {
    std::vector<std::pair<std::string, const char*>> codes;
    std::vector<std::string> order;
  } kCases[] = {
      // Shortest first, whatever the exchange.
      {{{"HSIF4", "HKF"}, {"MHI", "HKF"}, {"HSIF4-G4", "HKF"}}, {"MHI", "HSIF4", "HSIF4-G4"}},
      // Equal year: H before M, also when the codes sort the other way.
      {{{"HSIM4", "HKF"}, {"HSIH4", "HKF"}}, {"HSIH4", "HSIM4"}},
      // The year first: a code ending in 3 before one ending in 4.
      {{{"HSIF4", "HKF"}, {"HSIZ3", "HKF"}}, {"HSIZ3", "HSIF4"}},
      // Two-digit years take the month letter one place further left.
      {{{"HSIM24", "HKF"}, {"HSIH24", "HKF"}}, {"HSIH24", "HSIM24"}},
      // NHK month names at n-5.
      {{{"NQJUN24", "NHK"}, {"NQMAR24", "NHK"}}, {"NQMAR24", "NQJUN24"}},
      // Codes too short for a position fall back to the codes themselves.
      {{{"B", "HKF"}, {"A", "HKF"}}, {"A", "B"}},
  };
  for (const auto& c : kCases) {
    results_.clear();
    std::vector<std::string> codes;
    for (const auto& [code, exchange] : c.codes) {
      Add(code, exchange, code.find('-') != std::string::npos);
      codes.push_back(code);
    }
    EXPECT_EQ(Sorted(codes), c.order);
    std::reverse(codes.begin(), codes.end());
    EXPECT_EQ(Sorted(codes), c.order) << "whatever order the hits came in";
  }
}

TEST_F(SymbolSearchOrderTest, TheOrderIsTotalOverMixedExchangesAndMissingRecords) {
  for (const char* code : {"ZZH4", "AAM4", "MMX4", "QQQ4", "BBB4"}) Add(code, code[0] == 'M' ? "NHK" : "HKF");
  results_.erase("QQQ4");
  const std::vector<std::string> codes = {"ZZH4", "AAM4", "MMX4", "QQQ4", "BBB4"};
  const SymbolSearchOrder less(results_);
  for (const auto& a : codes) {
    EXPECT_FALSE(less(a, a));
    for (const auto& b : codes) {
      if (a != b) EXPECT_NE(less(a, b), less(b, a)) << a << " " << b;
      for (const auto& c : codes) {
        if (less(a, b) && less(b, c)) EXPECT_TRUE(less(a, c)) << a << " " << b << " " << c;
      }
    }
  }
}

}  // namespace
}  // namespace shared_controls_test
