#include "depth_ladder/ladder_price_column.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/widgets/symbol_price_delta.h"

namespace {

std::string FixedText(double value, int places) {
  char buffer[400];
  std::snprintf(buffer, sizeof(buffer), "%0.*f", places < 0 ? 0 : places, value);
  return buffer;
}

double ParseNarrowPrice(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits.push_back(c);
  }
  return std::strtod(digits.c_str(), nullptr);
}

// The price a row shows and keeps: its stepped value printed with the symbol's places and
// read back, computed without the text where the digits are certain. Below 10^12 units of
// the last place, the scaled value is off by less than 10^-4 of a unit, so away from a
// half unit the printed digits are the scaled value rounded; that whole number and the
// scale are exact in a double, and their quotient, rounded once, is the number the text
// reads back as. Near a half unit (a tick finer than the places) and for any other value
// the text itself decides.
class ShownPrice {
 public:
  ShownPrice(int ticks_per_point, double tick_size, int places)
      : ticks_per_point_(ticks_per_point), tick_size_(tick_size), places_(places) {
    if (places >= 0 && places <= kMaxExactPlaces) {
      for (int place = 0; place < places; ++place) scale_ *= 10.0;
    }
  }

  double Of(double value) const {
    if (places_ >= 0 && places_ <= kMaxExactPlaces) {
      const double scaled = value * scale_;
      if (std::fabs(scaled) < kMaxExactUnits) {
        const double whole = std::trunc(scaled);
        const double fraction = std::fabs(scaled - whole);
        if (std::fabs(fraction - 0.5) > kHalfUnitMargin) {
          // trunc keeps the sign of a zero: a negative value printed "-0.00" gives -0.0, as
          // its text reads back.
          const double units = fraction < 0.5 ? whole : whole + (scaled < 0 ? -1.0 : 1.0);
          return units / scale_;
        }
      }
    }
    return ParseNarrowPrice(SymbolPriceDelta(value, ticks_per_point_, tick_size_, places_).GetPriceText());
  }

 private:
  static constexpr int kMaxExactPlaces = 15;
  static constexpr double kMaxExactUnits = 1e12;
  static constexpr double kHalfUnitMargin = 1e-3;

  int ticks_per_point_;
  double tick_size_;
  int places_;
  double scale_ = 1.0;
};

// The stepper of one side of the column: a decimal grid adds its step as SymbolPriceDelta
// does, without working its grid out again on every step; a fraction grid steps through it.
class ColumnWalk {
 public:
  ColumnWalk(double start, int ticks_per_point, double tick_size, int places)
      : delta_(start, ticks_per_point, tick_size, places),
        decimal_(SymbolPriceDelta::IsDecimalTickPerPoint(ticks_per_point)),
        step_((ticks_per_point != 0 || tick_size != 0.0) ? tick_size : std::pow(0.1, places)),
        value_(start) {}

  double Up() { return value_ = decimal_ ? value_ + step_ : delta_.NextPrice(); }
  double Down() { return value_ = decimal_ ? value_ - step_ : delta_.PrevPrice(); }
  double Value() const { return value_; }

 private:
  SymbolPriceDelta delta_;
  bool decimal_;
  double step_;
  double value_;
};

}  // namespace

double ParseLadderPriceText(const std::u16string& text) {
  std::string narrow;
  for (char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return ParseNarrowPrice(narrow);
}

double CutToPlaces(double value, int places) {
  if (places < 0) places = 0;
  std::string text = FixedText(value, places + 1);
  text.pop_back();
  return std::strtod(text.c_str(), nullptr);
}

int DecimalCount(double value) {
  std::string text = FixedText(value, 10);
  const size_t point = text.find('.');
  if (point == std::string::npos) return 1;
  while (text.size() - point - 1 > 1 && text.back() == '0') text.pop_back();
  return static_cast<int>(text.size() - point - 1);
}

LadderPriceColumn::LadderPriceColumn()
    : data_(std::make_shared<LadderSymbolData>()), best_bid_(DBL_MAX), best_ask_(DBL_MAX) {}

void LadderPriceColumn::SetSymbolParameters(int decimals, int ticks_per_point, double tick_size) {
  decimals_.store(decimals);
  ticks_per_point_.store(ticks_per_point);
  tick_size_.store(tick_size);
}

void LadderPriceColumn::Clear() {
  std::atomic_store(&data_, std::make_shared<LadderSymbolData>());
  mid_row_.store(-1);
  no_prev_close_.store(false);
  best_bid_.store(DBL_MAX);
  best_ask_.store(DBL_MAX);
}

bool LadderPriceColumn::CreateDataForPriceCol(double centre, int decimals) {
  if (centre == DBL_MAX) return false;
  const std::shared_ptr<LadderSymbolData> data = Data();
  bool expected = false;
  if (!data->built.compare_exchange_strong(expected, true)) return false;
  if (!data->rows.empty() || !data->row_of_price.empty()) return false;

  const double cut = CutToPlaces(centre, decimals);
  const int places = decimals_.load();
  const int ticks = ticks_per_point_.load();
  const double tick = tick_size_.load();
  auto store = [&data](int row, int markers, double price) {
    const auto item = data->rows.emplace(row, PriceRowItem(markers, price));
    if (!item.second) {
      item.first->second.markers.store(markers);
      item.first->second.ask_qty.store(0);
      item.first->second.bid_qty.store(0);
      item.first->second.price.store(price);
    }
    // Of two rows that show one price, the one written last keeps it.
    const auto key = data->row_of_price.emplace(price, row);
    if (!key.second) key.first->second.store(row);
  };
  const ShownPrice shown(ticks, tick, places);
  ColumnWalk up(cut, ticks, tick, places);
  store(LadderSymbolData::kCentreRow, kMarkerPrevClose, shown.Of(up.Value()));
  for (int row = LadderSymbolData::kCentreRow - 1; row >= 0; --row) store(row, 0, shown.Of(up.Up()));
  ColumnWalk down(cut, ticks, tick, places);
  for (int row = LadderSymbolData::kCentreRow + 1; row < LadderSymbolData::kRowCount; ++row) {
    store(row, 0, shown.Of(down.Down()));
  }
  if (on_built) on_built();
  return true;
}

bool LadderPriceColumn::CreateDataForPriceCol_ForNoPClose(double bid, double ask, int decimals) {
  if (!no_prev_close_.load()) return false;
  const double mid = (bid + ask) * 0.5;
  double centre = 0.0;
  if (std::fmod(bid, 1.0) == 0.0 && std::fmod(ask, 1.0) == 0.0) {
    centre = std::trunc(mid);
  } else {
    centre = CutToPlaces(mid, decimals);
    const int bid_places = DecimalCount(CutToPlaces(bid, decimals));
    if (bid_places != DecimalCount(centre)) centre = CutToPlaces(mid, bid_places);
  }
  return CreateDataForPriceCol(centre, decimals);
}

int LadderPriceColumn::FindRow(double price) const {
  const std::shared_ptr<LadderSymbolData> data = Data();
  const auto found = data->row_of_price.find(price);
  return found == data->row_of_price.end() ? -1 : found->second.load();
}

const PriceRowItem* LadderPriceColumn::FindItem(int row) const {
  const std::shared_ptr<LadderSymbolData> data = Data();
  const auto found = data->rows.find(row);
  return found == data->rows.end() ? nullptr : &found->second;
}

double LadderPriceColumn::GetTolerPrice(double price, int rows, int side) const {
  if (rows == 0) return price;
  const std::shared_ptr<LadderSymbolData> data = Data();
  const auto row = data->row_of_price.find(price);
  if (row == data->row_of_price.end()) return price;
  const int target = side == 1 ? row->second.load() - rows : row->second.load() + rows;
  const auto item = data->rows.find(target);
  return item == data->rows.end() ? price : item->second.price.load();
}

bool LadderPriceColumn::SetPriceMarkerType(PriceMarkerType type, double new_price, double old_price) {
  if (stopping_.load()) return false;
  const std::shared_ptr<LadderSymbolData> data = Data();
  bool changed = false;
  auto mark = [&](double price, bool set) {
    const auto row = data->row_of_price.find(price);
    if (row == data->row_of_price.end()) return;
    const int row_number = row->second.load();
    const auto item = data->rows.find(row_number);
    if (item != data->rows.end()) {
      if (set) {
        item->second.markers.fetch_or(type);
      } else {
        item->second.markers.fetch_and(~static_cast<int>(type));
      }
      changed = true;
    }
    if (repaint_row) repaint_row(row_number);
  };
  mark(old_price, false);
  mark(new_price, true);
  return changed;
}

int LadderPriceColumn::GetRowNumberIfFreezeEnabled(int list_row) const {
  if (!freeze_.load()) return list_row;
  const int mid = mid_row_.load();
  if (mid < 0) return list_row;
  return list_row + mid - freeze_limit_.load();
}

int LadderPriceColumn::GetListItemCount() const {
  return (freeze_.load() ? freeze_limit_.load() : LadderSymbolData::kCentreRow) * 2 + 1;
}

void LadderPriceColumn::SetMidRow() {
  if (!freeze_.load()) return;
  const double bid = best_bid_.load();
  const double ask = best_ask_.load();
  const int bid_row = bid == DBL_MAX ? -1 : FindRow(bid);
  const int ask_row = ask == DBL_MAX ? -1 : FindRow(ask);
  if (bid_row >= 0 && ask_row >= 0) {
    mid_row_.store((bid_row + ask_row) / 2);
  } else if (bid_row >= 0) {
    mid_row_.store(bid_row);
  } else {
    mid_row_.store(ask_row);
  }
}
