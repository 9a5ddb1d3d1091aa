// The display names of a symbol by its kind, and its exchange.
#include "common_api/symbol_detail_database.h"
#include "symbols/symbol_query.h"

namespace {

using Condition = CSymbolDetailDataBase::Condition;
using common_api::FirstValue;
using common_api::FromAnsi;
using common_api::FromUtf8;
using common_api::ToAnsi;

Condition Joined(std::initializer_list<Condition> parts) {
  Condition joined;
  for (const Condition& part : parts) joined += part;
  return joined;
}

}  // namespace

void CSymbolDetailDataBase::ReplaceWithName(CString& symbol, const char* column, const Condition& where) const {
  Condition of_symbol = where;
  of_symbol += {" AND Symbol = ?", {ToAnsi(symbol)}};
  // The name of the earliest expiry.
  if (const auto name = FirstValue(column, of_symbol, "ExpiryDate")) symbol = FromUtf8(*name);
}

// HKF index futures, HKF index spreads, HKF stock futures and stock spreads, NHK futures and
// NHK spreads: two builders each, of the simplified (Cname) and the traditional (Tname) name.
#define TORVI_NAME_BUILDERS(Cname, Tname, ...)                                                                  \
  void CSymbolDetailDataBase::Cname(CString& symbol) { ReplaceWithName(symbol, "Cname", Joined(__VA_ARGS__)); } \
  void CSymbolDetailDataBase::Tname(CString& symbol) { ReplaceWithName(symbol, "Tname", Joined(__VA_ARGS__)); }

TORVI_NAME_BUILDERS(GetHKFFutureSymbolCname, GetHKFFutureSymbolTname,
                    {GetHKFSQLCondition(), GetHKFIndexSQLCondition(), GetFuturesSQLCondition(),
                     GetNoSpreadsSQLCondition()})
TORVI_NAME_BUILDERS(GetHKFSpreadsSymbolCname, GetHKFSpreadsSymbolTname,
                    {GetHKFSQLCondition(), GetHKFIndexSQLCondition(), GetSpreadsSQLCondition()})
TORVI_NAME_BUILDERS(GetStockFutureSymbolCname, GetStockFutureSymbolTname,
                    {GetHKFSQLCondition(), GetHKFStockSQLCondition(), GetFuturesSQLCondition(),
                     GetNoSpreadsSQLCondition()})
TORVI_NAME_BUILDERS(GetStockSpreadsSymbolCname, GetStockSpreadsSymbolTname,
                    {GetHKFSQLCondition(), GetHKFStockSQLCondition(), GetSpreadsSQLCondition()})
TORVI_NAME_BUILDERS(GetNHKFSymbolCname, GetNHKFSymbolTname,
                    {GetNHKFSQLCondition(), GetFuturesSQLCondition(), GetNoSpreadsSQLCondition()})
TORVI_NAME_BUILDERS(GetNHKFSpreadsCname, GetNHKFSpreadsTname, {GetNHKFSQLCondition(), GetSpreadsSQLCondition()})

#undef TORVI_NAME_BUILDERS

void CSymbolDetailDataBase::GetNHKFClassOptionsCallTName(CString& symbol_class) {
  // The name of the highest strike.
  if (const auto name = FirstValue("Tname", {" AND [Class] = ?", {ToAnsi(symbol_class)}}, "StrikePrice DESC"))
    symbol_class = FromUtf8(*name);
}

std::string CSymbolDetailDataBase::GetExchange(const CString& symbol) {
  return FirstValue("DISTINCT Exchange", {" AND Symbol = ?", {ToAnsi(symbol)}}).value_or(std::string());
}

void CSymbolDetailDataBase::SearchSymbolExchangeName(const CString& symbol, CString& exchange) {
  if (const auto found = FirstValue("DISTINCT Exchange", {" AND Symbol = ? COLLATE NOCASE", {ToAnsi(symbol)}}))
    exchange = FromAnsi(*found);
}
