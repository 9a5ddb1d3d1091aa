// Reply records of the symbol, symbol class, system setting, routing, user-interface
// setting and option volatility replies.
//
// Packed; texts cut to their width and terminated. Real fields marked "no value" hold
// kReplyNoValue for an empty attribute, the others 0.0. The own-count lists keep their row
// count in ItemCount; the base's TotalItem of those stays 0.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYMBOL_SYSTEM_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYMBOL_SYSTEM_REPLIES_H_

#include "torviapi/df_push_records.h"
#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

// Items: the clearing trade record the clearing-trade push carries too; the list reads
// OpenClose "O" (and any text not listed) as 1, "C" 2, "3" and "4" as sent.
struct tagSYMBOL_CLEARINGTRADE_LIST_RSP : _ReferenceNoType {
  using _ItemDataStream = tagSYMBOL_CLEARINGTRADE_ITEM;
  TORVI_REPLY_LIST_RECORD(tagSYMBOL_CLEARINGTRADE_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct SymbolRequestContractSizeRsp : _ReferenceNoType {
  char Symbol[50] = {};
  double ContractSize = 0;  // no value
};

struct tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP : _ReferenceNoType {
  char Symbols[50] = {};
  double Last = 0;  // no value
};

struct tagSYMBOL_UNDERLYING_LASTPRICE_LIST : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char Underlying[30] = {};
    double LastPrice = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagSYMBOL_UNDERLYING_LASTPRICE_LIST)
  _ItemDataStream* Items = nullptr;
};

struct ts_symbolclass_allowID_list_rsp_t : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char SymbolClassAllowID[20] = {};
  };
  TORVI_REPLY_LIST_RECORD(ts_symbolclass_allowID_list_rsp_t)
  _ItemDataStream* Items = nullptr;
};

struct ts_TradeRouting_class_list_rsp_t : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char RoutingClassID[20] = {};
  };
  TORVI_REPLY_LIST_RECORD(ts_TradeRouting_class_list_rsp_t)
  _ItemDataStream* Items = nullptr;
};

struct tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char SymbolClass[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP)
  int ItemCount = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char SymbolClass[50] = {};
    char Settle_SymbolClass[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL_RSP)
  int ItemCount = 0;
  _ItemDataStream* Items = nullptr;
};

struct system_general_settings_list_t : _ReferenceNoType {
  double MaintainMarginPercent = 0;
  double MaintainMarginPercent_EO = 0;
  double MaintainMarginPercent_GFIO = 0;
  char TORVIClnt_ForceUpgrade[255] = {};
  char TORVIClnt_ForceVersion[255] = {};
  char EmailConfig_SMTP[512] = {};
  // 1 when the attribute reads as a number above 0, else 0.
  unsigned char EmailConfig_Authorization = 0;
  char EmailConfig_UserName[512] = {};
  char EmailConfig_Password[256] = {};
};

struct tagSYSTEM_SETTING_REQUESTQUERY_RSP : _ReferenceNoType {
  char Env_Setting[512] = {};
  char Clock[18] = {};
};

struct tagUI_SETTING_RSP : _ReferenceNoType {
  int Result = 0;
  int FormID = 0;
  char ParameterList[256] = {};
};

struct volatility_query_rsp : _ReferenceNoType {
  struct _ItemDataStream {
    char StrikePrice[256] = {};
    double C_Im_Vol = 0;
    double P_Im_Vol = 0;
    // The estimates as sent, cut toward zero.
    int C_Est = 0;
    int P_Est = 0;
  };
  TORVI_REPLY_LIST_RECORD(volatility_query_rsp)
  char SymbolClass[50] = {};
  char ContractExpiryDate[24] = {};
  double InterestRate = 0;
  int ItemCount = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagVOLATILITY_RISKFILE_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char File[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagVOLATILITY_RISKFILE_LIST_RSP)
  char Exchange[10] = {};
  char Date[24] = {};
  int ItemCount = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagVOLATILITY_INUSE_RISKFILE_RSP : _ReferenceNoType {
  char Exchange[10] = {};
  char File[255] = {};
};

struct tagVOLATILITY_EXECUTE_RISKFILE_RSP : _ReferenceNoType {
  int Result = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYMBOL_SYSTEM_REPLIES_H_
