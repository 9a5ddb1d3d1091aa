// The records of the logon and logoff results, handed to CTorviSpi::OnRsp_Logon and
// CTorviSpi::OnRsp_Logoff, which free them through their virtual destructors.
//
// Packed; texts are GBK and always end inside their field.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_LOGON_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_LOGON_RECORDS_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

// Reference is always 0 and TotalItem 1: the logon answers no request of the API.
struct logon_rsp : _ReferenceNoType {
  char LogonID[255] = {};
  char AccountID[31] = {};
  char LogonTime[24] = {};
  int Type = 0;
  // Always 1 in a delivered record.
  int LogonState = 0;
  int FirstLogon = 0;
  char UpgradeServer[16] = {};
  int UpgradePort = 0;
  int PinExpiry = 0;
  int PasswordRemind = 0;
};

// Delivered only for an accepted logoff, so Result is always 1.
struct logoff_rsp : _ReferenceNoType {
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_LOGON_RECORDS_H_
