// The cache's lifetime, the sign-on data and servers, the time offset and the service types.
#include <mutex>
#include <string>
#include <utility>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "texts/language_description.h"
#include "win32/crt_time.h"

CCommData* CCommData::m_pCommData = nullptr;

CCommData* CCommData::GetInstance() {
  static CCommData instance;
  return &instance;
}

// Published from inside the static's initialisation, so that it is written once, before any
// thread can have the object.
CCommData::CCommData() {
  DCHECK(m_pCommData == nullptr) << "one data cache per process";
  m_pCommData = this;
}

CCommData::~CCommData() { m_pCommData = nullptr; }

bool CCommData::init() {
  m_ExchangeStatus.RegExchangeStatus();
  return true;
}

void CCommData::ClearSignOnData() {
  ClearAccountData();
  ClearClassLevels();
  ForgetSymbolSearchList();
  SetCurAccountID("");
  common_api::SetLogonAccountID(std::string());
}

CCommData::LoginData CCommData::GetLogInitData() const {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  return m_LoginData;
}

void CCommData::SetLogInitData(const LoginData& login) {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  m_LoginData = login;
}

sProxySetiingInfoP CCommData::GetProxyData() const {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  return m_ProxyData;
}

void CCommData::SetProxyData(const sProxySetiingInfoP& proxy) {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  m_ProxyData = proxy;
}

void CCommData::GetLogindata(std::u16string& user, std::u16string& password) const {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  user = m_LoginData.user;
  password = m_LoginData.password;
}

void CCommData::ChangeLogindata(const std::u16string& user, const std::u16string& password) {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  m_LoginData.user = user;
  m_LoginData.password = password;
}

void CCommData::GetRegisterdata(bool& flag, std::u16string& text1, std::u16string& text2, std::u16string& text3) const {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  flag = m_LoginData.sso_flag;
  text1 = m_LoginData.sso_text1;
  text2 = m_LoginData.sso_text2;
  text3 = m_LoginData.sso_text3;
}

void CCommData::CopyOut(Server LoginData::*server, std::u16string& host, unsigned& port) const {
  std::lock_guard<std::mutex> hold(m_LoginLock);
  host = (m_LoginData.*server).host;
  port = (m_LoginData.*server).port;
}

void CCommData::CopyIn(Server LoginData::*server, const std::u16string& host, unsigned port) {
  Server copy{host, port};
  std::lock_guard<std::mutex> hold(m_LoginLock);
  (m_LoginData.*server) = std::move(copy);
}

void CCommData::GetTradeSrvinfo(std::u16string& host, unsigned& port) const { CopyOut(&LoginData::trade, host, port); }
void CCommData::GetDfSrvinfo(std::u16string& host, unsigned& port) const { CopyOut(&LoginData::data_feed, host, port); }
void CCommData::GetMdSrvinfo(std::u16string& host, unsigned& port) const {
  CopyOut(&LoginData::market_data, host, port);
}
void CCommData::GetRpSrvinfo(std::u16string& host, unsigned& port) const { CopyOut(&LoginData::report, host, port); }
void CCommData::GetProxyserverinfo(std::u16string& host, unsigned& port) const {
  CopyOut(&LoginData::proxy, host, port);
}
void CCommData::SetTradeSrvinfo(const std::u16string& host, unsigned port) { CopyIn(&LoginData::trade, host, port); }
void CCommData::SetDfSrvInfo(const std::u16string& host, unsigned port) { CopyIn(&LoginData::data_feed, host, port); }
void CCommData::SetMdSrvInfo(const std::u16string& host, unsigned port) { CopyIn(&LoginData::market_data, host, port); }
void CCommData::SetRpSrvInfo(const std::u16string& host, unsigned port) { CopyIn(&LoginData::report, host, port); }
void CCommData::SetProxyServerInfo(const std::u16string& host, unsigned port) { CopyIn(&LoginData::proxy, host, port); }

void CCommData::SetServerTime(const CTime& server_time) {
  m_nServerTimeOffset.store(server_time.GetTime() - _time64(nullptr));
}

CTime CCommData::GetExchangeTime() const { return CTime(_time64(nullptr) + m_nServerTimeOffset.load()); }

unsigned long CCommData::GetTodayDate() const {
  unsigned long day = 0;
  for (int i = 0; i < 8 && m_UserLogin.LogonTime[i] >= '0' && m_UserLogin.LogonTime[i] <= '9'; ++i)
    day = day * 10 + static_cast<unsigned long>(m_UserLogin.LogonTime[i] - '0');
  return day;
}

CString CCommData::GetServiceTypeText(korvane_common::ServiceTypeType type, int language) const {
  auto found = m_mapServiceType.find(type);
  if (found == m_mapServiceType.end()) return CString();
  return common_api::DescriptionIn(found->second, language);
}
