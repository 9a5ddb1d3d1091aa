// The symbol search of the extended combo box, typed as a person types: the cached symbols
// whose code holds the text in any letter case, in the search's order and at most the
// maximum of them, the list dropped; the completion of mode 2 and Backspace, which is not
// completed; a text without hits, which closes the list and completes nothing, a closing the
// host does not hear of; and the dropped list drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common_api/comm_data.h"
#include "shared_controls/combo_box_ext.h"
#include "shared_controls_test_support.h"
#include "tabbed_frame_fixture.h"
#include "win32/code_page.h"

namespace shared_controls_test {
namespace {

// Codes of a letter no code of the broker's seed has, so that symbols other tests of the
// process cached take no part. In the search's order for "wy": shortest first, then the
// year, then the month (H before Z), NHK's by their month names' year.
const std::vector<std::pair<std::string, const char*>> kWySymbols = {
    {"WYF5", "HKF"}, {"WYJAN25", "NHK"}, {"WYZ4", "HKF"},    {"AWYH4", "HKF"},
    {"WY1", "HKF"},  {"WYH4", "HKF"},    {"WYMAR24", "NHK"},
};
const std::vector<std::string> kWyOrder = {"WY1", "WYH4", "WYZ4", "WYF5", "AWYH4", "WYMAR24", "WYJAN25"};
// More symbols of the letter than a list shows.
constexpr int kWqSymbols = 30;

class ComboSymbolSearchTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    std::vector<SymbolCache::Record> records;
    for (const auto& [code, exchange] : kWySymbols) records.push_back(Record(code, exchange));
    for (int i = 0; i < kWqSymbols; ++i) records.push_back(Record("WQ" + std::to_string(100 + i), "HKF"));
    for (const auto& record : records) codes_.emplace_back(record.Symbol);
    CCommData::GetInstance()->LoadSymbolDetailIntoTempMap(records);
    ASSERT_TRUE(plain_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL,
                              CRect(10, 10, 200, 300), &host_, 401));
    // Handed over as a dialog hands over its controls: with the combo class's own procedure.
    ASSERT_TRUE(combo_.SubclassWindow(plain_.UnsubclassWindow()));
  }
  // Puts more symbols of the HKF exchange in the cache, for this test only.
  void Cache(const std::vector<std::string>& codes) {
    std::vector<SymbolCache::Record> records;
    for (const std::string& code : codes) records.push_back(Record(code, "HKF"));
    CCommData::GetInstance()->LoadSymbolDetailIntoTempMap(records);
    codes_.insert(codes_.end(), codes.begin(), codes.end());
  }
  void Clear() {
    combo_.SetWindowText(u"");
    combo_.ShowDropDown(FALSE);
    Pump();
  }
  void TearDown() override {
    for (const std::string& code : codes_) CCommData::GetInstance()->UpdateSymbolDetailCache(code.c_str());
    ControlTest::TearDown();
  }
  static SymbolCache::Record Record(const std::string& code, const char* exchange) {
    SymbolCache::Record record;
    std::strncpy(record.Symbol, code.c_str(), sizeof(record.Symbol) - 1);
    std::strncpy(record.Exchange, exchange, sizeof(record.Exchange) - 1);
    std::strncpy(record.StatusFlag, "00001010", sizeof(record.StatusFlag) - 1);
    return record;
  }
  // Types into the combo's edit, each key handled before the next.
  void Type(const std::u16string& text) {
    combo_.SetFocus();
    for (char16_t c : text) {
      win32::TypeTextForTesting(std::u16string(1, c));
      Pump();
    }
  }
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int i = 0; i < combo_.GetCount(); ++i) {
      CString text;
      combo_.GetLBText(i, text);
      items.push_back(win32::Utf16ToUtf8(text.GetString()));
    }
    return items;
  }
  std::string EditText() {
    CString text;
    combo_.GetWindowText(text);
    return win32::Utf16ToUtf8(text.GetString());
  }
  std::pair<int, int> EditSelection() {
    const DWORD selection = combo_.GetEditSel();
    return {LOWORD(selection), HIWORD(selection)};
  }

  std::vector<std::string> codes_;
  CComboBox plain_;
  CComboBoxExt combo_;
};

TEST_F(ComboSymbolSearchTest, TypedTextListsTheHitsInTheSearchsOrderAndDropsTheList) {
  combo_.SetMode(1);
  Type(u"Wy");
  EXPECT_EQ(Items(), kWyOrder) << "any letter case";
  EXPECT_TRUE(combo_.GetDroppedState());
  EXPECT_EQ(EditText(), "Wy") << "mode 1 leaves the text as typed";
  EXPECT_EQ(EditSelection(), (std::pair{2, 2}));

  Type(u"m");
  EXPECT_EQ(Items(), std::vector<std::string>{"WYMAR24"});
}

// One letter searches for one more hit than the list shows: with 21 codes holding it, every
// one is found and the list keeps the 20 shortest, whichever order the search found them in.
TEST_F(ComboSymbolSearchTest, AListShowsAtMostTheMaximumOfHitsShortestFirst) {
  std::vector<std::string> kept = {"AK1", "BK2"};
  for (int i = 1; i <= 18; ++i) kept.push_back("K" + std::to_string(i));
  std::vector<std::string> codes = kept;
  codes.insert(codes.begin() + 7, "K1000");
  Cache(codes);
  combo_.SetMode(1);
  for (const char16_t* letter : {u"k", u"K"}) {
    SCOPED_TRACE(win32::Utf16ToUtf8(letter));
    Clear();
    Type(letter);
    const std::vector<std::string> shown = Items();
    ASSERT_EQ(shown.size(), 20u) << "the default maximum";
    std::vector<std::string> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected) << "the longest code is the one left out";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
      return a.size() < b.size();
    })) << "shortest first";
  }

  Clear();
  combo_.SetMaxSymbolListCount(3);
  Type(u"wq1");
  EXPECT_EQ(Items(), (std::vector<std::string>{"WQ100", "WQ101", "WQ102"}));
}

// The search for one or two characters collects as many hits as the list may show (twice as
// many for two); from three on it stops after 200, however many the list may show. The
// parallel search finds the one over the limit and may find one more on each other thread
// before it stops.
TEST_F(ComboSymbolSearchTest, ThreeCharactersSortUpTo200Hits) {
  std::vector<std::string> codes;
  for (int i = 100; i < 400; ++i) codes.push_back("VXD" + std::to_string(i));
  Cache(codes);
  combo_.SetMode(1);
  combo_.SetMaxSymbolListCount(1000);
  Type(u"v");
  EXPECT_EQ(Items().size(), 300u);
  Type(u"x");
  EXPECT_EQ(Items().size(), 300u);
  Type(u"d");
  std::vector<std::string> shown = Items();
  EXPECT_GT(shown.size(), 200u);
  EXPECT_LE(shown.size(), 200u + std::max(1u, std::thread::hardware_concurrency()));
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()) << "each hit once";
  for (const std::string& code : shown) EXPECT_EQ(code.rfind("VXD", 0), 0u) << code;

  Clear();
  combo_.SetMaxSymbolListCount(20);
  Type(u"vxd");
  EXPECT_EQ(Items().size(), 20u) << "of the hits sorted, the first 20";
}

TEST_F(ComboSymbolSearchTest, TextWithoutHitsKeepsTheListButClosesItAndCompletesNothing) {
  combo_.SetMode(1);
  Type(u"wy");
  ASSERT_TRUE(combo_.GetDroppedState());
  Type(u"9");
  EXPECT_EQ(Items(), kWyOrder) << "the last hits stay";
  EXPECT_FALSE(combo_.GetDroppedState());
  EXPECT_EQ(EditText(), "wy9");

  combo_.SetWindowText(u"");
  combo_.ShowDropDown(FALSE);
  combo_.SetMode(2);
  Type(u"wy");
  ASSERT_EQ(EditText(), "WY1");
  Type(u"9");
  EXPECT_EQ(EditText(), "WY9") << "the typed character replaced the tail and stays";
  EXPECT_EQ(EditSelection(), (std::pair{3, 3}));
}

// The lists the search closes, on a text without hits and on an erased one, are not closed by
// the person: the host hears neither CBN_SELENDCANCEL nor CBN_CLOSEUP of them, or it would take
// the typing for done. It hears both of the list the person closes.
TEST_F(ComboSymbolSearchTest, AListTheSearchClosesIsNoCloseUpForTheHost) {
  combo_.SetMode(1);
  const auto press = [](UINT key) {
    win32::KeyPressForTesting(key);
    Pump();
  };
  Type(u"wy");
  ASSERT_TRUE(combo_.GetDroppedState());
  Type(u"9");
  ASSERT_FALSE(combo_.GetDroppedState()) << "nothing holds wy9";
  press(VK_BACK);
  ASSERT_TRUE(combo_.GetDroppedState());
  press(VK_BACK);
  press(VK_BACK);
  ASSERT_EQ(EditText(), "");
  ASSERT_FALSE(combo_.GetDroppedState()) << "an erased text lists nothing";
  EXPECT_EQ(host_.CountOf(CBN_SELENDCANCEL), 0);
  EXPECT_EQ(host_.CountOf(CBN_CLOSEUP), 0);

  Type(u"w");
  ASSERT_TRUE(combo_.GetDroppedState());
  press(VK_ESCAPE);
  EXPECT_FALSE(combo_.GetDroppedState());
  EXPECT_EQ(host_.CountOf(CBN_SELENDCANCEL), 1);
  EXPECT_EQ(host_.CountOf(CBN_CLOSEUP), 1);
  EXPECT_EQ(EditText(), "w");
}

TEST_F(ComboSymbolSearchTest, ModeTwoCompletesWithTheFirstHitAndBackspaceIsNotCompleted) {
  combo_.SetMode(2);
  Type(u"wy");
  EXPECT_EQ(EditText(), "WY1");
  EXPECT_EQ(EditSelection(), (std::pair{2, 3})) << "the added tail selected";

  win32::KeyPressForTesting(VK_BACK);
  Pump();
  EXPECT_EQ(EditText(), "WY") << "the selected tail goes and nothing comes back";
  EXPECT_EQ(Items(), kWyOrder);

  Type(u"z");
  EXPECT_EQ(EditText(), "WYZ4");
  EXPECT_EQ(EditSelection(), (std::pair{3, 4}));
}

// The list shows codes only, in every user-interface language.
TEST_F(ComboSymbolSearchTest, TheDroppedHitListDrawsInEnglishAndChinese) {
  combo_.SetMode(1);
  for (auto [language, name] : {std::pair{0, "en"}, std::pair{2, "zh_CN"}}) {
    SCOPED_TRACE(name);
    UiLanguage ui(language);
    Clear();
    Type(u"wy");
    ASSERT_TRUE(combo_.GetDroppedState());
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(combo_.GetComboBoxInfo(&info));
    const auto list = win32::RenderWindowToImageForTesting(info.hwndList);
    EXPECT_GT(InkIn(list, CRect(0, 0, list.width, list.height)), 7 * 20) << "the seven codes";
    const std::string path = TempPng(std::string("combo_hits_") + name);
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(info.hwndList, path));
    std::printf("combo hit list (%s): %s\n", name, path.c_str());
  }
}

}  // namespace
}  // namespace shared_controls_test
