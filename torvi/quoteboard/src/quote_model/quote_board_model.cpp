/*
 * Files the quote rows by symbol, subscribes them to price broadcasts and passes their changes on
 * to the views through callbacks. Adding a row builds it, tells the views and registers its key;
 * removing one reverses this and detaches the row from the model. Prices do not come from the
 * pushes: RefreshFromPriceCaches reads the caches for a snapshot of the rows and lets each row
 * send its own cells. Positions and exchange states arrive through callbacks of their own. One
 * lock guards the map, the keys and the callbacks, and it must allow the same thread to enter
 * again, since several methods call one another while holding it.
 */
#include "quoteboard/quote_board_model.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/position_mode.h"
#include "quoteboard/quote_board_item.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"

namespace {

constexpr int kHighlightStepMs = 100;
constexpr int kAtsParts = 7;

// Record fields may be full and have no terminator, so the length is bounded by the width of the
// field.
std::string TextOf(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

template <std::size_t N>
void CopyText(char (&target)[N], const std::string& source) {
  std::strncpy(target, source.c_str(), N - 1);
  target[N - 1] = '\0';
}

template <std::size_t N>
void CopyWide(WCHAR (&target)[N], const WCHAR* source, std::size_t width) {
  std::size_t i = 0;
  for (; i + 1 < N && i < width && source[i] != 0; ++i) target[i] = source[i];
  target[i] = 0;
}

// The numbers of a dotted code, seven at most; missing ones are 0.
struct AtsNumbers {
  long part[kAtsParts] = {};
  // One past the last non-zero number.
  int significant = 0;
};

AtsNumbers SplitAtsCode(const char* code, std::size_t width) {
  AtsNumbers numbers;
  const std::string text = TextOf(code, width);
  std::size_t start = 0;
  for (int i = 0; i < kAtsParts && start <= text.size(); ++i) {
    const std::size_t dot = text.find('.', start);
    const std::string piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    numbers.part[i] = std::strtol(piece.c_str(), nullptr, 10);
    if (numbers.part[i] != 0) numbers.significant = i + 1;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return numbers;
}

// Compares just the prefix's numbers up to its last non-zero one: "1.2" or "1.2.0" covers "1.2.7"
// but not "1.3". A zero in the middle is compared like other numbers. A prefix of zeros alone
// matches every code.
bool StartsWith(const AtsNumbers& code, const AtsNumbers& prefix) {
  for (int i = 0; i < prefix.significant; ++i) {
    if (code.part[i] != prefix.part[i]) return false;
  }
  return true;
}

}  // namespace

CPositionMode& QuoteBoardPositionMode() {
  // The object is created on first use and never deleted, so a model destroyed late in shutdown
  // can still take its callback off.
  static CPositionMode* mode = new CPositionMode;
  return *mode;
}

// With a lock passed in, whoever holds that lock also keeps the model still; without one the model
// uses its own.
CQuoteBoardModel::CQuoteBoardModel(CCS* lock) : m_pLock(lock ? lock : &m_OwnLock) {
  QuoteBoardPositionMode().AddCallBackUpdatePos(
      this, boost::bind(&CQuoteBoardModel::OnPositionsUpdate, this, boost::placeholders::_1));
}

// The position callback was registered with a bare this, so it has to be removed before the object
// is gone.
CQuoteBoardModel::~CQuoteBoardModel() { QuoteBoardPositionMode().RemoveCallBackUpdatePos(this); }

void CQuoteBoardModel::CallRowAdded(const Row& row) {
  DCHECK(m_fnRowAdded) << "the views set the row-added callback before any row is added";
  if (m_fnRowAdded) m_fnRowAdded(row);
}

// The bound callback carries a reference to the row, which keeps the row alive as long as the
// callback exists. An underlying uses one channel, other symbols use two, and the key is
// remembered in the matching set so that UnregisterAll can withdraw it.
void CQuoteBoardModel::Subscribe(const Row& row, const RegSymbolInfoWarp& key) {
  const auto callback =
      boost::bind(&CQuoteBoardModel::OnPricePush, this, row, boost::placeholders::_1, boost::placeholders::_2);
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  if (row->IsUnderlying()) {
    m_setUnderlyingKeys.insert(key);
    broadcasts->RegSymbolPriceInfoUnderlying(key, this, callback);
  } else {
    m_setKeys.insert(key);
    broadcasts->RegSymbolPriceInfoPrice(key, this, callback);
    broadcasts->RegSymbolPriceInfoBidask(key, this, callback);
  }
}

void CQuoteBoardModel::Unsubscribe(const Row& row) {
  const QuoteRowData& data = row->GetData();
  // The key is rebuilt from the row's model key and exchange, so neither may change while the row
  // is filed.
  const RegSymbolInfoWarp key(row->GetModelKey().c_str(), data.exchange);
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  if (row->IsUnderlying()) {
    m_setUnderlyingKeys.erase(key);
    broadcasts->UnRegSymbolPriceInfoUnderlying(key, this);
  } else {
    m_setKeys.erase(key);
    broadcasts->UnRegSymbolPriceInfoPrice(key, this);
    broadcasts->UnRegSymbolPriceInfoBidask(key, this);
  }
}

// The row returned is attached to the model but neither filed nor subscribed; that is left to the
// callers.
CQuoteBoardModel::Row CQuoteBoardModel::BuildSymbolRow(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail, int group) {
  Row row(new CQuoteBoardItem(detail));
  // The position is stored before the row has a model, so no Pos cell is sent for it.
  row->SetPosition(QuoteBoardPositionMode().GetPositionValue(row->GetData().symbol));
  row->SetModel(this);
  row->SetGroupId(group);
  row->SetModelKey(row->GetData().symbol);
  return row;
}

CQuoteBoardModel::Row CQuoteBoardModel::AddSymbol(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail, int group) {
  CCSAutoLock hold(m_pLock);
  const std::string symbol = TextOf(detail.Symbol, sizeof(detail.Symbol));
  // A symbol that is already filed gives an empty row, which tells the caller that nothing was
  // added.
  if (m_mapRows.count(symbol)) return Row();
  Row row = BuildSymbolRow(detail, group);
  m_mapRows[symbol] = row;
  // The row is filed and known to the views before its subscription starts. The lock is held
  // throughout, so no other thread that takes it sees a half-added row.
  CallRowAdded(row);
  Subscribe(row, RegSymbolInfoWarp(detail.Symbol, detail.Exchange));
  return row;
}

CQuoteBoardModel::Row CQuoteBoardModel::BuildUnderlyingRow(const std::string& code, int group,
                                                           const MarketClassCache::ClassItem* class_item,
                                                           RegSymbolInfoWarp* key) {
  CCommData* cache = CCommData::GetInstance();
  const SymbolCache::UnderlyingItem* underlying = cache->GetUnderLyingDetail(code);
  // An unknown code gives an empty row and leaves the key as the caller passed it.
  if (underlying == nullptr) return Row();
  const std::string key_text = class_item ? TextOf(class_item->Class, sizeof(class_item->Class))
                                          : TextOf(underlying->Underlying, sizeof(underlying->Underlying));
  // With a class item the exchange comes from the underlying record. Without one it stays HKF,
  // unless the symbol's detail names another exchange, in which case the detail's Market is used.
  std::string exchange = "HKF";
  if (class_item) {
    exchange = TextOf(underlying->Exchange, sizeof(underlying->Exchange));
  } else if (const auto detail = cache->GetSymboldetailDB(key_text.c_str())) {
    if (TextOf(detail->Exchange, sizeof(detail->Exchange)) != "HKF") {
      exchange = TextOf(detail->Market, sizeof(detail->Market));
    }
  }
  Row row(new CQuoteBoardItem);
  row->SetGroupId(group);
  row->SetUnderlying(1);
  row->SetModelKey(key_text);
  QuoteRowData& data = row->GetData();
  CopyText(data.symbol, key_text);
  // The class record may replace the symbol that is shown, but not the model key, which keeps the
  // key text chosen above.
  const MarketClassCache::ClassItem* named =
      class_item ? class_item : cache->GetClassItemFromMarket(MarketClassKey{exchange, key_text});
  if (named) {
    CopyText(data.symbol, TextOf(named->Class, sizeof(named->Class)));
    CopyWide(data.englishName, named->EDesc, std::size(named->EDesc));
    // A class record carries its simplified name in CDesc and its traditional one in GBDesc.
    CopyWide(data.simplifiedName, named->CDesc, std::size(named->CDesc));
    CopyWide(data.traditionalName, named->GBDesc, std::size(named->GBDesc));
  }
  CopyText(data.exchange, exchange);
  // DBL_MAX marks these prices as absent, so the first real last price sets no direction mark. The
  // ticks per point stay 0 from the zeroed record, which makes the price change a plain
  // subtraction.
  data.last = data.high = data.low = data.equilibriumPrice = DBL_MAX;
  data.decimals = underlying->DecInPremium;
  row->SetPosition(QuoteBoardPositionMode().GetPositionValue(key_text.c_str()));
  row->SetModel(this);
  *key = class_item ? RegSymbolInfoWarp(key_text.c_str(), exchange.c_str()) : RegSymbolInfoWarp(key_text, true);
  return row;
}

CQuoteBoardModel::Row CQuoteBoardModel::AddUnderlying(const std::string& code, int group,
                                                      const MarketClassCache::ClassItem* class_item) {
  CCSAutoLock hold(m_pLock);
  RegSymbolInfoWarp key("", "");
  Row row = BuildUnderlyingRow(code, group, class_item, &key);
  if (!row) {
    const auto detail = CCommData::GetInstance()->GetSymboldetailDB(code.c_str());
    // A code that is no underlying is tried as an ordinary symbol. AddSymbol takes the lock a
    // second time on this thread. With no detail either, nothing is added.
    return detail ? AddSymbol(*detail, group) : Row();
  }
  if (m_mapRows.count(row->GetModelKey())) return Row();
  // The registered key's symbol is the key the row is filed under, which RemoveSymbol
  // rebuilds; the class's own code may be shown instead.
  row->SetModelKey(key.symbol());
  m_mapRows[row->GetModelKey()] = row;
  CallRowAdded(row);
  m_setUnderlyingKeys.insert(key);
  IBroadcastManage2::Manager()->RegSymbolPriceInfoUnderlying(
      key, this,
      boost::bind(&CQuoteBoardModel::OnPricePush, this, row, boost::placeholders::_1, boost::placeholders::_2));
  return row;
}

CQuoteBoardModel::Row CQuoteBoardModel::AddSymbolByCode(const std::string& code, int group) {
  return AddUnderlying(code, group, nullptr);
}

CQuoteBoardModel::Row CQuoteBoardModel::AddClassSymbol(const MarketClassCache::ClassItem& item, int group) {
  return AddUnderlying(TextOf(item.Class, sizeof(item.Class)), group, &item);
}

void CQuoteBoardModel::AddSymbols(const std::vector<SymbolEntry>& entries) {
  CCSAutoLock hold(m_pLock);
  std::vector<Row> rows;
  // The rows built here enter the map only in AddRows, so the map cannot reveal a repeat within
  // the batch; this set does. For a list A, B, A the second A is skipped.
  std::set<std::string> taken;
  for (const SymbolEntry& entry : entries) {
    Row row;
    if (entry.underlying) {
      RegSymbolInfoWarp key("", "");
      row = BuildUnderlyingRow(entry.code, entry.group, nullptr, &key);
    } else if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(entry.code.c_str())) {
      row = BuildSymbolRow(*detail, entry.group);
    }
    // An entry whose code is unknown is left out, and the rest of the list still loads.
    if (!row) continue;
    if (row->GetModelKey().empty()) row->SetModelKey(row->GetData().symbol);
    // A symbol the tab holds already, or one a stored list names twice, would be a second
    // row that no refresh reaches: the model files one row a symbol.
    if (m_mapRows.count(row->GetModelKey()) || !taken.insert(row->GetModelKey()).second) continue;
    CallRowAdded(row);
    rows.push_back(row);
  }
  // Filing and subscribing come last, after the views have been told of the whole batch; the lock
  // held since the start covers both steps.
  AddRows(rows);
}

void CQuoteBoardModel::AddRows(const std::vector<Row>& rows) {
  CCSAutoLock hold(m_pLock);
  for (const Row& row : rows) {
    if (!row) continue;
    if (row->GetModelKey().empty()) row->SetModelKey(row->GetData().symbol);
    // emplace keeps a row already filed under the key, while the subscription below is made either
    // way, so callers must pass keys that are not filed yet. The views are not told here.
    m_mapRows.emplace(row->GetModelKey(), row);
    Subscribe(row, RegSymbolInfoWarp(row->GetModelKey().c_str(), row->GetData().exchange));
  }
}

int CQuoteBoardModel::RemoveSymbol(const Row& row) {
  if (!row) return 0;
  CCSAutoLock hold(m_pLock);
  // The lookup goes by key, so the caller's row need not be the filed object; the work below uses
  // the filed one.
  const auto found =
      m_mapRows.find(row->GetModelKey().empty() ? std::string(row->GetData().symbol) : row->GetModelKey());
  if (found == m_mapRows.end()) return 0;
  // This copy keeps the row alive after its map entry is erased, so it can still be detached.
  const Row filed = found->second;
  Unsubscribe(filed);
  m_mapRows.erase(found);
  // A refresh pass that still holds the row finds it without a model and sends nothing.
  filed->SetModel(nullptr);
  return 1;
}

void CQuoteBoardModel::UnregisterAll() {
  CCSAutoLock hold(m_pLock);
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  // The keys are copied out before the sets are cleared, and each kind is withdrawn in one call.
  // The rows stay filed and keep their model.
  const std::vector<RegSymbolInfoWarp> keys(m_setKeys.begin(), m_setKeys.end());
  m_setKeys.clear();
  if (!keys.empty()) {
    broadcasts->UnRegSymbolPriceInfoPrice(keys, this);
    broadcasts->UnRegSymbolPriceInfoBidask(keys, this);
  }
  const std::vector<RegSymbolInfoWarp> underlying(m_setUnderlyingKeys.begin(), m_setUnderlyingKeys.end());
  m_setUnderlyingKeys.clear();
  if (!underlying.empty()) broadcasts->UnRegSymbolPriceInfoUnderlying(underlying, this);
}

void CQuoteBoardModel::RemoveAll() {
  CCSAutoLock hold(m_pLock);
  // The underlying keys are withdrawn with the rest, each as it was registered.
  UnregisterAll();
  // Rows can outlive the map in a snapshot or a queued cell, so each is detached before the map
  // lets go of it.
  for (const auto& entry : m_mapRows) entry.second->SetModel(nullptr);
  m_mapRows.clear();
}

void CQuoteBoardModel::SetRowAddedCallback(RowAddedCallback callback) {
  CCSAutoLock hold(m_pLock);
  m_fnRowAdded = callback;
}

void CQuoteBoardModel::SetCellTextCallback(CellTextCallback callback) {
  CCSAutoLock hold(m_pLock);
  m_fnCellText = callback;
}

void CQuoteBoardModel::SetUnhighlightCallback(UnhighlightCallback callback) {
  CCSAutoLock hold(m_pLock);
  m_fnUnhighlight = callback;
}

void CQuoteBoardModel::SetChangeCallback(ChangeCallback callback) {
  CCSAutoLock hold(m_pLock);
  m_fnChange = callback;
}

void CQuoteBoardModel::NotifyCellText(const Row& row, int column, const CString& text) {
  CellTextCallback callback;
  {
    CCSAutoLock hold(m_pLock);
    // The callback is copied under the lock and called after this hold ends, so a refresh pass
    // does not keep the lock while the views handle a cell.
    callback = m_fnCellText;
  }
  DCHECK(callback) << "the views set the cell-text callback before any row is added";
  if (callback) callback(row, column, text);
}

void CQuoteBoardModel::OnPositionsUpdate(Positions& positions) {
  CCSAutoLock hold(m_pLock);
  if (m_mapRows.empty() || positions.empty()) return;
  // The smaller side is walked and the larger one searched: 3 positions against 200 rows take 3
  // lookups, and 1000 positions against 20 rows take 20. A row that the update does not name keeps
  // its position.
  if (positions.size() < m_mapRows.size()) {
    for (const auto& [symbol, quantity] : positions) {
      const auto row = m_mapRows.find(symbol);
      if (row != m_mapRows.end()) row->second->SetPosition(quantity);
    }
    return;
  }
  for (const auto& [symbol, row] : m_mapRows) {
    const auto quantity = positions.find(symbol);
    if (quantity != positions.end()) row->SetPosition(quantity->second);
  }
}

void CQuoteBoardModel::GetExchangeStatusHandler(const boost::shared_ptr<BasePushRespond>& push, PushClosure* closure) {
  // Nothing is handled here: the caller gets a closure to run later. It holds a reference to the
  // push, but only a bare pointer to the model, which must still exist when the closure runs.
  if (closure == nullptr) return;
  *closure = boost::bind(&CQuoteBoardModel::OnExchangeStatus, this, push);
}

void CQuoteBoardModel::OnExchangeStatus(const boost::shared_ptr<BasePushRespond>& push) {
  const auto* record = dynamic_cast<const tagSYMBOL_EXCHANGESTATUS_RSP*>(push.get());
  if (record == nullptr || record->Items == nullptr) return;
  CCSAutoLock hold(m_pLock);
  for (int i = 0; i < record->Count; ++i) {
    const tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream& item = record->Items[i];
    const AtsNumbers code = SplitAtsCode(item.ATSCode, sizeof(item.ATSCode));
    for (const auto& entry : m_mapRows) {
      const QuoteRowData& data = entry.second->GetData();
      // An item's code acts as a prefix, so one item can update many rows: "1.2" reaches "1.2.5"
      // and "1.2.7". Underlying rows carry no code and match only an item whose numbers are all
      // zero.
      if (StartsWith(SplitAtsCode(data.atsCode, sizeof(data.atsCode)), code)) {
        entry.second->UpdateExchangeStatus(&item);
      }
    }
  }
}

// The push is ignored, because rows take their prices from the caches in RefreshFromPriceCaches.
void CQuoteBoardModel::OnPricePush(const Row&, const boost::shared_ptr<BasePushRespond>&, PushClosure*) {}

int CQuoteBoardModel::TickHighlights() {
  CCSAutoLock hold(m_pLock);
  std::vector<Highlight> left;
  for (Highlight& entry : m_vecHighlights) {
    // Each call counts as 100 ms, so the caller has to tick at that pace. An entry with 300 ms
    // left survives two calls and is cleared on the third.
    entry.remaining_ms -= kHighlightStepMs;
    if (entry.remaining_ms > 0) {
      left.push_back(entry);
    } else if (m_fnUnhighlight) {
      // The list index is read when the highlight ends and not when it began, so a row that has
      // moved since is cleared by its current index.
      m_fnUnhighlight(0, entry.row->GetListIndex(), entry.column, 0, 0);
    }
  }
  m_vecHighlights.swap(left);
  // The count returned is of highlights still running; 0 means there is nothing left to tick.
  return static_cast<int>(m_vecHighlights.size());
}

int CQuoteBoardModel::RefreshFromPriceCaches() {
  int read = 0;
  // Works on a snapshot, so the lock is free while the caches are read and the cells sent. A row
  // removed meanwhile stays alive here but has no model.
  for (const Row& row : SnapshotRows()) {
    // The record's character array is converted to a temporary string, and binding it to a const
    // reference keeps it alive for this turn of the loop.
    const std::string& symbol = row->GetData().symbol;
    if (symbol.empty()) continue;
    ++read;
    boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> price;
    CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbol, price);
    // A symbol with no cached record leaves the pointer empty and the row as it was. The row is
    // still counted, as the result tells how many symbols were looked up, not how many changed.
    if (price) row->UpdatePriceInfo(*price);
    boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> bid_ask;
    CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr(symbol, bid_ask);
    if (bid_ask) row->UpdateBidAsk(*bid_ask);
  }
  return read;
}

std::vector<CQuoteBoardModel::Row> CQuoteBoardModel::SnapshotRows() const {
  CCSAutoLock hold(m_pLock);
  std::vector<Row> rows;
  rows.reserve(m_mapRows.size());
  // Copies the shared pointers and not the records, so the caller sees live rows whose fields can
  // change under it.
  for (const auto& entry : m_mapRows) rows.push_back(entry.second);
  return rows;
}

CQuoteBoardModel::Row CQuoteBoardModel::FindRow(const std::string& key) const {
  CCSAutoLock hold(m_pLock);
  const auto found = m_mapRows.find(key);
  return found == m_mapRows.end() ? Row() : found->second;
}

int CQuoteBoardModel::GetRowCount() const {
  CCSAutoLock hold(m_pLock);
  return static_cast<int>(m_mapRows.size());
}
