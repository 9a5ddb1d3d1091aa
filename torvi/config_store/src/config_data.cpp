#include "config_store/config_data.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "base/logging.h"
#include "config_store/set_aside_files.h"
#include "markup/markup.h"
#include "mfc/ole_date_time.h"
#include "program_folders.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/path_map.h"
#include "win32/tchar.h"

namespace config_store_internal {
namespace {

constexpr char16_t kPreferenceFileName[] = u"PreferenceConfiguration.xml";
constexpr char16_t kRootElement[] = u"Preference";
constexpr char16_t kDeclaration[] = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// The longest text the file may give a quantity or submit key of the defaults record. Such a
// text has always been at most eight characters; a longer one is refused rather than cut,
// because a cut number would be a different quantity.
constexpr int kRecordTextMaxLength = 8;

// One key of a page: its element name, how its text becomes members and how they become text.
struct PrefKey {
  const char16_t* name;
  void (*load)(CConfigData& data, const CString& text);
  CString (*save)(const CConfigData& data);
};

CString DecimalText(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

template <int CConfigData::*Member>
void LoadInt(CConfigData& data, const CString& text) {
  data.*Member = _wtoi(text);
}
template <int CConfigData::*Member>
CString SaveInt(const CConfigData& data) {
  return DecimalText(data.*Member);
}
template <bool CConfigData::*Member>
void LoadBool(CConfigData& data, const CString& text) {
  data.*Member = _wtoi(text) != 0;
}
template <bool CConfigData::*Member>
CString SaveBool(const CConfigData& data) {
  return DecimalText(data.*Member ? 1 : 0);
}
template <CString CConfigData::*Member>
void LoadText(CConfigData& data, const CString& text) {
  data.*Member = text;
}
template <CString CConfigData::*Member>
CString SaveText(const CConfigData& data) {
  return data.*Member;
}

template <int CConfigData::*Member>
constexpr PrefKey IntKey(const char16_t* name) {
  return {name, &LoadInt<Member>, &SaveInt<Member>};
}
template <bool CConfigData::*Member>
constexpr PrefKey BoolKey(const char16_t* name) {
  return {name, &LoadBool<Member>, &SaveBool<Member>};
}
template <CString CConfigData::*Member>
constexpr PrefKey TextKey(const char16_t* name) {
  return {name, &LoadText<Member>, &SaveText<Member>};
}

// A field of the defaults record as text; a field its writer left without a terminating zero
// ends at its width.
template <std::size_t N>
CString RecordText(const WCHAR (&field)[N]) {
  return CString(field, static_cast<int>(wcsnlen(field, N)));
}

template <std::size_t N>
bool StoreRecordText(WCHAR (&field)[N], const CString& text) {
  static_assert(N > kRecordTextMaxLength);
  if (text.GetLength() > kRecordTextMaxLength) {
    LOG(WARNING) << "Preference value too long, kept the previous one: " << win32::Utf16ToUtf8(text.str());
    return false;
  }
  std::fill(std::begin(field), std::end(field), u'\0');
  std::copy_n(text.GetString(), text.GetLength(), field);
  return true;
}

template <std::size_t N>
void FillRecordText(WCHAR (&field)[N], const char16_t* text) {
  const std::size_t length = std::char_traits<char16_t>::length(text);
  std::copy_n(text, std::min(length, N - 1), field);
}

void LoadPage(CMarkupW& doc, const char16_t* page, std::span<const PrefKey> keys, CConfigData& data) {
  if (!doc.FindElem(page)) return;
  doc.IntoElem();
  for (const PrefKey& key : keys) {
    // A key that is missing, or that stands before the one found last, is not read.
    if (doc.FindElem(key.name)) key.load(data, CString(doc.GetData()));
  }
  doc.OutOfElem();
}

void SavePage(CMarkupW& doc, const char16_t* page, std::span<const PrefKey> keys, const CConfigData& data) {
  if (!doc.AddElem(page)) return;
  doc.IntoElem();
  for (const PrefKey& key : keys) doc.AddElem(key.name, key.save(data));
  doc.OutOfElem();
}

// Renames an unreadable preferences file so that the next save cannot overwrite it: the user
// (or support) can still look at what was there.
void KeepBadFileAside(const CString& path, const std::u16string& reason) {
  const CString stamp = COleDateTime::GetCurrentTime().Format(u"%Y%m%d-%H%M%S");
  for (int attempt = 1; attempt <= 100; ++attempt) {
    CString target = path + u"." + stamp;
    if (attempt > 1) target.AppendFormat(u"-%d", attempt);
    target += u".bad";
    if (MoveFileW(path, target)) {
      LOG(WARNING) << "Preferences file unreadable (" << win32::Utf16ToUtf8(reason)
                   << "), defaults in force; kept it as " << win32::ToNativePath(target.str());
      config_store::NoteSetAsideFile(path, target);
      return;
    }
    if (GetFileAttributesW(target) == INVALID_FILE_ATTRIBUTES) break;
  }
  LOG(ERROR) << "Preferences file unreadable (" << win32::Utf16ToUtf8(reason)
             << ") and could not be renamed: " << win32::ToNativePath(path.str());
  config_store::NoteSetAsideFile(path, CString());
}

}  // namespace

// The keys of the four pages, in file order. A friend of CConfigData, so that the tables can
// name its members.
struct PreferencePages {
  using C = CConfigData;
  using HotKey = CConfigData::HotKey;

  // Key code, a comma, modifier flags. An empty text gives `defaultKey` without modifiers; a
  // text without a comma gives key 0 and its whole value as modifiers.
  static HotKey ParseHotKey(const CString& text, WORD defaultKey) {
    if (text.IsEmpty()) return {defaultKey, 0};
    const int comma = text.Find(u',');
    if (comma < 0) return {0, static_cast<WORD>(_wtoi(text))};
    return {static_cast<WORD>(_wtoi(text.Left(comma))), static_cast<WORD>(_wtoi(text.Mid(comma + 1)))};
  }

  static void DeriveSubmitKeys(C& c, bool late, WORD defaultFirst, WORD defaultSecond) {
    const sDefauleValueInfo& info = c.m_DefValInfo;
    HotKey& first = late ? c.m_lateBuyKey : c.m_buyKey;
    HotKey& second = late ? c.m_lateSellKey : c.m_sellKey;
    if ((late ? c.m_nLateTradeOrderOff : c.m_nStandardOrderOff) != 0) {
      first = second = HotKey{};
      return;
    }
    first = ParseHotKey(RecordText(late ? info.SetLateBuySubmit : info.SetBuySubmit), defaultFirst);
    second = ParseHotKey(RecordText(late ? info.SetLateSellSubmit : info.SetSellSubmit), defaultSecond);
  }

  // The five order short keys, in file order: the element, the text kept, the key it gives
  // and the key an empty text gives.
  struct OrderShortKey {
    const char16_t* name;
    CString C::*text;
    HotKey C::*key;
    WORD empty_key;
  };
  static constexpr OrderShortKey kOrderShortKeys[] = {
      {u"SetCancelOrderNum", &C::m_strCancelOrderEdit, &C::m_cancelKey, 101},
      {u"SetInactiveOrder", &C::m_strInactiveOrderEdit, &C::m_inactiveKey, 104},
      {u"SetAmendOrder", &C::m_strAmendOrderEdit, &C::m_amendKey, 102},
      {u"SetReleaseOrder", &C::m_strReleaseOrderEdit, &C::m_releaseKey, 105},
      {u"SetAckOrder", &C::m_strAckOrderEdit, &C::m_ackKey, 103},
  };
  template <int I>
  static void LoadOrderKey(C& c, const CString& text) {
    const OrderShortKey& key = kOrderShortKeys[I];
    c.*key.text = text;
    c.*key.key = ParseHotKey(text, key.empty_key);
  }
  template <int I>
  static CString SaveOrderKey(const C& c) {
    return c.*kOrderShortKeys[I].text;
  }
  // The five keys from their texts; an empty text gives the key's default when `defaults`,
  // no key otherwise.
  static void DeriveOrderKeys(C& c, bool defaults) {
    for (const OrderShortKey& key : kOrderShortKeys) {
      c.*key.key = ParseHotKey(c.*key.text, defaults ? key.empty_key : 0);
    }
  }

  static constexpr PrefKey kGeneral[] = {
      IntKey<&C::m_nLanguage>(u"Language"),
      IntKey<&C::m_nDateFormat>(u"DateFormat"),
      IntKey<&C::m_nTimeFormat>(u"TimeFormat"),
      IntKey<&C::m_nEnablePriceSubMenuPopup>(u"EanblePriceSubMenuPopup"),
      IntKey<&C::m_nOrderConfimationDefaultOption>(u"OrderConfimationDefaultOption"),
      IntKey<&C::m_nEnableFilledOrderSound>(u"EnableFilledOrderSound"),
      IntKey<&C::m_nEnableQueueOrderSound>(u"EnableQueueOrderSound"),
      IntKey<&C::m_nEnableCancelledOrderSound>(u"EnableCancelledOrderSound"),
      IntKey<&C::m_nEnableApprovalledOrderSound>(u"EnableApprovalledOrderSound"),
      IntKey<&C::m_nEnableCreditNewOrderSound>(u"EnableCreditNewOrderSound"),
      IntKey<&C::m_nEnableRejectOrderSound>(u"EnableRejectOrderSound"),
      IntKey<&C::m_nEnableAmendOrderSound>(u"EnableAmendOrderSound"),
      IntKey<&C::m_nEnableAlertPriceSound>(u"EnableAlertPriceSound"),
      TextKey<&C::m_strFilledOrderSoundPath>(u"FilledOrderSoundPath"),
      TextKey<&C::m_strQueueOrderSoundPath>(u"QueueOrderSoundPath"),
      TextKey<&C::m_strCancelledOrderSoundPath>(u"CancelledOrderSoundPath"),
      TextKey<&C::m_strApprovalledOrderSoundPath>(u"ApprovalledOrderSoundPath"),
      TextKey<&C::m_strCreditNewOrderSoundPath>(u"CreditNewOrderSoundPath"),
      TextKey<&C::m_strRejectOrderSoundPath>(u"RejectOrderSoundPath"),
      TextKey<&C::m_strAmendOrderSoundPath>(u"AmendOrderSoundPath"),
      TextKey<&C::m_strAlertPriceSoundPath>(u"AlertPriceSoundPath"),
      IntKey<&C::m_nEnableEventAlertSound>(u"EnableEventAlertSound"),
      IntKey<&C::m_nEventAlertDisplayTimeInterval>(u"EventAlertDisplayTimeInterval"),
      TextKey<&C::m_strEventAlertSoundPath>(u"EventAlertSoundPath"),
      IntKey<&C::m_nUnderlyingDataFeedDisplayTimeInterval>(u"UnderlyingDataFeedDisplayTimeInerval"),
  };

  static constexpr PrefKey kDefaultValue[] = {
      {u"SetQtySpreadValue",
       [](C& c, const CString& text) {
         if (StoreRecordText(c.m_DefValInfo.SetQtySpreadValue, text)) c.m_nQtySpread = _wtoi(text);
       },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetQtySpreadValue); }},
      {u"SetMinimumValue",
       [](C& c, const CString& text) {
         if (StoreRecordText(c.m_DefValInfo.SetMinimumValue, text)) c.m_nMinQty = _wtoi(text);
       },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetMinimumValue); }},
      {u"SetMaximumValue",
       [](C& c, const CString& text) {
         if (!StoreRecordText(c.m_DefValInfo.SetMaximumValue, text)) return;
         c.m_nMaxQtyStockOption = c.m_nMaxQty = _wtoi(text);
       },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetMaximumValue); }},
      {u"SetMaximumValueHKF",
       [](C& c, const CString& text) {
         if (!StoreRecordText(c.m_DefValInfo.SetMaximumValueHKF, text)) return;
         c.m_nMaxQtyHKF = _wtoi(text);
         c.m_nMaxQty = std::min(c.m_nMaxQty, c.m_nMaxQtyHKF);
       },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetMaximumValueHKF); }},
      {u"SetMaximumValueNHK",
       [](C& c, const CString& text) {
         if (!StoreRecordText(c.m_DefValInfo.SetMaximumValueNHK, text)) return;
         c.m_nMaxQtyNHK = _wtoi(text);
         c.m_nMaxQty = std::min(c.m_nMaxQty, c.m_nMaxQtyNHK);
       },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetMaximumValueNHK); }},
      {kOrderShortKeys[0].name, &LoadOrderKey<0>, &SaveOrderKey<0>},
      {kOrderShortKeys[1].name, &LoadOrderKey<1>, &SaveOrderKey<1>},
      {kOrderShortKeys[2].name, &LoadOrderKey<2>, &SaveOrderKey<2>},
      {kOrderShortKeys[3].name, &LoadOrderKey<3>, &SaveOrderKey<3>},
      {kOrderShortKeys[4].name, &LoadOrderKey<4>, &SaveOrderKey<4>},
      {u"SetBuySubmit", [](C& c, const CString& text) { StoreRecordText(c.m_DefValInfo.SetBuySubmit, text); },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetBuySubmit); }},
      {u"SetSellSubmit", [](C& c, const CString& text) { StoreRecordText(c.m_DefValInfo.SetSellSubmit, text); },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetSellSubmit); }},
      {u"SetLateBuySubmit", [](C& c, const CString& text) { StoreRecordText(c.m_DefValInfo.SetLateBuySubmit, text); },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetLateBuySubmit); }},
      {u"SetLateSellSubmit", [](C& c, const CString& text) { StoreRecordText(c.m_DefValInfo.SetLateSellSubmit, text); },
       [](const C& c) { return RecordText(c.m_DefValInfo.SetLateSellSubmit); }},
      IntKey<&C::m_nOrderConfirmation>(u"SetOrderConficationNum"),
      IntKey<&C::m_nFillInformation>(u"SetFillInformationNum"),
      IntKey<&C::m_nTreeViewStatus>(u"SetTreeViewStatus"),
      IntKey<&C::m_nAcknowledgeStatus>(u"SetAcknowledgeStatus"),
      IntKey<&C::m_nListBoxColumn>(u"SetListBoxColumn"),
      {u"SetStradardOrder",
       [](C& c, const CString& text) {
         c.m_nStandardOrderOff = _wtoi(text);
         DeriveSubmitKeys(c, false, 37, 39);
       },
       &SaveInt<&C::m_nStandardOrderOff>},
      {u"SetLateTradeOrder",
       [](C& c, const CString& text) {
         c.m_nLateTradeOrderOff = _wtoi(text);
         DeriveSubmitKeys(c, true, 97, 99);
       },
       &SaveInt<&C::m_nLateTradeOrderOff>},
  };

  static constexpr PrefKey kDisplay[] = {
      IntKey<&C::m_nFontSize>(u"FontSize"),
      IntKey<&C::m_nPriceUpOrDownColor>(u"PriceUpOrDownColor"),
      IntKey<&C::m_nSkin>(u"Skin"),
      TextKey<&C::m_strFontSize>(u"FontSizeString"),
      BoolKey<&C::m_bCheckT1>(u"ChekcT1"),
      BoolKey<&C::m_bCheckConfirm>(u"ChekcConfirm"),
      BoolKey<&C::m_bColFilter>(u"ColFilter"),
      BoolKey<&C::m_bUserType>(u"UserType"),
  };

  static constexpr PrefKey kAdvance[] = {
      IntKey<&C::m_nTimeOutSeconds>(u"TimeOutSeconds"),
      IntKey<&C::m_nPriceShowType>(u"PriceShowType"),
  };
};

}  // namespace config_store_internal

using config_store_internal::PreferencePages;

sDefauleValueInfo::sDefauleValueInfo() {
  using config_store_internal::FillRecordText;
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  FillRecordText(SetQtySpreadValue, u"1");
  FillRecordText(SetMinimumValue, u"1");
  FillRecordText(SetMaximumValue, u"100");
  FillRecordText(SetMaximumValueHKF, u"100");
  FillRecordText(SetMaximumValueNHK, u"100");
  FillRecordText(DigitText1, u"5");
  FillRecordText(DigitText2, u"8");
  FillRecordText(DigitText3, u"6");
  FillRecordText(DigitText4, u"9");
  FillRecordText(DigitText5, u"7");
  FillRecordText(SetBuySubmit, u"0,0");
  FillRecordText(SetSellSubmit, u"0,0");
  FillRecordText(SetLateBuySubmit, u"0,0");
  FillRecordText(SetLateSellSubmit, u"0,0");
  FillRecordText(EnableText1, u"Enable");
  FillRecordText(EnableText2, u"Enable");
  FillRecordText(EnableText3, u"Enable");
  FillRecordText(ExpandText, u"Expand");
  FillRecordText(ShowHideText, u"Hide");
}

CConfigData* CConfigData::GetInstance() {
  static CConfigData instance;
  return &instance;
}

CConfigData::CConfigData() = default;
CConfigData::CConfigData(const CConfigData&) = default;
CConfigData& CConfigData::operator=(const CConfigData&) = default;
CConfigData::~CConfigData() = default;

int CConfigData::GetFullCfgFileName(LPCTSTR fileName, CString& fullPath) const {
  fullPath = config_store_internal::ConfigFolder() + fileName;
  return 1;
}

void CConfigData::SetPath() const {
  const CString folder = config_store_internal::ConfigFolder();
  if (GetFileAttributesW(folder) != INVALID_FILE_ATTRIBUTES) return;
  // One level only: an installation without the folder's parent has bigger problems, and the
  // save that follows then fails and says so.
  CreateDirectoryW(folder, nullptr);
}

int CConfigData::LoadPreferenceInfo() {
  CString path;
  GetFullCfgFileName(config_store_internal::kPreferenceFileName, path);
  const bool exists = GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
  CMarkupW doc;
  // A file is read whole or not at all: a truncated or garbled one leaves every member as it
  // is, so that no half-read state can reach the next save.
  if (!exists || !doc.Load(path) || !doc.IsWellFormed()) {
    m_buyKey = {37, 0};
    m_sellKey = {39, 0};
    m_lateBuyKey = {97, 0};
    m_lateSellKey = {99, 0};
    // The order short keys as the file this leaves gives them at the next start: a first
    // run has the keys that the options show, and not none until the terminal starts again.
    PreferencePages::DeriveOrderKeys(*this, true);
    if (exists) {
      const std::u16string error = doc.GetError();
      config_store_internal::KeepBadFileAside(path, error.empty() ? u"no root element" : error);
    } else {
      SavePreferenceInfo();
    }
    return 0;
  }
  if (!doc.FindElem(config_store_internal::kRootElement)) return 1;
  doc.IntoElem();
  LoadGeneralPage(doc);
  LoadDefaultPage(doc);
  LoadDisplayPage(doc);
  LoadAdvancePage(doc);
  return 1;
}

void CConfigData::SavePreferenceInfo() {
  SetPath();
  CMarkupW doc;
  doc.SetDoc(config_store_internal::kDeclaration);
  if (!doc.AddElem(config_store_internal::kRootElement) || !doc.IntoElem()) return;
  SaveGeneralPage(doc);
  SaveDefaultPage(doc);
  SaveDisplayPage(doc);
  SaveAdvancePage(doc);
  CString path;
  GetFullCfgFileName(config_store_internal::kPreferenceFileName, path);
  // Save writes a temporary sibling and renames it over the file, so a crash leaves either
  // the old file or the new one.
  if (!doc.Save(path)) {
    LOG(WARNING) << "Preferences not saved: " << win32::Utf16ToUtf8(doc.GetError());
  }
}

void CConfigData::LoadGeneralPage(CMarkupW& doc) {
  config_store_internal::LoadPage(doc, u"General", PreferencePages::kGeneral, *this);
}
void CConfigData::LoadDefaultPage(CMarkupW& doc) {
  config_store_internal::LoadPage(doc, u"DefautlValue", PreferencePages::kDefaultValue, *this);
}
void CConfigData::LoadDisplayPage(CMarkupW& doc) {
  config_store_internal::LoadPage(doc, u"Display", PreferencePages::kDisplay, *this);
}
void CConfigData::LoadAdvancePage(CMarkupW& doc) {
  config_store_internal::LoadPage(doc, u"Advance", PreferencePages::kAdvance, *this);
}
void CConfigData::SaveGeneralPage(CMarkupW& doc) const {
  config_store_internal::SavePage(doc, u"General", PreferencePages::kGeneral, *this);
}
void CConfigData::SaveDefaultPage(CMarkupW& doc) const {
  config_store_internal::SavePage(doc, u"DefautlValue", PreferencePages::kDefaultValue, *this);
}
void CConfigData::SaveDisplayPage(CMarkupW& doc) const {
  config_store_internal::SavePage(doc, u"Display", PreferencePages::kDisplay, *this);
}
void CConfigData::SaveAdvancePage(CMarkupW& doc) const {
  config_store_internal::SavePage(doc, u"Advance", PreferencePages::kAdvance, *this);
}

void CConfigData::SetDefaultValueInfo(sDefauleValueInfo info) {
  using config_store_internal::RecordText;
  m_DefValInfo = info;
  m_nMaxQtyStockOption = m_nMaxQty = _wtoi(RecordText(info.SetMaximumValue));
  m_nMaxQtyHKF = _wtoi(RecordText(info.SetMaximumValueHKF));
  m_nMaxQty = std::min(m_nMaxQty, m_nMaxQtyHKF);
  m_nMaxQtyNHK = _wtoi(RecordText(info.SetMaximumValueNHK));
  m_nMaxQty = std::min(m_nMaxQty, m_nMaxQtyNHK);
  m_nMinQty = _wtoi(RecordText(info.SetMinimumValue));
  m_nQtySpread = _wtoi(RecordText(info.SetQtySpreadValue));
  // Unlike loading, no default key codes: an empty text means no key.
  PreferencePages::DeriveSubmitKeys(*this, false, 0, 0);
  PreferencePages::DeriveSubmitKeys(*this, true, 0, 0);
  PreferencePages::DeriveOrderKeys(*this, false);
}
