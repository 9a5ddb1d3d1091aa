// Reply records of the single-sign-on identity and PIN changes, the trigger order requests
// and the per-user order visibility.
//
// Packed; texts cut to their width and terminated. The SSO records are built only from an
// ANSWER element: an ERROR answer reaches nobody.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SIGN_ON_ORDER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SIGN_ON_ORDER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

struct tag_SSO_CHANGE_ID_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tag_SSO_CHANGE_PIN_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tag_SSO_REQUEST_CHANGE_PIN_RSP : _ReferenceNoType {
  int Result = 0;
  char OneTimeKey[65536] = {};
};

// RetStatus is not sent with this answer and stays 0.
struct tagTRIGGER_ORDER_REQUESTCREATE_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
  int OrderStatus = 0;
  int RetStatus = 0;
};

struct tagTRIGGER_ORDER_REQUESTAMEND_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
  int OrderStatus = 0;
  int RetStatus = 0;
};

struct tagTRIGGER_ORDER_REQUESTCANCEL_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
  int AmendSeqNo = 0;
  int OrderStatus = 0;
  int RetStatus = 0;
};

struct _user_orders_showhide_list_rsp_t : _ReferenceNoType {
  struct _ItemDataStream {
    char OrderNo[21] = {};
    char StatusFlag[20] = {};
  };
  TORVI_REPLY_LIST_RECORD(_user_orders_showhide_list_rsp_t)
  _ItemDataStream* Items = nullptr;
};

struct _user_orders_showhide_update_rsp_t : _ReferenceNoType {
  char UserID[255] = {};
  char OrderNo[21] = {};
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SIGN_ON_ORDER_REPLIES_H_
