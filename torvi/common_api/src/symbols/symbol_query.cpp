#include "symbols/symbol_query.h"

#include "config_store/safe_exec_sql.h"
#include "win32/code_page.h"

namespace common_api {

std::string SelectText(const std::string& columns, const Condition& where, const std::string& order) {
  std::string sql = "SELECT " + columns + " FROM SymbolsDetails WHERE 1" + where.text;
  if (!order.empty()) sql += " ORDER BY " + order;
  return sql;
}

std::vector<QueryRow> QueryRows(const std::string& columns, const Condition& where, const std::string& order) {
  std::vector<std::string> texts;
  int rows = 0;
  int width = 0;
  const CSafeExecSQL query(SelectText(columns, where, order), where.values, texts, rows, width);
  std::vector<QueryRow> result;
  if (!query.is_success() || width <= 0) return result;
  for (int row = 1; row <= rows && static_cast<std::size_t>((row + 1) * width) <= texts.size(); ++row) {
    const auto first = texts.begin() + static_cast<std::ptrdiff_t>(row) * width;
    result.emplace_back(first, first + width);
  }
  return result;
}

std::optional<std::string> FirstValue(const std::string& columns, const Condition& where, const std::string& order) {
  const std::vector<QueryRow> rows = QueryRows(columns, where, order);
  if (rows.empty() || rows.front().empty()) return std::nullopt;
  return rows.front().front();
}

std::string ToAnsi(const CString& text) { return win32::WideToMultiByte(text.str(), CP_ACP); }

CString FromAnsi(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP)); }

CString FromUtf8(const std::string& text) { return CString(win32::Utf8ToUtf16(text)); }

std::string ToUtf8(const CString& text) { return win32::Utf16ToUtf8(text.str()); }

}  // namespace common_api
