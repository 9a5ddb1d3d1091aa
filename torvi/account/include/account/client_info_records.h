// The rows of the client information tab, made from the reply records of its lists. Each
// holder is a vector of wide-text rows built from one reply (on the API thread, by the
// account document's reply functions) and owned by the tab once handed to it.
//
// The converters (the Parse... functions, which the holders' constructors run) read every
// narrow text of a reply within its field, converted with the ANSI code page, and at most
// TotalItem items; a null reply gives an empty holder. They read nothing but the reply (and,
// for login channels, the service-type map and the UI language).

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_RECORDS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_RECORDS_H_

#include <map>
#include <vector>

#include "mfc/c_string.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/client_password_voucher_replies.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/replies/system_user_replies.h"

struct AccountBankRow {
  CString BankID;
  CString BankAccountID;
  CString Currency;
  int IsDefault = 0;
};

struct AccountCommissionRow {
  int Channel = 0;
  CString CommissionClassID;
  // "AE", "Internet" or "Mobile" for channels 0 to 2; empty for any other.
  CString ChannelText;
};

struct AccountInfoRow {
  CString AccountType;
  CString AccountName;
  CString AccountChineseName;
  int AccountNature = 0;
  CString HandlingAE;
  int AccountControl = 0;
  int Status = 0;
  int ServiceType = 0;
  int FIFO = 0;
  CString MarginClassID;
  CString CommissionClassID;
  // Two decimals, zero shown, grouped; empty for a limit the server left out.
  CString MaxMarginLimitText;
  CString CreditLimitText;
  CString PositionLimitText;
  CString OrderLimitText;
  CString TradeLotLimitText;
  CString Comment;
  CString ShortKey;
  // "No" or "Yes" (text 1321) for FIFO 0 or 1; empty for any other.
  CString FIFOText;
  CString PositionClassID;
  int MonthLimitType = 0;
  int StrategyType = 0;
  int BullBearType = 0;
  int PriceDepthType = 0;
  CString SymbolClassAllowID;
  CString RoutingClassID;
  int AllInOneMarginRights = 0;
  int AllInOneMargin = 0;
  CString AccountOpenDate;
  CString AccountClosedDate;
  int PingPongType = 0;
  int MMOrderType = 0;
  int PingPong_2Type = 0;
  CString Currency;
  int EOS_MarginType = 0;
  int AutoReverseType = 0;
  int AutoRearrangeCoverCallType = 0;
  int TOPasCoverCallType = 0;
  int ClientFeeType = 0;
};

struct AccountTypeRow {
  CString AccountID;
  CString AccountType;
  CString MarginableAccount;
  CString OpenDate;
  CString ClosedDate;
  int AccountVIP = 0;
};

// A client associated with the account, or one of a page of the broker's clients.
struct ClientRow {
  CString ClientID;
  CString ClientName;
  CString CreateDate;
  CString ResidentID;
  CString PassportID;
  CString BRNumber;
  CString Gender;
  CString Nationality;
  CString Birthday;
  CString ClientChineseName;
  CString ExtraDate;
  CString Initial;
  // The year the birthday begins with; 0 without one.
  int BirthYear = 0;
};

struct BankRow {
  // As the reply holds it, not converted.
  char BankID[11] = {};
  CString BankName;
};

struct CommissionClassRow {
  CString CommissionClassID;
  CString Description;
};

struct ContactRow {
  CString AccountID;
  int SeqNo = 0;
  CString Attendee;
  CString Address;
  CString HomeNo;
  CString MobileNo;
  CString BusinessNo;
  CString Email;
  CString FaxNo;
};

struct HandlingAERow {
  CString UserID;
  CString UserName;
};

struct LoginChannelRow {
  CString AccountID;
  CString ClientID;
  int ServiceType = 0;
  CString CreateDateTime;
  CString LastPasswordChangeDateTime;
  CString LastLogonDateTime;
  CString FailCountText;
  CString FailLogonDateTime;
  // The channel's name in the UI language.
  CString ServiceTypeText;
  int Status = 0;
};

struct MarginClassRow {
  CString MarginClassID;
  // Two decimals, not grouped; empty for 0.
  CString DayMarginPercentText;
  CString NightMarginPercentText;
};

class CApiDataAccountBankList : public std::vector<AccountBankRow> {
 public:
  explicit CApiDataAccountBankList(const tagtagACCOUNT_BANK_LIST_RSP* reply);
};

class CApiDataAccountCommissionclass : public std::vector<AccountCommissionRow> {
 public:
  explicit CApiDataAccountCommissionclass(const tagACCOUNT_COMMISSION_LIST_RSP* reply);
};

// One row per account kind of the account ("FIO", "EO", "GFIO").
class CApiDataAccountInfo : public std::vector<AccountInfoRow> {
 public:
  explicit CApiDataAccountInfo(const tagACCOUNT_INFORMATION_LIST_RSP* reply);
};

class CApiDataAccountTypeList : public std::vector<AccountTypeRow> {
 public:
  explicit CApiDataAccountTypeList(const tagACCOUNT_TYPE_LIST_RSP* reply);
};

class CApiDataAssClient : public std::vector<ClientRow> {
 public:
  explicit CApiDataAssClient(const tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP* reply);
};

// A page of the broker's clients and how many the server holds in all.
class CApiDataClientsList : public std::vector<ClientRow> {
 public:
  explicit CApiDataClientsList(const tagCLIENTS_LIST_RSP* reply);

  int TableTotalItem = 0;
};

class CApiDataBankList : public std::vector<BankRow> {
 public:
  explicit CApiDataBankList(const tagtagBANK_LIST_RSP* reply);
};

class CApiDataCommissionclass : public std::vector<CommissionClassRow> {
 public:
  explicit CApiDataCommissionclass(const tagCOMMISSINOCLASS_LIST_RSP* reply);
};

class CApiDataContactInfo : public std::vector<ContactRow> {
 public:
  explicit CApiDataContactInfo(const tagACCOUNT_CONTACT_LIST_RSP* reply);
};

class CApiDataHandlingAEList : public std::vector<HandlingAERow> {
 public:
  explicit CApiDataHandlingAEList(const tagHANDLING_AE_LIST_RSP* reply);
};

class CApiDataLoginChannel : public std::vector<LoginChannelRow> {
 public:
  // The service types by number, as the SERVICE_TYPE_LIST reply gave them.
  using ServiceTypeMap = std::map<int, ServiceTypeListRsp::_ItemDataStream>;

  // A channel is named from `service_types` when it holds any; else from text 1324.
  CApiDataLoginChannel(const tagACCOUNT_LOGIN_CHANNEL_LIST_RSP* reply, const ServiceTypeMap& service_types);
};

class CApiDataMarginclass : public std::vector<MarginClassRow> {
 public:
  explicit CApiDataMarginclass(const tagMARGINCLASS_LIST_RSP* reply);
};

// The server's clock year.
class CApiDataSystemClock {
 public:
  explicit CApiDataSystemClock(const tagSYSTEM_SETTING_REQUESTQUERY_RSP* reply);

  // The year the reply's Clock begins with; the current UTC year when the reply has no
  // item or its clock gives none.
  int ClockYear = 0;
};

// The converters.
void ParseAccountBankList(const tagtagACCOUNT_BANK_LIST_RSP* reply, CApiDataAccountBankList& rows);
void ParseAccountCommissionList(const tagACCOUNT_COMMISSION_LIST_RSP* reply, CApiDataAccountCommissionclass& rows);
void ParseAccountInformationList(const tagACCOUNT_INFORMATION_LIST_RSP* reply, CApiDataAccountInfo& rows);
void ParseAccountTypeList(const tagACCOUNT_TYPE_LIST_RSP* reply, CApiDataAccountTypeList& rows);
void ParseAssociatedClientList(const tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP* reply, CApiDataAssClient& rows);
void ParseBankList(const tagtagBANK_LIST_RSP* reply, CApiDataBankList& rows);
void ParseClientsList(const tagCLIENTS_LIST_RSP* reply, CApiDataClientsList& rows);
void ParseCommissionClassList(const tagCOMMISSINOCLASS_LIST_RSP* reply, CApiDataCommissionclass& rows);
void ParseContactList(const tagACCOUNT_CONTACT_LIST_RSP* reply, CApiDataContactInfo& rows);
void ParseHandlingAEList(const tagHANDLING_AE_LIST_RSP* reply, CApiDataHandlingAEList& rows);
void ParseAccountLoginChannelList(const tagACCOUNT_LOGIN_CHANNEL_LIST_RSP* reply,
                                  const CApiDataLoginChannel::ServiceTypeMap& service_types,
                                  CApiDataLoginChannel& rows);
void ParseMarginClassList(const tagMARGINCLASS_LIST_RSP* reply, CApiDataMarginclass& rows);
void ParseSystemSettingRequestQuery(const tagSYSTEM_SETTING_REQUESTQUERY_RSP* reply, CApiDataSystemClock& clock);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_RECORDS_H_
