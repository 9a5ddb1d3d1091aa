// The delta margin of one account broken down by symbol class, from the CLIENT_MARGINDELTA
// push alone: CSingleAccountDeltaMode follows one margin account type, CMultiAccountDeltaMode
// one per margin account type of a market (Hong Kong futures 0, 2, 3; stock options 1, 4).
// Each push becomes rows handed to the owner's callback.
//
// Requests, Release and the setters on the owner's (UI) thread; pushes are turned into rows
// on the UI thread, where the callback runs. Held by boost::shared_ptr: a subscription keeps
// its mode alive until Release.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_DELTA_MODES_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_DELTA_MODES_H_

#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/vistor_proxy.h"
#include "korvane/packet_option.h"
#include "mfc/c_string.h"

struct BasePushRespond;
struct tagCLIENT_MARGINDELTA_PUSH_RSP;

// One row: the symbol class, its delta printed with "%0.2f" and the push's margin type.
struct CClientDeltaItem {
  CStringW symbol_class;
  CStringW delta;
  int margin_account_type = 0;
};

namespace korvane_common {
// The market of a multi-account delta mode.
enum DeltaMarginType : int { DELTA_HK_FUTURES = 0, DELTA_STOCK_OPTIONS = 1 };
}  // namespace korvane_common

class CSingleAccountDeltaMode : public boost::enable_shared_from_this<CSingleAccountDeltaMode> {
 public:
  using ResultCallback = boost::function<void(std::vector<CClientDeltaItem>)>;

  explicit CSingleAccountDeltaMode(VistorProxy* visitor) : visitor_(visitor) {}
  CSingleAccountDeltaMode(const CSingleAccountDeltaMode&) = delete;
  CSingleAccountDeltaMode& operator=(const CSingleAccountDeltaMode&) = delete;
  ~CSingleAccountDeltaMode() { Release(); }

  void SetMarginType(korvane_common::MarginAccountTypeType type) { margin_type_ = type; }
  void SetGetResultFunc(ResultCallback callback) { result_callback_ = std::move(callback); }
  // An empty account subscribes nothing.
  void ReqAccountMarginDelta(const CStringW& account);
  void Release();

 private:
  void OnRtnmargindelta_push(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  void UpdateMarginDelta(const tagCLIENT_MARGINDELTA_PUSH_RSP* record);

  ResultCallback result_callback_;
  CStringW account_;
  korvane_common::MarginAccountTypeType margin_type_ = korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD;
  VistorProxy* const visitor_;
};

class CMultiAccountDeltaMode : public boost::enable_shared_from_this<CMultiAccountDeltaMode> {
 public:
  using ResultCallback = CSingleAccountDeltaMode::ResultCallback;

  explicit CMultiAccountDeltaMode(korvane_common::DeltaMarginType type) : type_(type) {}
  CMultiAccountDeltaMode(const CMultiAccountDeltaMode&) = delete;
  CMultiAccountDeltaMode& operator=(const CMultiAccountDeltaMode&) = delete;
  ~CMultiAccountDeltaMode() { Release(); }

  void SetGetDeltaResultFunc(ResultCallback callback) { result_callback_ = std::move(callback); }
  void ReqAccountDelta(const CStringW& account);
  CStringW GetAccountID() const { return account_; }
  void Release();

 private:
  void AddChildren(const korvane_common::MarginAccountTypeType* types, std::size_t count);

  ResultCallback result_callback_;
  std::vector<boost::shared_ptr<CSingleAccountDeltaMode>> children_;
  CStringW account_;
  const korvane_common::DeltaMarginType type_;
  VistorProxy visitor_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_DELTA_MODES_H_
