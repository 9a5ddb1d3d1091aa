// The records of the sign-on, server-list and proxy configuration files (CCfgManager).
//
// Callers copy sNetworkInfo and sProxySetiingInfoP out whole, so their layout (the fields in
// this order, with these widths and no gaps) is part of the interface. Wide texts end in a
// zero unit within their width; a longer value is cut to the width less one.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CFG_RECORDS_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CFG_RECORDS_H_

#include <vector>

#include "mfc/c_string.h"
#include "win32/types.h"

// The sign-on record, "LoginConfigurationC.xml".
struct sLoginInfo {
  // Remembered user names, in file order.
  std::vector<CString> UserE;
  // Server names offered at sign-on.
  std::vector<CString> NetworkOption;
  // 1: remember the last user.
  int Saveuser = 0;
  // 1: connect through the chosen proxy.
  int IsUseProxy = 0;
  // 0 English, 1 traditional Chinese, 2 simplified Chinese (CResMgr::SwitchLang's numbers).
  int CurrentLanguage = 0;
  WCHAR LastuserE[32] = {};
  // The chosen proxy type: the key into the proxy list.
  WCHAR ProxySettingCurrent[32] = {};
  // The chosen server name: the key into the server list.
  WCHAR NetworkOptionCurrent[96] = {};
  int Selectserver = 0;
  int Saveserver = 0;
};

// One server of "NetWorkInfo.xml": the trade (Main), data-feed (DF), market-data (MD) and
// report servers. Ports are texts; each ...SSL switch is 1 for TLS.
struct sNetworkInfo {
  WCHAR ServerName[96] = {};
  WCHAR MainIP[100] = {};
  WCHAR MainPort[12] = {};
  int MainServerSSL = 0;
  WCHAR DFIP[100] = {};
  WCHAR DFPort[12] = {};
  int DFServerSSL = 0;
  WCHAR MDIP[100] = {};
  WCHAR MDPort[12] = {};
  int MDServerSSL = 0;
  WCHAR ReportIP[100] = {};
  WCHAR ReportPort[12] = {};
  int ReportServerSSL = 0;
};
static_assert(sizeof(sNetworkInfo) == 2 * (96 + 4 * (100 + 12)) + 4 * 4,
              "sNetworkInfo is copied whole: its fields must follow one another without gaps");

// One proxy of "ProxySettingInfo.xml", keyed by its type ("Http", "Socks4", "Socks5", ...).
struct sProxySetiingInfoP {
  WCHAR ProxyType[32] = {};
  WCHAR IP[100] = {};
  WCHAR Port[12] = {};
  WCHAR UserName[32] = {};
  WCHAR UserPassword[32] = {};
};
static_assert(sizeof(sProxySetiingInfoP) == 2 * (32 + 100 + 12 + 32 + 32),
              "sProxySetiingInfoP is copied whole: its fields must follow one another without gaps");

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CFG_RECORDS_H_
