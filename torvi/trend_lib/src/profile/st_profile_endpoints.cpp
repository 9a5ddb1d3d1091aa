// The web and mail endpoints and the version of the product the library came from. The
// values are neutral configuration values of one table; nothing in the terminal uses them,
// and no mail credential is built in.
#include "trend_lib/profile/st_profile.h"
#include "win32/tchar.h"

namespace {

struct OriginEndpoints {
  // Shared by the web host, the mail host and both mail addresses, so a change here moves them
  // all.
  const char16_t* mainDomain;
  const char16_t* webHostPrefix;
  UINT webPort;
  const char16_t* serverTag;  // the fixed four-character part of the main server text
  const char16_t* installer;
  const char16_t* supportBox;
  const char16_t* supportSubject;
  const char16_t* evaluateBox;
  const char16_t* mailHostPrefix;
  const char16_t* version;
};

// Filled by position, so the values must stand in the order of the fields; two neighbouring texts
// swapped would still compile.
constexpr OriginEndpoints kOrigin = {
    u"example.com", u"www.", 80, u"main", u"setup.exe", u"support", u"Support", u"evaluate", u"mail.", u"3.10",
};

// Nothing is put between port and path, so `path` must begin with a slash. The port is written
// even when it is 80: for the agent root the host is followed by ":80/agent/".
CTrvString WebAddress(const CTrvString& host, UINT port, LPCWSTR path) {
  CTrvString address;
  // The cast hands the variable arguments a plain text pointer instead of a string object.
  address.Format(u"http://%s:%u%s", static_cast<LPCWSTR>(host), port, path);
  return address;
}

}  // namespace

CTrvString CStProfile::GetMainServerDomain() { return CTrvString(kOrigin.mainDomain); }

CTrvString CStProfile::GetHTTPServerDomain() { return CTrvString(kOrigin.webHostPrefix) + GetMainServerDomain(); }

UINT CStProfile::GetHTTPServerPort() { return kOrigin.webPort; }

// Host, port and tag joined by colons; with the table's values the text ends in ":80:main".
CTrvString CStProfile::GetMainServer() {
  CTrvString server;
  server.Format(u"%s:%d:%s", static_cast<LPCWSTR>(GetHTTPServerDomain()), static_cast<int>(GetHTTPServerPort()),
                kOrigin.serverTag);
  return server;
}

CTrvString CStProfile::GetProductURL() {
  return WebAddress(GetHTTPServerDomain(), GetHTTPServerPort(), u"/product/ravlin/");
}
CTrvString CStProfile::GetDownloadURL() {
  return WebAddress(GetHTTPServerDomain(), GetHTTPServerPort(), u"/download/ravlin/");
}
CTrvString CStProfile::GetPurchaseURL() {
  return WebAddress(GetHTTPServerDomain(), GetHTTPServerPort(), u"/purchase/ravlin");
}
CTrvString CStProfile::GetAgentRootURL() { return WebAddress(GetHTTPServerDomain(), GetHTTPServerPort(), u"/agent/"); }

CTrvString CStProfile::GetUpgradeURL() {
  // Starting from a CTrvString makes the plus sign join texts; two bare pointers cannot be added.
  return WebAddress(GetHTTPServerDomain(), GetHTTPServerPort(), CTrvString(u"/download/") + kOrigin.installer);
}

CTrvString CStProfile::GetSupportMailto() {
  // The subject goes in unescaped, so the table's value must already be fit for a URL, without
  // spaces or an ampersand.
  return CTrvString(u"mailto:") + kOrigin.supportBox + u"@" + GetMainServerDomain() + u"?subject=" +
         kOrigin.supportSubject;
}

CTrvString CStProfile::GetEvaluateEmail() { return CTrvString(kOrigin.evaluateBox) + u"@" + GetMainServerDomain(); }

CTrvString CStProfile::GetEvaluateSMTPServer() { return CTrvString(kOrigin.mailHostPrefix) + GetMainServerDomain(); }

CTrvString CStProfile::GetEvaluateSMTPUser() { return CTrvString(); }

CTrvString CStProfile::GetEvaluateSMTPPasswd() { return CTrvString(); }

// A server set in the profile wins; while that setting is empty, the text built from the table
// stands in.
CTrvString CStProfile::GetDefaultServer() {
  return m_strDefaultServer.IsEmpty() ? GetMainServer() : m_strDefaultServer;
}

CTrvString CStProfile::GetVersion() { return CTrvString(kOrigin.version); }

BOOL CStProfile::HasNewVersion() {
  // While no latest version is known, nothing counts as newer.
  if (m_strLatestver.IsEmpty()) return FALSE;
  const double difference = static_cast<double>(_wtoi(m_strLatestver)) - _wtoi(GetVersion());
  return difference > 1e-8;
}
