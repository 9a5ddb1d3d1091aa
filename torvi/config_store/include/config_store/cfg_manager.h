// CCfgManager: the keeper of the sign-on record, the server list and the proxy list, three
// XML files in the Config folder (the folder "Config" beside the program's folder).
//
//   "LoginConfigurationC.xml"  sLoginInfo, declared GB2312; user names enciphered from
//                              their GBK text. Characters GBK lacks are written as
//                              character references.
//   "NetWorkInfo.xml"          sNetworkInfo per server, and the upgrade server.
//   "ProxySettingInfo.xml"     sProxySetiingInfoP per proxy type; the password enciphered.
//
// Names and passwords enciphered under another user's key (a Config folder two users
// share) cannot be read here: they load as absent and are written back as they were stored.
//
// A missing file is created with its defaults (a new file declares UTF-8, the sign-on file
// GB2312). A file that does not parse, or whose root is not the expected one, is never half
// read: it is renamed aside ("<name>.bad", "<name>.bad2", ...), the defaults take its place,
// and the next save writes a good file; the file is noted for the sign-on dialog's notice
// (config_store/set_aside_files.h). A port attribute that is not a decimal number from 0 to
// 65535 ("abc", "-5") reads as an empty port. Every write replaces the file atomically. No
// operation reports an error: a failure shows as a 0 result, an unchanged record or an
// unwritten file.
//
// Not thread-safe: the object and its files belong to one caller at a time.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CFG_MANAGER_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CFG_MANAGER_H_

#include <string>

#include "config_store/cfg_records.h"
#include "mfc/c_string.h"

class CCfgManager {
 public:
  // A new object has empty lists and zeroed records.
  CCfgManager();
  CCfgManager(const CCfgManager& other);
  CCfgManager& operator=(const CCfgManager& other);
  ~CCfgManager();

  // The process-wide object, created on first use; never null.
  static CCfgManager* Instance();

  sLoginInfo GetLoginInfo() const;
  void SetLoginInfo(const sLoginInfo& info);
  sNetworkInfo& GetNetWorkInfo();
  void SetNetworkInfo(const sNetworkInfo& info);
  sProxySetiingInfoP& GetProxySettingInfo();
  void SetProxySettingInfo(const sProxySetiingInfoP& info);

  // Appends the name to NetworkOption in memory, even when it is there already.
  void AddNetworkNameToLoginInfo(const CString& server_name);

  // Reads the sign-on file. Both lists are emptied first; an element missing from the file
  // leaves its field as it was.
  void LoadLoginInfo();
  // Writes the sign-on file from the record, writing `new_user` wherever a remembered user
  // (or the last user) equals `old_user` (both narrow GBK, as the protocol's text), then
  // drops from the server list every server not offered in NetworkOption
  // (UpdateNetWorkInfo).
  void SaveLoginInfo(std::string old_user, std::string new_user);

  // 1 when the server was found and loaded into the in-memory sNetworkInfo; 0 otherwise,
  // the record then unchanged. Names compare exactly.
  int LoadNetWorkInfo(const CString& server_name);
  // Writes the in-memory sNetworkInfo over the file's server of that name, or appends it.
  void SaveNetWorkInfo();
  void UpdateNetWorkInfo();
  // 1 when the file has an "UpgradeServer" element; its server's host (at most 99
  // characters) and port then land in `host` and `*port`, and its name and TLS switch in
  // the in-memory sNetworkInfo. 0 otherwise, and when that port is not a decimal number from
  // 0 to 65535 (nothing then lands).
  int LoadUpgradeServer(CString& host, unsigned int* port);

  // 1 when the proxy type was found and loaded into the in-memory sProxySetiingInfoP.
  int LoadProxySettingInfo(const CString& proxy_type);
  void SaveProxySettingInfo();

 private:
  CString GetFullCfgFileName(const CString& file_name) const;
  void CreateConfigPath() const;

  sLoginInfo m_LoginInfo;
  sNetworkInfo m_NetworkInfo;
  sProxySetiingInfoP m_ProxySettingInfo;
};

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CFG_MANAGER_H_
