/*
 * Turns the numeric codes of orders, accounts and vouchers into text for display, and chooses a
 * client information code from a symbol and an account. The text comes from the language
 * resources, from the shared name functions or from small literal tables; a code outside its range
 * gives an empty string or a fixed default. Where the configured language matters, its number is
 * read again at the call, so nothing here has to be rebuilt when it changes. The error items are
 * shared state: AddErroItem fills the table, GetErroItem and GetErroMsg search it, and each holds
 * error_lock_ meanwhile.
 */
#include "common_api/enumeration_texts.h"

#include <array>
#include <cstring>

#include "common_api/comm_data.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/config_data.h"
#include "mfc/string_conversion.h"
#include "texts/res_text.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/order_status_names.h"

namespace {

constexpr UINT kBuyText = 13249;
constexpr UINT kSellText = 13250;
constexpr UINT kFirstClientInfoText = 13342;
constexpr int kClientInfoTextCount = 10;
constexpr UINT kFirstVoucherSourceText = 13275;

// An account's nature as the client information rules read it.
constexpr int kNatureHkFuturesHouse = 2;
constexpr int kNatureMarketMaker = 5;

int UiLanguage() { return CConfigData::GetInstance()->GetLangue(); }

// Texts of 1-based codes, held in a function-local table built once.
CString TableText(int code, int first, const std::initializer_list<const char16_t*>& texts) {
  // `first` is the code of the first text: voucher type 2 with first 1 gives index 1, "Withdraw",
  // while type 0 gives -1 and so an empty string.
  const int index = code - first;
  if (index < 0 || index >= static_cast<int>(texts.size())) return CString();
  return CString(texts.begin()[index]);
}

std::string Narrow(const WCHAR* text) {
  if (!text) return std::string();
  // The CW2A temporary owns the converted buffer until the end of this expression, so the string
  // has to copy it here. Characters outside the thread's code page do not survive the conversion.
  return std::string(static_cast<LPSTR>(CW2A(text, CP_THREAD_ACP)));
}

// For fixed-size fields that may be full to the last character with no terminator: the scan stops
// at N. Taking the array by reference lets the compiler supply that size.
template <std::size_t N>
std::u16string WideField(const WCHAR (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != u'\0') ++length;
  return std::u16string(field, length);
}

}  // namespace

EnumerationTexts::EnumerationTexts() = default;
EnumerationTexts::~EnumerationTexts() = default;

CString EnumerationTexts::GetBuyStr(korvane_common::BuySellType type) {
  return type == 1 ? common_api::ResText(kBuyText) : CString();
}

CString EnumerationTexts::GetSellStr(korvane_common::BuySellType type) {
  return type == 2 ? common_api::ResText(kSellText) : CString();
}

// Every type but 1 goes to GetSellStr, which checks for 2 itself, so 0 or 3 gives an empty string
// and not the sell text.
CString EnumerationTexts::GetBuyOrSellStr(korvane_common::BuySellType type) {
  return type == 1 ? GetBuyStr(type) : GetSellStr(type);
}

CString EnumerationTexts::GetOpenCloseStr(korvane_common::OpenCloseType type) {
  return ChangeOpenCloseLan(type, UiLanguage());
}

CString EnumerationTexts::ChangeOpenCloseLan(korvane_common::OpenCloseType type, int language) {
  return CString(OpenCloseName(language, type));
}

CString EnumerationTexts::GetOrderStatusStr(korvane_common::OrderStatusType status) const {
  return SetOrderStatusLang(status, UiLanguage());
}

CString EnumerationTexts::SetOrderStatusLang(korvane_common::OrderStatusType status, int language) const {
  return CString(OrderStatusName(language, status));
}

CString EnumerationTexts::GetAckStatusStr(korvane_common::AckStatusType status) const {
  static const std::array<const char16_t*, 3> kTexts{u"Waiting", u"Done", u"Standby"};
  // An unknown status reads as "Waiting" rather than as empty: 2 takes kTexts[1], "Done", while 0
  // and 4 both fall back to kTexts[0].
  return CString(status >= 1 && status <= 3 ? kTexts[status - 1] : kTexts[0]);
}

CString EnumerationTexts::GetCallOrPutStr(korvane_common::CallPutType type) {
  return TableText(type, 0, {u"Put", u"Call"});
}

CString EnumerationTexts::GetClientInfoTypeStr(korvane_common::ClientInfoType type) {
  // Types 0 to 9 have consecutive resource numbers, so type 3 loads 13345. A type outside them
  // shows the text of type 0.
  const int offset = type >= 0 && type < kClientInfoTextCount ? type : 0;
  return common_api::ResText(kFirstClientInfoText + offset);
}

// The first rule that applies decides: unknown symbol, unknown account, stock option, then
// exchange. An account of nature 5 thus gets 6 for a stock option, 2 for another HKF symbol and 1
// elsewhere.
korvane_common::ClientInfoType EnumerationTexts::GetClientInfoType(const WCHAR* symbol, const WCHAR* account) {
  using korvane_common::ClientInfoType;
  const auto detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(Narrow(symbol));
  // The provider answers an unknown code with an empty detail.
  if (!detail || detail->symbol().empty()) return ClientInfoType{0};
  const auto* record = CCommData::GetInstance()->GetAccountDetail(Narrow(account));
  if (!record) return ClientInfoType{1};
  const int nature = record->AccountNature;
  if (detail->IsStockOption()) return ClientInfoType{nature == kNatureMarketMaker ? 6 : 8};
  if (detail->exchange() == "HKF") {
    if (nature == kNatureHkFuturesHouse) return ClientInfoType{3};
    if (nature == kNatureMarketMaker) return ClientInfoType{2};
  }
  return ClientInfoType{1};
}

CString EnumerationTexts::GetFromStr(korvane_common::InputChannelType channel) {
  switch (channel) {
    case 0:
      return common_api::ResText(13302);
    case 1:
      return common_api::ResText(13303);
    case 5:
      return common_api::ResText(13304);
  }
  return CString();
}

CString EnumerationTexts::GetOVTypeString(korvane_common::OVType type, int language) {
  static const std::array<const char16_t*, 5> kEnglish{u"FAK", u"FOK", u"TODAY", u"DATE", u"GTC"};
  static const std::array<const char16_t*, 5> kChinese{u"成交并取消", u"成交或取消", u"今日", u"日期", u"到期日"};
  if (type < 1 || type > 5) return CString(u"-");
  // Language 0 takes the English texts; every other number shares the one Chinese table.
  return CString(language == 0 ? kEnglish[type - 1] : kChinese[type - 1]);
}

CString EnumerationTexts::GetOfficeTypeStr(korvane_common::OfficeTypeType type) {
  return TableText(type, 0, {u"Prev", u"Today"});
}

CString EnumerationTexts::GetVouCherTypeStr(korvane_common::VouCherTypeType type) const {
  return TableText(type, 1, {u"Deposit", u"Withdraw"});
}

CString EnumerationTexts::GetVoucherSrcStr(korvane_common::VoucherSrcType source) const {
  if (source < 1 || source > 3) return CString();
  return common_api::ResText(kFirstVoucherSourceText + source - 1);
}

// The voucher type alone decides whether there is a text; the source is ignored. For type 3 or 12,
// "A" and "B" give "A->B".
CString EnumerationTexts::GetVoucherSrcStr(korvane_common::VoucherSrcType, korvane_common::VouCherTypeType type,
                                           CString& from, CString& to) const {
  if (type != 3 && type != 12) return CString();
  CString text;
  text.Format(u"%s->%s", from, to);
  return text;
}

void EnumerationTexts::AddErroItem(const ErrorItem* item) {
  if (!item) return;
  std::lock_guard<std::mutex> hold(error_lock_);
  // The first item of a code stays: try_emplace leaves the stored one untouched when the code
  // comes again.
  errors_.try_emplace(item->ErrorCode, *item);
}

// The pointer leads to the stored item, not to a copy, and the caller uses it after error_lock_ is
// released. GetErroMsg instead copies the text while it holds the lock.
EnumerationTexts::ErrorItem* EnumerationTexts::GetErroItem(int error_code) {
  std::lock_guard<std::mutex> hold(error_lock_);
  auto found = errors_.find(error_code);
  return found == errors_.end() ? nullptr : &found->second;
}

std::u16string EnumerationTexts::GetErroMsg(int error_code) {
  std::lock_guard<std::mutex> hold(error_lock_);
  auto found = errors_.find(error_code);
  if (found == errors_.end()) return std::u16string();
  const ErrorItem& item = found->second;
  switch (UiLanguage()) {
    case 0: {
      // One zeroed byte more than the field, so that a description filling the whole field still
      // ends in a terminator for CA2W.
      char english[sizeof(item.ErrorDesc) + 1] = {};
      std::memcpy(english, item.ErrorDesc, strnlen(item.ErrorDesc, sizeof(item.ErrorDesc)));
      return std::u16string(static_cast<LPWSTR>(CA2W(english, CP_THREAD_ACP)));
    }
    case 1:
      return WideField(item.TCErrorDesc);
    case 2:
      return WideField(item.SCErrorDesc);
  }
  return std::u16string();
}
