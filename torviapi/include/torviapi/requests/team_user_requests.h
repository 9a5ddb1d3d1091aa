// Request records of user administration: teams and their members, titles and their rights,
// the user master, per-user credit settings, and the account and authorisation lists of
// these screens. Sent by the CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new. In the user-master and credit-settings
// updates the bits of UpdateFlag choose the fields that go.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_TEAM_USER_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_TEAM_USER_REQUESTS_H_

#pragma pack(push, 1)

struct tagTEAM_ASSOCIATED_ACCOUNT_LIST {
  int StartItem = 0;
  int TotalItem = 0;
  char TeamID[11] = {};
};

// The one layout of the records that name a team alone.
struct TeamKey {
  char TeamID[11] = {};
};
struct tagTEAM_LIST : TeamKey {};
struct tagTEAM_LIST_DELETE : TeamKey {};
struct tagTEAM_MEMBERS_LIST : TeamKey {};

struct tagTEAM_LIST_INSERT {
  char Desc[51] = {};
  char Name[255] = {};
  char Leader[20] = {};
};

// Every field is sent whatever UpdateFlag says; the flag goes last.
struct tagTEAM_LIST_UPDATE {
  char TeamID[11] = {};
  char Desc[51] = {};
  int UpdateFlag = 0;
  char Name[255] = {};
  char Leader[20] = {};
};

struct tagTEAM_MEMBERS_DELETE {
  char TeamID[11] = {};
  char UserID[64] = {};
};

struct tagTEAM_MEMBERS_INSERT {
  char TeamID[11] = {};
  char UserID[64] = {};
  int AuthorizeType = 0;
  char Remark[255] = {};
};

// One user of a multiple-member insert.
struct TeamMemberUser {
  char UserID[64] = {};
};

struct tagTEAM_MULTIMEMBERS_INSERT {
  char TeamID[11] = {};
  int AuthorizeType = 0;
  char Remark[255] = {};
  int UserCount = 0;
  const TeamMemberUser* UserList = nullptr;
};

struct tagTITLE_MASTER_DELETE {
  char TitleID[11] = {};
  char Name[50] = {};
};

struct tagTITLE_MASTER_INSERT {
  char Name[50] = {};
};

struct tagTITLE_MASTER_LIST {};

struct tagTITLE_SETTINGS_DELETE {
  char TitleID[11] = {};
  char RightsID[11] = {};
};

struct tagTITLE_SETTINGS_INSERT {
  char TitleID[11] = {};
  char RightsID[255] = {};
};

struct tagUNASSOCIATED_ACCOUNT_LIST {
  int StartItem = 0;
  int TotalItem = 0;
};

struct tagUSER_AUTHORIZE_REQ_LIST {
  char AssignToUserID[64] = {};
};

// The one layout of the credit-settings delete and list records.
struct UserCreditSettingsKey {
  char UserID[64] = {};
  char Currency[10] = {};
};
struct tagUSER_CREDIT_SETTINGS_DELETE : UserCreditSettingsKey {};
struct tagUSER_CREDIT_SETTINGS_LIST : UserCreditSettingsKey {};

struct tagUSER_CREDIT_SETTINGS_UPDATE {
  char UserID[64] = {};
  char Currency[10] = {};
  double CreditLimit = 0;  // bit 0
  double CashLimit = 0;    // bit 1
  int UpdateFlag = 0;
};

struct tagUSER_MASTER_INSERT {
  char UserID[64] = {};
  char UserName[255] = {};
};

// The one layout of the records that name a user alone.
struct UserKey {
  char UserID[64] = {};
};
struct tagUSER_MASTER_LIST : UserKey {};
struct tagUSER_MULTITEAM_LIST : UserKey {};

// NewPassword leaves only as its SHA-256 digest.
struct tagUSER_MASTER_UPDATE {
  char UserID[64] = {};
  int UpdateFlag = 0;
  char UserName[50] = {};      // bit 0
  char TitleID[11] = {};       // bit 1
  char NewPassword[256] = {};  // bit 2
  double CreditLimit = 0;      // bit 3
  double CashLimit = 0;        // bit 4
  int LotLimit = 0;            // bit 5
  int Status = 0;              // bit 6
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_TEAM_USER_REQUESTS_H_
