// Reply records of team, title and user administration: teams, their members and
// associated accounts, titles and their rights, users, their credit settings and team
// memberships, and the authorization requests waiting for a user.
//
// Packed; texts cut to their width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_TEAM_TITLE_USER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_TEAM_TITLE_USER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

// Teams.

struct tagTEAM_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char TeamID[11] = {};
    char Description[51] = {};
    char Name[255] = {};
    char Leader[20] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagTEAM_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagTEAM_LIST_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
  char TeamID[11] = {};
};

struct tagTEAM_LIST_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
  char TeamID[11] = {};
};

struct tagTEAM_LIST_UPDATE_RSP : _ReferenceNoType {
  char TeamID[11] = {};
  int UpdateFlag = 0;
};

struct tagTEAM_MEMBERS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char TeamID[11] = {};
    char UserID[64] = {};
    char UserName[50] = {};
    char TitleName[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagTEAM_MEMBERS_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagTEAM_MEMBERS_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagTEAM_MEMBERS_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
};

// One row per user added; user IDs upper-cased.
struct tagTEAM_MULTIMEMBERS_INSERT_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char UserID[64] = {};
    int Result = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagTEAM_MULTIMEMBERS_INSERT_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountName[100] = {};
    char HandlingAE[255] = {};
    int AccountTypeFlag = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP)
  int StartItem = 0;
  int TableTotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagUNASSOCIATED_ACCOUNT_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountName[100] = {};
    int AccountTypeFlag = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagUNASSOCIATED_ACCOUNT_LIST_RSP)
  int StartItem = 0;
  int TableTotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

// Titles.

constexpr int kTitleRightSlots = 100;

struct tagTITLE_MASTER_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char TitleID[11] = {};
    char Name[50] = {};
    // The comma-separated right codes in order, empty parts skipped; unused slots empty.
    char Rights[kTitleRightSlots][11] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagTITLE_MASTER_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagTITLE_MASTER_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
  char TitleID[11] = {};
};

struct tagTITLE_MASTER_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagTITLE_SETTINGS_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagTITLE_SETTINGS_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
};

// Users.

struct tagUSER_MASTER_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char UserID[64] = {};
    char UserName[50] = {};
    char Title[11] = {};
    char TitleName[50] = {};
    double CreditLimit = 0;
    double CashLimit = 0;
    int LotLimit = 0;
    char LastSuccessLogonDate[24] = {};
    char FailLogonDateTime[24] = {};
    char PINExpiryDate[24] = {};
    int ExpiryDays = 0;
    int Status = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagUSER_MASTER_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagUSER_MASTER_INSERT_RSP : _ReferenceNoType {
  int Result = 0;
  char UserID[64] = {};
};

struct tagUSER_MASTER_UPDATE_RSP : _ReferenceNoType {
  char UserID[64] = {};
  int UpdateFlag = 0;
};

struct tagUSER_CREDIT_SETTINGS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char UserID[64] = {};
    char Currency[10] = {};
    double CreditLimit = 0;
    double CashLimit = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagUSER_CREDIT_SETTINGS_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagUSER_CREDIT_SETTINGS_UPDATE_RSP : _ReferenceNoType {
  int Result = 0;
  int UpdateFlag = 0;
};

struct tagUSER_CREDIT_SETTINGS_DELETE_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagUSER_MULTITEAM_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char UserID[64] = {};
    char UserName[50] = {};
    char TitleName[50] = {};
    char TeamID[11] = {};
    char TeamName[50] = {};
    char TeamLeader[20] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagUSER_MULTITEAM_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

// Read from an ANSWER element; an ANSWERS element builds nothing.
struct tagUSER_AUTHORIZE_REQ_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AuthorizeNo[31] = {};
    char GatewayID[31] = {};
    char AuthorizeDate[15] = {};
    char UserID[64] = {};
    char AssignToUserID[64] = {};
    char TeamID[11] = {};
    char InputDateTime[24] = {};
    int AuthorizeType = 0;
    char Remark[255] = {};
    char StatusFlag[50] = {};
    char AppRejDateTime[24] = {};
    char AppRejRemark[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagUSER_AUTHORIZE_REQ_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_TEAM_TITLE_USER_REPLIES_H_
