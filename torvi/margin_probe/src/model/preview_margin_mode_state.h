// The shared states of the margin preview model's operations, bound into their callbacks.

#ifndef TORVI_MARGIN_PROBE_SRC_MODEL_PREVIEW_MARGIN_MODE_STATE_H_
#define TORVI_MARGIN_PROBE_SRC_MODEL_PREVIEW_MARGIN_MODE_STATE_H_

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "margin_probe/preview_margin_mode.h"
#include "module/probe_text.h"

// Whether the model still lives; set and read on the UI thread, where it is deleted.
struct CPreviewMarginMode::Life {
  bool alive = true;
};

// One sent preview. Its requests are all counted before the first goes out, and the replies
// come one at a time on the API thread, which alone changes it afterwards.
struct CPreviewMarginMode::PreviewPortFolioResult {
  explicit PreviewPortFolioResult(boost::shared_ptr<FxRates> list, MarketMarginAccountType asked)
      : rates(std::move(list)), market(asked) {}

  // The HKD value of an amount of the margin account type.
  double ConvertToHKD(double amount, int type) const;

  std::vector<int> pending;
  double margin = 0;
  double options = 0;
  double max_margin = 0;
  boost::shared_ptr<FxRates> rates;
  MarketMarginAccountType market;
  // An error answer ended the preview; later answers show nothing.
  bool ended = false;
};

// One position query: its number, what it asked and the rows its answers brought. The rows
// are changed on the API thread and by symbol details that come on the UI thread, under
// the lock.
struct CPreviewMarginMode::PositionQuery {
  int number = 0;
  CString account;
  MarketMarginAccountType market = korvane_common::MARKET_HK_FUTURES;
  // The model, its life and its UI runner, as the query was made.
  CPreviewMarginMode* owner = nullptr;
  boost::shared_ptr<Life> life;
  UiRunner runner;
  std::mutex lock;
  CPositionQueryValues values;
};

#endif  // TORVI_MARGIN_PROBE_SRC_MODEL_PREVIEW_MARGIN_MODE_STATE_H_
