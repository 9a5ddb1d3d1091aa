// tagNEW_SYMBOLS_LIST_RSP: the symbols added during the day (the NEW_SYMBOLS_LIST reply and
// the new-symbols form of the system-status push, broadcast type 36).
//
// The record owns its array of Count items and frees it when destroyed, so it is not
// copyable. Packed, like every push record.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_NEW_SYMBOLS_LIST_RSP_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_NEW_SYMBOLS_LIST_RSP_H_

#include "torviapi/base_push_respond.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagNEW_SYMBOLS_LIST_RSP : BasePushRespond {
  struct _ItemDataStream {
    char Symbol[50] = {};
    char Class[50] = {};
    char Exchange[10] = {};
    char ATSCode[64] = {};
    char Group[5] = {};
    double StrikePrice = 0;
    double ClosePrice = 0;
    char ExpiryDate[24] = {};
    char CCY[10] = {};
    char StatusFlag[50] = {};
    int ContractSize = 0;
    int DecInPremium = 0;
    char Underlying[30] = {};
    WCHAR CName[200] = {};
    WCHAR Tname[200] = {};
    char EName[200] = {};
    int TicksPerPoint = 0;
    double TickSize = 0;
    char Market[10] = {};
    char ContractTradeDate[12] = {};
  };

  tagNEW_SYMBOLS_LIST_RSP() = default;
  tagNEW_SYMBOLS_LIST_RSP(const tagNEW_SYMBOLS_LIST_RSP&) = delete;
  tagNEW_SYMBOLS_LIST_RSP& operator=(const tagNEW_SYMBOLS_LIST_RSP&) = delete;
  ~tagNEW_SYMBOLS_LIST_RSP() override {
    delete[] Items;
    Items = nullptr;
  }

  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_NEW_SYMBOLS_LIST_RSP_H_
