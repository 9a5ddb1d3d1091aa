// PositionSignals: the process-wide hub through which one pane publishes the position
// summaries of a key and others follow them. Each key keeps its latest merged set, sorted by
// symbol, so a late subscriber is served at once.
//
// Connect and Invoke hold the hub's (re-entrant) lock from start to end, so the slots run
// on the calling thread under it: a slot may call the hub, but must not wait for another
// thread that does. Initialize, Get and Release take no lock: start-up and shut-down run
// them on the UI thread while nobody publishes or subscribes.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_POSITION_SIGNALS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_POSITION_SIGNALS_H_

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "common_api/symbol_position_summary.h"
#include "torviapi/ccs.h"

class PositionSignals {
 public:
  using SummarySet = std::vector<boost::shared_ptr<const SymbolPositionSummary>>;
  using Signal = boost::signals2::signal<void(const SummarySet&)>;

  static void Initialize();
  // Null before Initialize and after Release.
  static PositionSignals* Get() { return single_; }
  static void Release();

  PositionSignals(const PositionSignals&) = delete;
  PositionSignals& operator=(const PositionSignals&) = delete;

  // Subscribes; when the key has summaries, every slot of the key is called with them.
  boost::signals2::connection Connect(const std::string& key, const Signal::slot_type& slot);
  // Merges the summaries into the key's set (a symbol's new summary replaces its old one,
  // symbols not published keep theirs) and calls the key's slots with the whole set.
  void Invoke(const std::string& key, const SummarySet& summaries);

 private:
  PositionSignals() = default;
  ~PositionSignals() = default;

  static PositionSignals* single_;

  std::map<std::string, boost::shared_ptr<Signal>> signals_;
  std::map<std::string, SummarySet> cached_;
  CCS lock_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_POSITION_SIGNALS_H_
