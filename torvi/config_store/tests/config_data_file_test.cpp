// The preferences file: round trip, hand-written files, missing and malformed files.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <thread>

#include "config_store/config_data.h"
#include "config_store/set_aside_files.h"
#include "preference_test_folder.h"
#include "program_folders.h"
#include "win32/code_page.h"
#include "win32/module.h"
#include "win32/path_map.h"
#include "win32/tchar.h"

namespace {

// Texts are compared as UTF-8, so that a failed expectation prints them readably.
std::string Utf8Text(const CString& text) { return win32::Utf16ToUtf8(text.str()); }

// Takes the field as an array to know its size; the search for the terminator stops at N, so a
// field filled to its last unit is not read past its end.
template <std::size_t N>
std::string Utf8Text(const WCHAR (&field)[N]) {
  return win32::Utf16ToUtf8(std::u16string(field, wcsnlen(field, N)));
}

// Builds the same "key,modifiers" form that the preference texts use, so a parsed key can be
// compared with the text it came from.
std::string HotKeyText(WORD key, WORD modifiers) { return std::to_string(key) + "," + std::to_string(modifiers); }

// The five order short keys: cancel, inactivate, amend, release and acknowledge.
std::string OrderShortKeys(const CConfigData& c) {
  // The order matters when reading the expected strings below: "101,0 104,0 102,0 105,0 103,0"
  // means cancel 101, inactivate 104, amend 102, release 105 and acknowledge 103.
  return HotKeyText(c.GetCancellVirtualKeyCode(), c.GetCancellModifiers()) + " " +
         HotKeyText(c.GetInactiveVirtualKeyCode(), c.GetInactiveModifiers()) + " " +
         HotKeyText(c.GetAmendVirtualKeyCode(), c.GetAmendModifiers()) + " " +
         HotKeyText(c.GetReleaseVirtualKeyCode(), c.GetReleaseModifiers()) + " " +
         HotKeyText(c.GetAckVirtualKeyCode(), c.GetAckModifiers());
}

// The text must fit the field together with its terminator; SetMaximumValue, for one, takes eight
// characters. A failed ASSERT leaves this helper only, and the calling test runs on with its
// failure recorded.
template <std::size_t N>
void PutDefaultValue(WCHAR (&field)[N], const char16_t* text) {
  ASSERT_EQ(wcscpy_s(field, text), 0);
}

// One stored preference: how a test changes it and how it reads it back.
struct StoredField {
  // The element name exactly as it stands in the file, odd spellings included; correcting one here
  // would make the search in the written file fail.
  const char* key;
  std::function<void(CConfigData&)> set;
  // Returns text for numbers and strings alike, so one loop can compare all fields.
  std::function<std::string(CConfigData&)> get;
};

std::string Num(int value) { return std::to_string(value); }

// Every value the file stores, each set to something other than its default.
std::vector<StoredField> AllStoredFields() {
  using C = CConfigData;
  // The values are chosen to expose mix-ups: the sound switches get different numbers from 1 to 9,
  // so two exchanged keys cannot cancel out. Some paths hold Chinese characters, ampersands, angle
  // brackets and quotes, to take encoding and escaping through the round trip. SetLateSellSubmit
  // is set to an empty text, which differs from its default "0,0". A new preference needs a row
  // here to be covered.
  return {
      {"Language", [](C& c) { c.SetLangue(2); }, [](C& c) { return Num(c.GetLangue()); }},
      {"DateFormat", [](C& c) { c.SetDateFormat(1); }, [](C& c) { return Num(c.GetDateFormatW()); }},
      {"TimeFormat", [](C& c) { c.SetTimeFormat(1); }, [](C& c) { return Num(c.GetTimeFormatW()); }},
      {"EanblePriceSubMenuPopup", [](C& c) { c.SetEnablePriceSubMenuPopup(3); },
       [](C& c) { return Num(c.GetEnablePriceSubMenuPopup()); }},
      {"OrderConfimationDefaultOption", [](C& c) { c.SetOrderConfimationDlgDefaultOption(4); },
       [](C& c) { return Num(c.GetOrderConfimationDlgDefaultOption()); }},
      {"EnableFilledOrderSound", [](C& c) { c.SetEnableFilledOrderSound(1); },
       [](C& c) { return Num(c.GetEnableFilterOrderSound()); }},
      {"EnableQueueOrderSound", [](C& c) { c.SetEnableQueueOrderSound(2); },
       [](C& c) { return Num(c.GetEnableQueueOrderSound()); }},
      {"EnableCancelledOrderSound", [](C& c) { c.SetEnableCancelledOrderSound(3); },
       [](C& c) { return Num(c.GetEnableCancelledOrderSound()); }},
      {"EnableApprovalledOrderSound", [](C& c) { c.SetEnableApprovalledOrderSound(4); },
       [](C& c) { return Num(c.GetEnableApprovalledOrderSound()); }},
      {"EnableCreditNewOrderSound", [](C& c) { c.SetEnableCreditNewOrderSound(5); },
       [](C& c) { return Num(c.GetEnableCreditNewOrderSound()); }},
      {"EnableRejectOrderSound", [](C& c) { c.SetEnableRejectOrderSound(6); },
       [](C& c) { return Num(c.GetEnableRejectOrderSound()); }},
      {"EnableAmendOrderSound", [](C& c) { c.SetEnableAmendOrderSound(7); },
       [](C& c) { return Num(c.GetEnableAmendOrderSound()); }},
      {"EnableAlertPriceSound", [](C& c) { c.SetEnableAlertPriceSound(8); },
       [](C& c) { return Num(c.GetEnableAlertPriceSound()); }},
      {"EnableEventAlertSound", [](C& c) { c.SetEnableEventAlertSound(9); },
       [](C& c) { return Num(c.GetEnableEventAlertSound()); }},
      {"FilledOrderSoundPath", [](C& c) { c.SetFilledOrderSoundPath(u"D:\\声音\\成交.wav"); },
       [](C& c) { return Utf8Text(c.GetFilledOrderSoundPath()); }},
      {"QueueOrderSoundPath", [](C& c) { c.SetQueueOrderSoundPath(u"queue.wav"); },
       [](C& c) { return Utf8Text(c.GetQueueOrderSoundPath()); }},
      {"CancelledOrderSoundPath", [](C& c) { c.SetCancelledOrderSoundPath(u"C:\\A&B\\<x>.wav"); },
       [](C& c) { return Utf8Text(c.GetCancelledOrderSoundPath()); }},
      {"ApprovalledOrderSoundPath", [](C& c) { c.SetApprovalledOrderSoundPath(u"批准.wav"); },
       [](C& c) { return Utf8Text(c.GetApprovalledOrderSoundPath()); }},
      {"CreditNewOrderSoundPath", [](C& c) { c.SetCreditNewOrderSoundPath(u"credit.wav"); },
       [](C& c) { return Utf8Text(c.GetCreditNewOrderSoundPath()); }},
      {"RejectOrderSoundPath", [](C& c) { c.SetRejectSoundPath(u"拒絕.wav"); },
       [](C& c) { return Utf8Text(c.GetRejectOrderSoundPath()); }},
      {"AmendOrderSoundPath", [](C& c) { c.SetCreditAmendSoundPath(u"amend.wav"); },
       [](C& c) { return Utf8Text(c.GetAmendOrderSoundPath()); }},
      {"AlertPriceSoundPath", [](C& c) { c.SetAlertPriceSoundPath(u"alert \"q\" 'a'.wav"); },
       [](C& c) { return Utf8Text(c.GetAlertPriceSoundPath()); }},
      {"EventAlertSoundPath", [](C& c) { c.SetEventAlertSoundPath(u"event.wav"); },
       [](C& c) { return Utf8Text(c.GetEventAlertSoundPath()); }},
      {"EventAlertDisplayTimeInterval", [](C& c) { c.SetEventAlertDisplayTimeInterval(2); },
       [](C& c) { return Num(c.GetEventAlertDisplayTimeInterval()); }},
      {"UnderlyingDataFeedDisplayTimeInerval", [](C& c) { c.SetUnderlyingDatafeedDisplayTimeInterval(5); },
       [](C& c) { return Num(c.GetUnderlyingDeatafeedDisplayTimeInterval()); }},

      {"SetQtySpreadValue", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetQtySpreadValue, u"5"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetQtySpreadValue); }},
      {"SetMinimumValue", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetMinimumValue, u"2"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetMinimumValue); }},
      {"SetMaximumValue", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetMaximumValue, u"12345678"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetMaximumValue); }},
      {"SetMaximumValueHKF", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetMaximumValueHKF, u"300"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetMaximumValueHKF); }},
      {"SetMaximumValueNHK", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetMaximumValueNHK, u"400"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetMaximumValueNHK); }},
      {"SetBuySubmit", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetBuySubmit, u"38,1"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetBuySubmit); }},
      {"SetSellSubmit", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetSellSubmit, u"40,2"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetSellSubmit); }},
      {"SetLateBuySubmit", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetLateBuySubmit, u"33,4"); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetLateBuySubmit); }},
      {"SetLateSellSubmit", [](C& c) { PutDefaultValue(c.GetDefValInfo().SetLateSellSubmit, u""); },
       [](C& c) { return Utf8Text(c.GetDefValInfo().SetLateSellSubmit); }},
      {"SetCancelOrderNum", [](C& c) { c.SetCancellOrderEdit(u"112,2"); },
       [](C& c) { return Utf8Text(c.GetCancellOrderEdit()); }},
      {"SetInactiveOrder", [](C& c) { c.SetInactiveOrderEdit(u"113,0"); },
       [](C& c) { return Utf8Text(c.GetInactiveOrderEdit()); }},
      {"SetAmendOrder", [](C& c) { c.SetAmendOrderEdit(u"114,1"); },
       [](C& c) { return Utf8Text(c.GetAmendOrderEdit()); }},
      {"SetReleaseOrder", [](C& c) { c.SetReleaseOrderEdit(u"115,4"); },
       [](C& c) { return Utf8Text(c.GetReleaseOrderEdit()); }},
      {"SetAckOrder", [](C& c) { c.SetAckOrderEdit(u"116,0"); }, [](C& c) { return Utf8Text(c.GetAckOrderEdit()); }},
      {"SetOrderConficationNum", [](C& c) { c.SetOrderCom(1); }, [](C& c) { return Num(c.GetOrderCom()); }},
      {"SetFillInformationNum", [](C& c) { c.SetFillCom(1); }, [](C& c) { return Num(c.GetFillCom()); }},
      {"SetTreeViewStatus", [](C& c) { c.SetTreeView(1); }, [](C& c) { return Num(c.GetTreeView()); }},
      {"SetAcknowledgeStatus", [](C& c) { c.SetAskCom(1); }, [](C& c) { return Num(c.GetAckClo()); }},
      {"SetListBoxColumn", [](C& c) { c.SetListCol(1); }, [](C& c) { return Num(c.GetListClo()); }},
      {"SetStradardOrder", [](C& c) { c.SetEnableStrandard(-1); }, [](C& c) { return Num(c.GetEnableStrandard()); }},
      {"SetLateTradeOrder", [](C& c) { c.SetEnableLateTrade(1); }, [](C& c) { return Num(c.GetEnableLateTrade()); }},

      {"FontSize", [](C& c) { c.SetFontSize(12); }, [](C& c) { return Num(c.GetFontSize()); }},
      {"PriceUpOrDownColor", [](C& c) { c.SetPriceUpOrDownColor(1); },
       [](C& c) { return Num(c.GetPriceUpOrDownColor()); }},
      {"Skin", [](C& c) { c.SetSkinType(3); }, [](C& c) { return Num(c.GetSkinType()); }},
      {"FontSizeString",
       [](C& c) {
         CString text = u"120%";
         c.SetFontSizeString(text);
       },
       [](C& c) {
         // The round-trip test calls this getter before it saves, so reading the original would
         // put a text without its "%" into the file.
         CConfigData copy = c;  // reading the scale strips the "%" from the member
         return std::to_string(copy.GetFontIncrement());
       }},
      {"ChekcT1", [](C& c) { c.SetEnableTPlusByDefault(1); }, [](C& c) { return Num(c.EnableTPlusByDefault()); }},
      {"ChekcConfirm", [](C& c) { c.SetCheckConfirm(0); }, [](C& c) { return Num(c.IsCheckConfirm()); }},
      {"ColFilter", [](C& c) { c.SetColFilter(0); }, [](C& c) { return Num(c.IsColFilter()); }},
      {"UserType", [](C& c) { c.EnableUserTypeForEnterStockOptionOrder(true); },
       [](C& c) { return Num(c.EnableUserTypeForEnterStockOptionOrder()); }},

      {"TimeOutSeconds", [](C& c) { c.SetNetWorkStatus(30); }, [](C& c) { return Num(c.GetNetWorkStatus()); }},
      {"PriceShowType", [](C& c) { c.SetPriceShowType(1); }, [](C& c) { return Num(c.GetPriceShowType()); }},
  };
}

// The folder member redirects the configuration folder for as long as the fixture lives, so each
// test works on files of its own and leaves the real preferences alone.
class PreferenceFileTest : public ::testing::Test {
 protected:
  // Loads the document into a fresh object; returns the load's result.
  int LoadDocument(CConfigData& data, const std::string& pages) {
    // The pages are wrapped in the complete document before writing. The object belongs to the
    // caller and keeps what it held, so a test can load a second document on top of the first. The
    // load returns 1 when the file was read and 0 when it was missing or malformed.
    folder_.WritePreferenceFile(PreferenceDocument(pages));
    return data.LoadPreferenceInfo();
  }

  // The renamed copies of bad files; each must carry the original name and ".bad".
  std::vector<std::filesystem::path> BadCopies() const {
    // The name checks sit in the collecting loop, so each test that asks for the copies also
    // checks how they are named, and any unrelated file in the folder is reported.
    std::vector<std::filesystem::path> copies;
    for (const auto& path : folder_.OtherFiles()) {
      const std::string name = path.filename().string();
      // rfind with position 0 can match at the start only, which makes it a prefix test.
      EXPECT_EQ(name.rfind("PreferenceConfiguration.xml.", 0), 0u) << name;
      EXPECT_TRUE(name.ends_with(".bad")) << name;
      copies.push_back(path);
    }
    return copies;
  }

  PreferenceTestFolder folder_;
};

TEST_F(PreferenceFileTest, EveryStoredValueSurvivesSaveAndLoad) {
  const std::vector<StoredField> fields = AllStoredFields();
  CConfigData saved;
  CConfigData defaults;
  for (const StoredField& field : fields) {
    field.set(saved);
    // A value equal to its default would also come back from a field that is never stored, so the
    // comparison after loading would prove nothing.
    ASSERT_NE(field.get(saved), field.get(defaults)) << field.key << " must differ from its default";
  }
  saved.SavePreferenceInfo();

  // A fresh object, so that whatever differs from the defaults can have come from the file alone.
  CConfigData loaded;
  ASSERT_EQ(loaded.LoadPreferenceInfo(), 1);
  for (const StoredField& field : fields) {
    EXPECT_EQ(field.get(loaded), field.get(saved)) << field.key;
  }
  const std::string file = folder_.ReadPreferenceFile();
  for (const StoredField& field : fields) {
    // An empty value may be written as a self-closed element, so both endings are accepted. The
    // ending is part of the search because some keys begin with another key: "<SetMaximumValue"
    // alone would also match SetMaximumValueHKF.
    const std::string open = "<" + std::string(field.key);
    EXPECT_TRUE(file.find(open + ">") != std::string::npos || file.find(open + "/>") != std::string::npos)
        << field.key << " is not written under its own key";
  }
  // Nothing but the file itself is left behind by the write.
  EXPECT_TRUE(folder_.OtherFiles().empty());
}

TEST_F(PreferenceFileTest, FileIsUtf8WithThePagesInOrder) {
  CConfigData data;
  data.SetFilledOrderSoundPath(u"成交.wav");
  // Check states are written as 0 or 1 whatever number was set: 5 is stored as 1. For ColFilter
  // the file holds the opposite sense, so setting 0 is written as 1.
  data.SetEnableTPlusByDefault(5);
  data.SetColFilter(0);
  data.SavePreferenceInfo();

  const std::string file = folder_.ReadPreferenceFile();
  // Checks the declaration, the line break and the root element as the very first bytes of the
  // file, so nothing may stand in front of them.
  EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Preference>", 0), 0u) << file;
  // The six bytes are the UTF-8 form of the two Chinese characters set above, three bytes each.
  EXPECT_NE(file.find("<FilledOrderSoundPath>\xE6\x88\x90\xE4\xBA\xA4.wav</FilledOrderSoundPath>"), std::string::npos);
  EXPECT_NE(file.find("<ChekcT1>1</ChekcT1>"), std::string::npos);
  EXPECT_NE(file.find("<ColFilter>1</ColFilter>"), std::string::npos);
  // Nothing set this text, so it is the default, written with its percent sign.
  EXPECT_NE(file.find("<FontSizeString>85%</FontSizeString>"), std::string::npos);
  const std::size_t general = file.find("<General>");
  const std::size_t defaults = file.find("<DefautlValue>");
  const std::size_t display = file.find("<Display>");
  const std::size_t advance = file.find("<Advance>");
  // Enough to prove that all four pages exist: npos is the largest possible position, so a missing
  // earlier page would fail one of the comparisons that follow.
  ASSERT_NE(advance, std::string::npos);
  EXPECT_LT(general, defaults);
  EXPECT_LT(defaults, display);
  EXPECT_LT(display, advance);
  EXPECT_LT(file.find("<Language>"), file.find("<DateFormat>"));
  // The path is empty here and its element may be self-closed, so the search leaves out the
  // closing bracket.
  EXPECT_LT(file.find("<AlertPriceSoundPath"), file.find("<EnableEventAlertSound>"));
}

TEST_F(PreferenceFileTest, MembersWithoutAKeyStayOutOfTheFile) {
  CConfigData data;
  // Each member is moved away from its default first; the loaded object showing the default again
  // is what proves that the file does not carry it.
  data.SetUIStyle(0);
  data.SetProxyUseStatus(1);
  data.SetValueFont(u"細明體");
  sAdvanceInfo advance;
  advance.Words[3] = 7;
  data.SetAdvanceInfo(advance);
  data.SavePreferenceInfo();

  CConfigData loaded;
  ASSERT_EQ(loaded.LoadPreferenceInfo(), 1);
  EXPECT_EQ(loaded.GetUIStyle(), 1);
  EXPECT_EQ(loaded.IsProxyUsed(), 0);
  EXPECT_TRUE(loaded.GetValueFont().IsEmpty());
  EXPECT_EQ(loaded.GetAdvanceInfo().Words[3], 0u);
}

TEST_F(PreferenceFileTest, LoadingDerivesQuantitiesAndHotKeys) {
  CConfigData saved;
  // The texts are edited in place through this reference, which computes nothing. Quantities and
  // keys are derived during the load, which is why the expectations use a second object.
  sDefauleValueInfo& info = saved.GetDefValInfo();
  PutDefaultValue(info.SetQtySpreadValue, u"5");
  PutDefaultValue(info.SetMinimumValue, u"2");
  PutDefaultValue(info.SetMaximumValue, u"500");
  PutDefaultValue(info.SetMaximumValueHKF, u"300");
  PutDefaultValue(info.SetMaximumValueNHK, u"400");
  PutDefaultValue(info.SetBuySubmit, u"38,1");
  PutDefaultValue(info.SetSellSubmit, u"40,2");
  // An empty submit text makes the load use the fall-back key, here 97 without modifiers.
  PutDefaultValue(info.SetLateBuySubmit, u"");
  PutDefaultValue(info.SetLateSellSubmit, u"34,4");
  // The order short keys have fall-backs too; an empty cancel text gives 101 without modifiers.
  saved.SetCancellOrderEdit(u"");
  saved.SetInactiveOrderEdit(u"112,2");
  // Without a comma the number is taken as the modifiers and the key is 0, so "37" gives "0,37".
  saved.SetAmendOrderEdit(u"37");
  // Key and modifiers are 16-bit words, so only the low 16 bits remain: 65536 becomes 0 and 65537
  // becomes 1.
  saved.SetReleaseOrderEdit(u"65536,65537");
  // Nothing behind the comma reads as modifiers 0.
  saved.SetAckOrderEdit(u"8,");
  saved.SavePreferenceInfo();

  CConfigData c;
  ASSERT_EQ(c.LoadPreferenceInfo(), 1);
  EXPECT_EQ(c.GetQtySpread(), 5);
  EXPECT_EQ(c.GetMinQty(), 2);
  EXPECT_EQ(c.GetMaxQtyStockOption(), 500);
  EXPECT_EQ(c.GetMaxQtyHKF(), 300);
  EXPECT_EQ(c.GetMaxQtyNHK(), 400);
  // The overall maximum is the smallest of the three: 500, 300 and 400 give 300.
  EXPECT_EQ(c.GetMaxQty(), 300);
  EXPECT_EQ(HotKeyText(c.GetBuyVirtualKeyCode(), c.GetBuyModifiers()), "38,1");
  EXPECT_EQ(HotKeyText(c.GetSellVirtualKeyCode(), c.GetSellModifiers()), "40,2");
  EXPECT_EQ(HotKeyText(c.GetLateBuyVirtualKeyCode(), c.GetLateBuyModifiers()), "97,0");
  EXPECT_EQ(HotKeyText(c.GetLateSellVirtualKeyCode(), c.GetLateSellModifiers()), "34,4");
  EXPECT_EQ(HotKeyText(c.GetCancellVirtualKeyCode(), c.GetCancellModifiers()), "101,0");
  EXPECT_EQ(HotKeyText(c.GetInactiveVirtualKeyCode(), c.GetInactiveModifiers()), "112,2");
  EXPECT_EQ(HotKeyText(c.GetAmendVirtualKeyCode(), c.GetAmendModifiers()), "0,37");
  EXPECT_EQ(HotKeyText(c.GetReleaseVirtualKeyCode(), c.GetReleaseModifiers()), "0,1");
  EXPECT_EQ(HotKeyText(c.GetAckVirtualKeyCode(), c.GetAckModifiers()), "8,0");
}

// Hand-written files, each checked for what a load makes of it.
struct FileCase {
  const char* name;
  // The content of the root element only; LoadDocument adds everything around it.
  std::string pages;
  // Runs after the load has returned 1, so it can take for granted that the file was readable.
  std::function<void(CConfigData&)> check;
};

std::ostream& operator<<(std::ostream& out, const FileCase& c) { return out << c.name; }

class HandWrittenFileTest : public PreferenceFileTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(HandWrittenFileTest, LoadsAsExpected) {
  CConfigData data;
  // Each of these files counts as read, even where pages or keys are absent or a value is refused;
  // just a document that cannot be parsed gives 0.
  ASSERT_EQ(LoadDocument(data, GetParam().pages), 1);
  GetParam().check(data);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HandWrittenFileTest,
    ::testing::Values(FileCase{"RootOnlyChangesNothing", "",
                               [](CConfigData& c) {
                                 // Not even the submit keys' fall-back values: the file was readable.
                                 EXPECT_EQ(c.GetBuyVirtualKeyCode(), 0);
                                 // Both numbers are those of a fresh object, so absent pages reset
                                 // nothing.
                                 EXPECT_EQ(c.GetMaxQty(), 100);
                                 EXPECT_EQ(c.GetNetWorkStatus(), 269);
                               }},
                      FileCase{"MaximumWithoutStockOptionMaximumOnlyLowersTheOverall",
                               "<DefautlValue><SetMaximumValueHKF>300</SetMaximumValueHKF>"
                               "<SetMaximumValueNHK>60</SetMaximumValueNHK></DefautlValue>",
                               [](CConfigData& c) {
                                 EXPECT_EQ(c.GetMaxQtyHKF(), 300);
                                 EXPECT_EQ(c.GetMaxQtyNHK(), 60);
                                 // The stock option maximum has no key in this file and keeps its
                                 // 100.
                                 EXPECT_EQ(c.GetMaxQtyStockOption(), 100);
                                 // The overall maximum starts at 100 and can only go down here:
                                 // 300 does not raise it, 60 lowers it.
                                 EXPECT_EQ(c.GetMaxQty(), 60);
                               }},
                      // DateFormat comes before TimeFormat in the page; found behind it, it is read and
                      // the TimeFormat in front of it is not.
                      FileCase{"KeysAreSearchedForward",
                               "<General><TimeFormat>1</TimeFormat><DateFormat>2</DateFormat></General>",
                               [](CConfigData& c) {
                                 EXPECT_EQ(c.GetDateFormatW(), 2);
                                 EXPECT_EQ(c.GetTimeFormatW(), 0);
                               }},
                      FileCase{"PagesAreSearchedForward",
                               "<Display><FontSize>20</FontSize></Display>"
                               "<General><Language>1</Language></General>",
                               [](CConfigData& c) {
                                 EXPECT_EQ(c.GetLangue(), 1);
                                 // General is looked for first and found behind Display. The
                                 // search for Display then goes on from there, never meets the
                                 // page in front, and the font size keeps its default 9.
                                 EXPECT_EQ(c.GetFontSize(), 9);
                               }},
                      FileCase{"StandardKeysOffClearsBuyAndSell",
                               "<DefautlValue><SetBuySubmit>38,1</SetBuySubmit><SetSellSubmit>40,0</SetSellSubmit>"
                               "<SetStradardOrder>1</SetStradardOrder><SetLateTradeOrder>0</SetLateTradeOrder>"
                               "</DefautlValue>",
                               [](CConfigData& c) {
                                 // A SetStradardOrder of 1 switches the standard keys off, so both
                                 // keys are cleared although their texts hold valid values.
                                 EXPECT_EQ(HotKeyText(c.GetBuyVirtualKeyCode(), c.GetBuyModifiers()), "0,0");
                                 EXPECT_EQ(HotKeyText(c.GetSellVirtualKeyCode(), c.GetSellModifiers()), "0,0");
                                 // The record's own default texts "0,0" are parsed: key 0.
                                 EXPECT_EQ(HotKeyText(c.GetLateBuyVirtualKeyCode(), c.GetLateBuyModifiers()), "0,0");
                               }},
                      FileCase{"CheckStatesAreAnyNonZeroNumber",
                               "<Display><ChekcT1>7</ChekcT1><ChekcConfirm>0</ChekcConfirm>"
                               "<ColFilter>-2</ColFilter></Display>",
                               [](CConfigData& c) {
                                 // ChekcT1 and ColFilter are stored in the opposite sense of their
                                 // getters, so the non-zero 7 and -2 read as false. ChekcConfirm
                                 // is stored directly, so its 0 reads as false too.
                                 EXPECT_FALSE(c.EnableTPlusByDefault());
                                 EXPECT_FALSE(c.IsCheckConfirm());
                                 EXPECT_FALSE(c.IsColFilter());
                               }},
                      FileCase{"NumbersReadLikeAtoi",
                               "<Display><FontSize>abc</FontSize><Skin> -12px</Skin></Display>"
                               "<Advance><TimeOutSeconds>99999999999</TimeOutSeconds>"
                               "<PriceShowType>-99999999999</PriceShowType></Advance>",
                               [](CConfigData& c) {
                                 // Text without digits gives 0 and replaces the default 9; it is
                                 // not treated as a missing value.
                                 EXPECT_EQ(c.GetFontSize(), 0);
                                 // Leading space is skipped and reading stops at the first
                                 // character that is no digit.
                                 EXPECT_EQ(c.GetSkinType(), -12);
                                 // A number too large for an int is held at the limit and does not
                                 // wrap around, and likewise at the lower end.
                                 EXPECT_EQ(c.GetNetWorkStatus(), INT_MAX);
                                 EXPECT_EQ(c.GetPriceShowType(), INT_MIN);
                               }},
                      FileCase{"QuantityTextTooLongIsRefused",
                               "<DefautlValue><SetMaximumValue>123456789</SetMaximumValue>"
                               "<SetBuySubmit>123456,789</SetBuySubmit></DefautlValue>",
                               [](CConfigData& c) {
                                 // Nine digits do not fit a field of eight characters, so the
                                 // whole text is refused and not cut short; the default "100"
                                 // stays and the quantities are derived from it.
                                 EXPECT_EQ(Utf8Text(c.GetDefValInfo().SetMaximumValue), "100");
                                 EXPECT_EQ(c.GetMaxQtyStockOption(), 100);
                                 EXPECT_EQ(c.GetMaxQty(), 100);
                                 // Ten characters are refused in the same way, and the record
                                 // keeps its default text.
                                 EXPECT_EQ(Utf8Text(c.GetDefValInfo().SetBuySubmit), "0,0");
                               }},
                      FileCase{"WhitespaceBetweenElementsIsIgnored",
                               "\r\n  <General>\r\n    <Language>2</Language>\r\n  </General>\r\n",
                               [](CConfigData& c) { EXPECT_EQ(c.GetLangue(), 2); }}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(PreferenceFileTest, MissingStandardSwitchKeepsTheKeysOfBefore) {
  CConfigData data;
  ASSERT_EQ(LoadDocument(data,
                         "<DefautlValue><SetBuySubmit>38,1</SetBuySubmit>"
                         "<SetStradardOrder>0</SetStradardOrder></DefautlValue>"),
            1);
  // Fixes the starting point: with the standard switch present and 0, the first document sets key
  // 38.
  ASSERT_EQ(data.GetBuyVirtualKeyCode(), 38);
  ASSERT_EQ(LoadDocument(data, "<DefautlValue><SetBuySubmit>40,0</SetBuySubmit></DefautlValue>"), 1);
  // The second document has no SetStradardOrder, so its new text is stored but not parsed. The
  // text is then "40,0" while the key in force is still "38,1".
  EXPECT_EQ(HotKeyText(data.GetBuyVirtualKeyCode(), data.GetBuyModifiers()), "38,1");
  EXPECT_EQ(Utf8Text(data.GetDefValInfo().SetBuySubmit), "40,0");
}

TEST(PreferenceMissingFileTest, IsCreatedWithTheValuesInForce) {
  PreferenceTestFolder folder("Config");  // the folder itself is missing too
  CConfigData data;
  // Set before the load, to show that the new file takes the current values and not the defaults.
  data.SetLangue(1);
  // Returns 0 although the file is created, because nothing was read from one.
  EXPECT_EQ(data.LoadPreferenceInfo(), 0);
  // Without a file the submit keys get their fall-back values: 37 for buy, 39 for sell, 97 for
  // late buy and 99 for late sell.
  EXPECT_EQ(HotKeyText(data.GetBuyVirtualKeyCode(), data.GetBuyModifiers()), "37,0");
  EXPECT_EQ(HotKeyText(data.GetSellVirtualKeyCode(), data.GetSellModifiers()), "39,0");
  EXPECT_EQ(HotKeyText(data.GetLateBuyVirtualKeyCode(), data.GetLateBuyModifiers()), "97,0");
  EXPECT_EQ(HotKeyText(data.GetLateSellVirtualKeyCode(), data.GetLateSellModifiers()), "99,0");
  EXPECT_EQ(OrderShortKeys(data), "101,0 104,0 102,0 105,0 103,0") << "the keys the options show";
  EXPECT_EQ(data.GetMaxQty(), 100);
  EXPECT_EQ(data.GetLangue(), 1);

  CConfigData reloaded;
  // The 1 proves that the first load wrote both the folder and a readable file.
  ASSERT_EQ(reloaded.LoadPreferenceInfo(), 1);
  EXPECT_EQ(reloaded.GetLangue(), 1);
  EXPECT_EQ(reloaded.GetMaxQty(), 100);
  EXPECT_EQ(reloaded.GetNetWorkStatus(), 269);
  EXPECT_EQ(OrderShortKeys(reloaded), OrderShortKeys(data)) << "the next start has the keys of the first";
}

TEST(PreferenceMissingFileTest, OrderShortKeysComeFromTheTextsInForce) {
  PreferenceTestFolder folder("Config");
  CConfigData data;
  // Only two of the five texts are set, so the expected string mixes them with three fall-back
  // keys.
  data.SetCancellOrderEdit(u"112,0");
  data.SetAckOrderEdit(u"36,0");
  EXPECT_EQ(data.LoadPreferenceInfo(), 0);
  EXPECT_EQ(OrderShortKeys(data), "112,0 104,0 102,0 105,0 36,0");

  CConfigData reloaded;
  ASSERT_EQ(reloaded.LoadPreferenceInfo(), 1);
  // The created file has to lead to the same keys as the load that created it, or they would
  // change between the first start and the second.
  EXPECT_EQ(OrderShortKeys(reloaded), OrderShortKeys(data));
}

// Files that cannot be read whole.
struct BadFile {
  const char* name;
  // The whole file byte for byte, not wrapped in a document as FileCase::pages is.
  std::string bytes;
};

std::ostream& operator<<(std::ostream& out, const BadFile& c) { return out << c.name; }

class MalformedFileTest : public PreferenceFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedFileTest, DefaultsStayAndTheFileIsKeptAside) {
  // The notes are kept for the whole process, so those of earlier loads are taken out first; the
  // count further down is then this load's own.
  config_store::TakeSetAsideFiles();
  folder_.WritePreferenceFile(GetParam().bytes);
  CConfigData data;
  // Values other than the defaults, so the test can tell values kept from values reset.
  data.SetLangue(2);
  data.SetNetWorkStatus(45);

  EXPECT_EQ(data.LoadPreferenceInfo(), 0);
  // In the truncated file a complete Language element can stand in front of the break. The 2 shows
  // that nothing read before the error is applied.
  EXPECT_EQ(data.GetLangue(), 2);
  EXPECT_EQ(data.GetNetWorkStatus(), 45);
  EXPECT_EQ(data.GetFontSize(), 9);
  EXPECT_EQ(data.GetDateFormatW(), 0);
  // An unreadable file leads to the same fall-back keys as a missing one.
  EXPECT_EQ(HotKeyText(data.GetBuyVirtualKeyCode(), data.GetBuyModifiers()), "37,0");
  EXPECT_EQ(HotKeyText(data.GetLateSellVirtualKeyCode(), data.GetLateSellModifiers()), "99,0");
  EXPECT_EQ(OrderShortKeys(data), "101,0 104,0 102,0 105,0 103,0");

  // The bad file has been moved away and the load writes no new one in its place, unlike the load
  // that finds no file at all.
  EXPECT_FALSE(std::filesystem::exists(folder_.PreferenceFile()));
  const auto copies = BadCopies();
  ASSERT_EQ(copies.size(), 1u);
  // The copy must hold the original bytes unchanged, so that its content can still be recovered by
  // hand.
  EXPECT_EQ(PreferenceTestFolder::ReadFile(copies[0]), GetParam().bytes);
  const std::vector<config_store::SetAsideFile> noted = config_store::TakeSetAsideFiles();
  ASSERT_EQ(noted.size(), 1u) << "for the notice at start";
  // Only the file name is searched for, so the note may carry the folder in front of it in any
  // form.
  EXPECT_NE(win32::Utf16ToUtf8(noted[0].kept_as.str()).find(copies[0].filename().string()), std::string::npos);

  // After the bad file has been moved, saving has to produce a good file in the usual place.
  data.SavePreferenceInfo();
  CConfigData reloaded;
  EXPECT_EQ(reloaded.LoadPreferenceInfo(), 1);
  EXPECT_EQ(reloaded.GetLangue(), 2);
  // Neither the save nor the successful load adds another copy.
  EXPECT_EQ(BadCopies().size(), 1u);
}

// The cases break at different depths: cut off inside the document, no content at all, no root
// element, tags closed in the wrong order, a second root, and bytes that are no text. The binary
// case passes its length because its first byte is zero; built from a plain C string it would be
// empty and repeat the Empty case.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedFileTest,
    ::testing::Values(BadFile{"Truncated", PreferenceDocument("<General><Language>1</Language>"
                                                              "<DateFormat>1</DateFormat></General>"
                                                              "<Display><FontSize>14</FontSize></Display>")
                                               .substr(0, 120)},
                      BadFile{"Empty", ""},
                      BadFile{"DeclarationOnly", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"},
                      BadFile{"CrossedTags", "<Preference><General><Language>1</General></Language></Preference>"},
                      BadFile{"TwoRoots", "<Preference/><Preference/>"},
                      BadFile{"Binary", std::string("\x00\x01\xff\xfe<", 5)}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The two loads follow each other at once, so a copy name that relied on the time in seconds alone
// would let the second file replace the first.
TEST_F(PreferenceFileTest, EachBadFileIsKeptEvenWithinOneSecond) {
  CConfigData data;
  folder_.WritePreferenceFile("<Preference><General>first");
  EXPECT_EQ(data.LoadPreferenceInfo(), 0);
  folder_.WritePreferenceFile("<Preference><General>second");
  EXPECT_EQ(data.LoadPreferenceInfo(), 0);

  std::vector<std::string> contents;
  for (const auto& path : BadCopies()) contents.push_back(PreferenceTestFolder::ReadFile(path));
  // Sorted so that the comparison does not depend on the order in which the folder lists the
  // copies.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"<Preference><General>first", "<Preference><General>second"}));
}

TEST(PreferenceFolderTest, ConfigFolderIsASiblingOfTheProgramFolder) {
  using config_store_internal::FolderBeside;
  // Drops the program's file name and its folder, then adds the given name and a closing
  // backslash.
  EXPECT_EQ(FolderBeside(u"C:\\App\\Bin\\client.exe", u"Config"), u"C:\\App\\Config\\");
  // At the root of a drive there is no folder to drop, so just the file name goes.
  EXPECT_EQ(FolderBeside(u"C:\\client.exe", u"Config"), u"C:\\Config\\");
  // Native paths without a drive letter follow the same rule once they are written with
  // backslashes.
  EXPECT_EQ(FolderBeside(u"\\opt\\torvi\\bin\\Torvi", u"Media"), u"\\opt\\torvi\\Media\\");

  CConfigData data;
  CString path;
  // Returns 1 and puts the full name into the second argument. No test folder exists here, so this
  // is the real location beside the program folder.
  EXPECT_EQ(data.GetFullCfgFileName(u"PreferenceConfiguration.xml", path), 1);
  const std::string parent = std::filesystem::path(win32::GetProgramFolder()).parent_path().string();
  EXPECT_EQ(path, CString(win32::ToWindowsPath(parent)) + u"\\Config\\PreferenceConfiguration.xml");
}

TEST(PreferenceFolderTest, TestFolderSeamRedirectsEveryFile) {
  PreferenceTestFolder folder;
  CConfigData data;
  CString path;
  data.GetFullCfgFileName(u"NetWorkInfo.xml", path);
  // While a PreferenceTestFolder exists, other configuration files are placed in it as well, not
  // just the preference file.
  EXPECT_EQ(win32::ToNativePath(path.str()), (folder.config() / "NetWorkInfo.xml").string());
}

TEST(PreferenceObjectTest, OneInstanceForAllThreads) {
  // Sized before the threads start, so the slots stay where they are and each thread writes to its
  // own one without a lock.
  std::vector<CConfigData*> seen(8);
  std::vector<std::thread> threads;
  for (auto& slot : seen) threads.emplace_back([&slot] { slot = CConfigData::GetInstance(); });
  // All threads must have finished before the slots are read below.
  for (auto& thread : threads) thread.join();
  for (CConfigData* instance : seen) EXPECT_EQ(instance, CConfigData::GetInstance());
}

TEST(PreferenceObjectTest, CopiesAreDeep) {
  CConfigData original;
  original.SetFilledOrderSoundPath(u"a.wav");
  PutDefaultValue(original.GetDefValInfo().SetMinimumValue, u"7");
  CConfigData copy(original);
  // Created first and assigned afterwards, so that the assignment operator is tested along with
  // the copy constructor.
  CConfigData assigned;
  assigned = original;
  // The original changes after both copies were made; shared storage would let "b.wav" and "8"
  // show through in them.
  original.SetFilledOrderSoundPath(u"b.wav");
  PutDefaultValue(original.GetDefValInfo().SetMinimumValue, u"8");
  for (CConfigData* c : {&copy, &assigned}) {
    EXPECT_EQ(c->GetFilledOrderSoundPath(), u"a.wav");
    EXPECT_EQ(Utf8Text(c->GetDefValInfo().SetMinimumValue), "7");
  }
}

TEST(PreferenceRecordTest, DefaultsRecordLayoutAndTexts) {
  const sDefauleValueInfo info;
  EXPECT_EQ(Utf8Text(info.SetQtySpreadValue), "1");
  EXPECT_EQ(Utf8Text(info.SetMaximumValueNHK), "100");
  // Both digit texts in one comparison: "5" followed by "7".
  EXPECT_EQ(Utf8Text(info.DigitText1) + Utf8Text(info.DigitText5), "57");
  EXPECT_EQ(Utf8Text(info.SetLateSellSubmit), "0,0");
  EXPECT_EQ(Utf8Text(info.ExpandText), "Expand");
  EXPECT_EQ(Utf8Text(info.ShowHideText), "Hide");
  // Fields are read by position: the last one starts 215 units in, and the unused tail of
  // every field is zero.
  const WCHAR* units = reinterpret_cast<const WCHAR*>(&info);
  EXPECT_EQ(units + 215, info.ShowHideText);
  // Compares two units, the digit and the terminator behind it; the length is given because the
  // literal contains a zero.
  EXPECT_EQ(std::u16string(units + 45, 2), std::u16string(u"5\0", 2));
  EXPECT_EQ(info.SetQtySpreadValue[8], u'\0');
}

TEST(PreferenceRecordTest, SetDefaultValueInfoDerivesWithoutDefaultKeys) {
  CConfigData data;
  // An empty text stays without a key here: the result is "0,0" and not the 101 that a load falls
  // back to.
  data.SetCancellOrderEdit(u"");
  data.SetAmendOrderEdit(u"102,1");
  // A late trade switch of 1 turns the late keys off, so the "38,0" given below still ends as
  // "0,0".
  data.SetEnableLateTrade(1);
  sDefauleValueInfo info;
  PutDefaultValue(info.SetMaximumValue, u"50");
  PutDefaultValue(info.SetMaximumValueHKF, u"80");
  PutDefaultValue(info.SetMaximumValueNHK, u"20");
  PutDefaultValue(info.SetMinimumValue, u"3");
  PutDefaultValue(info.SetQtySpreadValue, u"4");
  PutDefaultValue(info.SetBuySubmit, u"");
  PutDefaultValue(info.SetSellSubmit, u"39,8");
  PutDefaultValue(info.SetLateBuySubmit, u"38,0");
  // The order short keys are derived in the same call, but from the texts set on the object and
  // not from the record. Those texts and the late trade switch therefore have to be set before it.
  data.SetDefaultValueInfo(info);

  EXPECT_EQ(data.GetMaxQtyStockOption(), 50);
  EXPECT_EQ(data.GetMaxQtyHKF(), 80);
  EXPECT_EQ(data.GetMaxQtyNHK(), 20);
  // The smallest of 50, 80 and 20.
  EXPECT_EQ(data.GetMaxQty(), 20);
  EXPECT_EQ(data.GetMinQty(), 3);
  EXPECT_EQ(data.GetQtySpread(), 4);
  // The empty buy text also stays without the fall-back key 37.
  EXPECT_EQ(HotKeyText(data.GetBuyVirtualKeyCode(), data.GetBuyModifiers()), "0,0");
  EXPECT_EQ(HotKeyText(data.GetSellVirtualKeyCode(), data.GetSellModifiers()), "39,8");
  EXPECT_EQ(HotKeyText(data.GetLateBuyVirtualKeyCode(), data.GetLateBuyModifiers()), "0,0");
  EXPECT_EQ(HotKeyText(data.GetCancellVirtualKeyCode(), data.GetCancellModifiers()), "0,0");
  EXPECT_EQ(HotKeyText(data.GetAmendVirtualKeyCode(), data.GetAmendModifiers()), "102,1");
  // The record is stored as well as evaluated, so its texts can be read back.
  EXPECT_EQ(Utf8Text(data.GetDefaultValueInfo().SetSellSubmit), "39,8");
}

}  // namespace
