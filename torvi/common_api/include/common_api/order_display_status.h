// COrderDisplayStatus: the client's copy of which orders the signed-on user has hidden from
// the order lists (0 hidden, 1 shown; an order it does not know counts as shown). Loaded
// from the server after sign-on, followed from the order show/hide push, and told the
// user's changes, which it passes on to the server.
//
// One instance for the process. Every operation may be called from any thread; one
// re-entrant guard serialises them, and Initalize's completion function runs under it, so
// it may call back into this object but must only post to other threads.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_DISPLAY_STATUS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_DISPLAY_STATUS_H_

#include <map>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/ccs.h"

class CAPITrait;
struct BasePushRespond;

class COrderDisplayStatus {
 public:
  static COrderDisplayStatus* GetInstance();

  COrderDisplayStatus(const COrderDisplayStatus&) = delete;
  COrderDisplayStatus& operator=(const COrderDisplayStatus&) = delete;

  // Forgets every status, subscribes the push (again) and asks the server for the user's
  // list; `done` (may be empty) runs once the answer, or its error, has been handled.
  void Initalize(boost::function<void()> done);
  // The order's status; 1 for an order never seen.
  int GetDisplayStatus(const CString& order_no);
  // Records the user's choice and, unless `local_only`, sends it to the server. An order
  // not yet known is only recorded when hidden or local; a shown one is then not sent.
  void SetDisplayStatus(const CString& order_no, const CString& account_id, const CString& request_by, int status,
                        bool local_only);
  // Forgets every status, as Initalize does, and asks the server nothing: a test's choices
  // end with it.
  void ForgetForTesting();

 private:
  COrderDisplayStatus();
  ~COrderDisplayStatus();

  void OnRsp_user_orders_showhide_list_field(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()> done);
  void Rtn_order_showhide_push(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);

  std::map<CString, int> m_mapStatus;
  CCS m_cs;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_DISPLAY_STATUS_H_
