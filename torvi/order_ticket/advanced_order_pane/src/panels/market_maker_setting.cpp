/*
 * Turns a market-maker set-up into the text of its setting file and back into values. Write
 * appends the fields one after another through small helpers; Read cuts the text at "," and then
 * at "|" with one shared splitter, and leaves each value as text. The caller then picks the value
 * reader that suits each key, so a wrong number never fails a load: it becomes 0 or the nearest
 * int. GridForLoad comes last, once the file's three grid values have been read. Nothing here
 * keeps state between calls.
 */
#include "panels/market_maker_setting.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace market_maker_setting {

namespace {

void AddInt(std::string& text, const char* key, int value) {
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), ",%s|%d", key, value);
  text += buffer;
}

void AddDouble(std::string& text, const char* key, double value) {
  // %.15f of the largest doubles is some 330 characters.
  char buffer[400];
  std::snprintf(buffer, sizeof(buffer), ",%s|%.15f", key, value);
  text += buffer;
}

void AddText(std::string& text, const char* key, const std::string& value) {
  text += ",";
  text += key;
  text += "|";
  text += value;
}

// Puts a space after every cell, the last one too. An empty cell leaves just a space, which
// ReadWords drops: "A", "", "B" is written "A  B " and read as two words, so positions after an
// empty cell move up.
void AddCells(std::string& text, const char* key, const std::vector<std::string>& cells) {
  text += ",";
  text += key;
  text += "|";
  for (const std::string& cell : cells) text += cell + " ";
}

// An index outside the list, such as a combo box's -1 for no selection, is written as the first
// source. The bound 3 must follow the length of kSettleSources.
const char* SourceText(int index) { return index >= 0 && index < 3 ? kSettleSources[index] : kSettleSources[0]; }

// Every maximal run of characters other than `separator`.
std::vector<std::string_view> Runs(std::string_view text, char separator) {
  // The runs are views into `text`, so they are valid only while the caller's bytes live.
  std::vector<std::string_view> runs;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(separator, start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) runs.push_back(text.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return runs;
}

}  // namespace

std::string Write(const Setup& setup) {
  std::string text = "ClientSymbol|" + setup.client_symbol;
  AddText(text, "ClientSymbolExchange", setup.client_exchange);
  AddInt(text, "DecInPremium", setup.decimals);
  AddInt(text, "TicksPerPoint", setup.ticks_per_point);
  AddDouble(text, "TickSize", setup.tick_size);
  AddInt(text, "StrategyID", setup.strategy_id);
  AddDouble(text, "BidPrice", setup.bid_price);
  AddInt(text, "BidQty", setup.bid_qty);
  AddDouble(text, "AskPrice", setup.ask_price);
  AddInt(text, "AskQty", setup.ask_qty);
  // StrategyID is already written above, ahead of the leg fields that depend on it when the file
  // is applied.
  if (setup.strategy_id == 0) return text;
  AddCells(text, "Symbol", setup.leg_symbols);
  AddCells(text, "SymbolSource", setup.leg_sources);
  AddDouble(text, "Adjustment", setup.adjustment);
  AddInt(text, "BidSpread", setup.bid_spread);
  AddInt(text, "AskSpread", setup.ask_spread);
  AddInt(text, "BidSpread_1", setup.bid_spread1);
  AddInt(text, "AskSpread_1", setup.ask_spread1);
  AddDouble(text, "MinFairBid", setup.min_fair_bid);
  AddDouble(text, "MaxFairAsk", setup.max_fair_ask);
  AddDouble(text, "Threshold", setup.threshold);
  AddDouble(text, "Threshold_1", setup.threshold1);
  const bool settle = setup.auto_settle != 0;
  AddInt(text, "AutoSettle", settle ? 1 : 0);
  AddText(text, "SettleSymbol", settle ? setup.settle_symbol : std::string());
  // "Unknown" is no entry of kSettleSources; SettleSourceIndex reads it back as 0.
  AddText(text, "SettleSymbolSource", settle ? SourceText(setup.settle_source) : "Unknown");
  AddInt(text, "SettleSpread", settle ? setup.settle_spread : 0);
  AddText(text, "SettleSymbol_1", settle ? setup.settle_symbol1 : std::string());
  AddText(text, "SettleSymbol_1_Source", settle ? SourceText(setup.settle_source1) : "Unknown");
  AddInt(text, "SettleSpread_1", settle ? setup.settle_spread1 : 0);
  AddInt(text, "SettleBoundSpread", settle ? setup.settle_bound_spread : 0);
  AddInt(text, "ExeQty2Cancel", setup.exe_qty_to_cancel);
  AddInt(text, "AutoRegen", setup.auto_regen);
  return text;
}

std::vector<Field> Read(std::string_view bytes) {
  const std::size_t zero = bytes.find('\0');
  if (zero != std::string_view::npos) bytes = bytes.substr(0, zero);
  std::vector<Field> fields;
  for (std::string_view field : Runs(bytes, ',')) {
    const std::vector<std::string_view> parts = Runs(field, '|');
    // Empty runs are not counted: "a||b" still gives two parts and is kept, while "a|b|c" and "|b"
    // are skipped.
    if (parts.size() != 2) continue;
    fields.emplace_back(std::string(parts[0]), std::string(parts[1]));
  }
  return fields;
}

int ReadInt(const std::string& value) {
  std::size_t at = 0;
  const bool negative = at < value.size() && value[at] == '-';
  if (at < value.size() && (value[at] == '-' || value[at] == '+')) ++at;
  long long number = 0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    number = number * 10 + (value[at] - '0');
    // Stops before the long long can overflow. The limit is one above INT_MAX, since 2147483648 is
    // the magnitude of INT_MIN and "-2147483648" must read exactly.
    if (number > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) number = -number;
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

double ReadDouble(const std::string& value) {
  // The leading sign, digits, point and digits: no exponent, no "inf", no hexadecimal form,
  // whatever the C library would take.
  std::size_t at = 0;
  if (at < value.size() && (value[at] == '-' || value[at] == '+')) ++at;
  const std::size_t digits = at;
  while (at < value.size() && value[at] >= '0' && value[at] <= '9') ++at;
  if (at < value.size() && value[at] == '.') {
    ++at;
    while (at < value.size() && value[at] >= '0' && value[at] <= '9') ++at;
  }
  std::string number = value.substr(0, at);
  // std::from_chars takes a leading "-" but not a "+".
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  if (at == digits || number == "-" || number == "." || number == "-.") return 0;
  double result = 0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), result);
  // A number beyond the double range gives 0, unlike ReadInt, which holds to the nearest end.
  if (parsed.ec != std::errc() || !std::isfinite(result)) return 0;
  return result;
}

std::vector<std::string> ReadWords(const std::string& value) {
  std::vector<std::string> words;
  for (std::string_view word : Runs(value, ' ')) words.emplace_back(word);
  return words;
}

int SettleSourceIndex(const std::string& value) {
  if (value == "NHK") return 1;
  if (value == "IB") return 2;
  return 0;
}

PriceGrid GridForLoad(bool known, const PriceGrid& details, const PriceGrid& file) {
  if (known) return details;
  PriceGrid grid;
  grid.decimals = file.decimals < 0 ? 0 : (file.decimals > 15 ? 15 : file.decimals);
  grid.ticks_per_point = file.ticks_per_point < 1 ? 1 : file.ticks_per_point;
  // Uses the decimals already held to 0 to 15 above: with 2 decimals, a tick size of 0 becomes
  // 0.01.
  grid.tick_size =
      std::isfinite(file.tick_size) && file.tick_size > 0 ? file.tick_size : std::pow(10.0, -grid.decimals);
  return grid;
}

}  // namespace market_maker_setting
