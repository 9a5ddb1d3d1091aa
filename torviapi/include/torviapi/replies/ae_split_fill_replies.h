// Reply records of the AE authorisation requests, the update of several associated accounts
// at once and the list of split fills (part of an order's fill moved from one account to
// another, with its approval or rejection).
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AE_SPLIT_FILL_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AE_SPLIT_FILL_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

// One split of a fill, as the AE split list and the split-order history both carry it. The
// account numbers keep the case in which they arrive.
struct SplitFillItem {
  char FromOrderNo[21] = {};
  char FromTradeNo[162] = {};
  char FromAccountID[31] = {};
  char FromAccountName[100] = {};
  int FromDealNo = 0;
  int ExchangeSeqNo = 0;
  int SplitSeqNo = 0;
  char ToAccountID[31] = {};
  char ToAccountName[100] = {};
  char Symbol[50] = {};
  int Side = 0;
  double FillPrice = 0;
  int FillQty = 0;
  char SalesRep[255] = {};
  char HandlingAE[255] = {};
  int SplitSide = 0;
  int SplitQty = 0;
  double SplitPrice = 0;
  char RequestDateTime[24] = {};
  int SplitStatus = 0;
  char RequestBy[255] = {};
  char Comment[255] = {};
  char AppRejBy[255] = {};
  char AppRejDateTime[24] = {};
  char AppRejComment[255] = {};
};

struct tagAE_ORDERFILL_SPLIT_LIST_RSP : _ReferenceNoType {
  using _ItemDataStream = SplitFillItem;
  TORVI_REPLY_LIST_RECORD(tagAE_ORDERFILL_SPLIT_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagAE_AUTHORIZE_REQUESTCREATE_RSP : _ReferenceNoType {
  int RetStatus = 0;
};

struct tagAE_AUTHORIZE_REQUESTHANDLE_RSP : _ReferenceNoType {
  int RetStatus = 0;
};

struct tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AE_SPLIT_FILL_REPLIES_H_
