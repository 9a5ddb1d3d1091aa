/*
 * Keeps the list of symbols whose price depth is followed and swaps in a fresh row whenever new
 * depth arrives. Adding a symbol appends its row, obtains the symbol's details and then registers
 * for depth broadcasts in RegSymbolPriceDepth. Each symbol takes two neighbouring entries of rows_
 * that share one row object, so a pair starts at an even index, and adding, moving and removing
 * keep the pairs whole. lock_ guards rows_ and change_callback_; the broadcast registrations and
 * the change callback run outside it.
 */
#include "common_api/price_depth_mode.h"

#include <algorithm>
#include <stdexcept>

#include "broadcasts.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_name.h"
#include "mfc/string_conversion.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/packed_fields.h"
#include "win32/message_queue.h"

namespace {

// Both conditions must hold: depth type 1 and exchange NHK. Registering and removing a single
// symbol both ask here, so that the removal goes to the feed that was registered.
bool UsesSecondFeed(const char* exchange) {
  return CCommData::GetInstance()->GetPriceDepthType() == 1 && std::string(exchange) == "NHK";
}

CStringW Wide(const std::string& text) { return CStringW(CA2W(text.c_str(), CP_ACP)); }

}  // namespace

// The answer functions handed to GetSymbolDetailFinal capture this object, so they are withdrawn
// before it goes. At shutdown the API delegate may already be gone, and then the step is skipped.
CPriceDepthMode::~CPriceDepthMode() {
  if (ContextAPIDelegate::s_ptr != nullptr) CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
}

// Gives the first entry of the symbol's pair, or -1. It takes no lock itself; the callers hold
// lock_.
int CPriceDepthMode::FindEntry(const CStringW& code) const {
  for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
    if (rows_[entry]->code == code) return static_cast<int>(entry);
  }
  return -1;
}

// The search and the append happen under one lock, so two threads adding the same code cannot both
// succeed. False means the code is already listed, and the callers then ask for nothing more.
bool CPriceDepthMode::AppendRow(const CStringW& code, const SymbolName* name) {
  CCSAutoLock hold(&lock_);
  if (FindEntry(code) >= 0) return false;
  Row row(new CPriceDepth_Data());
  if (name != nullptr) row->SetNames(*name);
  row->code = code;
  // The same row is pushed twice to make the symbol's pair of entries.
  rows_.push_back(row);
  rows_.push_back(row);
  return true;
}

void CPriceDepthMode::AddSymbol(const SymbolName& name) {
  if (!AppendRow(name.Symbol, &name)) return;
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, std::string(CW2A(name.Symbol.GetString(), CP_ACP)),
      [this](void* record) { return RegSymbolPriceDepth(record); }, true);
}

void CPriceDepthMode::AddSymbol(const std::string& code) {
  if (!AppendRow(Wide(code), nullptr)) return;
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, code, [this](void* record) { return RegSymbolPriceDepth(record); }, true);
}

// The record already carries the details, so no request is made and the registration follows at
// once.
void CPriceDepthMode::AddSymbol(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  if (record == nullptr) return;
  if (!AppendRow(Wide(TextOf(record->Symbol)), nullptr)) return;
  RegSymbolPriceDepth(const_cast<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(record));
}

int CPriceDepthMode::AlreadyExistSymbol(const char* code) const {
  CCSAutoLock hold(&lock_);
  return FindEntry(Wide(code)) >= 0 ? 1 : 0;
}

// Receives the symbol's details, either from the answer to GetSymbolDetailFinal or straight from
// AddSymbol. It stores the number format in the row and then registers for depth.
bool CPriceDepthMode::RegSymbolPriceDepth(void* answer) {
  const auto* record = static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(answer);
  if (record == nullptr) return true;
  const std::string symbol = TextOf(record->Symbol);
  {
    CCSAutoLock hold(&lock_);
    const int entry = FindEntry(Wide(symbol));
    // The symbol may have been removed while its details were on the way; it is then not
    // registered.
    if (entry < 0) return false;
    CPriceDepth_Data& row = *rows_[entry];
    // The decimals come before the step, because a step of zero is derived from them.
    row.SetDecimals(record->DecInPremium);
    row.SetTicksPerPoint(record->TicksPerPoint);
    row.SetPriceStep(record->TickSize);
  }
  std::string exchange = TextOf(record->Exchange);
  // A symbol that Split reports as having more than two parts between backslashes is registered
  // under NHK, whatever exchange its record names.
  if (exchange != "NHK") {
    CStringArray parts;
    if (CCommData::Split(Wide(symbol), u"\\", parts) > 2) exchange = "NHK";
  }
  const RegSymbolInfoWarp key(symbol.c_str(), exchange.c_str());
  PushCallback callback = [this](const auto& push, auto* closure) { OnRtnSymbol_Price_Depth(push, closure); };
  if (UsesSecondFeed(exchange.c_str()))
    Broadcasts()->RegSymbolPriceDepthV2(key, this, callback);
  else
    Broadcasts()->RegSymbolPriceDepth(key, this, callback);
  return true;
}

void CPriceDepthMode::RemoveSymbol(const std::string& code) {
  const RegSymbolInfoWarp key(code, true);
  if (UsesSecondFeed(key.exchange()))
    Broadcasts()->UnRegSymbolPriceDepthV2(key, this);
  else
    Broadcasts()->UnRegSymbolPriceDepth(key, this);
  CCSAutoLock hold(&lock_);
  for (std::size_t entry = 0; entry < rows_.size(); ++entry) {
    if (std::string(CW2A(rows_[entry]->code.GetString(), CP_THREAD_ACP)) != code) continue;
    // Erases both entries of the pair. AppendRow refuses duplicates, so no further match can
    // follow and the loop ends here; std::min keeps the range within the vector.
    rows_.erase(rows_.begin() + entry, rows_.begin() + std::min(entry + 2, rows_.size()));
    return;
  }
}

// Takes the keys and empties the list under the lock, then unregisters after releasing it. The
// whole key list goes to both feeds, so no feed has to be chosen for each symbol.
void CPriceDepthMode::RemoveAllSymbol() {
  std::vector<RegSymbolInfoWarp> keys;
  {
    CCSAutoLock hold(&lock_);
    for (const Row& row : rows_) keys.emplace_back(std::string(CW2A(row->code.GetString(), CP_ACP)), true);
    rows_.clear();
  }
  // Each symbol gave two equal keys, one for each entry. Sorting by exchange and then by key puts
  // equal ones side by side, which std::unique needs to drop the repeats.
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    const int exchange = std::strcmp(a.exchange(), b.exchange());
    return exchange != 0 ? exchange < 0 : a < b;
  });
  keys.erase(
      std::unique(keys.begin(), keys.end(),
                  [](const auto& a, const auto& b) { return std::strcmp(a.exchange(), b.exchange()) == 0 && a == b; }),
      keys.end());
  Broadcasts()->UnRegSymbolPriceDepthV2(keys, this);
  Broadcasts()->UnRegSymbolPriceDepth(keys, this);
}

// Either entry of a pair moves the whole pair: entry 5 gives pair 4, which changes places with
// entries 2 and 3. Entries 0 and 1 are already at the top.
void CPriceDepthMode::MoveItemUp(int entry) {
  CCSAutoLock hold(&lock_);
  if (entry <= 1 || entry >= static_cast<int>(rows_.size())) return;
  const int pair = entry & ~1;
  std::swap_ranges(rows_.begin() + pair, rows_.begin() + pair + 2, rows_.begin() + pair - 2);
}

void CPriceDepthMode::MoveItemDown(int entry) {
  CCSAutoLock hold(&lock_);
  // The last pair cannot move down: with 6 entries, 4 and 5 are refused, while entry 3 gives pair
  // 2, which changes places with entries 4 and 5.
  if (entry < 0 || entry >= static_cast<int>(rows_.size()) - 2) return;
  const int pair = entry & ~1;
  std::swap_ranges(rows_.begin() + pair, rows_.begin() + pair + 2, rows_.begin() + pair + 2);
}

int CPriceDepthMode::GetSize() const {
  CCSAutoLock hold(&lock_);
  return static_cast<int>(rows_.size());
}

// An index out of range throws std::out_of_range. The caller shares ownership of the row, which
// therefore outlives its replacement or removal from the list.
CPriceDepthMode::Row CPriceDepthMode::GetAt(int entry) const {
  CCSAutoLock hold(&lock_);
  if (entry < 0) throw std::out_of_range("depth entry");
  return rows_.at(static_cast<std::size_t>(entry));
}

void CPriceDepthMode::FormatAllData() {
  CCSAutoLock hold(&lock_);
  for (const Row& row : rows_) row->FormatTexts();
}

void CPriceDepthMode::SetRtnSymbolPriceDepthCB(boost::function<void()> callback) {
  CCSAutoLock hold(&lock_);
  // The former callback ends up in the parameter and is destroyed after the lock is released.
  change_callback_.swap(callback);
}

// Builds a complete new row from the stored symbol details and the depth record instead of
// changing the listed one, so readers holding the old row are not disturbed. Without stored
// details the prices could not be formatted, and the record is dropped.
void CPriceDepthMode::UpdateByPriceDepth(const tagSYMBOL_PRICEDEPTH_RSP* record) {
  if (record == nullptr) return;
  const boost::shared_ptr<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> symbol =
      CCommData::GetInstance()->GetSymboldetailDB(TextOf(record->BroadcastSymbol).c_str());
  if (!symbol) return;
  Row row(new CPriceDepth_Data());
  row->SetDecimals(symbol->DecInPremium);
  row->SetTicksPerPoint(symbol->TicksPerPoint);
  row->SetPriceStep(symbol->TickSize);
  row->english_name = Wide(TextOf(symbol->EName));
  row->simplified_name = CStringW(LoadPackedWideText(symbol->CName, sizeof(symbol->CName)).c_str());
  row->traditional_name = CStringW(LoadPackedWideText(symbol->Tname, sizeof(symbol->Tname)).c_str());
  // Must follow the setters above, because SetDepth formats the texts with these decimals and
  // ticks.
  row->SetDepth(record);
  OnUpdateSymbolPriceDepth(row);
}

void CPriceDepthMode::OnUpdateSymbolPriceDepth(const Row& row) {
  // A thread waiting in a SendMessage to this one goes on.
  ReplyMessage(0);
  boost::function<void()> callback;
  {
    CCSAutoLock hold(&lock_);
    const int entry = FindEntry(row->code);
    if (entry >= 0) {
      // The directions are worked out against the row still in the list, so this has to happen
      // before it is replaced.
      row->best_ask.UpdateDirection(rows_[entry]->best_ask);
      row->best_bid.UpdateDirection(rows_[entry]->best_bid);
      rows_[entry] = row;
      // The second entry of the pair must point to the new row too, or the two would show
      // different depth.
      if (entry + 1 < static_cast<int>(rows_.size())) rows_[entry + 1] = row;
    }
    // Copied under the lock and called after its release, so the callback can be replaced by
    // another thread meanwhile.
    callback = change_callback_;
  }
  if (callback) callback();
}
