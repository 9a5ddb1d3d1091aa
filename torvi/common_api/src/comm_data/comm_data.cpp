// The cache's lifetime, the sign-on data and servers, the time offset and the service types.
#include <string>

#include "common_api/comm_data.h"
#include "win32/crt_time.h"

CCommData* CCommData::m_pCommData = nullptr;

CCommData* CCommData::GetInstance() {
  static CCommData instance;
  return &instance;
}

// The pointer is written once, inside the guarded first construction: later calls, on any
// thread, only read.
CCommData::CCommData() { m_pCommData = this; }

CCommData::~CCommData() { m_pCommData = nullptr; }

bool CCommData::init() {
  m_ExchangeStatus.RegExchangeStatus();
  return true;
}

void CCommData::ClearSignOnData() {
  ClearAccountData();
  ClearClassLevels();
  SetCurAccountID("");
}

void CCommData::GetLogindata(std::u16string& user, std::u16string& password) const {
  user = m_LoginData.user;
  password = m_LoginData.password;
}

void CCommData::ChangeLogindata(const std::u16string& user, const std::u16string& password) {
  m_LoginData.user = user;
  m_LoginData.password = password;
}

void CCommData::GetRegisterdata(bool& flag, std::u16string& text1, std::u16string& text2,
                                std::u16string& text3) const {
  flag = m_LoginData.sso_flag;
  text1 = m_LoginData.sso_text1;
  text2 = m_LoginData.sso_text2;
  text3 = m_LoginData.sso_text3;
}

namespace {

void CopyOut(const CCommData::Server& server, std::u16string& host, unsigned& port) {
  host = server.host;
  port = server.port;
}

}  // namespace

void CCommData::GetTradeSrvinfo(std::u16string& host, unsigned& port) const {
  CopyOut(m_LoginData.trade, host, port);
}
void CCommData::GetDfSrvinfo(std::u16string& host, unsigned& port) const {
  CopyOut(m_LoginData.data_feed, host, port);
}
void CCommData::GetMdSrvinfo(std::u16string& host, unsigned& port) const {
  CopyOut(m_LoginData.market_data, host, port);
}
void CCommData::GetRpSrvinfo(std::u16string& host, unsigned& port) const {
  CopyOut(m_LoginData.report, host, port);
}
void CCommData::GetProxyserverinfo(std::u16string& host, unsigned& port) const {
  CopyOut(m_LoginData.proxy, host, port);
}
void CCommData::SetTradeSrvinfo(const std::u16string& host, unsigned port) { m_LoginData.trade = {host, port}; }
void CCommData::SetDfSrvInfo(const std::u16string& host, unsigned port) { m_LoginData.data_feed = {host, port}; }
void CCommData::SetMdSrvInfo(const std::u16string& host, unsigned port) { m_LoginData.market_data = {host, port}; }
void CCommData::SetRpSrvInfo(const std::u16string& host, unsigned port) { m_LoginData.report = {host, port}; }
void CCommData::SetProxyServerInfo(const std::u16string& host, unsigned port) { m_LoginData.proxy = {host, port}; }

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
  const ServiceTypeListRsp::_ItemDataStream& item = found->second;
  switch (language) {
    case 1:
      return CString(item.CDesc);
    case 2:
      return CString(item.GBDesc);
    default:
      return CString(item.EDesc);
  }
}
