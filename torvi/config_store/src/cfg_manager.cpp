#include "config_store/cfg_manager.h"

#include <algorithm>

#include "base/logging.h"
#include "cfg_manager_fields.h"
#include "cfg_manager_file.h"
#include "cfg_manager_lists.h"
#include "cfg_manager_login.h"
#include "decimal_text.h"
#include "program_folders.h"
#include "win32/code_page.h"
#include "win32/file.h"

namespace {

using config_store::CfgFileState;

constexpr char16_t kLoginFile[] = u"LoginConfigurationC.xml";
constexpr char16_t kNetworkFile[] = u"NetWorkInfo.xml";
constexpr char16_t kProxyFile[] = u"ProxySettingInfo.xml";

constexpr int kUpgradeHostChars = 99;
constexpr int kUpgradePortChars = 11;

using config_store_internal::ConfigFolder;

void CreateFolder(const CString& folder) {
  if (GetFileAttributesW(folder) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(folder, nullptr);
}

// The server or proxy list as the file holds it; a missing or bad file is replaced by a
// new, empty list, written at once.
CMarkupW OpenListFile(const CString& file_name) {
  const CString path = ConfigFolder() + file_name;
  CMarkupW xml;
  if (config_store::LoadCfgFile(xml, path, u"NET") == CfgFileState::kLoaded) return xml;
  xml = config_store::NewListDocument();
  CreateFolder(ConfigFolder());
  xml.Save(path);
  return xml;
}

}  // namespace

CCfgManager::CCfgManager() = default;
CCfgManager::CCfgManager(const CCfgManager& other) = default;
CCfgManager& CCfgManager::operator=(const CCfgManager& other) = default;
CCfgManager::~CCfgManager() = default;

CCfgManager* CCfgManager::Instance() {
  static CCfgManager instance;
  return &instance;
}

sLoginInfo CCfgManager::GetLoginInfo() const { return m_LoginInfo; }

void CCfgManager::SetLoginInfo(const sLoginInfo& info) { m_LoginInfo = info; }

sNetworkInfo& CCfgManager::GetNetWorkInfo() { return m_NetworkInfo; }

void CCfgManager::SetNetworkInfo(const sNetworkInfo& info) { m_NetworkInfo = info; }

sProxySetiingInfoP& CCfgManager::GetProxySettingInfo() { return m_ProxySettingInfo; }

void CCfgManager::SetProxySettingInfo(const sProxySetiingInfoP& info) { m_ProxySettingInfo = info; }

void CCfgManager::AddNetworkNameToLoginInfo(const CString& server_name) {
  m_LoginInfo.NetworkOption.push_back(server_name);
}

void CCfgManager::LoadLoginInfo() {
  m_LoginInfo.UserE.clear();
  m_LoginInfo.NetworkOption.clear();
  const CString path = GetFullCfgFileName(kLoginFile);
  CMarkupW xml;
  if (config_store::LoadCfgFile(xml, path, u"Login") == CfgFileState::kLoaded) {
    config_store::ReadLoginDocument(xml, m_LoginInfo);
    return;
  }
  CreateConfigPath();
  config_store::BuildLoginDocument(sLoginInfo(), std::string(), std::string()).Save(path);
}

void CCfgManager::SaveLoginInfo(std::string old_user, std::string new_user) {
  CreateConfigPath();
  for (CString& name : m_LoginInfo.UserE) name.Trim();
  const CString path = GetFullCfgFileName(kLoginFile);
  // Keeps a bad file aside before it is replaced, and the names of another user's key.
  CMarkupW existing;
  config_store::ForeignUserNames foreign;
  if (config_store::LoadCfgFile(existing, path, u"Login") == CfgFileState::kLoaded) {
    sLoginInfo ignored;
    config_store::ReadLoginDocument(existing, ignored, &foreign);
  }
  config_store::BuildLoginDocument(m_LoginInfo, old_user, new_user, foreign).Save(path);
  UpdateNetWorkInfo();
}

int CCfgManager::LoadNetWorkInfo(const CString& server_name) {
  CMarkupW xml = OpenListFile(kNetworkFile);
  return config_store::ReadServer(xml, server_name.str(), m_NetworkInfo) ? 1 : 0;
}

void CCfgManager::SaveNetWorkInfo() {
  CMarkupW xml = OpenListFile(kNetworkFile);
  config_store::WriteServer(xml, m_NetworkInfo);
  xml.Save(GetFullCfgFileName(kNetworkFile));
}

void CCfgManager::UpdateNetWorkInfo() {
  CMarkupW xml = OpenListFile(kNetworkFile);
  if (!config_store::EnterEntries(xml, false)) return;
  const auto& offered = m_LoginInfo.NetworkOption;
  while (xml.FindElem(u"Server")) {
    const CString name(xml.GetAttrib(u"ServerName"));
    if (std::find(offered.begin(), offered.end(), name) == offered.end()) xml.RemoveElem();
  }
  xml.Save(GetFullCfgFileName(kNetworkFile));
}

int CCfgManager::LoadUpgradeServer(CString& host, unsigned int* port) {
  CMarkupW xml = OpenListFile(kNetworkFile);
  xml.ResetPos();
  if (!xml.FindElem(u"NET") || !xml.IntoElem() || !xml.FindElem(u"UpgradeServer") || !xml.IntoElem()) {
    return 0;
  }
  if (xml.FindElem(u"Server")) {
    const CString port_text = CString(xml.GetAttrib(u"MainPort")).Left(kUpgradePortChars);
    // A port that is no port names no server to ask.
    if (!config_store::IsPortText(port_text.str())) {
      LOG(WARNING) << "The upgrade server's port \"" << win32::Utf16ToUtf8(port_text.str()) << "\" is no port";
      return 0;
    }
    host = CString(xml.GetAttrib(u"MainIP")).Left(kUpgradeHostChars);
    if (port != nullptr) {
      *port = static_cast<unsigned int>(config_store::IntOfText(win32::Utf16ToUtf8(port_text.str())));
    }
    config_store::SetField(m_NetworkInfo.ServerName, xml.GetAttrib(u"ServerName"));
    m_NetworkInfo.MainServerSSL = config_store::SwitchValue(xml.GetAttrib(u"MainServerSSL"));
  }
  return 1;
}

int CCfgManager::LoadProxySettingInfo(const CString& proxy_type) {
  CMarkupW xml = OpenListFile(kProxyFile);
  return config_store::ReadProxy(xml, proxy_type.str(), m_ProxySettingInfo) ? 1 : 0;
}

void CCfgManager::SaveProxySettingInfo() {
  CMarkupW xml = OpenListFile(kProxyFile);
  config_store::WriteProxy(xml, m_ProxySettingInfo);
  xml.Save(GetFullCfgFileName(kProxyFile));
}

CString CCfgManager::GetFullCfgFileName(const CString& file_name) const { return ConfigFolder() + file_name; }

void CCfgManager::CreateConfigPath() const { CreateFolder(ConfigFolder()); }
