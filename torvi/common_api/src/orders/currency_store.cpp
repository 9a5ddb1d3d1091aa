/*
 * Keeps currency records, forex rates and exchange trade dates in memory, copying pushed records
 * in and answering lookups by code, index or key. Each of the three sets has its own mutex, so a
 * forex push does not wait for a currency lookup. Currency lookups share two helpers ending in
 * Locked, which expect currency_lock_ to be held already. Positions in the code list serve as
 * indexes, and CurrencyStrToIndex and CurrencyIndexToStr turn one form into the other.
 */
#include "common_api/currency_store.h"

#include <cstring>

#include "comm_data/record_text.h"
#include "config_store/config_data.h"
#include "mfc/string_conversion.h"
#include "texts/language_description.h"
#include "texts/res_text.h"

namespace {

// Text id passed to ResText for a code that the store does not hold.
constexpr UINT kUnknownCurrencyText = 13309;

using common_api::FieldText;

// Puts the code in place of an empty description and leaves a filled one alone. The text is cut to
// N - 1 characters so that a terminator remains: with N = 4, "ABCDE" becomes "ABC".
template <std::size_t N>
void FillEmpty(WCHAR (&description)[N], const char* code) {
  if (description[0] != u'\0') return;
  // Named rather than temporary, because text points into its buffer until the copy below is done.
  const CA2W wide(code, CP_THREAD_ACP);
  std::u16string_view text(static_cast<LPWSTR>(wide));
  const std::size_t length = text.size() < N ? text.size() : N - 1;
  std::memset(description, 0, sizeof(description));
  std::memcpy(description, text.data(), length * sizeof(WCHAR));
}

// CString copies the characters before the CA2W temporary ends with the full expression.
CString Widen(const std::string& code) { return CString(static_cast<LPWSTR>(CA2W(code.c_str(), CP_THREAD_ACP))); }

std::string Narrow(const CString& code) {
  return std::string(static_cast<LPSTR>(CW2A(static_cast<LPCWSTR>(code), CP_THREAD_ACP)));
}

}  // namespace

CurrencyStore::CurrencyStore() = default;
CurrencyStore::~CurrencyStore() = default;

void CurrencyStore::AddCurrencyItem(CurrencyItem* item) {
  if (!item) return;
  const std::string code = FieldText(item->Currency);
  std::lock_guard<std::mutex> hold(currency_lock_);
  // The first record of a code wins; a repeat neither replaces it nor gets its descriptions
  // filled.
  if (currencies_.count(code)) return;
  // The code as it stands, also in the field's own width.
  char terminated[sizeof(item->Currency) + 1] = {};
  std::memcpy(terminated, code.data(), code.size());
  // Filling happens in the caller's record before the copy, so both carry the text.
  FillEmpty(item->EDesc, terminated);
  FillEmpty(item->GBDesc, terminated);
  FillEmpty(item->CDesc, terminated);
  currencies_.emplace(code, *item);
}

// The result points into the map and stays owned by the store; it is null for an unknown code.
CurrencyStore::CurrencyItem* CurrencyStore::GetCurrencyItem(const std::string& code) {
  std::lock_guard<std::mutex> hold(currency_lock_);
  auto found = currencies_.find(code);
  return found == currencies_.end() ? nullptr : &found->second;
}

int CurrencyStore::GetCurrencyAmount() const {
  std::lock_guard<std::mutex> hold(currency_lock_);
  return static_cast<int>(currencies_.size());
}

// The caller holds currency_lock_. It is a std::mutex, which one thread may not lock twice, so
// this must not take it again.
CString CurrencyStore::DescriptionLocked(const std::string& code) const {
  auto found = currencies_.find(code);
  if (found == currencies_.end()) return common_api::ResText(kUnknownCurrencyText);
  return common_api::DescriptionIn(found->second, CConfigData::GetInstance()->GetLangue());
}

std::vector<std::pair<std::string, CString>> CurrencyStore::GetCurrencyList() const {
  std::lock_guard<std::mutex> hold(currency_lock_);
  std::vector<std::pair<std::string, CString>> list;
  for (const auto& [code, item] : currencies_) list.emplace_back(code, DescriptionLocked(code));
  return list;
}

// The caller holds currency_lock_ for as long as it uses the returned reference. The list is
// filled only while empty and then reused, so the index functions agree on one order.
const std::vector<std::string>& CurrencyStore::CodeListLocked() {
  if (code_list_.empty()) {
    for (const auto& entry : currencies_) code_list_.push_back(entry.first);
  }
  return code_list_;
}

std::vector<std::string> CurrencyStore::GetCurrencyVec() {
  std::lock_guard<std::mutex> hold(currency_lock_);
  return CodeListLocked();
}

CString CurrencyStore::CurrencyIndexToStr(int index) {
  std::lock_guard<std::mutex> hold(currency_lock_);
  const std::vector<std::string>& codes = CodeListLocked();
  if (index < 0 || static_cast<std::size_t>(index) >= codes.size()) return CString();
  return Widen(codes[index]);
}

CString CurrencyStore::CurrencyIndexToLang(int index) {
  std::lock_guard<std::mutex> hold(currency_lock_);
  const std::vector<std::string>& codes = CodeListLocked();
  if (index < 0 || static_cast<std::size_t>(index) >= codes.size()) return CString();
  return DescriptionLocked(codes[index]);
}

// Gives -1 for an unknown code, which the two index lookups above answer with an empty string.
int CurrencyStore::CurrencyStrToIndex(const CString& code) {
  const std::string narrow = Narrow(code);
  std::lock_guard<std::mutex> hold(currency_lock_);
  const std::vector<std::string>& codes = CodeListLocked();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == narrow) return static_cast<int>(i);
  }
  return -1;
}

CString CurrencyStore::CurrencyStrToLang(const CString& code) {
  const std::string narrow = Narrow(code);
  std::lock_guard<std::mutex> hold(currency_lock_);
  return DescriptionLocked(narrow);
}

void CurrencyStore::UpdateForexItem(const tagFOREX_RATE_PUSH_RSP* push) {
  if (!push) return;
  // Symbol and exchange are joined without a separator, "ABC" and "X" giving "ABCX"; GetForexItem
  // expects its key in the same form.
  const std::string key = FieldText(push->BroadcastSymbol) + FieldText(push->Exchange);
  std::lock_guard<std::mutex> hold(forex_lock_);
  forex_rates_[key] = *push;
}

bool CurrencyStore::GetForexItem(const std::string& key, tagFOREX_RATE_PUSH_RSP& rate) const {
  std::lock_guard<std::mutex> hold(forex_lock_);
  auto found = forex_rates_.find(key);
  if (found == forex_rates_.end()) return false;
  rate = found->second;
  return true;
}

void CurrencyStore::UpdateTradeDate(const ExchangeTradeDatePushRsp* push) {
  if (!push || push->Count < 1 || !push->Items) return;
  std::lock_guard<std::mutex> hold(trade_date_lock_);
  for (int i = 0; i < push->Count; ++i) {
    const std::string exchange = FieldText(push->Items[i].Exchange);
    const std::string date = FieldText(push->Items[i].TradeDate);
    // The first date of an exchange is just stored. Only a later, different date raises
    // need_refresh_.
    auto [stored, inserted] = trade_dates_.try_emplace(exchange, date);
    if (inserted || stored->second == date) continue;
    // Raised under the lock: whoever sees the flag and calls GetTradeDate waits for this loop and
    // then reads the new date.
    need_refresh_.store(true);
    stored->second = date;
  }
}

bool CurrencyStore::GetTradeDate(const std::string& exchange, std::string& date) const {
  // Cleared first, so a miss leaves an empty date, whereas GetForexItem leaves its output
  // untouched.
  date.clear();
  std::lock_guard<std::mutex> hold(trade_date_lock_);
  auto found = trade_dates_.find(exchange);
  if (found == trade_dates_.end()) return false;
  date = found->second;
  return true;
}
