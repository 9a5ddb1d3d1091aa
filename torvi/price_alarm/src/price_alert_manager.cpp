/*
 * Keeps the alerts in two lists, waiting and finished, from which the displayed rows are rebuilt.
 * Loading numbers the records across both lists, and later updates find a record by that number.
 * An alert that fires or is cancelled moves from the first list to the second and keeps its
 * number.
 */
#include "price_alarm/price_alert_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "torviapi/context/symbol_detail_provider.h"
#include "torviapi/replies/price_alert_voucher_replies.h"

namespace {

// A reply text field, which may fill its whole width without a terminator.
template <size_t N>
std::string AlertFieldText(const char (&field)[N]) {
  return std::string(field, std::find(field, field + N, '\0'));
}

}  // namespace

CPriceAlertManager::CPriceAlertManager(boost::shared_ptr<SymbolDetailProvider> details)
    : details_(std::move(details)) {}

void CPriceAlertManager::LoadFromList(const tagPRICE_ALERT_LIST_RSP& reply) {
  wait_.clear();
  finished_.clear();
  // A null Items is treated as an empty list, whatever TotalItem says.
  for (int i = 0; i < reply.TotalItem && reply.Items; ++i) {
    const auto& item = reply.Items[i];
    CToolAlertData record;
    record.ID = item.ID;
    record.Symbol = AlertFieldText(item.Symbol);
    record.High = item.AboveOrEqual;
    record.Low = item.BelowOrEqual;
    record.Action = item.AlertType;
    record.Side = item.Side;
    record.Status = item.Status;
    record.Current = item.TriggerPrice;
    record.AlertPrice = item.TriggerPrice;
    record.UpdateDateTime = AlertFieldText(item.UpdateDateTime);
    record.CreatedTime = AlertFieldText(item.CreatedTime);
    record.AlertedTime = AlertFieldText(item.AlertedTime);
    if (details_) record.Detail = details_->GetSymbolDetail(record.Symbol);
    // A record whose status is neither waiting nor finished is dropped.
    if (record.Status == korvane_common::AlertStatusStopped || record.Status == korvane_common::AlertStatusRunning) {
      record.No = static_cast<int>(wait_.size()) + 1;
      wait_.push_back(std::move(record));
    } else if (record.IsFinished()) {
      // Finished records are not numbered yet, so identical ones compare equal here.
      bool known = std::any_of(finished_.begin(), finished_.end(),
                               [&](const CToolAlertData& kept) { return kept.IsIdentical(record); });
      if (!known) finished_.push_back(std::move(record));
    }
  }
  // Numbers run on from the wait list: with three waiting and two finished, the finished ones get
  // 4 and 5.
  int number = static_cast<int>(wait_.size());
  for (auto& record : finished_) record.No = ++number;
}

// Returns false, adding nothing, when an identical record is waiting; the incoming No takes part
// in that comparison. With three waiting and two finished the new number is 6 if
// numberAfterFinished is set, and 4 if not.
bool CPriceAlertManager::AddWaitData(CToolAlertData& record, bool numberAfterFinished) {
  for (const auto& kept : wait_) {
    if (kept.IsIdentical(record)) return false;
  }
  record.No = static_cast<int>(wait_.size()) + 1 + (numberAfterFinished ? static_cast<int>(finished_.size()) : 0);
  wait_.push_back(record);
  return true;
}

// A number not in the list changes nothing.
void CPriceAlertManager::UpdateWaitData(const CToolAlertData& record) {
  for (auto& kept : wait_) {
    if (kept.No == record.No) kept = record;
  }
}

void CPriceAlertManager::UpdateFinishedData(const CToolAlertData& record) {
  for (auto& kept : finished_) {
    if (kept.No == record.No) kept = record;
  }
}

// Copies only the two fields a deletion changes; the kept record's prices and other times stay.
void CPriceAlertManager::SetFinishedStatus(const CToolAlertData& record) {
  for (auto& kept : finished_) {
    if (kept.No != record.No) continue;
    kept.Status = record.Status;
    kept.UpdateDateTime = record.UpdateDateTime;
  }
}

// The wait list still holds the old status, so IsIdentical would not match; SameAlertData ignores
// status and current price. Only the first match leaves the list.
void CPriceAlertManager::MoveToFinished(const CToolAlertData& record) {
  finished_.push_back(record);
  auto same =
      std::find_if(wait_.begin(), wait_.end(), [&](const CToolAlertData& kept) { return SameAlertData(kept, record); });
  if (same != wait_.end()) wait_.erase(same);
}

void CPriceAlertManager::CopyWaitData(AlertRows& target) const {
  target.insert(target.end(), wait_.begin(), wait_.end());
}

void CPriceAlertManager::SplitFinishedData(AlertRows& all, AlertRows& done, AlertRows& cancelled,
                                           AlertRows& deleted) const {
  for (const auto& record : finished_) {
    all.push_back(record);
    switch (record.Status) {
      case korvane_common::AlertStatusDone:
        done.push_back(record);
        break;
      case korvane_common::AlertStatusCancelled:
        cancelled.push_back(record);
        break;
      case korvane_common::AlertStatusDeleted:
        deleted.push_back(record);
        break;
      // Such a record appears in all and in none of the three groups.
      default:
        break;
    }
  }
}
