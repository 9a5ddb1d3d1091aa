/*
 * Keeps the program's settings and answers questions about them: folders, window placement,
 * stock-list columns, the current stock, graph techniques and fonts. Many getters repair as they
 * read: a value out of range or an empty list is replaced by a default, which is written back to
 * the member. The paths build on GetWorkDirectory, which works out its folder once and remembers
 * it. The current stock itself lives in one of two stock containers, and the profile only
 * remembers which one.
 */
#include "trend_lib/profile/st_profile.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "trend_lib/data/stock_container.h"
#include "trend_lib/tech/tech_parameters.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"
#include "win32/file.h"
#include "win32/gdi_object.h"
#include "win32/module.h"
#include "win32/system_metrics.h"
#include "win32/tchar.h"

namespace {

// The built-in column ids run from 1 to 79 without a gap, so this is both their count and the last
// id.
constexpr int kBuiltInColumns = 79;
constexpr UINT kBuiltInTechs = STT_MAX;
constexpr DWORD kDRBeginDefault = 20040519;
constexpr int kDRLimitDefault = 11;

// Splits the techniques between two lists: ids from STT_MA to 7 belong to m_anGraphTechsKLine, the
// others to m_anGraphTechsShow.
bool IsKLineTech(UINT id) { return id >= STT_MA && id <= 7; }

int IndexOf(const CTrvDWordArray& list, DWORD id) {
  for (int i = 0; i < list.GetSize(); ++i) {
    if (list[i] == id) return i;
  }
  return -1;
}

// Removes, from the last entry to the first, the entries `drop` holds for and every entry
// that also stands earlier in the list.
template <typename Drop>
void Prune(CTrvDWordArray& list, Drop drop) {
  // Going backwards, a removal shifts only entries already looked at. The first of several equal
  // entries stays: in 5, 3, 5 the last 5 is removed because IndexOf finds 0, which is less than 2.
  for (int i = list.GetSize() - 1; i >= 0; --i) {
    if (drop(list[i]) || IndexOf(list, list[i]) < i) list.RemoveAt(i);
  }
}

bool IsFolder(const CTrvString& path) {
  const DWORD attributes = GetFileAttributesW(path);
  // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too, so a missing path would pass
  // as a folder without the first test.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The path of the library's own module, or of the program when it cannot be told.
CTrvString ModulePath() {
  WCHAR path[4096];
  HMODULE module = GetModuleHandleW(u"TrendLib30");
  DWORD length = GetModuleFileNameW(module, path, 4096);
  // GetModuleFileNameW returns 0 on failure and the buffer size when the path was cut short, so a
  // length of 4096 is refused as well.
  if (length == 0 || length >= 4096) length = GetModuleFileNameW(nullptr, path, 4096);
  if (length == 0 || length >= 4096) return CTrvString();
  return CTrvString(path, static_cast<int>(length));
}

// Reads one signed or unsigned number of the placement text; advances past it and one comma.
bool ReadNumber(const CTrvString& text, int& at, long long& value) {
  const int length = text.GetLength();
  int i = at;
  const bool negative = i < length && text[i] == u'-';
  if (negative) ++i;
  if (i >= length || text[i] < u'0' || text[i] > u'9') return false;
  long long number = 0;
  for (; i < length && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    number = number * 10 + (text[i] - u'0');
    // The limit admits a full unsigned 32-bit number, as flags and showCmd are written with %u,
    // and stops long digit runs before they overflow.
    if (number > 0xFFFFFFFFLL) return false;
  }
  value = negative ? -number : number;
  if (i < length && text[i] == u',') ++i;
  at = i;
  return true;
}

}  // namespace

// The zeroed fonts count as not set, so the font getters answer with system fonts until one is
// stored. List 0 makes AfxGetStockContainer the source of the current stock.
CStProfile::CStProfile()
    : m_dwFileVersion(0),
      m_nUnnamedA(0),
      m_wUnnamedC(80),
      m_bNetInfoShowLater(0),
      m_nAutoResumeDRLimit(kDRLimitDefault),
      m_nDiffDays(-1),
      m_nDiffPercentDays(-1),
      m_nScopeDays(-1),
      m_nRatioChangeHandDays(-1),
      m_nRatioVolumeDays(-1),
      m_nRSDays(-1),
      m_nYieldAverageDays(-1),
      m_nCurrentStockList(0),
      m_nInfoCurrentServer(0),
      m_nGraphKFormat(1),
      m_nGraphMaindataType(1),
      m_dwAutoResumeDRBegin(kDRBeginDefault),
      m_lfSListView{},
      m_lfBaseView{},
      m_pTechParameters(std::make_unique<CTechParameters>()),
      m_nAutoSaveKDataMin(1),
      m_nUnnamedD(3),
      m_nNotifyIcon(0),
      m_nCacheDays(60),
      m_nLocalDataVersion(20050630),
      m_nGraphTechsShowCalls(0),
      m_nGraphTechsKLineCalls(0) {}

CStProfile::~CStProfile() = default;

// --- folders ----------------------------------------------------------------------------------

CTrvString CStProfile::GetWorkDirectory() {
  // Worked out on first use and kept. The callers append file names directly, so the path has to
  // end with a backslash.
  if (m_strWorkDirectory.IsEmpty()) m_strWorkDirectory = AfxGetFileDirectory(ModulePath(), CTrvString());
  return m_strWorkDirectory;
}

CTrvString CStProfile::GetSViewFile() { return GetWorkDirectory() + u"profile.dat"; }
CTrvString CStProfile::GetDomainFile() { return GetWorkDirectory() + u"history\\domain.dat"; }
CTrvString CStProfile::GetGroupFile() { return GetWorkDirectory() + u"group.dat"; }

CTrvString CStProfile::MadeFolder(LPCWSTR name) {
  const CTrvString folder = GetWorkDirectory() + name + u"\\";
  // The existing folder is tested first because CreateDirectoryW fails for one. It creates only
  // the last level, so the work directory must exist already; when creation fails the caller gets
  // an empty path.
  if (IsFolder(folder) || CreateDirectoryW(folder, nullptr)) return folder;
  return CTrvString();
}

CTrvString CStProfile::GetProjectPath() { return MadeFolder(u"projects"); }
CTrvString CStProfile::GetExportPath() { return MadeFolder(u"export"); }
CTrvString CStProfile::GetVanrekPath() { return MadeFolder(u"vanrek"); }
CTrvString CStProfile::GetSelfDBPath() { return GetWorkDirectory(); }
CTrvString CStProfile::GetSelfDBNewsPath(DWORD) { return GetWorkDirectory() + u"news\\"; }

CTrvString CStProfile::GetSelfDBBasePath(DWORD market) {
  // Any market other than TRV_MARKET_SZSE gets the sh folder.
  return GetWorkDirectory() + (market == TRV_MARKET_SZSE ? u"data\\sz\\bas\\" : u"data\\sh\\bas\\");
}

CTrvString CStProfile::GetQianlongPath() {
  // A remembered folder that no longer exists is reported as empty, while the stored path stays as
  // it is.
  return !m_strQianlongPath.IsEmpty() && IsFolder(m_strQianlongPath) ? m_strQianlongPath : CTrvString();
}

// --- the window, the net info and the ex-rights settings ---------------------------------------

BOOL CStProfile::GetWindowPlacement(WINDOWPLACEMENT* placement) {
  if (placement == nullptr || m_strWindowPlacement.IsEmpty()) return FALSE;
  long long v[10] = {};
  int at = 0;
  for (long long& value : v) {
    // The ten numbers are flags, showCmd, the minimised point, the maximised point, then left,
    // top, right and bottom. Fewer than ten make the whole text invalid, and the caller's
    // structure is not touched.
    if (!ReadNumber(m_strWindowPlacement, at, value)) return FALSE;
  }
  const long long left = v[6], top = v[7], right = v[8], bottom = v[9];
  // Refuses a window that would be out of reach or without an area. On a screen 1920 wide, a left
  // edge of -960 is still accepted and -961 is not.
  if (top < -5 || left < -(GetSystemMetrics(SM_CXSCREEN) / 2) || right < 5 || right - left < 1 || bottom - top < 1) {
    return FALSE;
  }
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->flags = static_cast<UINT>(v[0]);
  placement->showCmd = static_cast<UINT>(v[1]);
  placement->ptMinPosition = {static_cast<LONG>(v[2]), static_cast<LONG>(v[3])};
  placement->ptMaxPosition = {static_cast<LONG>(v[4]), static_cast<LONG>(v[5])};
  placement->rcNormalPosition = {static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                                 static_cast<LONG>(bottom)};
  return TRUE;
}

void CStProfile::SetWindowPlacement(WINDOWPLACEMENT* placement) {
  if (placement == nullptr) return;
  // The order has to match the one GetWindowPlacement reads back.
  m_strWindowPlacement.Format(u"%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", placement->flags, placement->showCmd,
                              placement->ptMinPosition.x, placement->ptMinPosition.y, placement->ptMaxPosition.x,
                              placement->ptMaxPosition.y, placement->rcNormalPosition.left,
                              placement->rcNormalPosition.top, placement->rcNormalPosition.right,
                              placement->rcNormalPosition.bottom);
}

void CStProfile::SetNetInfo(LPCWSTR a, LPCWSTR b) {
  // Null compares as an empty string. An unchanged pair returns here, so the show-later flag is
  // raised only by new information.
  if (m_strNetInfo.Compare(a != nullptr ? a : u"") == 0 && m_strNetInfo2.Compare(b != nullptr ? b : u"") == 0) return;
  m_strNetInfo = a;
  m_strNetInfo2 = b;
  m_bNetInfoShowLater = 1;
}

void CStProfile::GetNetInfo(CTrvString& a, CTrvString& b, int* showLater) {
  a = m_strNetInfo;
  b = m_strNetInfo2;
  if (showLater != nullptr) *showLater = m_bNetInfoShowLater;
}

int CStProfile::GetAutoResumeDRLimit() {
  // 0 and -1 both stand for "not set" and are replaced in the member itself, so the default is
  // what remains from then on.
  if (m_nAutoResumeDRLimit == 0 || m_nAutoResumeDRLimit == -1) m_nAutoResumeDRLimit = kDRLimitDefault;
  return m_nAutoResumeDRLimit;
}

DWORD CStProfile::GetAutoResumeDRBegin() {
  if (m_dwAutoResumeDRBegin == 0 || m_dwAutoResumeDRBegin == 0xFFFFFFFF) m_dwAutoResumeDRBegin = kDRBeginDefault;
  return m_dwAutoResumeDRBegin;
}

// --- stock-list columns and day counts ---------------------------------------------------------

void CStProfile::SetSListColumnsDefault() {
  m_anSListColumnsOrder.SetSize(0, kBuiltInColumns + m_aSListColumnsUser.GetSize());
  // Column 2 stands before column 1, so the default order is 2, 1, 3 and on to 79, followed by the
  // user's columns.
  for (DWORD id : {2u, 1u}) m_anSListColumnsOrder.Add(id);
  for (DWORD id = 3; id <= kBuiltInColumns; ++id) m_anSListColumnsOrder.Add(id);
  for (int i = 0; i < m_aSListColumnsUser.GetSize(); ++i) {
    m_anSListColumnsOrder.Add(static_cast<DWORD>(m_aSListColumnsUser[i].m_nID));
  }
  // The shown columns are reset along with the order.
  m_anSListColumnsShow.Copy(m_anSListColumnsOrder);
}

CTrvDWordArray& CStProfile::GetSListColumnsShow() {
  // An empty list means the default, so a stock list without columns cannot be kept.
  if (m_anSListColumnsShow.GetSize() == 0) SetSListColumnsDefault();
  Prune(m_anSListColumnsShow, [](DWORD) { return false; });
  return m_anSListColumnsShow;
}

CTrvDWordArray& CStProfile::GetSListColumnsOrder() {
  // The order has to hold each column once: with 2 user columns that is 81 entries. Any other
  // size, for instance after a user column is added, rebuilds the defaults, the shown columns
  // included.
  if (m_anSListColumnsOrder.GetSize() != kBuiltInColumns + m_aSListColumnsUser.GetSize()) SetSListColumnsDefault();
  Prune(m_anSListColumnsOrder, [](DWORD) { return false; });
  return m_anSListColumnsOrder;
}

int CStProfile::GetMaxDaysCalculate() const {
  const int largest = std::max({GetDiffDays(), GetDiffPercentDays(), GetScopeDays(), GetRatioChangeHandDays(),
                                GetRatioVolumeDays(), GetRSDays()});
  // The largest day count is capped at 30: with counts of 5, 10 and 60 the result is 30.
  return std::min(largest, 30);
}

// --- the current stock ------------------------------------------------------------------------

namespace {

CStockContainer& CurrentList(int useList) { return useList ? AfxGetSListStockContainer() : AfxGetStockContainer(); }

}  // namespace

BOOL CStProfile::SetCurrentStock(int index, BOOL useList) {
  // The list is remembered even when the container does not accept the stock, and the get calls
  // below then use that list.
  m_nCurrentStockList = useList;
  return CurrentList(useList).SetCurrentStock(index);
}

BOOL CStProfile::SetCurrentStock(LPCWSTR code, BOOL useList) {
  m_nCurrentStockList = useList;
  return CurrentList(useList).SetCurrentStock(code);
}

BOOL CStProfile::GetCurrentStock(CStockInfo* info) { return CurrentList(m_nCurrentStockList).GetCurrentStock(info); }
BOOL CStProfile::GetPrevStock(CStockInfo* info) { return CurrentList(m_nCurrentStockList).GetPrevStock(info); }
BOOL CStProfile::GetNextStock(CStockInfo* info) { return CurrentList(m_nCurrentStockList).GetNextStock(info); }

// --- graph techniques -------------------------------------------------------------------------

void CStProfile::GetGraphTechsDefault(CTrvDWordArray& target) {
  const UINT users = CTechUser::GetTechUserCount();
  // The full list is rebuilt whichever list is passed as target, with the built-in ids first and
  // one id for each user technique after them.
  m_anGraphTechsAll.SetSize(0, static_cast<int>(kBuiltInTechs + users));
  for (DWORD id = STT_MIN; id <= kBuiltInTechs; ++id) m_anGraphTechsAll.Add(id);
  for (UINT i = 0; i < users; ++i) m_anGraphTechsAll.Add(STT_USER_MIN + i);
  target.RemoveAll();
  // Without user techniques the target stays empty; otherwise it gets the volume and the first
  // user technique.
  if (users == 0) return;
  target.Add(STT_VOLUME);
  target.Add(STT_USER_MIN);
}

CTrvDWordArray& CStProfile::GetGraphTechsShow() {
  // The default is filled in only on the first call, so a list the user empties later stays empty.
  // The counter stands first in the condition, so it goes up on each call.
  if (m_nGraphTechsShowCalls++ == 0 && m_anGraphTechsShow.GetSize() == 0) GetGraphTechsDefault(m_anGraphTechsShow);
  // Drops ids that belong to the K-line list; GetGraphTechsKLine does the reverse, which keeps the
  // two lists apart.
  Prune(m_anGraphTechsShow, [](DWORD id) { return IsKLineTech(id); });
  return m_anGraphTechsShow;
}

CTrvDWordArray& CStProfile::GetGraphTechsKLine() {
  if (m_nGraphTechsKLineCalls++ == 0 && m_anGraphTechsKLine.GetSize() == 0) m_anGraphTechsKLine.Add(STT_MA);
  Prune(m_anGraphTechsKLine, [](DWORD id) { return !IsKLineTech(id); });
  return m_anGraphTechsKLine;
}

CTrvDWordArray& CStProfile::GetGraphTechsAll() {
  if (static_cast<UINT>(m_anGraphTechsAll.GetSize()) != kBuiltInTechs + CTechUser::GetTechUserCount()) {
    // The shown list is the target, so a change in the number of user techniques resets it to the
    // default too.
    GetGraphTechsDefault(m_anGraphTechsShow);
  }
  Prune(m_anGraphTechsAll, [](DWORD) { return false; });
  return m_anGraphTechsAll;
}

BOOL CStProfile::IsGraphTechShow(UINT id) {
  // Asking through the getters applies the first-call defaults and the pruning before the search.
  return IndexOf(GetGraphTechsShow(), id) >= 0 || IndexOf(GetGraphTechsKLine(), id) >= 0;
}

void CStProfile::ToggleGraphViewTech(UINT id) {
  const bool kLine = IsKLineTech(id);
  CTrvDWordArray& list = kLine ? m_anGraphTechsKLine : m_anGraphTechsShow;
  bool removed = false;
  // Removes all copies of the id, going backwards so that no entry is skipped after a removal.
  for (int i = list.GetSize() - 1; i >= 0; --i) {
    if (list[i] != id) continue;
    list.RemoveAt(i);
    removed = true;
  }
  if (removed) return;
  // A K-line technique switched on goes to the front of its list, any other to the end.
  if (kLine) {
    list.InsertAt(0, id);
  } else {
    list.Add(id);
  }
}

void CStProfile::ShowGraphViewTech(UINT id) {
  const bool kLine = IsKLineTech(id);
  CTrvDWordArray& list = kLine ? m_anGraphTechsKLine : m_anGraphTechsShow;
  if (const int at = IndexOf(list, id); at >= 0) {
    // A technique already in the list moves to the end: showing 8 in 8, 9 gives 9, 8.
    list.RemoveAt(at);
    list.Add(id);
  } else if (kLine && list.GetSize() > 0) {
    // A new K-line technique takes the place of the first one, so the list does not grow.
    list[0] = id;
  } else if (!kLine && list.GetSize() >= 2) {
    // With two or more entries the last is replaced: showing 12 in 8, 9 gives 8, 12. A shorter
    // list grows instead.
    list[list.GetSize() - 1] = id;
  } else {
    list.Add(id);
  }
}

int CStProfile::GetGraphKFormat() {
  if (m_nGraphKFormat < 1 || m_nGraphKFormat > 3) m_nGraphKFormat = 1;
  return m_nGraphKFormat;
}

int CStProfile::GetGraphMaindataType() {
  if (m_nGraphMaindataType < 1 || m_nGraphMaindataType > 3) m_nGraphMaindataType = 1;
  return m_nGraphMaindataType;
}

// --- fonts and the remaining lists ------------------------------------------------------------

BOOL CStProfile::IsValidFont(LOGFONTW* font) {
  if (font == nullptr) return FALSE;
  const auto* bytes = reinterpret_cast<const BYTE*>(font);
  // A font counts as set when at least one of its bytes is not zero, so the zeroed structure of a
  // new profile does not.
  return std::any_of(bytes, bytes + sizeof(LOGFONTW), [](BYTE b) { return b != 0; });
}

void CStProfile::GetFontSListView(LOGFONTW* font) {
  if (font == nullptr) return;
  if (IsValidFont(&m_lfSListView)) {
    *font = m_lfSListView;
    return;
  }
  NONCLIENTMETRICSW metrics{};
  // Windows needs the structure's size filled in before the call. If the call fails, the caller's
  // font is left unchanged.
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) *font = metrics.lfMessageFont;
}

void CStProfile::SetFontSListView(LOGFONTW* font) {
  // Storing an all-zero font brings the system font back, since GetFontSListView takes it as not
  // set.
  if (font != nullptr) m_lfSListView = *font;
}

void CStProfile::GetFontBaseView(LOGFONTW* font) {
  if (font == nullptr) return;
  if (IsValidFont(&m_lfBaseView)) {
    *font = m_lfBaseView;
    return;
  }
  // GetObjectW describes the stock font in the caller's structure; a stock object does not have to
  // be deleted.
  GetObjectW(GetStockObject(SYSTEM_FIXED_FONT), sizeof(LOGFONTW), font);
}

void CStProfile::SetFontBaseView(LOGFONTW* font) {
  if (font != nullptr) m_lfBaseView = *font;
}

BOOL CStProfile::GetRcvDriverDefault(CTrvStringArray& first, CTrvStringArray& second) {
  first.Copy(m_astrRcvDriverDefault);
  second.Copy(m_astrRcvDriverDefault2);
  // Both lists are copied in any case; the result tells only whether the second one has entries.
  return m_astrRcvDriverDefault2.GetSize() > 0;
}

void CStProfile::SetRcvDriverDefault(CTrvStringArray& first, CTrvStringArray& second) {
  m_astrRcvDriverDefault.Copy(first);
  m_astrRcvDriverDefault2.Copy(second);
}
