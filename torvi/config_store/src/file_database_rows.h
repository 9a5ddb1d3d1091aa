// Turning result rows of SymbolsDetails into records, one rule for every reader.
//
// A row source answers by column number (1 Symbol ... 20 ContractTradeDate, the table's
// order; 0, the ID, is never read) with Text(column) (empty for NULL), Int(column) and
// Double(column) (0 for NULL).

#ifndef TORVI_CONFIG_STORE_SRC_FILE_DATABASE_ROWS_H_
#define TORVI_CONFIG_STORE_SRC_FILE_DATABASE_ROWS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "decimal_text.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace config_store {

inline constexpr int kSymbolColumns = 21;

// How the three name columns are held by the source.
enum class NameSource {
  kStored,  // as the table stores them: Cname and Tname UTF-8, doubled apostrophes
  kAnsi,    // plain narrow texts of the ANSI code page
};

// Copies `text` into a narrow field, cut to its width less one, zero-filling the rest.
template <std::size_t N>
void CopyNarrow(char (&field)[N], std::string_view text) {
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, length);
  for (std::size_t i = length; i < N; ++i) field[i] = '\0';
}

// The text of a narrow field: up to its first zero, never beyond its width.
template <std::size_t N>
std::string_view NarrowText(const char (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string_view(field, length);
}

// The wide name fields may sit at odd offsets of the packed record, so they are copied
// as bytes; `width` is in units.
std::u16string WideText(const WCHAR* field, std::size_t width);
void CopyWide(WCHAR* field, std::size_t width, std::u16string_view text);

std::string CollapseDoubledApostrophes(std::string_view text);
std::u16string NameToWide(std::string_view text, NameSource source);

template <class Row>
void FillRecord(const Row& row, NameSource names, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record) {
  auto name = [&](int column) {
    const std::string text(row.Text(column));
    return names == NameSource::kStored ? CollapseDoubledApostrophes(text) : text;
  };
  CopyNarrow(record.Symbol, row.Text(1));
  CopyNarrow(record.Class, row.Text(2));
  CopyNarrow(record.Exchange, row.Text(3));
  CopyNarrow(record.ATSCode, row.Text(4));
  CopyNarrow(record.Group, row.Text(5));
  record.StrikePrice = row.Double(6);
  record.ClosePrice = row.Double(7);
  CopyNarrow(record.ExpiryDate, row.Text(8));
  CopyNarrow(record.CCY, row.Text(9));
  CopyNarrow(record.StatusFlag, row.Text(10));
  record.ContractSize = row.Int(11);
  record.DecInPremium = row.Int(12);
  CopyNarrow(record.Underlying, row.Text(13));
  // The widths come from the types: std::size would bind a reference to a packed field.
  CopyWide(record.CName, std::extent_v<decltype(record.CName)>, NameToWide(name(14), names));
  CopyWide(record.Tname, std::extent_v<decltype(record.Tname)>, NameToWide(name(15), names));
  CopyNarrow(record.EName, name(16));
  record.TicksPerPoint = row.Int(17);
  record.TickSize = row.Double(18);
  CopyNarrow(record.Market, row.Text(19));
  CopyNarrow(record.ContractTradeDate, row.Text(20));
  record.TotalItem = 1;
}

// A row of texts (a NULL pointer being a NULL value), column c at values[c + offset].
class TextRow {
 public:
  TextRow(const char* const* values, int offset) : values_(values), offset_(offset) {}
  std::string_view Text(int column) const {
    const char* text = values_[column + offset_];
    return text == nullptr ? std::string_view() : std::string_view(text);
  }
  int Int(int column) const { return IntOfText(Text(column)); }
  double Double(int column) const { return DoubleOfText(Text(column)); }

 private:
  const char* const* values_;
  int offset_;
};

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_FILE_DATABASE_ROWS_H_
