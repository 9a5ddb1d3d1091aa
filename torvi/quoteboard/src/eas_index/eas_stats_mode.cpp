#include "quoteboard/eas_stats_mode.h"

#include <algorithm>
#include <cstring>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/safe_close.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/packed_fields.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "ui/widgets/format_double_string.h"
#include "win32/code_page.h"
#include "win32/concurrent_unordered_map.h"

namespace {

// Bit 0 of the push's flags: its "EAS" attribute was exactly "AO".
constexpr int kAtOpenFlag = 1;
constexpr std::size_t kInitialBuckets = 8;
constexpr float kMaxLoadFactor = 4.0f;

}  // namespace

CString CEASIndexItem::GetSymbolText() const {
  return CString(win32::MultiByteToWide(TextOf(rsp.BroadcastSymbol), CP_ACP).c_str());
}

CString CEASIndexItem::GetEASText() const {
  if (rsp.AOFlags & kAtOpenFlag) return CString(u"AO");
  if (!(rsp.EAS > 0)) return CString();
  return CString(
      FormatDoubleString(rsp.EAS, std::clamp(decimals, 0, CEASStatsMode::kMaxDecimals), false, false).c_str());
}

struct CEASStatsMode::ValueStore {
  ValueStore() : map(kInitialBuckets) { map.max_load_factor(kMaxLoadFactor); }
  concurrency::concurrent_unordered_map<std::string, CEASIndexItem> map;
};

CEASStatsMode::CEASStatsMode()
    : m_pValues(std::make_unique<ValueStore>()), m_pAlive(std::make_shared<CEASStatsMode*>(this)) {}

std::size_t CEASStatsMode::GetStoredCount() const { return m_pValues->map.size(); }

CEASStatsMode::~CEASStatsMode() = default;

void CEASStatsMode::Start() {
  const std::weak_ptr<CEASStatsMode*> alive = m_pAlive;
  SafeCloseWindow2({this}, [alive] {
    if (const auto self = alive.lock()) (*self)->OnStarted();
  });
}

void CEASStatsMode::OnStarted() {
  if (m_fnRequest) m_fnRequest();
}

void CEASStatsMode::Subscribe(const std::map<std::string, int>& decimals) {
  DCHECK(m_mapDecimals.empty()) << "the table is given once: OnEASPush reads it without a lock";
  // The whole table before the first registration: a push of a code registered early may
  // be read on the DATA_FEED thread while the later ones are still being registered.
  for (const auto& [code, places] : decimals) m_mapDecimals[code] = std::clamp(places, 0, kMaxDecimals);
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  for (const auto& entry : decimals) {
    broadcasts->RegSymbolPriceInfoEAS(
        RegSymbolInfoWarp(entry.first.c_str(), ""), this,
        [this](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out) { OnEASPush(push, out); });
  }
}

int CEASStatsMode::GetDecimals(const std::string& code) const {
  const auto found = m_mapDecimals.find(code);
  return found == m_mapDecimals.end() ? 0 : found->second;
}

void CEASStatsMode::OnEASPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out) {
  const auto* record = dynamic_cast<const tagSYMBOL_PRICEINFO_EAS_RSP*>(push.get());
  if (record == nullptr || out == nullptr) return;
  CEASIndexItem item;
  item.rsp = *record;
  item.decimals = GetDecimals(TextOf(record->BroadcastSymbol));
  *out = [this, item] { StoreValue(item); };
}

void CEASStatsMode::StoreValue(const CEASIndexItem& item) {
  CEASIndexItem& stored = m_pValues->map[TextOf(item.rsp.BroadcastSymbol)];
  stored.rsp = item.rsp;
  stored.decimals = item.decimals;
  if (m_fnValueChanged) m_fnValueChanged();
}

void CEASStatsMode::Rebuild() {
  if (m_pValues->map.empty()) return;
  auto rows = boost::make_shared<Items>();
  rows->reserve(m_pValues->map.size());
  for (const auto& entry : m_pValues->map) rows->push_back(boost::make_shared<CEASIndexItem>(entry.second));
  if (!rows->empty() && m_fnListReady) m_fnListReady(rows);
}
