// CStProfile: the technical-analysis library's settings. One instance per process
// (AfxGetProfile); it holds the chart's technique selections and formats, the colour schemes,
// the stock-list columns and the user columns, the day counts of the derived stock values,
// fonts, one technique parameter set, the alarm conditions and the folders derived from the
// library's own, and loads and stores itself as "profile.set" in that folder.
//
// The file is outside input: a damaged one loads what it can and keeps the values it could
// not read. Not locked, but for its alarm conditions: it belongs to the thread that draws the
// charts.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_PROFILE_ST_PROFILE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_PROFILE_ST_PROFILE_H_

#include <memory>

#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_string.h"
#include "trend_lib/data/alarm_cond.h"
#include "trend_lib/expr/express.h"
#include "trend_lib/profile/color_class.h"
#include "win32/gdi.h"
#include "win32/window_position.h"

class CStockInfo;
class CTechParameters;

class CStProfile {
 public:
  static constexpr DWORD kFileVersion = 0x20050630;
  static constexpr LONG kMaxFileBytes = 524288;

  CStProfile();
  CStProfile(const CStProfile&) = delete;
  CStProfile& operator=(const CStProfile&) = delete;
  virtual ~CStProfile();

  // The four built-in colour schemes, then the profile file of the work directory.
  BOOL LoadProfile();
  BOOL StoreProfile();
  // 1 when a file of 1 byte to 512 KB was read, whatever it held.
  BOOL Load(LPCWSTR path);
  BOOL Store(LPCWSTR path);
  virtual void FileSerialize(CTrvArchive& ar);
  DWORD GetFileVersion() const { return m_dwFileVersion; }

  // The library's folder, ending with a separator; computed once.
  CTrvString GetWorkDirectory();
  // Puts the work directory somewhere else, for tests that store or load the profile.
  void SetWorkDirectoryForTesting(const CTrvString& folder) { m_strWorkDirectory = folder; }
  CTrvString GetSViewFile();
  CTrvString GetDomainFile();
  CTrvString GetGroupFile();
  // Made when missing; empty when that fails.
  CTrvString GetProjectPath();
  CTrvString GetExportPath();
  CTrvString GetVanrekPath();
  CTrvString GetSelfDBPath();
  CTrvString GetSelfDBNewsPath(DWORD market);
  CTrvString GetSelfDBBasePath(DWORD market);
  // The outside reader's folder when it exists.
  CTrvString GetQianlongPath();
  void SetQianlongPath(LPCWSTR path) { m_strQianlongPath = path; }

  // The origin product's endpoints, from neutral configuration values; nothing here uses them.
  CTrvString GetMainServerDomain();
  CTrvString GetHTTPServerDomain();
  UINT GetHTTPServerPort();
  CTrvString GetMainServer();
  CTrvString GetProductURL();
  CTrvString GetDownloadURL();
  CTrvString GetPurchaseURL();
  CTrvString GetAgentRootURL();
  CTrvString GetUpgradeURL();
  CTrvString GetSupportMailto();
  CTrvString GetEvaluateEmail();
  CTrvString GetEvaluateSMTPServer();
  // No mail credential is built in: both are empty.
  CTrvString GetEvaluateSMTPUser();
  CTrvString GetEvaluateSMTPPasswd();
  CTrvString GetDefaultServer();
  void SetDefaultServer(LPCWSTR server) { m_strDefaultServer = server; }
  CTrvStringArray& GetDownloadServers() { return m_astrDownloadServers; }
  void SetDownloadServers(CTrvStringArray& servers) { m_astrDownloadServers.Copy(servers); }
  CTrvString GetVersion();
  void SetLatestver(LPCWSTR version) { m_strLatestver = version; }
  // The leading whole numbers of the announced and the own version differ.
  BOOL HasNewVersion();

  BOOL GetWindowPlacement(WINDOWPLACEMENT* placement);
  void SetWindowPlacement(WINDOWPLACEMENT* placement);
  COLORREF GetColor(int index) { return m_aColorClass.GetColor(index); }
  CColorClassContainer& GetColorClassContainer() { return m_aColorClass; }
  CTrvStringArray& GetLastOpenedStrategy() { return m_astrLastOpenedStrategy; }
  void SetLastOpenedStrategy(CTrvStringArray& list) { m_astrLastOpenedStrategy.Copy(list); }
  CTrvString GetLastActiveStrategy() { return m_strLastActiveStrategy; }
  void SetLastActiveStrategy(LPCWSTR path) { m_strLastActiveStrategy = path; }
  // Changed texts are kept and asked to be shown later.
  void SetNetInfo(LPCWSTR a, LPCWSTR b);
  void GetNetInfo(CTrvString& a, CTrvString& b, int* showLater);
  void SetNetInfoShowLater(int showLater) { m_bNetInfoShowLater = showLater; }

  // 0 and -1 are replaced, in the profile too, by 11.
  int GetAutoResumeDRLimit();
  void SetAutoResumeDRLimit(int limit) { m_nAutoResumeDRLimit = limit; }
  // 0 and 0xFFFFFFFF are replaced, in the profile too, by 20040519.
  DWORD GetAutoResumeDRBegin();
  void SetAutoResumeDRBegin(DWORD date) { m_dwAutoResumeDRBegin = date; }

  // 2, 1, 3 to 79, then the user columns; the shown list the same.
  void SetSListColumnsDefault();
  CTrvDWordArray& GetSListColumnsShow();
  CTrvDWordArray& GetSListColumnsOrder();
  CIndexContainer& GetSListColumnsUser() { return m_aSListColumnsUser; }

  // The stored day counts, or their defaults when not above 0.
  int GetDiffDays() const { return Effective(m_nDiffDays, 1); }
  void SetDiffDays(int days) { m_nDiffDays = days; }
  int GetDiffPercentDays() const { return Effective(m_nDiffPercentDays, 1); }
  void SetDiffPercentDays(int days) { m_nDiffPercentDays = days; }
  int GetScopeDays() const { return Effective(m_nScopeDays, 1); }
  void SetScopeDays(int days) { m_nScopeDays = days; }
  int GetRatioChangeHandDays() const { return Effective(m_nRatioChangeHandDays, 5); }
  void SetRatioChangeHandDays(int days) { m_nRatioChangeHandDays = days; }
  int GetRatioVolumeDays() const { return Effective(m_nRatioVolumeDays, 5); }
  void SetRatioVolumeDays(int days) { m_nRatioVolumeDays = days; }
  int GetRSDays() const { return Effective(m_nRSDays, 5); }
  void SetRSDays(int days) { m_nRSDays = days; }
  int GetYieldAverageDays() const { return Effective(m_nYieldAverageDays, 720); }
  void SetYieldAverageDays(int days) { m_nYieldAverageDays = days; }
  // The largest of the first six, at most 30.
  int GetMaxDaysCalculate() const;

  // The current stock of the stock-list container when useList is set, else of the main one.
  BOOL SetCurrentStock(int index, BOOL useList);
  BOOL SetCurrentStock(LPCWSTR code, BOOL useList);
  BOOL GetCurrentStock(CStockInfo* info);
  BOOL GetPrevStock(CStockInfo* info);
  BOOL GetNextStock(CStockInfo* info);
  int GetInfoCurrentServer() { return m_nInfoCurrentServer; }
  void SetInfoCurrentServer(int server) { m_nInfoCurrentServer = server; }

  // Every technique offered, 1-53 and the user techniques; target becomes the volume and the
  // first user technique when there is one.
  void GetGraphTechsDefault(CTrvDWordArray& target);
  // The techniques of the panes under the K lines, without 1-7 and repeats.
  CTrvDWordArray& GetGraphTechsShow();
  // The techniques 1-7 drawn over the K lines, without repeats.
  CTrvDWordArray& GetGraphTechsKLine();
  CTrvDWordArray& GetGraphTechsAll();
  BOOL IsGraphTechShow(UINT id);
  // Shows a technique not shown, and hides one that is.
  void ToggleGraphViewTech(UINT id);
  // Shows the technique: moved to the end when shown, else in place of the K lines' first or
  // the panes' last technique.
  void ShowGraphViewTech(UINT id);

  // The stored value when 1-3, else 1 (stored too).
  int GetGraphKFormat();
  void SetGraphKFormat(int format) { m_nGraphKFormat = format; }
  int GetGraphMaindataType();
  void SetGraphMaindataType(int type) { m_nGraphMaindataType = type; }

  // Any byte set.
  static BOOL IsValidFont(LOGFONTW* font);
  // The stored font when valid, else the system's message font or fixed font.
  void GetFontSListView(LOGFONTW* font);
  void SetFontSListView(LOGFONTW* font);
  void GetFontBaseView(LOGFONTW* font);
  void SetFontBaseView(LOGFONTW* font);

  CTechParameters& GetTechParameters() { return *m_pTechParameters; }
  void AddHTMLURLToExplorer(LPCWSTR url) { m_astrHTMLURLToExplorer.Add(url); }
  CTrvStringArray& GetHTMLURLToExplorer() { return m_astrHTMLURLToExplorer; }
  // 1 when the second list is not empty.
  BOOL GetRcvDriverDefault(CTrvStringArray& first, CTrvStringArray& second);
  void SetRcvDriverDefault(CTrvStringArray& first, CTrvStringArray& second);
  CTrvString GetTrader() { return m_strTrader; }
  void SetTrader(LPCWSTR trader) { m_strTrader = trader; }
  int GetAutoSaveKDataMin() { return m_nAutoSaveKDataMin; }
  void SetAutoSaveKDataMin(int minutes) { m_nAutoSaveKDataMin = minutes; }
  int GetNotifyIcon() { return m_nNotifyIcon; }
  void SetNotifyIcon(int icon) { m_nNotifyIcon = icon; }
  UINT GetCacheDays() { return m_nCacheDays; }
  void SetCacheDays(UINT days) { m_nCacheDays = days; }
  int GetLocalDataVersion() { return m_nLocalDataVersion; }
  void SetLocalDataVersion(int version) { m_nLocalDataVersion = version; }
  CAlarmCondContainer& GetAlarmCondContainer() { return m_aAlarmCond; }

 protected:
  static int Effective(int days, int byDefault) { return days > 0 ? days : byDefault; }
  // The folder under the work directory, made when missing; empty when it cannot be.
  CTrvString MadeFolder(LPCWSTR name);
  void Store(CTrvArchive& ar);
  void LoadFrom(CTrvArchive& ar);

  DWORD m_dwFileVersion;
  CTrvString m_strDefaultServer;
  CTrvStringArray m_astrDownloadServers;
  int m_nUnnamedA;
  CTrvString m_strUnnamedB;
  WORD m_wUnnamedC;
  CTrvString m_strWindowPlacement;
  CTrvString m_strWorkDirectory;
  CTrvString m_strQianlongPath;
  CColorClassContainer m_aColorClass;
  CTrvStringArray m_astrLastOpenedStrategy;
  CTrvString m_strLastActiveStrategy;
  int m_bNetInfoShowLater;
  CTrvString m_strNetInfo;
  CTrvString m_strNetInfo2;
  CTrvString m_strLatestver;
  int m_nAutoResumeDRLimit;
  CTrvDWordArray m_anSListColumnsShow;
  CTrvDWordArray m_anSListColumnsOrder;
  CIndexContainer m_aSListColumnsUser;
  int m_nDiffDays;
  int m_nDiffPercentDays;
  int m_nScopeDays;
  int m_nRatioChangeHandDays;
  int m_nRatioVolumeDays;
  int m_nRSDays;
  int m_nYieldAverageDays;
  int m_nCurrentStockList;
  int m_nInfoCurrentServer;
  CTrvDWordArray m_anGraphTechsShow;
  CTrvDWordArray m_anGraphTechsKLine;
  CTrvDWordArray m_anGraphTechsAll;
  int m_nGraphKFormat;
  int m_nGraphMaindataType;
  DWORD m_dwAutoResumeDRBegin;
  LOGFONTW m_lfSListView;
  LOGFONTW m_lfBaseView;
  std::unique_ptr<CTechParameters> m_pTechParameters;
  CTrvStringArray m_astrHTMLURLToExplorer;
  CTrvStringArray m_astrRcvDriverDefault;
  CTrvStringArray m_astrRcvDriverDefault2;
  CTrvString m_strTrader;
  int m_nAutoSaveKDataMin;
  int m_nUnnamedD;
  CTrvString m_strUnnamedE;
  CTrvString m_strUnnamedF;
  int m_nNotifyIcon;
  UINT m_nCacheDays;
  CAlarmCondContainer m_aAlarmCond;
  int m_nLocalDataVersion;
  // GetGraphTechsShow and GetGraphTechsKLine default an empty list only at their first call.
  int m_nGraphTechsShowCalls;
  int m_nGraphTechsKLineCalls;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_PROFILE_ST_PROFILE_H_
