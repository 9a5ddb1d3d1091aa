// Running the symbol database queries and reading their texts.

#ifndef TORVI_COMMON_API_SRC_SYMBOLS_SYMBOL_QUERY_H_
#define TORVI_COMMON_API_SRC_SYMBOLS_SYMBOL_QUERY_H_

#include <optional>
#include <string>
#include <vector>

#include "common_api/symbol_detail_database.h"
#include "mfc/c_string.h"

namespace common_api {

using Condition = CSymbolDetailDataBase::Condition;
using QueryRow = std::vector<std::string>;

// The rows of a statement over SymbolsDetails ("SELECT <columns> FROM SymbolsDetails WHERE 1"
// followed by the condition and `order`), each row's values in column order. Empty when the
// statement failed or found nothing.
std::vector<QueryRow> QueryRows(const std::string& columns, const Condition& where, const std::string& order = "");
// The first value of the first row; none when there is no row.
std::optional<std::string> FirstValue(const std::string& columns, const Condition& where,
                                      const std::string& order = "");
// The statement text of such a query.
std::string SelectText(const std::string& columns, const Condition& where, const std::string& order);

// A caller's wide text as the database holds it (the ANSI code page), and back; and the
// UTF-8 columns (names, classes, dates, flags).
std::string ToAnsi(const CString& text);
CString FromAnsi(const std::string& text);
CString FromUtf8(const std::string& text);
std::string ToUtf8(const CString& text);

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SYMBOLS_SYMBOL_QUERY_H_
