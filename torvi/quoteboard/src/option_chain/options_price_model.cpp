/*
 * Keeps one option chain: its series, one row per series and the price of its underlying, fed by
 * replies, pushes and the Apply methods and reported through callbacks. Load stores the chain's
 * texts, follows the underlying and fetches the series; it then builds the rows, or in ATM mode
 * signals the owner and leaves that to Refresh, which first trims the series around the price.
 * texts_lock_ guards the texts, the series and the registration lists, rows_lock_ the rows and
 * their index, and each callback has its own lock. Close sets closing_ first, then drops callbacks
 * and withdraws the subscriptions.
 */
#include "quoteboard/options_price_model.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/market_class_cache.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_records.h"
#include "torviapi/df_requests.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace {

// The longest number of times FindAtm rescales a price before it gives up.
constexpr int kAtmMaxRescales = 20;

// Copies `text` into a request field; false, the field untouched, when it does not fit (the
// API reads a field up to its first zero byte or its end).
template <std::size_t N>
bool PutRequestField(char (&field)[N], const std::string& text) {
  // Text of exactly N characters fits and leaves no terminator. A longer one is refused rather
  // than cut, since a shortened symbol or class would ask for something else; the callers then
  // send nothing.
  if (text.size() > N) return false;
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size());
  return true;
}

// Stops at N, because a full field has no terminator to find.
template <std::size_t N>
std::string ModelFieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Null while there is no context, so callers test it before they register or withdraw.
IBroadcastManage* OptionBroadcasts() {
  return ContextAPIDelegate::s_ptr ? ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() : nullptr;
}

// Serves registrations whose pushes need no work here: the rows change through the Apply methods
// and the statistics replies.
void IgnoreOptionPush(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {}

int ClassCategoryOf(const std::string& flags) { return MarketClassCache::JudgeClassType(flags); }
// Both ends count: 4 and 7 are inside, 3 and 8 are not.
bool IsIndexCategory(int category) { return category >= 4 && category <= 7; }

// A usable underlying price: neither unset nor zero.
bool IsUsablePrice(double price) { return price != 0 && price != DBL_MAX; }

// The callbacks are called through a copy taken under their lock, so that Close may clear
// the member while a call runs.
template <class Callback, class... Args>
void CallUnderLock(std::recursive_mutex& lock, const Callback& member, const std::atomic<bool>& closing,
                   Args&&... args) {
  // The lock is held for the whole call, so a setter on another thread waits until the callback
  // returns. It is recursive, so the callback may itself replace or clear the member.
  std::lock_guard<std::recursive_mutex> hold(lock);
  // Reading closing under the lock stops new calls even where Close could not clear the member.
  if (closing.load() || !member) return;
  const Callback call = member;
  call(std::forward<Args>(args)...);
}

// Drops the callbacks of `callbacks` while holding `lock`.
template <typename Callbacks>
void ClearCallbacksUnder(std::recursive_mutex& lock, Callbacks& callbacks) {
  std::lock_guard<std::recursive_mutex> hold(lock);
  callbacks.clear();
}

}  // namespace

boost::shared_ptr<OptionsPriceModel> OptionsPriceModel::Create(void* visitor, Provider provider) {
  DCHECK(visitor != nullptr) << "the visitor owns every request and subscription, so that a safe close drops them";
  boost::shared_ptr<OptionsPriceModel> model(new OptionsPriceModel(visitor, std::move(provider)));
  // Possible only once a shared pointer exists, hence the factory. Send and the push handlers
  // reach the model through weak_self_ and do nothing when it cannot be locked.
  model->weak_self_ = model;
  return model;
}

OptionsPriceModel::OptionsPriceModel(void* visitor, Provider provider)
    : visitor_(visitor),
      provider_(provider ? std::move(provider) : SymbolDetailFromDBProvider::CreateInstance()),
      underlying_(new UnderlyingOptionPrice) {}

// Withdraws the subscriptions if Close was not called before. The test matters because the
// statistics withdrawals at the end of Close are repeated by each call.
OptionsPriceModel::~OptionsPriceModel() {
  if (!closing_.load()) Close();
}

// Callbacks -----------------------------------------------------------------------------------

#define OPTIONS_MODEL_SETTER(Name, Type, member, lock) \
  void OptionsPriceModel::Name(Type callback) {        \
    std::lock_guard<std::recursive_mutex> hold(lock);  \
    member = std::move(callback);                      \
  }
// Each callback is stored under the same lock that CallUnderLock holds for it, so replacing one
// waits for that callback and not for the others.
OPTIONS_MODEL_SETTER(SetOnRowsBuilt, RowsCallback, on_rows_built_, rows_built_lock_)
OPTIONS_MODEL_SETTER(SetOnRowsUpdated, RowsCallback, on_rows_updated_, rows_updated_lock_)
OPTIONS_MODEL_SETTER(SetOnUnderlyingUpdated, UnderlyingCallback, on_underlying_updated_, underlying_lock_)
OPTIONS_MODEL_SETTER(SetOnContractSize, ContractSizeCallback, on_contract_size_, contract_size_lock_)
OPTIONS_MODEL_SETTER(SetOnWaitForUnderlying, SignalCallback, on_wait_for_underlying_, wait_lock_)
OPTIONS_MODEL_SETTER(SetOnUnderlyingPrice, SignalCallback, on_underlying_price_, underlying_price_lock_)
OPTIONS_MODEL_SETTER(SetOnEas, EasCallback, on_eas_, eas_lock_)
#undef OPTIONS_MODEL_SETTER

void OptionsPriceModel::SetRequestSender(RequestSender sender) { sender_ = std::move(sender); }

// Callers pass a clone, because the original goes on taking updates.
void OptionsPriceModel::ReportUnderlying(const Record& clone) {
  CallUnderLock(underlying_lock_, on_underlying_updated_, closing_, clone);
}

void OptionsPriceModel::ReportRowsBuilt(const Rows& rows) {
  // The owner keeps what it is given; the rows themselves go on changing here.
  Rows clones;
  clones.reserve(rows.size());
  for (const auto& row : rows) clones.push_back(row->Clone());
  CallUnderLock(rows_built_lock_, on_rows_built_, closing_, clones);
}

// Makes no copies, unlike ReportRowsBuilt: callers hand over rows they have already cloned under
// rows_lock_.
void OptionsPriceModel::ReportRowsUpdated(const Rows& rows) {
  CallUnderLock(rows_updated_lock_, on_rows_updated_, closing_, rows);
}

// Loading -------------------------------------------------------------------------------------

void OptionsPriceModel::Load(const std::string& market, const std::string& symbol_class, const std::string& month,
                             const std::string& class_flags) {
  {
    // Written together, so that a request filled under this lock does not mix the class of one
    // chain with the month of another.
    std::lock_guard<std::mutex> hold(texts_lock_);
    market_ = market;
    symbol_class_ = symbol_class;
    month_ = month;
    class_flags_ = class_flags;
  }
  LoadUnderlying(market, symbol_class, month, class_flags);
  const int category = ClassCategoryOf(class_flags);
  if (market == "HKF" &&
      (category == CLASS_CATEGORY_STOCK_OPTIONS_CALL || category == CLASS_CATEGORY_STOCK_OPTIONS_PUT)) {
    SendContractSize();
  }
  Series series;
  if (!closing_.load()) provider_->GetOptionSymbolDetailsByDate(market, symbol_class, month, class_flags, &series);
  // Nulls are removed here so that later code can dereference each entry without a test.
  series.erase(std::remove(series.begin(), series.end(), nullptr), series.end());
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    series_ = series;
  }
  if (!closing_.load() && !series.empty()) {
    // The exchange comes from the first series, as it may differ from the market that was passed
    // in.
    const std::string exchange = series.front()->exchange();
    if (exchange == "HKF" && IsIndexCategory(category)) SendIndexPrice(exchange);
    if (exchange == "NHK") SendUnderlyingFutures(exchange, series.front());
  }
  // The window of strikes depends on the underlying price, which may still be unknown. The owner
  // is told to wait, and no rows, statistics or series pushes are set up until Refresh.
  if (atm_mode_.load()) {
    CallUnderLock(wait_lock_, on_wait_for_underlying_, closing_);
    return;
  }
  {
    // Held from building to reporting. An Apply call in between could meet an index that does not
    // match the rows, or report an update before the owner has the rows.
    std::lock_guard<std::recursive_mutex> hold(rows_lock_);
    BuildRows(series, &rows_);
    IndexRows();
    if (!closing_.load()) ReportRowsBuilt(rows_);
  }
  if (closing_.load()) return;
  SendOptionsStat();
  RegisterPushes(series);
}

// Flags that start with "10" have the underlying looked up as a symbol; others use the class
// record itself. The record is reported before its subscription starts. When the lookup fails, a
// record without detail is reported instead and nothing is subscribed.
void OptionsPriceModel::LoadUnderlying(const std::string& market, const std::string& symbol_class,
                                       const std::string& month, const std::string& class_flags) {
  // Captured by the price handlers registered below and updated by their pushes; the owner is
  // given clones.
  const Record pushed(new UnderlyingOptionPrice);
  const int category = ClassCategoryOf(class_flags);
  std::string code;
  if (class_flags.size() >= 2 && class_flags[0] == '1' && class_flags[1] == '0') {
    // The symbol cache first: it also knows a future of the class the options settle into
    // (HSIO's month in the HSI futures), which the database, matching the class alone, misses.
    const auto detail =
        provider_->GetSymbolClassUnderlyingSymbolDetailFromMem(market, symbol_class, month, class_flags);
    if (!detail || detail->symbol().empty()) {
      ReportUnderlying(pushed->Clone());
      return;
    }
    pushed->SetSymbolDetail(detail);
    ReportUnderlying(pushed->Clone());
    code = detail->symbol();
    {
      // Set before subscribing, since a push may arrive at once and its handler reads the symbol.
      std::lock_guard<std::mutex> hold(texts_lock_);
      underlying_is_class_ = false;
      underlying_symbol_ = code;
    }
    SubscribeUnderlying(PushKind::kPrice, RegSymbolInfoWarp(code.c_str(), market.c_str()), pushed);
  } else {
    code = symbol_class;
    const auto* item =
        CCommData::GetInstance()->GetClassItem(market, symbol_class, static_cast<eClassCategoryType>(category));
    if (item == nullptr) {
      ReportUnderlying(pushed->Clone());
      return;
    }
    pushed->SetFromClassItem(*item);
    ReportUnderlying(pushed->Clone());
    const bool index = IsIndexCategory(category);
    {
      std::lock_guard<std::mutex> hold(texts_lock_);
      if (index) is_index_class_ = true;
      underlying_is_class_ = true;
      underlying_symbol_ = code;
    }
    SubscribeUnderlying(index ? PushKind::kEosUnderlying : PushKind::kUnderlying,
                        RegSymbolInfoWarp(code.c_str(), market.c_str()), pushed);
  }
  // The second flag decides here: "10" and "20" go on to the bid/ask, "21" stops. The equilibrium
  // price is added only for a class that has a settle class.
  if (code.empty() || class_flags.size() < 2 || class_flags[1] != '0') return;
  const RegSymbolInfoWarp key(code.c_str(), market.c_str());
  SubscribeUnderlying(PushKind::kBidAsk, key, pushed);
  if (!CCommData::GetInstance()->GetSettleSymbolClass(symbol_class).empty()) {
    SubscribeUnderlying(PushKind::kEas, key, pushed);
  }
}

// The reference can point into rows_, so the caller must hold rows_lock_ while using it. An empty
// or unknown symbol gives a reference to a static null, which callers test for.
const boost::shared_ptr<OptionPrice>& OptionsPriceModel::RowOf(const std::string& symbol) const {
  static const boost::shared_ptr<OptionPrice> kNone;
  if (symbol.empty()) return kNone;
  const auto found = row_index_.find(symbol);
  return found == row_index_.end() ? kNone : rows_[found->second];
}

// Positions go stale whenever rows_ is rebuilt, so this has to follow each BuildRows on it. With a
// repeated symbol, emplace keeps the first row.
void OptionsPriceModel::IndexRows() {
  row_index_.clear();
  for (std::size_t i = 0; i < rows_.size(); ++i) row_index_.emplace(rows_[i]->GetSymbolText(), i);
}

// Takes the time to expiry from the first series and applies it to the whole chain: 73 days give
// 73 / 365 = 0.2 years and a square root of about 0.447. If DaysToExpiry fails, both stay 0.
void OptionsPriceModel::BuildRows(const Series& series, Rows* rows) const {
  rows->clear();
  double years = 0;
  double sqrt_years = 0;
  long days = 0;
  if (!series.empty() && option_price::DaysToExpiry(series.front()->expiry_date(), &days)) {
    years = static_cast<double>(days) / 365.0;
    sqrt_years = std::sqrt(years);
  }
  rows->reserve(series.size());
  for (const auto& detail : series) {
    boost::shared_ptr<OptionPrice> row(new OptionPrice);
    row->InitFromSymbol(detail, true, years, sqrt_years);
    rows->push_back(row);
  }
}

// Subscriptions -------------------------------------------------------------------------------

bool OptionsPriceModel::SubscribeUnderlying(PushKind kind, const RegSymbolInfoWarp& key, const Record& pushed) {
  IBroadcastManage* broadcasts = OptionBroadcasts();
  if (broadcasts == nullptr || closing_.load()) return false;
  // Weak, so that a standing subscription does not keep the model alive; a push that arrives after
  // its end finds nothing to call.
  const boost::weak_ptr<OptionsPriceModel> weak = weak_self_;
  // Ties a handler to the record of this subscription, which the callback keeps alive for as long
  // as it exists itself.
  const auto bound = [weak, pushed](void (OptionsPriceModel::*handler)(
                         const Record&, const boost::shared_ptr<BasePushRespond>&, Closure*)) -> PushCallback {
    return [weak, pushed, handler](const boost::shared_ptr<BasePushRespond>& push, Closure* closure) {
      if (const auto self = weak.lock()) (self.get()->*handler)(pushed, push, closure);
    };
  };
  switch (kind) {
    case PushKind::kPrice:
      broadcasts->RegSymbolPriceInfoPrice(key, visitor_, bound(&OptionsPriceModel::OnUnderlyingPricePush));
      break;
    case PushKind::kBidAsk:
      broadcasts->RegSymbolPriceInfoBidask(key, visitor_, &IgnoreOptionPush);
      break;
    case PushKind::kUnderlying:
      broadcasts->RegSymbolPriceInfoUnderlying(key, visitor_, bound(&OptionsPriceModel::OnUnderlyingPush));
      break;
    case PushKind::kEosUnderlying:
      broadcasts->RegSymbolPriceInfoEOSUnderlying(key, visitor_, bound(&OptionsPriceModel::OnEosUnderlyingPush));
      break;
    case PushKind::kEas:
      broadcasts->RegSymbolPriceInfoEAS(key, visitor_,
                                        [weak](const boost::shared_ptr<BasePushRespond>& push, Closure* closure) {
                                          if (const auto self = weak.lock()) self->OnEasPush(push, closure);
                                        });
      break;
  }
  // Close sets closing_ before it takes the list under texts_lock_. So either the entry is already
  // in the list when Close swaps it out, or closing_ is seen here and the registration is undone
  // below. Testing closing_ outside the lock would leave a gap in which neither happens.
  bool late = false;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    late = closing_.load();
    if (!late) underlying_registrations_.push_back({kind, key});
  }
  if (!late) return true;
  // Close ran meanwhile and withdrew what it knew of: this one goes too.
  switch (kind) {
    case PushKind::kPrice:
      broadcasts->UnRegSymbolPriceInfoPrice(key, visitor_);
      break;
    case PushKind::kBidAsk:
      broadcasts->UnRegSymbolPriceInfoBidask(key, visitor_);
      break;
    case PushKind::kUnderlying:
      broadcasts->UnRegSymbolPriceInfoUnderlying(key, visitor_);
      break;
    case PushKind::kEosUnderlying:
      broadcasts->UnRegSymbolPriceInfoEOSUnderlying(key, visitor_);
      break;
    case PushKind::kEas:
      broadcasts->UnRegSymbolPriceInfoEAS(key, visitor_);
      break;
  }
  return false;
}

void OptionsPriceModel::RegisterPushes(const Series& series) {
  IBroadcastManage* broadcasts = OptionBroadcasts();
  if (broadcasts == nullptr || closing_.load()) return;
  std::vector<RegSymbolInfoWarp> keys;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    for (const auto& detail : series) {
      // A symbol is registered once, however often Refresh runs: after a chain of 40 series, a
      // trimmed one of 23 adds no keys.
      if (!series_registered_.insert(detail->symbol()).second) continue;
      keys.emplace_back(detail->symbol().c_str(), detail->exchange().c_str());
    }
  }
  if (!keys.empty()) {
    broadcasts->RegSymbolPriceInfoPrice(keys, visitor_, &IgnoreOptionPush);
    broadcasts->RegSymbolPriceInfoBidask(keys, visitor_, &IgnoreOptionPush);
    // The same handover as in SubscribeUnderlying: the keys are listed for Close, or withdrawn
    // here if it has already begun.
    bool late = false;
    {
      std::lock_guard<std::mutex> hold(texts_lock_);
      late = closing_.load();
      if (!late) push_keys_.insert(push_keys_.end(), keys.begin(), keys.end());
    }
    if (late) {
      broadcasts->UnRegSymbolPriceInfoPrice(keys, visitor_);
      broadcasts->UnRegSymbolPriceInfoBidask(keys, visitor_);
      return;
    }
  }
  // Also reached when no key was new, so a mode switched on later still gets its statistics pushes
  // at the next Refresh.
  if (adv_mode_.load()) RegisterOptionsStatPushes();
}

void OptionsPriceModel::RegisterOptionsStatPushes() {
  IBroadcastManage* broadcasts = OptionBroadcasts();
  if (broadcasts == nullptr || closing_.load()) return;
  std::string symbol_class, exchange, month, market;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    // The flag is tested and set under one lock, before registering, so that two threads cannot
    // both register. An empty series has no exchange to register with.
    if (stat_registered_ || series_.empty()) return;
    stat_registered_ = true;
    symbol_class = symbol_class_;
    exchange = series_.front()->exchange();
    month = month_;
    market = market_;
  }
  // Close withdraws both sides whether or not they were registered.
  broadcasts->RegSymboOptionStatPush(symbol_class, exchange, month, market, "C", visitor_, &IgnoreOptionPush);
  broadcasts->RegSymboOptionStatPush(symbol_class, exchange, month, market, "P", visitor_, &IgnoreOptionPush);
  if (closing_.load()) {
    // Close may have withdrawn both before they were registered: withdraw them again.
    broadcasts->UnRegSymboOptionStatPush(symbol_class, market, month, "C", visitor_);
    // The withdrawal takes the market before the month and no exchange, unlike the registration
    // above.
    broadcasts->UnRegSymboOptionStatPush(symbol_class, market, month, "P", visitor_);
  }
}

// Refreshing ----------------------------------------------------------------------------------

void OptionsPriceModel::Refresh() {
  if (closing_.load()) return;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    if (series_.empty()) return;
  }
  // An unusable price, such as the 0 of a price not yet known, leaves the series whole, and the
  // rows then cover all of it.
  TrimToAtmWindow(underlying_price_.load());
  // A copy, because RegisterPushes takes texts_lock_ itself and that lock cannot be taken twice by
  // one thread.
  const Series series = GetSeries();
  {
    std::lock_guard<std::recursive_mutex> hold(rows_lock_);
    BuildRows(series, &rows_);
    IndexRows();
    if (!closing_.load()) ReportRowsBuilt(rows_);
  }
  if (closing_.load()) return;
  SendOptionsStat();
  RegisterPushes(series);
}

// Asks for the statistics again and leaves the rows in place. The pushes are registered only if
// they were not before.
void OptionsPriceModel::RenewOptionsStat() {
  if (closing_.load()) return;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    if (series_.empty()) return;
  }
  SendOptionsStat();
  RegisterOptionsStatPushes();
}

OptionsPriceModel::Series OptionsPriceModel::GetSeries() const {
  std::lock_guard<std::mutex> hold(texts_lock_);
  return series_;
}

// Takes no lock, so that TrimToAtmWindow can call it while holding texts_lock_. Strikes are
// expected to ascend. The first pair around the price wins, and its lower strike is returned with
// its one-based position: for 18000, 18200, 18400 and a price of 18250 that is 18200 and 2, while
// exactly 18200 gives 18000 and 1. On false the outputs are untouched.
bool OptionsPriceModel::FindAtmIn(const Series& series, double price, double* strike, int* position) {
  if (!std::isfinite(price) || price <= 0 || price == DBL_MAX || series.size() < 2) return false;
  const double last = series.back()->strike_price();
  // The last strike is the target of the rescaling below, so it has to be a finite positive
  // number.
  if (!std::isfinite(last) || last <= 0 || last == DBL_MAX) return false;
  double probe = price;
  for (int round = 0;; ++round) {
    for (std::size_t i = 0; i + 1 < series.size(); ++i) {
      if (series[i]->strike_price() <= probe && probe <= series[i + 1]->strike_price()) {
        *strike = series[i]->strike_price();
        *position = static_cast<int>(i + 1);
        return true;
      }
    }
    // Handles a price on another decimal scale than the strikes. It is raised by tens until it
    // reaches the last strike, then taken back one step: 182.5 against a last strike of 18400 goes
    // up to 182500 and back to 18250. A price that is too large is divided by ten per round. The
    // limit ends the search when no scale fits.
    if (round == kAtmMaxRescales) return false;
    while (probe < last) probe *= 10;
    probe /= 10;
  }
}

bool OptionsPriceModel::FindAtm(double price, double* strike, int* position) const {
  if (closing_.load()) return false;
  std::lock_guard<std::mutex> hold(texts_lock_);
  return FindAtmIn(series_, price, strike, position);
}

// Keeps the strikes around the price. With a half width of 5 the window is 2 * 5 + 2 = 12: at
// position 30 the first 18 series go, the found strike lands at index 11, and up to 12 series
// remain from there on, so 23 at most. What is erased comes back only with the next Load.
void OptionsPriceModel::TrimToAtmWindow(double price) {
  if (!std::isfinite(price) || price <= 0 || price == DBL_MAX) return;
  std::lock_guard<std::mutex> hold(texts_lock_);
  if (series_.empty()) return;
  const int window = 2 * atm_half_width_.load() + 2;
  double strike = 0;
  int position = 0;
  if (!FindAtmIn(series_, price, &strike, &position) || position <= 0) return;
  series_.erase(series_.begin(), series_.begin() + std::max(0, position - window));
  // Erasing at the front has shifted the positions, so the strike is found again by its value.
  const auto first = std::find_if(series_.begin(), series_.end(),
                                  [strike](const auto& detail) { return detail->strike_price() == strike; });
  if (series_.end() - first > window) series_.erase(first + window, series_.end());
}

// Matches by substring and sets the one wide value; a name that does not match leaves the width as
// it is, so it does not restore an earlier one. The new width takes effect at the next trim.
void OptionsPriceModel::CheckWideWindow(const std::string& name) {
  for (const char* wide : {"DJIA", "MINI S&P", "MINI NSDQ"}) {
    if (name.find(wide) != std::string::npos) {
      atm_half_width_.store(kWideHalfWidth);
      return;
    }
  }
}

// DBL_MAX stands for an unset price and reads as 0 here, so callers have one value to test.
double OptionsPriceModel::GetUnderlyingPrice() const {
  const double price = underlying_price_.load();
  return price == DBL_MAX ? 0 : price;
}

std::string OptionsPriceModel::GetMarket() const {
  std::lock_guard<std::mutex> hold(texts_lock_);
  return market_;
}

std::string OptionsPriceModel::GetUnderlyingSymbol() const {
  std::lock_guard<std::mutex> hold(texts_lock_);
  return underlying_symbol_;
}

// Class, month and side are joined without separators: AB, 01 and C give AB01C. The key is empty
// while the class or the month is.
std::string OptionsPriceModel::GetCallStatKey() const {
  std::lock_guard<std::mutex> hold(texts_lock_);
  return symbol_class_.empty() || month_.empty() ? std::string() : symbol_class_ + month_ + "C";
}

std::string OptionsPriceModel::GetPutStatKey() const {
  std::lock_guard<std::mutex> hold(texts_lock_);
  return symbol_class_.empty() || month_.empty() ? std::string() : symbol_class_ + month_ + "P";
}

// Requests ------------------------------------------------------------------------------------

void OptionsPriceModel::Send(const Handle& handle, void (OptionsPriceModel::*reply)(const Handle&, Closure*)) {
  // The callback holds the model strongly, unlike those of the pushes, so a request under way
  // keeps it alive for as long as the callback exists. During destruction the pointer cannot be
  // locked and nothing is sent.
  const boost::shared_ptr<OptionsPriceModel> self = weak_self_.lock();
  if (!self) return;
  handle->m_pVistor = visitor_;
  handle->m_fnCallback = [self, reply](const Handle& answered, Closure* closure) {
    (self.get()->*reply)(answered, closure);
  };
  // A sender that has been set takes over delivery; otherwise the handle sends itself.
  if (sender_) {
    sender_(handle);
  } else {
    handle->Request();
  }
}

void OptionsPriceModel::SendOptionsStat() {
  if (closing_.load()) return;
  auto handle = CAPI_client_symbol_queryoptionsstat::CreateInstance(nullptr);
  tagCLIENT_SYMBOL_QUERYOPTIONSSTAT& request = handle->m_data;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    if (series_.empty()) return;
    const std::string& exchange = series_.front()->exchange();
    // All four texts identify the statistics, so with one of them empty no request goes out.
    if (exchange.empty() || symbol_class_.empty() || month_.empty() || market_.empty()) return;
    if (!PutRequestField(request.Exchange, exchange) || !PutRequestField(request.SymbolClass, symbol_class_) ||
        !PutRequestField(request.Month, month_) || !PutRequestField(request.Market, market_)) {
      return;
    }
  }
  request.AdvMode = adv_mode_.load() ? 1 : 0;
  Send(handle, &OptionsPriceModel::OnOptionsStatReply);
}

void OptionsPriceModel::SendContractSize() {
  auto handle = CAPI_symbol_request_contract_size_field::CreateInstance();
  symbol_request_contract_size_field& request = handle->GetData();
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    // market_ fills the exchange field, because Load calls this before the series, and with it
    // their exchange, is loaded.
    if (!PutRequestField(request.Exchange, market_) || !PutRequestField(request.SymbolClass, symbol_class_)) return;
  }
  request.Action = 1;
  Send(handle, &OptionsPriceModel::OnContractSizeReply);
}

void OptionsPriceModel::SendIndexPrice(const std::string& exchange) {
  tagCLIENT_SYMBOL_QUERYPRICE query;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    // Set even if the request cannot be filled: TakeUnderlyingPrice uses it to keep a zero from
    // replacing a known price.
    is_index_class_ = true;
    if (!PutRequestField(query.Symbol, symbol_class_) || !PutRequestField(query.Exchange, exchange)) return;
  }
  query.QueryType = 11;
  auto handle = CAPI_client_symbol_queryprice_field::CreateInstance();
  handle->SetData(query);
  Send(handle, &OptionsPriceModel::OnIndexPriceReply);
}

void OptionsPriceModel::SendUnderlyingFutures(const std::string& exchange,
                                              const boost::shared_ptr<const SymbolDetail>& first) {
  tagSYMBOL_OPTIONS_UNDERLYINGFUTURES request;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    if (!PutRequestField(request.Exchange, exchange) || !PutRequestField(request.Market, market_) ||
        !PutRequestField(request.SymbolClass, symbol_class_) || !PutRequestField(request.Month, month_)) {
      return;
    }
  }
  auto handle = CAPI_symbol_options_underlyingfutures::CreateInstance(request);
  // Repeats the steps of Send, because the reply handler needs the first series as an extra
  // argument.
  const boost::shared_ptr<OptionsPriceModel> self = weak_self_.lock();
  if (!self) return;
  handle->m_pVistor = visitor_;
  // The reply gives the future its decimals from the chain's first series.
  handle->m_fnCallback = [self, first](const Handle& answered, Closure*) {
    self->OnUnderlyingFuturesReply(answered, first);
  };
  if (sender_) {
    sender_(handle);
  } else {
    handle->Request();
  }
}

void OptionsPriceModel::OnOptionsStatReply(const Handle& handle, Closure*) {
  if (closing_.load() || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  // Calls and puts are merged so that the reply leads to one update of the owner. A negative count
  // is treated as none.
  std::vector<tagCLIENT_SYMBOL_OPTIONS_STAT_ROW> items;
  if (reply->Calls != nullptr) items.insert(items.end(), reply->Calls, reply->Calls + std::max(0, reply->CallCount));
  if (reply->Puts != nullptr) items.insert(items.end(), reply->Puts, reply->Puts + std::max(0, reply->PutCount));
  UpdateRowsByStat(items.data(), static_cast<int>(items.size()));
}

void OptionsPriceModel::OnContractSizeReply(const Handle& handle, Closure*) {
  if (closing_.load() || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const SymbolRequestContractSizeRsp*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  const double size = reply->ContractSize;
  // No value, or none an int holds.
  if (!std::isfinite(size) || size == DBL_MAX || size < INT_MIN || size > INT_MAX) return;
  // The range test above keeps the cast defined. A fraction is dropped, so 100.5 is reported as
  // 100.
  CallUnderLock(contract_size_lock_, on_contract_size_, closing_, static_cast<int>(size));
}

void OptionsPriceModel::OnIndexPriceReply(const Handle& handle, Closure* closure) {
  if (closing_.load() || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const tagCLIENT_SYMBOL_QUERYPRICE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  underlying_price_.store(reply->LastPrice);
  CheckWideWindow(ModelFieldText(reply->Symbol));
  // In ATM mode the price is stored without a signal. Otherwise the signal is left in the closure,
  // to be run outside this handler, and captures the model weakly because it may be gone by then.
  if (atm_mode_.load() || closure == nullptr) return;
  const boost::weak_ptr<OptionsPriceModel> weak = weak_self_;
  *closure = [weak] {
    const auto self = weak.lock();
    if (self) CallUnderLock(self->underlying_price_lock_, self->on_underlying_price_, self->closing_);
  };
}

void OptionsPriceModel::OnUnderlyingFuturesReply(const Handle& handle,
                                                 const boost::shared_ptr<const SymbolDetail>& first) {
  if (closing_.load() || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  const std::string symbol = ModelFieldText(reply->Symbols);
  if (symbol.empty()) return;
  underlying_price_.store(reply->Last);
  CheckWideWindow(symbol);
  const Record future(new UnderlyingOptionPrice);
  // The first series lends its detail, and its symbol is then replaced by the future's own.
  future->SetSymbolDetail(first);
  future->SetSymbol(symbol);
  ReportUnderlying(future->Clone());
  {
    // With underlying_is_class_ false, ApplyUnderlyingPrice accepts price records for the future.
    std::lock_guard<std::mutex> hold(texts_lock_);
    underlying_symbol_ = symbol;
    underlying_is_class_ = false;
  }
  const RegSymbolInfoWarp key(symbol.c_str(), "NHK");
  SubscribeUnderlying(PushKind::kPrice, key, future);
  SubscribeUnderlying(PushKind::kBidAsk, key, future);
}

// Pushes of the underlying --------------------------------------------------------------------

OptionsPriceModel::Closure OptionsPriceModel::UnderlyingClosure(const Record& clone) {
  // The clone was made when the push arrived, so later pushes do not alter what this closure
  // reports.
  const boost::weak_ptr<OptionsPriceModel> weak = weak_self_;
  return [weak, clone] {
    if (const auto self = weak.lock()) self->ReportUnderlying(clone);
  };
}

void OptionsPriceModel::TakeUnderlyingPrice(const UnderlyingOptionPrice& record) {
  double price = record.GetLastPrice();
  if (!IsUsablePrice(price)) price = record.GetPrevCloseValue();
  std::string symbol;
  bool index = false;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    symbol = underlying_symbol_;
    index = is_index_class_;
  }
  // For an index class a zero counts as no news: if 18250 is known and both the last price and the
  // previous close are 0, then 18250 stays. For other classes the zero is stored.
  if (!(price == 0 && index)) underlying_price_.store(price);
  CheckWideWindow(symbol);
}

template <typename Push>
void OptionsPriceModel::TakeUnderlyingPush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push,
                                           Closure* closure, void (UnderlyingOptionPrice::*update)(const Push&)) {
  if (closing_.load()) return;
  // A push of another type gives null and is dropped without touching the record.
  const auto* record = dynamic_cast<const Push*>(push.get());
  if (record == nullptr) return;
  ((*pushed).*update)(*record);
  // Outside ATM mode a push updates the record and is reported, but leaves underlying_price_
  // alone.
  if (atm_mode_.load()) TakeUnderlyingPrice(*pushed);
  if (closure != nullptr) *closure = UnderlyingClosure(pushed->Clone());
}

void OptionsPriceModel::OnUnderlyingPush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push,
                                         Closure* closure) {
  TakeUnderlyingPush(pushed, push, closure, &UnderlyingOptionPrice::UpdateByUnderlying);
}

void OptionsPriceModel::OnEosUnderlyingPush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push,
                                            Closure* closure) {
  TakeUnderlyingPush(pushed, push, closure, &UnderlyingOptionPrice::UpdateByEOSUnderlying);
}

void OptionsPriceModel::OnUnderlyingPricePush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push,
                                              Closure*) {
  // This handler only seeds the price. Once underlying_price_ is nonzero further pushes are
  // ignored; if the result stored below is 0, the next push tries again.
  if (closing_.load() || !atm_mode_.load() || underlying_price_.load() != 0) return;
  const auto* price = dynamic_cast<const tagSYMBOL_PRICEINFO_PRICE_RSP*>(push.get());
  if (price == nullptr) return;
  // The push is recast as an underlying record, so that the existing update method can take it. Of
  // the flags only kAOLastPrice is carried over, although the high and low are copied as well.
  tagSYMBOL_PRICEINFO_UNDERLYING_RSP record;
  std::memcpy(record.BroadcastSymbol, price->BroadcastSymbol, sizeof(record.BroadcastSymbol));
  std::memcpy(record.TimeStamp, price->TimeStamp, sizeof(record.TimeStamp));
  record.Action = price->Action;
  record.LastPrice = price->LastPrice;
  record.HighPrice = price->HighPrice;
  record.LowPrice = price->LowPrice;
  record.AOFlags = price->AOFlags & kAOLastPrice;
  pushed->UpdateByUnderlying(record);
  double last = pushed->GetLastPrice();
  if (!IsUsablePrice(last)) last = pushed->GetPrevCloseValue();
  // Stored without a report or a closure, so the owner is not told of it from here.
  underlying_price_.store(last);
  std::string symbol;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    symbol = underlying_symbol_;
  }
  CheckWideWindow(symbol);
}

void OptionsPriceModel::OnEasPush(const boost::shared_ptr<BasePushRespond>& push, Closure*) {
  if (closing_.load() || !push) return;
  CallUnderLock(eas_lock_, on_eas_, closing_, push);
}

// The polling thread ---------------------------------------------------------------------------

void OptionsPriceModel::UpdateRowsByStat(const tagCLIENT_SYMBOL_OPTIONS_STAT_ROW* items, int count) {
  if (items == nullptr || count <= 0) return;
  // Held through the report, so that updates reach the owner in the order in which they were
  // applied.
  std::lock_guard<std::recursive_mutex> hold(rows_lock_);
  Rows changed;
  for (int i = 0; i < count; ++i) {
    const std::string symbol = ModelFieldText(items[i].Symbol);
    if (symbol.empty()) continue;
    // A symbol outside the chain, for instance one whose strike was trimmed away, has no row and
    // is skipped.
    if (const auto& row = RowOf(symbol)) {
      row->UpdateByOptionsStat(items[i]);
      changed.push_back(row->Clone());
    }
  }
  if (!changed.empty()) ReportRowsUpdated(changed);
}

void OptionsPriceModel::ApplyOptionsStat(const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& record) {
  if (closing_.load()) return;
  UpdateRowsByStat(record.Items, record.Count);
}

// Takes one series at a time; without a matching row nothing is reported.
void OptionsPriceModel::ApplyBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record) {
  if (closing_.load()) return;
  const std::string symbol = ModelFieldText(record.BroadcastSymbol);
  std::lock_guard<std::recursive_mutex> hold(rows_lock_);
  if (const auto& row = RowOf(symbol)) {
    row->UpdateByBidAsk(record);
    ReportRowsUpdated(Rows{row->Clone()});
  }
}

void OptionsPriceModel::ApplyPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record) {
  if (closing_.load() || !record) return;
  const std::string symbol = ModelFieldText(record->BroadcastSymbol);
  std::lock_guard<std::recursive_mutex> hold(rows_lock_);
  if (const auto& row = RowOf(symbol)) {
    row->UpdateByPrice(record);
    ReportRowsUpdated(Rows{row->Clone()});
  }
}

void OptionsPriceModel::ApplySeriesRecords(const std::vector<SeriesRecords>& records) {
  if (closing_.load() || records.empty()) return;
  std::lock_guard<std::recursive_mutex> hold(rows_lock_);
  Rows changed;
  changed.reserve(records.size());
  for (const SeriesRecords& series : records) {
    // The price record names the series, or the bid/ask if there is no price. Both are then
    // applied to that one row, so they have to belong to the same symbol.
    const std::string symbol = series.price    ? ModelFieldText(series.price->BroadcastSymbol)
                               : series.bidask ? ModelFieldText(series.bidask->BroadcastSymbol)
                                               : std::string();
    const auto& row = RowOf(symbol);
    if (!row) continue;
    if (series.price) row->UpdateByPrice(series.price);
    if (series.bidask) row->UpdateByBidAsk(*series.bidask);
    changed.push_back(row->Clone());
  }
  // One report covers the batch: three records of which one is unknown give a single call with two
  // clones.
  if (!changed.empty()) ReportRowsUpdated(changed);
}

// Gives the record used by the Apply methods its detail on first need; the pushes have records of
// their own. It returns false while the symbol is unknown or not found, so the caller drops its
// update and the next one tries again.
bool OptionsPriceModel::EnsureUnderlyingDetail() {
  if (underlying_->HasDetail()) return true;
  std::string symbol;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    symbol = underlying_symbol_;
  }
  if (symbol.empty()) return false;
  const auto detail = provider_->GetSymbolDetail(symbol);
  if (!detail || detail->symbol().empty()) return false;
  underlying_->SetSymbolDetail(detail);
  ReportUnderlying(underlying_->Clone());
  return true;
}

void OptionsPriceModel::ApplyUnderlyingBidAsk(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP>& record) {
  // closing_ is tested a second time because Close may run during the detail lookup.
  if (closing_.load() || !record || !EnsureUnderlyingDetail() || closing_.load()) return;
  underlying_->UpdateByBidAsk(record);
  ReportUnderlying(underlying_->Clone());
}

void OptionsPriceModel::ApplyUnderlyingPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record) {
  if (closing_.load() || !record) return;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    // An underlying that is a class takes its prices from the underlying pushes instead.
    if (underlying_is_class_) return;
  }
  if (!EnsureUnderlyingDetail() || closing_.load()) return;
  underlying_->UpdateByPrice(record);
  ReportUnderlying(underlying_->Clone());
}

// Closing -------------------------------------------------------------------------------------

void OptionsPriceModel::Close() {
  // Has to come first: workers stop at their next test of it, and a registration still under way
  // undoes itself.
  closing_.store(true);
  // Waits for a call of this callback on another thread to finish before clearing it.
  ClearCallbacksUnder(rows_built_lock_, on_rows_built_);
  ClearCallbacksUnder(rows_updated_lock_, on_rows_updated_);
  ClearCallbacksUnder(contract_size_lock_, on_contract_size_);
  // Never waits behind a worker: a callback under way keeps running, and, with closing set,
  // is the last call; it then stays in place, never called again.
  if (underlying_lock_.try_lock()) {
    // As the lock is recursive, this is also reached when Close is called from inside this
    // callback, which is running on a copy.
    on_underlying_updated_.clear();
    underlying_lock_.unlock();
  }
  ClearCallbacksUnder(wait_lock_, on_wait_for_underlying_);
  ClearCallbacksUnder(underlying_price_lock_, on_underlying_price_);
  ClearCallbacksUnder(eas_lock_, on_eas_);
  std::vector<Registration> underlying;
  std::vector<RegSymbolInfoWarp> keys;
  std::string symbol_class, market, month;
  {
    std::lock_guard<std::mutex> hold(texts_lock_);
    // Swapping empties the lists, so that a second Close does not withdraw the same entries again.
    underlying.swap(underlying_registrations_);
    keys.swap(push_keys_);
    stat_registered_ = false;
    symbol_class = symbol_class_;
    market = market_;
    month = month_;
  }
  IBroadcastManage* broadcasts = OptionBroadcasts();
  if (broadcasts == nullptr) return;
  // The underlying's kinds in the order they are withdrawn: its own push, the bid/ask, then
  // the equilibrium price.
  for (const PushKind kind :
       {PushKind::kEosUnderlying, PushKind::kUnderlying, PushKind::kPrice, PushKind::kBidAsk, PushKind::kEas}) {
    // One pass for each kind gives the order above, whatever order the subscriptions were made in.
    for (const Registration& registration : underlying) {
      if (registration.kind != kind) continue;
      switch (kind) {
        case PushKind::kEosUnderlying:
          broadcasts->UnRegSymbolPriceInfoEOSUnderlying(registration.key, visitor_);
          break;
        case PushKind::kUnderlying:
          broadcasts->UnRegSymbolPriceInfoUnderlying(registration.key, visitor_);
          break;
        case PushKind::kPrice:
          broadcasts->UnRegSymbolPriceInfoPrice(registration.key, visitor_);
          break;
        case PushKind::kBidAsk:
          broadcasts->UnRegSymbolPriceInfoBidask(registration.key, visitor_);
          break;
        case PushKind::kEas:
          broadcasts->UnRegSymbolPriceInfoEAS(registration.key, visitor_);
          break;
      }
    }
  }
  if (!keys.empty()) {
    broadcasts->UnRegSymbolPriceInfoPrice(keys, visitor_);
    broadcasts->UnRegSymbolPriceInfoBidask(keys, visitor_);
  }
  // Uses the texts copied above, so that texts_lock_ is not held while calling out.
  broadcasts->UnRegSymboOptionStatPush(symbol_class, market, month, "C", visitor_);
  broadcasts->UnRegSymboOptionStatPush(symbol_class, market, month, "P", visitor_);
}
