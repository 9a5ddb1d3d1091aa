// The singleton, the condition builders, the symbol lists, the search and the filters.
#include "common_api/symbol_detail_database.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/file_database.h"
#include "symbols/class_month_permission.h"
#include "symbols/symbol_query.h"
#include "torviapi/packed_fields.h"

namespace {

using common_api::FirstValue;
using common_api::FromAnsi;
using common_api::FromUtf8;
using common_api::QueryRows;
using common_api::ToAnsi;

// A class status pattern is read as five characters. The builders below first fill a shorter one
// with '0' on the right, and characters past the fifth are not looked at.
constexpr int kClassStatusLength = 5;
// The StatusFlag positions a class status pattern gives, in the pattern's order.
constexpr int kPatternPositions[kClassStatusLength] = {1, 4, 3, 2, 7};

// A test of one StatusFlag position against one pattern character (a bound value).
CSymbolDetailDataBase::Condition FlagEquals(int position, char wanted) {
  // SQLite's substr counts from 1, as the positions here do. The text starts with " AND" so that
  // conditions can be strung together, and its one '?' belongs to the one value beside it.
  return {" AND substr(StatusFlag, " + std::to_string(position) + ", 1) = ?", {std::string(1, wanted)}};
}

// The wanted character goes into the SQL text itself, which suits the constants passed below; a
// character from a caller's pattern goes through FlagEquals, which binds it.
CSymbolDetailDataBase::Condition FixedFlag(int position, char wanted) {
  return {" AND substr(StatusFlag, " + std::to_string(position) + ", 1) = '" + std::string(1, wanted) + "'", {}};
}

// Every '' of a name as one '.
std::string SingleApostrophes(std::string text) {
  // The search resumes after the apostrophe that was kept, so four in a row become two, not one.
  for (std::size_t at = text.find("''"); at != std::string::npos; at = text.find("''", at + 1)) text.erase(at, 1);
  return text;
}

}  // namespace

CSymbolDetailDataBase::Condition& CSymbolDetailDataBase::Condition::operator+=(const Condition& other) {
  text += other.text;
  // Values are matched to the '?' marks by order, so they must be appended in the same order as
  // the texts.
  values.insert(values.end(), other.values.begin(), other.values.end());
  return *this;
}

CSymbolDetailDataBase* CSymbolDetailDataBase::GetInstance() {
  static CSymbolDetailDataBase instance;
  return &instance;
}

void CSymbolDetailDataBase::AppendToFixedLen(CString& text, int length) {
  while (text.GetLength() < length) text += u'0';
}

// Fills on the right: "101" at length 5 becomes "10100". A text that is already long enough is
// left as it is, not cut.
void CSymbolDetailDataBase::AppendToFixedLen(std::string& text, int length) {
  if (static_cast<int>(text.size()) < length) text.append(static_cast<std::size_t>(length) - text.size(), '0');
}

// Conditions ---------------------------------------------------------------------------------

CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetFuturesSQLCondition() { return FixedFlag(1, '0'); }
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetOptionsSQLCondition() { return FixedFlag(1, '1'); }
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetOptionsCallSQLCondition() { return FixedFlag(3, '1'); }
// Position 1 is not tested here, so a future with '0' at position 3 passes too unless
// GetOptionsSQLCondition is joined on.
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetOptionsPutSQLCondition() { return FixedFlag(3, '0'); }
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetSpreadsSQLCondition() { return FixedFlag(2, '1'); }
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetNoSpreadsSQLCondition() { return FixedFlag(2, '0'); }
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetHKFStockSQLCondition() { return FixedFlag(4, '1'); }
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetHKFIndexSQLCondition() { return FixedFlag(4, '0'); }
// Takes other exchanges than "HKF" as well, unlike FilterHKFSymbol, which compares with that name.
// By SQL's rules a NULL Exchange meets neither this condition nor the next.
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetHKFSQLCondition() { return {" AND Exchange <> 'NHK'", {}}; }
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetNHKFSQLCondition() { return {" AND Exchange = 'NHK'", {}}; }

// The pattern "11" becomes "11000" and asks for '1' at StatusFlag positions 1 and 4, and for '0'
// at positions 3, 2 and 7.
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetConditionFromClass(std::string class_status) {
  AppendToFixedLen(class_status, kClassStatusLength);
  Condition condition;
  for (int i = 0; i < kClassStatusLength; ++i) condition += FlagEquals(kPatternPositions[i], class_status[i]);
  return condition;
}

CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetSymbolNamesConditionFromClass(std::string class_status) {
  // The filling must come before the fourth character is read below, since a shorter pattern has
  // none.
  AppendToFixedLen(class_status, kClassStatusLength);
  // A spread pattern lists the spreads of futures and of options alike.
  const bool spreads = class_status[3] == '1';
  // For a spread pattern the loop starts at 1 and so leaves out StatusFlag position 1: "10010"
  // tests positions 4, 3, 2 and 7 for '0', '0', '1' and '0'.
  Condition condition;
  for (int i = spreads ? 1 : 0; i < kClassStatusLength; ++i)
    condition += FlagEquals(kPatternPositions[i], class_status[i]);
  return condition;
}

// The pattern's third character is not used, so calls and puts are both selected. Without
// `with_stock` position 4 is left open too: "10001" then asks for '1' at position 1, '0' at 2 and
// '1' at 7.
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetOptionConditionFromClass(std::string class_status,
                                                                                    bool with_stock) {
  AppendToFixedLen(class_status, kClassStatusLength);
  Condition condition = FlagEquals(1, class_status[0]);
  if (with_stock) condition += FlagEquals(4, class_status[1]);
  condition += FlagEquals(2, class_status[3]);
  condition += FlagEquals(7, class_status[4]);
  return condition;
}

// The mask is the caller's own string and comes back filled to its full length. An empty mask
// passes the check, becomes all '0' and selects no month.
CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetConditionMonth(std::string& month_mask) {
  if (month_mask.find_first_not_of("01") != std::string::npos)
    throw std::invalid_argument("a month mask holds '0' and '1' only: " + month_mask);
  AppendToFixedLen(month_mask, static_cast<int>(common_api::kMonthMaskLength));
  std::string months;
  for (int month = 1; month <= 12; ++month) {
    // Months count from the mask's end: the last character is January, the one before it February.
    // A mask with '1' in just those two places gives '01', '02'.
    if (month_mask[common_api::kMonthMaskLength - static_cast<std::size_t>(month)] != '1') continue;
    char text[8];
    // Two digits are needed to match characters 5 and 6 of ExpiryDate, as '03' matches "202403".
    // The text is made from the loop counter, not from the mask, so it can stand in the SQL
    // without a bound value.
    std::snprintf(text, sizeof(text), "'%02d'", month);
    months += (months.empty() ? "" : ", ") + std::string(text);
  }
  // An empty list selects nothing.
  return {" AND substr(ExpiryDate, 5, 2) IN (" + months + ")", {}};
}

CSymbolDetailDataBase::Condition CSymbolDetailDataBase::GetMonthCondition(const CString& month_mask) {
  // The filling changes this copy, so the caller's mask keeps its length.
  std::string mask = ToAnsi(month_mask);
  return GetConditionMonth(mask);
}

// Symbol lists --------------------------------------------------------------------------------

namespace {

// The rows of a market and class. The market "HKF" means the rows of an empty Market, as
// that exchange's rows are stored; true when it was so.
bool MarketAndClass(std::string& market, const std::string& symbol_class, bool any_case,
                    CSymbolDetailDataBase::Condition& where) {
  // The comparison has to come before the clearing, after which `market` no longer tells. COLLATE
  // NOCASE covers the class alone, not the market.
  const bool hkf = market == "HKF";
  if (hkf) market.clear();
  where = {std::string(" AND Market = ? AND [Class] = ?") + (any_case ? " COLLATE NOCASE" : ""),
           {market, symbol_class}};
  return hkf;
}

}  // namespace

bool CSymbolDetailDataBase::GetSymbols(std::string market, std::string symbol_class, std::string class_status,
                                       CString month_mask, Records& records) {
  Condition where;
  // This call assigns `where` and would discard earlier conditions, so it comes first and the
  // others are added to it.
  MarketAndClass(market, symbol_class, true, where);
  where += GetMonthCondition(month_mask);
  where += GetConditionFromClass(class_status);
  // The answer is true even when no row is found. A malformed month mask throws before the query
  // is run.
  AfxGetSqliteDB()->GetSymbolsBySql(common_api::SelectText("*", where, "ExpiryDate"), where.values, records);
  return true;
}

CSymbolDetailDataBase::SymbolNames CSymbolDetailDataBase::GetSymbolNames(std::string market, std::string symbol_class,
                                                                         std::string class_status, CString month_mask) {
  Condition where;
  // The result is kept because the sort column below depends on it and `market` may have been
  // emptied.
  const bool hkf = MarketAndClass(market, symbol_class, true, where);
  where += GetMonthCondition(month_mask);
  where += GetSymbolNamesConditionFromClass(class_status);
  SymbolNames names;
  // The row indexes below follow this column list, so the two change together. DISTINCT compares
  // all nine columns: a symbol whose rows differ in one of them is listed more than once.
  for (const auto& row : QueryRows("DISTINCT Symbol, Ename, Tname, Cname, [Class], ExpiryDate, ContractTradeDate, "
                                   "StrikePrice, StatusFlag",
                                   where, hkf ? "ExpiryDate" : "ContractTradeDate")) {
    auto name = boost::make_shared<SymbolName>();
    name->Symbol = FromAnsi(row[0]);
    // Names are stored with their apostrophes doubled.
    name->Ename = FromAnsi(SingleApostrophes(row[1]));
    // The apostrophes are undoubled on the stored bytes, before conversion. In UTF-8 no part of a
    // longer character has the apostrophe's byte, so such characters stay whole.
    name->Tname = FromUtf8(SingleApostrophes(row[2]));
    name->Cname = FromUtf8(SingleApostrophes(row[3]));
    name->Class = FromUtf8(row[4]);
    name->ExpiryDate = FromUtf8(row[5]);
    name->ContractTradeDate = FromUtf8(row[6]);
    // A text that does not start with a number gives 0.
    name->StrikePrice = std::atof(row[7].c_str());
    name->StatusFlag = FromUtf8(row[8]);
    names.push_back(name);
  }
  return names;
}

// The search and the filters -----------------------------------------------------------------

void CSymbolDetailDataBase::SearchSymbolName(CString& symbol) {
  const auto stored = FirstValue(
      "DISTINCT Symbol", {" AND substr(StatusFlag, 7, 1) = '1' AND Symbol = ? COLLATE NOCASE", {ToAnsi(symbol)}});
  if (!stored) {
    symbol.Empty();
    return;
  }
  // The match ignored case, so the stored spelling replaces the one given and is also used for the
  // detail look-up.
  symbol = FromAnsi(*stored);
  const auto detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(*stored);
  // Starting at 0 means that a privilege the call does not set counts as not granted.
  int global_futures = 0;
  int hkf_futures = 0;
  int stock_options = 0;
  CCommData::GetInstance()->SetCurrentAccountPrivileges(global_futures, hkf_futures, stock_options);
  const std::string& exchange = detail->exchange();
  const bool stock_option = detail->IsStockOption();
  // A stock option on "HKF" needs `stock_options`, other "HKF" symbols need `hkf_futures`, and
  // "NHK" symbols need `global_futures`. A symbol of another exchange is refused whatever the
  // privileges.
  const bool permitted = (hkf_futures && exchange == "HKF" && !stock_option) ||
                         (stock_options && exchange == "HKF" && stock_option) || (global_futures && exchange == "NHK");
  if (!permitted) {
    symbol.Empty();
    return;
  }
  // An account's privilege is not enough: the symbol's class must also allow its expiry month, or
  // the symbol is emptied here.
  FiltelNoPermissionsSymbol(symbol);
}

void CSymbolDetailDataBase::SearchSymbolNameEx(CString& symbol) {
  if (symbol.IsEmpty()) return;
  // Working on a copy leaves the caller's text unchanged if the search throws.
  CString found = symbol;
  SearchSymbolName(found);
  symbol = found;
}

void CSymbolDetailDataBase::FiltelNoPermissionsSymbol(CString& symbol) {
  const auto record = CCommData::GetInstance()->GetSymboldetailDB(ToAnsi(symbol).c_str());
  // A symbol without a record is emptied too, since its month cannot be checked.
  if (!record || !common_api::ClassAllowsExpiryMonth(*record)) symbol.Empty();
}

void CSymbolDetailDataBase::KeepSymbolOfExchange(CString& symbol, const char* exchange) const {
  // A symbol that the database does not hold is kept; it is emptied only when the row found names
  // another exchange.
  const auto stored = FirstValue("DISTINCT Exchange", {" AND Symbol = ? COLLATE NOCASE", {ToAnsi(symbol)}});
  if (stored && *stored != exchange) symbol.Empty();
}

void CSymbolDetailDataBase::FilterHKFSymbol(CString& symbol) const { KeepSymbolOfExchange(symbol, "HKF"); }

void CSymbolDetailDataBase::FilterNHKSymbol(CString& symbol) const { KeepSymbolOfExchange(symbol, "NHK"); }

void CSymbolDetailDataBase::IsCurAccountTypeFlag(int& fio, int& eo, int& gfio) const {
  CCommData* cache = CCommData::GetInstance();
  const auto* account = cache->GetAccountDetail(cache->GetCurLoginAccountID());
  // Without an account the three outputs keep the caller's values, so the caller sets them
  // beforehand.
  if (!account) return;
  const int flag = LoadPacked(*account, &tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream::AccountTypeFlag);
  // Each output is the bit's own value, not 0 or 1: a flag of 5 gives 1, 0 and 4. Test them
  // against zero.
  fio = flag & 1;
  eo = flag & 2;
  gfio = flag & 4;
}
