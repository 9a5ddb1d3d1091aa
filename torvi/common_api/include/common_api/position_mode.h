// CPositionMode: the net position of one account in every symbol it holds, from the
// account's margin-position pushes (per margin account type it trades, and per currency for
// global futures), so that price panes can show the quantity held beside a symbol. The
// quote board and depth libraries each keep one for the process; their panes add callbacks
// under their own address.
//
// Threads: the owners' calls, the pushes' closures and the callbacks on the UI thread; the
// look-up completions where the data cache runs them. The lock (re-entrant) guards the
// positions, the currencies, the followed account and the callbacks; callbacks run under
// it, so a callback may read the mode but must not wait for another thread that does.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_POSITION_MODE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_POSITION_MODE_H_

#include <map>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/ccs.h"
#include "torviapi/replies/account_info_replies.h"

struct BasePushRespond;
struct tagCLIENT_MARGINPOSITION_PUSH_RSP;

class CPositionMode {
 public:
  using Positions = std::map<std::string, int>;
  using UpdateCallback = boost::function<void(Positions&)>;

  CPositionMode() = default;
  CPositionMode(const CPositionMode&) = delete;
  CPositionMode& operator=(const CPositionMode&) = delete;
  // Subscriptions stay: the instances live until the program ends.
  ~CPositionMode();

  // Follows the account: the first one asks for its details and subscribes; another
  // account later only empties the positions, until Clear.
  void RegByAccID(const std::string& account);
  // Clear, then the signed-on login's account.
  void init();
  void Clear();
  void UnRegByAccid() {}
  void SetData(const std::string& account);
  bool HaveNotAccID() const;
  void AddCallBackUpdatePos(void* owner, UpdateCallback callback);
  void RemoveCallBackUpdatePos(void* owner);
  // 0 for a symbol never pushed.
  int GetPositionValue(const char* symbol) const;
  Positions GetPositionMap() const;
  CStringW GetPositionClient() const;

  // Completions and the push's work; public as the data cache and the delivery call them.
  bool OnRequestAccDetail(void* account_item);
  void RegByAccItem(const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* item);
  void FireAllUpdatePos(const tagCLIENT_MARGINPOSITION_PUSH_RSP* record);

 private:
  void OnRtn_ClientMarginPositionPushEx(const boost::shared_ptr<BasePushRespond>& push,
                                        boost::function<void()>* closure);
  bool HandleCCY4Accid(void* currency_list);
  void Subscribe(const std::string& account, int margin_type, const std::string& currency);

  std::map<void*, UpdateCallback> callbacks_;
  Positions positions_;
  CStringW position_client_;
  std::string account_;
  std::vector<std::string> currencies_;
  int requested_ = 0;
  mutable CCS lock_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_POSITION_MODE_H_
