// The profile file "profile.set": the magic "MGCDPF", a version, then the settings in a fixed
// order, the later blocks only in files of the versions that have them.
#include <cstring>
#include <type_traits>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/tech/tech_parameters.h"

namespace {

constexpr char16_t kMagic[] = u"MGCDPF";
// Without the terminator; the read buffer in LoadFrom has one unit more.
constexpr int kMagicUnits = 6;
constexpr UINT kArchiveBuffer = 4096;

// Each later block and the file versions from which on it is present.
constexpr DWORD kSinceHTMLURLs = 0x20030828;
// The limits rise in the order the blocks lie in the file, so an older file just ends earlier: one
// of version 0x20040710 holds everything up to m_nAutoSaveKDataMin and none of the blocks after
// it.
constexpr DWORD kSinceRcvDrivers = 0x20030910;
constexpr DWORD kSinceTrader = 0x20040710;
constexpr DWORD kSinceUnnamedD = 0x20040717;
constexpr DWORD kSinceNotifyIcon = 0x20040803;
constexpr DWORD kSinceAlarmConds = 0x20040903;
constexpr DWORD kSinceLocalDataVersion = 0x20050630;

// Reads each field into a spare and takes it over only when the whole field was read, so
// that a damaged file keeps the current value of the field it breaks off in and of all that
// follow. Once a read failed nothing more is read.
class FieldReader {
 public:
  explicit FieldReader(CTrvArchive& ar) : ar_(ar) {}

  // The reader has no flag of its own: the archive's error code decides, so whatever sets that
  // code stops the rest of the chain.
  bool Ok() const { return ar_.GetLastErrorCode() == 0; }

  template <typename T>
  FieldReader& Value(T& target) {
    T spare{};
    if (Ok()) ar_ >> spare;
    return Take(spare, target);
  }

  FieldReader& Text(CTrvString& target) {
    CTrvString spare;
    if (Ok()) ar_ >> spare;
    return Take(spare, target);
  }

  // Serialisable blocks: Strings and DWord arrays, the colour schemes, the parameters.
  template <typename T>
  FieldReader& Block(T& target) {
    // Checked before the call, as Serialize would otherwise run on an archive that has already
    // failed.
    if (!Ok()) return *this;
    T spare;
    spare.Serialize(ar_);
    if (Ok()) Assign(target, spare);
    return *this;
  }

  FieldReader& Columns(CIndexContainer& target) {
    if (!Ok()) return *this;
    CIndexContainer spare;
    spare.FileSerialize(ar_);
    if (Ok()) target = spare;
    return *this;
  }

  FieldReader& Font(LOGFONTW& target) {
    LOGFONTW spare{};
    // Read only returns how many bytes it got, so a short font is entered as an archive error here
    // to stop the fields after it.
    if (Ok() && ar_.Read(&spare, sizeof spare) != sizeof spare) ar_.SetLastErrorCode(errCFileSystem_ReadFile);
    return Take(spare, target);
  }

 private:
  template <typename T>
  FieldReader& Take(const T& spare, T& target) {
    if (Ok()) target = spare;
    return *this;
  }
  template <typename T>
  static void Assign(T& target, T& spare) {
    // Types without copy assignment are taken over through their Copy method. The choice falls at
    // compile time, so a type needs only one of the two.
    if constexpr (std::is_copy_assignable_v<T>) {
      target = spare;
    } else {
      target.Copy(spare);
    }
  }

  CTrvArchive& ar_;
};

}  // namespace

BOOL CStProfile::LoadProfile() {
  // Set first, so that the default colour schemes stand when the file is missing or breaks off
  // before its own.
  m_aColorClass.SetContainerDefault();
  return Load(GetWorkDirectory() + u"profile.set");
}

BOOL CStProfile::StoreProfile() { return Store(GetWorkDirectory() + u"profile.set"); }

// TRUE means that the file opened and its length was accepted. LoadFrom returns nothing, so a
// wrong magic or a field broken off does not show in the result.
BOOL CStProfile::Load(LPCWSTR path) {
  if (path == nullptr || path[0] == 0) return FALSE;
  CTrvFile file;
  if (!file.Open(path, CTrvFile::modeRead)) return FALSE;
  const LONG length = file.GetLength();
  if (length < 1 || length > kMaxFileBytes) {
    file.Close();
    return FALSE;
  }
  {
    // The inner block ends the archive's life before the file under it is closed.
    CTrvArchive ar(&file, CTrvArchive::load, kArchiveBuffer);
    FileSerialize(ar);
    ar.Close();
  }
  file.Close();
  return TRUE;
}

BOOL CStProfile::Store(LPCWSTR path) {
  if (path == nullptr || path[0] == 0) return FALSE;
  CTrvFile file;
  if (!file.Open(path, CTrvFile::modeCreate | CTrvFile::modeWrite)) return FALSE;
  {
    CTrvArchive ar(&file, CTrvArchive::store, kArchiveBuffer);
    FileSerialize(ar);
    // Up to 4096 bytes may still sit in the buffer; they must reach the file before its error code
    // is looked at below.
    ar.Flush();
    ar.Close();
  }
  // A short write (a full disk) left a damaged file: not reported as stored.
  const bool written = file.GetLastErrorCode() != errCFileSystem_WriteFile;
  file.Close();
  return written;
}

void CStProfile::FileSerialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    Store(ar);
  } else {
    LoadFrom(ar);
  }
}

// Fields carry no names or lengths, so this order and that of LoadFrom must agree item by item. A
// new field belongs at the end, with a raised kFileVersion and a version limit of its own, or
// older files would be read out of step.
void CStProfile::Store(CTrvArchive& ar) {
  ar.WriteString(kMagic);
  ar << static_cast<UINT>(kFileVersion);
  ar << m_strDefaultServer;
  m_astrDownloadServers.Serialize(ar);
  ar << m_nUnnamedA << m_strUnnamedB << m_wUnnamedC << m_strWindowPlacement << m_strQianlongPath;
  m_aColorClass.Serialize(ar);
  m_astrLastOpenedStrategy.Serialize(ar);
  ar << m_strLastActiveStrategy << m_bNetInfoShowLater << m_strNetInfo << m_strNetInfo2 << m_strLatestver;
  ar << m_nAutoResumeDRLimit;
  m_anSListColumnsShow.Serialize(ar);
  m_anSListColumnsOrder.Serialize(ar);
  m_aSListColumnsUser.FileSerialize(ar);
  ar << m_nDiffDays << m_nDiffPercentDays << m_nScopeDays << m_nRatioChangeHandDays << m_nRatioVolumeDays << m_nRSDays
     << m_nYieldAverageDays;
  ar << m_nInfoCurrentServer;
  m_anGraphTechsShow.Serialize(ar);
  m_anGraphTechsKLine.Serialize(ar);
  m_anGraphTechsAll.Serialize(ar);
  ar << m_nGraphKFormat << m_nGraphMaindataType << static_cast<UINT>(m_dwAutoResumeDRBegin);
  // Written as raw memory, which makes the layout of LOGFONTW part of the file format.
  ar.Write(&m_lfSListView, sizeof m_lfSListView);
  ar.Write(&m_lfBaseView, sizeof m_lfBaseView);
  m_pTechParameters->Serialize(ar);
  m_astrHTMLURLToExplorer.Serialize(ar);
  m_astrRcvDriverDefault.Serialize(ar);
  m_astrRcvDriverDefault2.Serialize(ar);
  ar << m_strTrader << m_nAutoSaveKDataMin;
  ar << m_nUnnamedD << m_strUnnamedE << m_strUnnamedF;
  ar << m_nNotifyIcon << m_nCacheDays;
  m_aAlarmCond.Serialize(ar);
  ar << m_nLocalDataVersion;
}

void CStProfile::LoadFrom(CTrvArchive& ar) {
  WCHAR magic[kMagicUnits + 1] = {};
  // The comparison covers all seven units, the terminator included, so a shorter text fails too.
  if (ar.ReadString(magic, kMagicUnits) == nullptr || std::memcmp(magic, kMagic, sizeof magic) != 0) return;
  UINT version = 0;
  ar >> version;
  if (ar.GetLastErrorCode() != 0) return;
  m_dwFileVersion = version;
  // A newer file is refused whole, before any setting is touched; only m_dwFileVersion already
  // holds its version.
  if (version > kFileVersion) return;

  FieldReader in(ar);
  in.Text(m_strDefaultServer).Block(m_astrDownloadServers).Value(m_nUnnamedA).Text(m_strUnnamedB);
  in.Value(m_wUnnamedC).Text(m_strWindowPlacement).Text(m_strQianlongPath).Block(m_aColorClass);
  in.Block(m_astrLastOpenedStrategy).Text(m_strLastActiveStrategy).Value(m_bNetInfoShowLater);
  in.Text(m_strNetInfo).Text(m_strNetInfo2).Text(m_strLatestver).Value(m_nAutoResumeDRLimit);
  in.Block(m_anSListColumnsShow).Block(m_anSListColumnsOrder).Columns(m_aSListColumnsUser);
  in.Value(m_nDiffDays).Value(m_nDiffPercentDays).Value(m_nScopeDays).Value(m_nRatioChangeHandDays);
  in.Value(m_nRatioVolumeDays).Value(m_nRSDays).Value(m_nYieldAverageDays).Value(m_nInfoCurrentServer);
  in.Block(m_anGraphTechsShow).Block(m_anGraphTechsKLine).Block(m_anGraphTechsAll);
  in.Value(m_nGraphKFormat).Value(m_nGraphMaindataType).Value(m_dwAutoResumeDRBegin);
  in.Font(m_lfSListView).Font(m_lfBaseView).Block(*m_pTechParameters);
  if (version >= kSinceHTMLURLs) in.Block(m_astrHTMLURLToExplorer);
  if (version >= kSinceRcvDrivers) in.Block(m_astrRcvDriverDefault).Block(m_astrRcvDriverDefault2);
  if (version >= kSinceTrader) in.Text(m_strTrader).Value(m_nAutoSaveKDataMin);
  if (version >= kSinceUnnamedD) in.Value(m_nUnnamedD).Text(m_strUnnamedE).Text(m_strUnnamedF);
  if (version >= kSinceNotifyIcon) {
    // The stored number of days must still be read although it is replaced, or the blocks after it
    // would start at the wrong byte.
    in.Value(m_nNotifyIcon).Value(m_nCacheDays);
    // A loaded profile always keeps 60 days of cache.
    m_nCacheDays = 60;
  }
  // Goes straight into the member and not through FieldReader, so the check for an earlier failure
  // is made here.
  if (version >= kSinceAlarmConds && in.Ok()) m_aAlarmCond.Serialize(ar);
  if (version >= kSinceLocalDataVersion) in.Value(m_nLocalDataVersion);
}
