// tagEXCHANGE_SYMBOLDETAILS_LIST_RSP: one symbol's reference data, the reply record of
// EXCHANGE_SYMBOLDETAILS_LIST and the row record of the symbol database.
//
// Packed. Narrow texts are GBK and end in a zero within their width; CName and Tname are
// UTF-16. A new record is all zero but DecInStrikePrice, which is -1; a copy copies every
// field.
#pragma once

#include <cstring>

#include "torviapi/reference_no_type.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP : _ReferenceNoType {
  // The wide names sit at odd offsets. The compiler's own move and assignment would copy them
  // unit by unit through references to those units, which the packing leaves misaligned; its
  // copy construction copies them whole. So a move is a copy, and an assignment copies the
  // record's fields (all of them after the base's, where the packing puts them) as bytes.
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP() = default;
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP&) = default;
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& operator=(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& other) {
    if (this == &other)
      return *this;
    _ReferenceNoType::operator=(other);
    std::memcpy(reinterpret_cast<char*>(this) + sizeof(_ReferenceNoType),
                reinterpret_cast<const char*>(&other) + sizeof(_ReferenceNoType),
                sizeof(tagEXCHANGE_SYMBOLDETAILS_LIST_RSP) - sizeof(_ReferenceNoType));
    return *this;
  }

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
  int DecInStrikePrice = -1;
};

#pragma pack(pop)
