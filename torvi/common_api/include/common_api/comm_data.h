// CCommData: the client data cache, one process-wide object (GetInstance, also the exported
// static m_pCommData) through which the pane libraries, the main program and this module
// share what the session has learned: the sign-on data and the servers, the proxy, the
// logon reply, the e-mail settings, the feature switches, the server time offset, the
// service type texts and the exchange status; and, from its bases, the accounts and rights
// (AccountCache), the markets and symbol classes (MarketClassCache), the symbols
// (SymbolCache), the order stores, margin percentages and broker colours (OrderStore), the
// currencies, forex rates and trade dates (CurrencyStore) and the display texts of codes and
// errors (EnumerationTexts).
//
// Locking: the cache is not guarded as a whole. The sign-on data, servers and proxy are
// written on the UI thread while the sessions may be reading them, so they sit under one
// lock of their own and are handed out as copies. The feature switches are atomic. The
// other members here are written in a fixed order (the logon reply by the trade session
// when the logon succeeds; the rest after sign-on) and read later without a lock. The
// exchange status has its own guard.
//
// The e-mail password scramble (EncryptPassWord, EncryptCiphertext and their inverses) is
// what the server requires of the SMTP password it is sent, not protection: it has no key.
// Its texts are never logged.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_COMM_DATA_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_COMM_DATA_H_

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common_api/account_cache.h"
#include "common_api/currency_store.h"
#include "common_api/enumeration_texts.h"
#include "common_api/exchange_status.h"
#include "common_api/market_class_cache.h"
#include "common_api/order_store.h"
#include "common_api/symbol_cache.h"
#include "config_store/cfg_records.h"
#include "korvane/packet_option.h"
#include "mfc/c_string.h"
#include "mfc/c_time.h"
#include "mfc/collections.h"
#include "torviapi/logon_records.h"
#include "torviapi/replies/account_pin_channel_replies.h"

class CListCtrl;
class CWnd;

// The per-user feature switches: each an int (atomic, as it is set on one thread and read
// on others; each is read on its own, so no order is kept), 0 until the main program sets it after sign-on
// from the user's account information, with a getter and a setter of its name.
#define COMM_DATA_FEATURE_SWITCHES(SWITCH) \
  SWITCH(BullBearType)                     \
  SWITCH(PriceDepthType)                   \
  SWITCH(AllInOneMarginRights)             \
  SWITCH(AllInOneMargin)                   \
  SWITCH(EmailNotification)                \
  SWITCH(EmailNotificationForLogon)        \
  SWITCH(PingPongType)                     \
  SWITCH(MMOrderType)                      \
  SWITCH(PingPong2Type)                    \
  SWITCH(AutoReverseType)

class CCommData : public AccountCache,
                  public MarketClassCache,
                  public SymbolCache,
                  public OrderStore,
                  public CurrencyStore,
                  public EnumerationTexts {
 public:
  struct Server {
    std::u16string host;
    unsigned port = 0;
  };

  // The sign-on: written by the sign-on events when a logon starts.
  struct LoginData {
    std::u16string user;
    // As typed; passed to the trade session, never shown or logged.
    std::u16string password;
    // The device registration's texts (ID-number digits, country code, mobile number),
    // written only when a logon starts with the flag set.
    std::u16string sso_text1;
    std::u16string sso_text2;
    std::u16string sso_text3;
    bool sso_flag = false;
    Server trade;
    Server data_feed;
    // The K-line server.
    Server market_data;
    Server report;
    Server proxy;
  };

  // The SMTP server, user name, password (scrambled, as sent) and authorization.
  struct EmailSerialData {
    CString smtp_server;
    CString user_name;
    CString password;
    int authorization = 0;
  };

  using ServiceTypeMap = std::map<int, ServiceTypeListRsp::_ItemDataStream>;
  // A list control and the string whose "|"-separated texts head its columns 1, 2, ...
  using ListColumnTexts = std::vector<std::pair<CListCtrl*, int>>;

  // The one object, created on the first call (thread-safe) and destroyed at process exit.
  static CCommData* GetInstance();
  // The same object, set once when it is created; null before the first GetInstance and
  // after the object is destroyed.
  static CCommData* m_pCommData;

  CCommData(const CCommData&) = delete;
  CCommData& operator=(const CCommData&) = delete;

  // After a logon, by the post-logon loader: subscribes the exchange status push. Always
  // true.
  bool init();
  // When a logon starts, once the sessions of the one before are gone: forgets what that
  // sign-on's user was given (AccountCache::ClearAccountData, the class allow list, the
  // symbol search list of its account's markets, the current account), so that no account
  // or right of another user shows.
  void ClearSignOnData();

  // The main frame; null until the main program has created it.
  CWnd* GetMainWnd() const { return m_pMainWnd.load(); }
  void SetMainWnd(CWnd* window) { m_pMainWnd.store(window); }

  CExchangeStatus& GetExchangeStatusData() { return m_ExchangeStatus; }

  // Sign-on data, servers and proxy ---------------------------------------------------------
  // A copy of the whole, and the whole replaced at once.
  LoginData GetLogInitData() const;
  void SetLogInitData(const LoginData& login);
  void GetLogindata(std::u16string& user, std::u16string& password) const;
  void ChangeLogindata(const std::u16string& user, const std::u16string& password);
  // The registration flag and its three texts, as the trade session binds them.
  void GetRegisterdata(bool& flag, std::u16string& text1, std::u16string& text2, std::u16string& text3) const;
  void GetTradeSrvinfo(std::u16string& host, unsigned& port) const;
  void GetDfSrvinfo(std::u16string& host, unsigned& port) const;
  void GetMdSrvinfo(std::u16string& host, unsigned& port) const;
  void GetRpSrvinfo(std::u16string& host, unsigned& port) const;
  void GetProxyserverinfo(std::u16string& host, unsigned& port) const;
  void SetTradeSrvinfo(const std::u16string& host, unsigned port);
  void SetDfSrvInfo(const std::u16string& host, unsigned port);
  void SetMdSrvInfo(const std::u16string& host, unsigned port);
  void SetRpSrvInfo(const std::u16string& host, unsigned port);
  void SetProxyServerInfo(const std::u16string& host, unsigned port);
  // The proxy record chosen at sign-on, read by the sessions when a proxy is used.
  sProxySetiingInfoP GetProxyData() const;
  void SetProxyData(const sProxySetiingInfoP& proxy);

  // Logon reply and current account ----------------------------------------------------------
  // The reply of the successful logon, copied whole by the trade session.
  logon_rsp& GetUserLogin() { return m_UserLogin; }
  std::string& GetCurAccountID() { return m_strCurAccountID; }
  void SetCurAccountID(const char* account_id) { m_strCurAccountID = account_id ? account_id : ""; }
  std::string& GetForceUpgradeFlag() { return m_strForceUpgradeFlag; }
  std::string& GetForceUpgradeVersion() { return m_strForceUpgradeVersion; }
  void SetForceUpgradeFlag(const std::string& flag) { m_strForceUpgradeFlag = flag; }
  void SetForceUpgradeVersion(const std::string& version) { m_strForceUpgradeVersion = version; }

  // Time ------------------------------------------------------------------------------------
  // Keeps the server time minus the local time (_time64), in seconds.
  void SetServerTime(const CTime& server_time);
  // The local time plus that offset.
  CTime GetExchangeTime() const;
  // The first eight characters of the logon reply's LogonTime as a decimal number; 0 before
  // any logon or when they are not digits.
  unsigned long GetTodayDate() const;

  // E-mail settings -------------------------------------------------------------------------
  void WriteEmailConfigValue(const CString& smtp_server, int authorization, const CString& user_name,
                             const CString& password);
  void ReadEmailConfigValue(CString& smtp_server, int& authorization, CString& user_name, CString& password) const;
  void SetOldEmailData(const CString& smtp_server, int authorization, const CString& user_name,
                       const CString& password);
  EmailSerialData& GetOldEmailData() { return m_OldEmailData; }
  // Sets the four change flags: 1 where the previous and the current value differ (texts
  // compared case-sensitively).
  void CompareEmailData();
  // The scramble, in place. EncryptPassWord then EncryptCiphertext is what the e-mail
  // settings dialog sends; each Decrypt undoes its Encrypt for a text of any length.
  static void EncryptPassWord(CString& text);
  static void DecryptPassWord(CString& text);
  static void EncryptCiphertext(CString& text);
  static void DecryptCiphertext(CString& text);

  // Whether the SMTP server, user name, password and authorization changed, as the last
  // CompareEmailData found.
  int m_nSMTPServerChanged = 0;
  int m_nUserNameChanged = 0;
  int m_nPasswordChanged = 0;
  int m_nAuthorizationChanged = 0;

  // Feature switches ------------------------------------------------------------------------
#define COMM_DATA_SWITCH_ACCESSORS(name)                                      \
  int Get##name() const { return m_n##name.load(std::memory_order_relaxed); } \
  void Set##name(int value) { m_n##name.store(value, std::memory_order_relaxed); }
  COMM_DATA_FEATURE_SWITCHES(COMM_DATA_SWITCH_ACCESSORS)
#undef COMM_DATA_SWITCH_ACCESSORS

  // The products the client's lists cover, as the main frame's product commands chose:
  // kFuturesAndOptions until one is chosen. Atomic, as the panes read it on their threads.
  enum ProductScope { kFuturesAndOptions = 0, kStockOptions = 1, kAllProducts = 2 };
  int GetProductScope() const { return m_nProductScope.load(std::memory_order_relaxed); }
  void SetProductScope(int scope) { m_nProductScope.store(scope, std::memory_order_relaxed); }

  // Service types ---------------------------------------------------------------------------
  void SetServiceTypeMap(const ServiceTypeMap& service_types) { m_mapServiceType = service_types; }
  // CDesc for language 1, GBDesc for 2, EDesc otherwise; empty for an unknown type.
  CString GetServiceTypeText(korvane_common::ServiceTypeType type, int language) const;

  // Paths and dialog helpers ----------------------------------------------------------------
  // "..\CP" beside the program's folder, made when it holds nothing; no trailing separator.
  CString GetCreateFilePath() const;
  // GetCreateFilePath() + "\PrintList.dat".
  CString GetPrintListDataPath() const;
  // Gives every direct "STATIC", "DIALOG" and "BUTTON" child of `dialog` the language text
  // whose number is its control ID, and each list's columns 1, 2, ... the "|"-separated
  // texts of its string; a missing or empty text leaves a control or column as it is.
  static void DialogControlI18nHelper(CWnd* dialog, const ListColumnTexts* lists);
  // The non-empty pieces of `text` between occurrences of `separator`; their number.
  static int Split(const CString& text, const CString& separator, CStringArray& parts);

  // The reply of the successful logon; other libraries read its AccountID directly.
  logon_rsp m_UserLogin;

 private:
  CCommData();
  ~CCommData();

  // One server of the sign-on data, copied out and replaced under m_LoginLock.
  void CopyOut(Server LoginData::*server, std::u16string& host, unsigned& port) const;
  void CopyIn(Server LoginData::*server, const std::u16string& host, unsigned port);

  CExchangeStatus m_ExchangeStatus;
  std::string m_strCurAccountID;
  std::string m_strForceUpgradeFlag;
  std::string m_strForceUpgradeVersion;
  std::atomic<std::int64_t> m_nServerTimeOffset{0};
  std::atomic<CWnd*> m_pMainWnd{nullptr};
  // Guards m_LoginData and m_ProxyData.
  mutable std::mutex m_LoginLock;
  LoginData m_LoginData;
  sProxySetiingInfoP m_ProxyData;
  EmailSerialData m_OldEmailData;
  EmailSerialData m_CurrentEmailData;
#define COMM_DATA_SWITCH_MEMBER(name) std::atomic<int> m_n##name{0};
  COMM_DATA_FEATURE_SWITCHES(COMM_DATA_SWITCH_MEMBER)
#undef COMM_DATA_SWITCH_MEMBER
  ServiceTypeMap m_mapServiceType;
  std::atomic<int> m_nProductScope{kFuturesAndOptions};
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_COMM_DATA_H_
