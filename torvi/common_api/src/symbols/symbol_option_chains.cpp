// Option chains, expiry months and contract months.
#include <algorithm>

#include <boost/make_shared.hpp>

#include "common_api/symbol_detail_database.h"
#include "config_store/file_database.h"
#include "config_store/safe_exec_sql.h"
#include "symbols/symbol_query.h"

namespace {

using common_api::FirstValue;
using common_api::FromAnsi;
using common_api::FromUtf8;
using common_api::QueryRows;
using common_api::SelectText;
using common_api::ToAnsi;

// "YYYY-MM-DD" for a weekly contract, "YYYY-MM" for a monthly one.
constexpr char kExpiryLabel[] =
    "CASE WHEN substr(StatusFlag, 18, 1) = '1' "
    "THEN substr(ExpiryDate, 1, 4) || '-' || substr(ExpiryDate, 5, 2) || '-' || substr(ExpiryDate, 7, 2) "
    "ELSE substr(ExpiryDate, 1, 4) || '-' || substr(ExpiryDate, 5, 2) END";
constexpr char kContractMonth[] = "substr(ContractTradeDate, 1, 4) || '-' || substr(ContractTradeDate, 5, 2)";
constexpr char kChainColumns[] =
    "StatusFlag, StrikePrice, Symbol, Exchange, DecInPremium, TicksPerPoint, TickSize, ExpiryDate";

}  // namespace

void CSymbolDetailDataBase::GetOptionsDate(std::string market, std::string symbol_class, std::string class_status,
                                           CString month_mask, std::vector<CString>& dates) {
  const bool hkf = market == "HKF";
  if (hkf) market.clear();
  Condition where{" AND Market = ? AND [Class] = ? COLLATE NOCASE", {market, symbol_class}};
  where += GetMonthCondition(month_mask);
  where += GetConditionFromClass(class_status);
  for (const auto& row :
       QueryRows(std::string("DISTINCT ") + (hkf ? kExpiryLabel : kContractMonth) + " AS Label", where, "Label")) {
    dates.push_back(FromUtf8(row[0]));
  }
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
}

CSymbolDetailDataBase::Condition CSymbolDetailDataBase::ChainCondition(std::string& market,
                                                                       const std::string& symbol_class,
                                                                       std::string date,
                                                                       const std::string& class_status,
                                                                       bool with_stock_rule) {
  std::erase(date, '-');
  const bool hkf = market == "HKF";
  if (hkf) market.clear();
  Condition where{" AND Market = ? AND [Class] = ? COLLATE NOCASE", {market, symbol_class}};
  // A weekly contract is known by its day, a monthly one by its month.
  if (hkf) {
    where +=
        {" AND ((substr(StatusFlag, 18, 1) = '1' AND substr(ExpiryDate, 1, 8) = ?) OR "
         "(substr(StatusFlag, 18, 1) <> '1' AND substr(ExpiryDate, 1, 6) = ?))",
         {date, date}};
  } else {
    where += {" AND substr(ContractTradeDate, 1, 6) = ?", {date}};
  }
  where += GetOptionConditionFromClass(class_status, with_stock_rule && market.empty());
  return where;
}

CSymbolDetailDataBase::Records CSymbolDetailDataBase::GetOptionListData(std::string market, std::string symbol_class,
                                                                        std::string date, std::string class_status) {
  const Condition where = ChainCondition(market, symbol_class, date, class_status, true);
  Records records;
  AfxGetSqliteDB()->GetSymbolsBySql(SelectText("*", where, "StrikePrice"), where.values, records);
  return records;
}

bool CSymbolDetailDataBase::GetOptionListDataEx(std::string market, std::string symbol_class, std::string date,
                                                std::string class_status, ChainCallback callback) {
  const Condition where = ChainCondition(market, symbol_class, date, class_status, false);
  std::vector<std::string> table;
  int rows = 0;
  int columns = 0;
  const CSafeExecSQL query(SelectText(kChainColumns, where, "StrikePrice"), where.values, table, rows, columns);
  if (!query.is_success() || callback.empty()) return false;
  callback(table, rows, columns);
  return true;
}

CSymbolDetailDataBase::ExpirySymbolNames CSymbolDetailDataBase::GetOptionSymbolNames(std::string market,
                                                                                     std::string symbol_class,
                                                                                     std::string class_status,
                                                                                     CString month_mask) {
  Condition where{" AND Market = ? AND [Class] = ?", {market, symbol_class}};
  where += GetMonthCondition(month_mask);
  where += GetConditionFromClass(class_status);
  ExpirySymbolNames names;
  GetOptionsSymbolList(where, names);
  return names;
}

void CSymbolDetailDataBase::GetOptionsSymbolList(const Condition& where, ExpirySymbolNames& names) const {
  for (const auto& row : QueryRows("DISTINCT ExpiryDate", where, "ExpiryDate"))
    MakeExiryDateSymbols(where, FromUtf8(row[0]), names);
}

void CSymbolDetailDataBase::MakeExiryDateSymbols(const Condition& where, const CString& expiry,
                                                 ExpirySymbolNames& names) const {
  Condition of_expiry = where;
  of_expiry += {" AND ExpiryDate = ?", {common_api::ToUtf8(expiry)}};
  for (const auto& row : QueryRows("DISTINCT Symbol, Ename, Tname, Cname, [Class]", of_expiry, "StrikePrice DESC")) {
    auto name = boost::make_shared<SymbolName>();
    name->Symbol = FromAnsi(row[0]);
    name->Ename = FromAnsi(row[1]);
    name->Tname = FromUtf8(row[2]);
    name->Cname = FromUtf8(row[3]);
    name->Class = FromUtf8(row[4]);
    names[expiry].push_back(name);
  }
}

std::string CSymbolDetailDataBase::GetContractTradeDate(std::string symbol) {
  return FirstValue("DISTINCT ContractTradeDate", {" AND Symbol = ?", {symbol}}).value_or(std::string());
}

void CSymbolDetailDataBase::KeepStockOptionSymbol(CString& symbol, const Condition& side) const {
  Condition options = GetHKFSQLCondition();
  options += GetHKFStockSQLCondition();
  options += GetOptionsSQLCondition();
  options += side;
  options += GetNoSpreadsSQLCondition();
  Condition of_symbol = options;
  of_symbol += {" AND Symbol = ?", {ToAnsi(symbol)}};
  if (!FirstValue("Symbol", of_symbol)) symbol.Empty();
}

void CSymbolDetailDataBase::FilterOptionCallSymbol(CString& symbol) const {
  KeepStockOptionSymbol(symbol, GetOptionsCallSQLCondition());
}

void CSymbolDetailDataBase::FilterOptionPutSymbol(CString& symbol) const {
  KeepStockOptionSymbol(symbol, GetOptionsPutSQLCondition());
}
