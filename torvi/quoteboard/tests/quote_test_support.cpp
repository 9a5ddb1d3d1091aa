#include "quote_test_support.h"

#include <algorithm>
#include <cstring>

#include "common_api/comm_data.h"

namespace quote_test {

tagEXCHANGE_SYMBOLDETAILS_LIST_RSP Detail(const std::string& symbol, const std::string& exchange, int decimals,
                                          int ticks_per_point) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  PutText(detail.Symbol, symbol);
  PutText(detail.Exchange, exchange);
  PutText(detail.EName, symbol + " name");
  PutText(detail.StatusFlag, "00001010000000000000");
  PutText(detail.ATSCode, "1.1");
  detail.DecInPremium = decimals;
  detail.TicksPerPoint = ticks_per_point;
  return detail;
}

void SetFlag(tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail, int index, char value) { detail.StatusFlag[index] = value; }

tagSYMBOL_PRICEINFO_PRICE_RSP Price(const std::string& symbol, long long stamp, const PriceFields& fields) {
  tagSYMBOL_PRICEINFO_PRICE_RSP record;
  PutText(record.BroadcastSymbol, symbol);
  PutText(record.TimeStamp, std::to_string(stamp));
  record.Count = 1;
  record.LastPrice = fields.last;
  record.LastQty = fields.last_qty;
  record.HighPrice = fields.high;
  record.LowPrice = fields.low;
  record.OpenPrice = fields.open;
  record.Volume = fields.volume;
  record.EquPrice = fields.equilibrium;
  record.PrevClosePrice = fields.previous_close;
  record.AOFlags = fields.flags;
  record.HasOpenBalance = fields.has_open_balance ? 1 : 0;
  record.OpenBalance = fields.open_balance;
  return record;
}

tagSYMBOL_PRICEINFO_BIDASK_RSP BidAsk(const std::string& symbol, long long stamp, double bid, int bid_qty, double ask,
                                      int ask_qty, int flags) {
  tagSYMBOL_PRICEINFO_BIDASK_RSP record;
  PutText(record.BroadcastSymbol, symbol);
  PutText(record.TimeStamp, std::to_string(stamp));
  record.Count = 1;
  record.BidPremium = bid;
  record.BidDemand = bid_qty;
  record.AskPremium = ask;
  record.AskDemand = ask_qty;
  record.AOFlags = flags;
  return record;
}

void PlantDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail) {
  CCommData::GetInstance()->AddToSymbolDetailTempMap(detail.Symbol, &detail);
}

void PlantUnderlying(const std::string& code, const std::string& exchange, int decimals) {
  SymbolCache::UnderlyingItem item;
  PutText(item.Underlying, code);
  PutText(item.Exchange, exchange);
  PutText(item.SymbolNo, code);
  item.DecInPremium = decimals;
  CCommData::GetInstance()->AddUnderLying(&item);
}

void CellRecorder::Attach(CQuoteBoardModel& model) {
  model.SetCellTextCallback(
      [this](const CQuoteBoardModel::Row& row, int column, const CString& text) { Record(row, column, text); });
  model.SetRowAddedCallback([this](const CQuoteBoardModel::Row& row) { added_.push_back(row); });
}

void CellRecorder::Record(const CQuoteBoardModel::Row& row, int column, const CString& text) {
  const std::pair<std::string, int> key(row->GetData().symbol, column);
  cells_[key] = Narrow(text);
  sent_.push_back(key);
}

std::string CellRecorder::Cell(const std::string& symbol, int column) const {
  const auto found = cells_.find({symbol, column});
  return found == cells_.end() ? "<none>" : found->second;
}

int CellRecorder::CountOf(int column) const {
  return static_cast<int>(
      std::count_if(sent_.begin(), sent_.end(), [column](const auto& key) { return key.second == column; }));
}

}  // namespace quote_test
