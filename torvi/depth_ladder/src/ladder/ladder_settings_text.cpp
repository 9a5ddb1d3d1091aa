#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/ladder_settings.h"
#include "order_ticket/price_text.h"
#include "win32/code_page.h"

namespace {

// Empty fields count: "1,,3" is three fields, "" none.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// Leading blanks and a sign are allowed; no number reads 0. False on overflow or a value
// outside [low, high].
bool ReadInt(const std::string& field, int low, int high, int& value) {
  errno = 0;
  char* end = nullptr;
  const long long read = std::strtoll(field.c_str(), &end, 10);
  if (errno == ERANGE || read < low || read > high) return false;
  value = static_cast<int>(read);
  return true;
}

bool ReadDouble(const std::string& field, double limit, double& value) {
  errno = 0;
  char* end = nullptr;
  const double read = std::strtod(field.c_str(), &end);
  if (errno == ERANGE || !std::isfinite(read) || std::fabs(read) > limit) return false;
  value = read;
  return true;
}

std::string PriceField(double value) {
  return win32::WideToMultiByte(FormatPriceText(value, DecimalCount(value), true, false), CP_ACP);
}

}  // namespace

LadderSettings ParseLadderSettingsText(const std::string& text) {
  LadderSettings settings;
  int* const ints[] = {&settings.QtyButton1,     &settings.QtyButton2,      &settings.QtyButton3,
                       &settings.QtyButton4,     &settings.StopLimitToler,  &settings.StopLimitTriggerPrice,
                       &settings.MarketBuyToler, &settings.MarketSellToler, &settings.MarketCloseAllToler};
  const int lows[] = {-99, -99, -99, -99, -500, 0, -500, -500, -500};
  const int highs[] = {99, 99, 99, 99, 500, 3, 500, 500, 500};
  double* const doubles[] = {&settings.BullBearStopGain, &settings.BullBearStopLoss, &settings.BullBearLossGain};
  const std::vector<std::string> fields = SplitFields(text);
  for (size_t index = 0; index < fields.size() && index <= 14; ++index) {
    const std::string& field = fields[index];
    if (field.empty()) continue;
    if (index <= 8) {
      ReadInt(field, lows[index], highs[index], *ints[index]);
    } else if (index <= 11) {
      ReadDouble(field, 100000.0, *doubles[index - 9]);
    } else if (index == 12) {
      if (!ReadInt(field, 10, 100, settings.FreezeLimit)) settings.FreezeLimit = 20;
    } else {
      ReadInt(field, 0, 1, index == 13 ? settings.BindAdvOrder : settings.BindAdvKChart);
    }
  }
  return settings;
}

std::string LadderSettingsText(const LadderSettings& s) {
  std::string text;
  for (int value : {s.QtyButton1, s.QtyButton2, s.QtyButton3, s.QtyButton4, s.StopLimitToler, s.StopLimitTriggerPrice,
                    s.MarketBuyToler, s.MarketSellToler, s.MarketCloseAllToler}) {
    text += std::to_string(value) + ",";
  }
  text += PriceField(s.BullBearStopGain) + "," + PriceField(s.BullBearStopLoss) + "," + PriceField(s.BullBearLossGain);
  text += "," + std::to_string(s.FreezeLimit) + "," + std::to_string(s.BindAdvOrder) + "," +
          std::to_string(s.BindAdvKChart);
  return text;
}

DepthOrderSettings ParseDepthOrderSettingsText(const std::string& text, const DepthOrderSettings& current) {
  const DepthOrderSettings defaults;
  if (text.empty()) return defaults;
  DepthOrderSettings settings = current;
  int* const presets[] = {&settings.QtyButton1, &settings.QtyButton2, &settings.QtyButton3, &settings.QtyButton4};
  const int fallbacks[] = {defaults.QtyButton1, defaults.QtyButton2, defaults.QtyButton3, defaults.QtyButton4};
  size_t position = 0;
  for (size_t index = 0; index < 4; ++index) {
    while (position < text.size() && text[position] == ',') ++position;
    const size_t comma = text.find(',', position);
    const std::string token = text.substr(position, comma == std::string::npos ? std::string::npos : comma - position);
    if (!ReadInt(token, 1, 999, *presets[index])) *presets[index] = fallbacks[index];
    if (token.empty()) break;
    if (comma == std::string::npos) {
      // The end of the text is one more, empty, value: no number in range.
      if (index + 1 < 4) *presets[index + 1] = fallbacks[index + 1];
      break;
    }
    position = comma + 1;
  }
  return settings;
}

std::string DepthOrderSettingsText(const DepthOrderSettings& s) {
  return std::to_string(s.QtyButton1) + "," + std::to_string(s.QtyButton2) + "," + std::to_string(s.QtyButton3) + "," +
         std::to_string(s.QtyButton4);
}
