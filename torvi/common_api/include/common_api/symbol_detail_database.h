// CSymbolDetailDataBase: the queries of the local symbol database (the table SymbolsDetails
// of "SymbolsDetails.db") that the panes and the data cache make: symbol lists by market,
// class, kind and month; the search and the permission filters of a typed symbol; option
// chains and expiry months; display names and exchanges.
//
// Every value a caller gives reaches SQLite as a bound value: codes with quotes, semicolons
// or anything else are only data. A statement that fails answers as one that found nothing.
// Symbols are compared exactly unless an operation says it ignores letter case.
//
// The kind of symbols wanted is a class status pattern: up to five flag characters, padded
// with '0', wanted at StatusFlag positions 1 (option), 4 (stock), 3 (call), 2 (spread) and 7
// (active), in that order. A month mask is twelve '0' or '1', padded with '0', December
// first and January last; any other character throws std::invalid_argument. With the market
// "HKF" (exactly) the lists look for rows of an empty Market, which is how that exchange's
// rows are stored.
//
// One process-wide object without state; any thread (the database serialises statements).

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_DATABASE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_DATABASE_H_

#include <map>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/symbol_name.h"
#include "mfc/c_string.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

class CSymbolDetailDataBase {
 public:
  // A fragment of a WHERE clause, beginning with " AND", with the values it binds in order.
  struct Condition {
    std::string text;
    std::vector<std::string> values;

    Condition& operator+=(const Condition& other);
  };
  using SymbolNames = std::vector<boost::shared_ptr<SymbolName>>;
  using ExpirySymbolNames = std::map<CString, SymbolNames>;
  using Records = std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>;
  // The option-chain table (column names, then eight values a row), its rows and columns.
  using ChainCallback = boost::function<bool(std::vector<std::string>&, int, int)>;

  static CSymbolDetailDataBase* GetInstance();

  CSymbolDetailDataBase(const CSymbolDetailDataBase&) = delete;
  CSymbolDetailDataBase& operator=(const CSymbolDetailDataBase&) = delete;

  // Appends '0' until the text has `length` characters.
  static void AppendToFixedLen(CString& text, int length);
  static void AppendToFixedLen(std::string& text, int length);

  // Conditions of a class status pattern and of a month mask.
  Condition GetConditionFromClass(std::string class_status);
  // Tests neither the call flag nor, without `with_stock`, the stock flag.
  Condition GetOptionConditionFromClass(std::string class_status, bool with_stock);
  // Pads `month_mask` in place.
  Condition GetConditionMonth(std::string& month_mask);
  Condition GetMonthCondition(const CString& month_mask);

  // Symbol lists of a market and class (letter case ignored), ordered by expiry (the name
  // list of another market than "HKF" by contract month). GetSymbols always answers true.
  bool GetSymbols(std::string market, std::string symbol_class, std::string class_status, CString month_mask,
                  Records& records);
  SymbolNames GetSymbolNames(std::string market, std::string symbol_class, std::string class_status,
                             CString month_mask);

  // A typed symbol: left as the stored spelling of an active symbol that the logon account
  // may trade, else emptied. The Ex form leaves an empty text empty.
  void SearchSymbolName(CString& symbol);
  void SearchSymbolNameEx(CString& symbol);
  // Empties the symbol unless its class allows its expiry month.
  void FiltelNoPermissionsSymbol(CString& symbol);
  // Empty a symbol of another exchange; a symbol the database lacks is left.
  void FilterHKFSymbol(CString& symbol) const;
  void FilterNHKSymbol(CString& symbol) const;
  // The masked bits 1, 2 and 4 of the login account's AccountTypeFlag; unchanged when that
  // account is not cached.
  void IsCurAccountTypeFlag(int& fio, int& eo, int& gfio) const;

  // Option chains. A chain date is a label or contract month as GetOptionsDate gives it,
  // with or without "-".
  void GetOptionsDate(std::string market, std::string symbol_class, std::string class_status, CString month_mask,
                      std::vector<CString>& dates);
  Records GetOptionListData(std::string market, std::string symbol_class, std::string date, std::string class_status);
  bool GetOptionListDataEx(std::string market, std::string symbol_class, std::string date, std::string class_status,
                           ChainCallback callback);
  // The market as given and the class with its letter case.
  ExpirySymbolNames GetOptionSymbolNames(std::string market, std::string symbol_class, std::string class_status,
                                         CString month_mask);
  std::string GetContractTradeDate(std::string symbol);
  // Empty the symbol unless it is an "HKF" stock call (put) option that is no spread.
  void FilterOptionCallSymbol(CString& symbol) const;
  void FilterOptionPutSymbol(CString& symbol) const;

  // Display names: the symbol becomes its name of that kind, or stays when there is none.
  void GetHKFFutureSymbolCname(CString& symbol);
  void GetHKFFutureSymbolTname(CString& symbol);
  void GetHKFSpreadsSymbolCname(CString& symbol);
  void GetHKFSpreadsSymbolTname(CString& symbol);
  void GetStockFutureSymbolCname(CString& symbol);
  void GetStockFutureSymbolTname(CString& symbol);
  void GetStockSpreadsSymbolCname(CString& symbol);
  void GetStockSpreadsSymbolTname(CString& symbol);
  void GetNHKFSymbolCname(CString& symbol);
  void GetNHKFSymbolTname(CString& symbol);
  void GetNHKFSpreadsCname(CString& symbol);
  void GetNHKFSpreadsTname(CString& symbol);
  // The class becomes the traditional name of its highest strike.
  void GetNHKFClassOptionsCallTName(CString& symbol_class);
  // The exchange of exactly this symbol; empty when there is none.
  std::string GetExchange(const CString& symbol);
  // The exchange of the symbol in any letter case into `exchange`; unchanged when none.
  void SearchSymbolExchangeName(const CString& symbol, CString& exchange);

 private:
  CSymbolDetailDataBase() = default;
  ~CSymbolDetailDataBase() = default;

  static Condition GetFuturesSQLCondition();
  static Condition GetOptionsSQLCondition();
  static Condition GetOptionsCallSQLCondition();
  static Condition GetOptionsPutSQLCondition();
  static Condition GetSpreadsSQLCondition();
  static Condition GetNoSpreadsSQLCondition();
  static Condition GetHKFStockSQLCondition();
  static Condition GetHKFIndexSQLCondition();
  static Condition GetHKFSQLCondition();
  static Condition GetNHKFSQLCondition();
  // GetConditionFromClass without the option test when the pattern asks for spreads.
  Condition GetSymbolNamesConditionFromClass(std::string class_status);
  // The rows of one chain date (and the clause's market and class), for both chain lists.
  Condition ChainCondition(std::string& market, const std::string& symbol_class, std::string date,
                           const std::string& class_status, bool with_stock_rule);
  // The expiries of the clause, then each one's symbols, by falling strike.
  void GetOptionsSymbolList(const Condition& where, ExpirySymbolNames& names) const;
  void MakeExiryDateSymbols(const Condition& where, const CString& expiry, ExpirySymbolNames& names) const;
  // A name builder: the first value of `column` of the symbol's rows under `where`.
  void ReplaceWithName(CString& symbol, const char* column, const Condition& where) const;
  // Keeps the symbol only when it is an "HKF" stock option of that side, no spread.
  void KeepStockOptionSymbol(CString& symbol, const Condition& side) const;
  void KeepSymbolOfExchange(CString& symbol, const char* exchange) const;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_DATABASE_H_
