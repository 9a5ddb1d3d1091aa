// The strategy file: a magic text and a version, the definition, then the simulation's and the
// real mode's state (times, cash, holdings, operations done and proposed, asset series), all
// little-endian. A load reads into a fresh strategy, which replaces this one only when the
// whole file was read; a save writes a file beside the target and renames it over the target.
#include <cstring>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/strategy/strategy.h"
#include "win32/file.h"
#include "win32/tchar.h"

namespace {

constexpr char16_t kMagic[] = u"DREVON CEL FILE.";
// The 16 characters and the closing zero, at 2 bytes each; the zero is part of the file.
constexpr UINT kMagicBytes = 34;
constexpr int kFileVersion = 0x20000000;
constexpr int kArchiveBuffer = 4096;
constexpr char16_t kNotStrategyFile[] = u"文件类型不符，指定文件不是策略文件。";
constexpr char16_t kNewerVersion[] = u"错误的文件版本：请升级软件，以便可以读取高版本的策略文件。";
constexpr char16_t kDamagedFile[] = u"策略文件不完整，无法读取。";

// Cuts the text to fit and ends it with a zero: a buffer of 10 characters gets at most 9 of the
// text. A null or empty buffer is left alone.
void SetError(LPWSTR error, unsigned errorLength, LPCWSTR text) {
  if (!error || errorLength == 0) return;
  const size_t length = std::min<size_t>(wcslen(text), errorLength - 1);
  std::memcpy(error, text, length * sizeof(WCHAR));
  error[length] = 0;
}

void SerializeBook(CTrvArchive& ar, CStockOwnContainer& own, COpRecordContainer& ops, COpRecordContainer& next,
                   CAssetSerialContainer& assets) {
  own.Serialize(ar);
  ops.Serialize(ar);
  next.Serialize(ar);
  assets.Serialize(ar);
}

// A number in the archive's direction.
template <typename T>
void Field(CTrvArchive& ar, T& value) {
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

}  // namespace

// Items 3 to 29 of the file, in either direction.
void CStrategy::SerializeBody(CTrvArchive& ar) {
  // The order of these lines is the file format. One function serves both directions, so the two
  // can't drift apart; moving or inserting a field would shift all that follows in existing files.
  Field(ar, m_strName);
  Field(ar, m_strDescript);
  m_stocks.Serialize(ar);
  m_rate.Serialize(ar);
  m_paramBuy.Serialize(ar);
  m_paramSell.Serialize(ar);
  m_paramLongTrend.Serialize(ar);
  m_paramIndexTrend.Serialize(ar);
  m_anTechsBuy.Serialize(ar);
  m_anTechsSell.Serialize(ar);
  m_anTechsLongTrend.Serialize(ar);
  m_anTechsIndexTrend.Serialize(ar);
  m_opparam.Serialize(ar);
  Field(ar, m_nSimuStatus);
  Field(ar, m_simu.current);
  Field(ar, m_simu.cash);
  SerializeBook(ar, m_simu.own, m_simu.ops, m_simu.next, m_simu.assets);
  Field(ar, m_real.begin);
  Field(ar, m_real.current);
  Field(ar, m_real.cash);
  SerializeBook(ar, m_real.own, m_real.ops, m_real.next, m_real.assets);
}

void CStrategy::StoreTo(CTrvArchive& ar) {
  ar.Write(kMagic, kMagicBytes);
  ar << kFileVersion;
  SerializeBody(ar);
}

BOOL CStrategy::LoadFrom(CTrvArchive& ar, LPWSTR error, unsigned errorLength) {
  char16_t magic[kMagicBytes / 2] = {};
  // A file shorter than the magic text is also reported as not being a strategy file.
  if (ar.Read(magic, kMagicBytes) != kMagicBytes || std::memcmp(magic, kMagic, kMagicBytes) != 0) {
    SetError(error, errorLength, kNotStrategyFile);
    return FALSE;
  }
  ar >> m_nFileVersion;
  // The read error is tested first, as a version that was not fully read means nothing. The
  // unsigned comparison also refuses negative versions, which turn into very large numbers.
  if (ar.GetLastErrorCode() != 0 || static_cast<UINT>(m_nFileVersion) > static_cast<UINT>(kFileVersion)) {
    SetError(error, errorLength, ar.GetLastErrorCode() != 0 ? kDamagedFile : kNewerVersion);
    return FALSE;
  }
  SerializeBody(ar);
  // One check after the whole body is enough, because a failed read leaves its error code in the
  // archive.
  if (ar.GetLastErrorCode() != 0) {
    SetError(error, errorLength, kDamagedFile);
    return FALSE;
  }
  return TRUE;
}

BOOL CStrategy::Serialize(CTrvArchive& ar, LPWSTR error, unsigned errorLength) {
  SetError(error, errorLength, u"");
  if (ar.IsStoring()) {
    // Storing returns TRUE in any case; SaveStrategyFile finds write errors by asking the file.
    StoreTo(ar);
    return TRUE;
  }
  CStrategy loaded;
  if (!loaded.LoadFrom(ar, error, errorLength)) return FALSE;
  // The copy would take over the path of the freshly loaded strategy, so this one's own path is
  // put aside and set again.
  const CTrvString path = m_strPathName;
  CopyDefinitionAndState(loaded);
  m_strPathName = path;
  return TRUE;
}

BOOL CStrategy::OpenStrategyFile(LPCWSTR path, LPWSTR error, unsigned errorLength) {
  CTrvFile file;
  if (!path || !file.Open(path, CTrvFile::modeRead)) {
    // A file that can't be opened clears the stored path, and the error buffer is not written.
    m_strPathName.Empty();
    return FALSE;
  }
  // An empty file counts as a new strategy: the path is taken and the present definition stays.
  if (file.GetLength() == 0) {
    m_strPathName = path;
    return TRUE;
  }
  BOOL result = FALSE;
  {
    // The archive lives in its own block so that it is gone before the file it works on is closed.
    CTrvArchive ar(&file, CTrvArchive::load, kArchiveBuffer);
    result = Serialize(ar, error, errorLength);
    ar.Close();
  }
  file.Close();
  if (result) m_strPathName = path;
  return result;
}

// Without a path it saves to the strategy's own; m_strPathName changes only after the file is in
// place.
BOOL CStrategy::SaveStrategyFile(LPCWSTR path) {
  const CTrvString target = (path && path[0]) ? CTrvString(path) : m_strPathName;
  if (target.IsEmpty()) return FALSE;
  CTrvString temporary = target;
  temporary += u".saving";
  CTrvFile file;
  if (!file.Open(temporary, CTrvFile::modeCreate | CTrvFile::modeWrite)) return FALSE;
  {
    CTrvArchive ar(&file, CTrvArchive::store, kArchiveBuffer);
    Serialize(ar, nullptr, 0);
    // The archive buffers its output, so it has to be flushed before the file's error code can
    // tell whether all was written.
    ar.Flush();
    ar.Close();
  }
  file.Flush();
  // A short write (a full disk) leaves the old file as it was.
  const bool written = file.GetLastErrorCode() != errCFileSystem_WriteFile;
  file.Close();
  // The rename comes last, after the file is closed and both error checks have passed; on any
  // failure the temporary file is deleted.
  if (!written || file.GetLastErrorCode() != 0 || !MoveFileExW(temporary, target, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(temporary);
    return FALSE;
  }
  m_strPathName = target;
  return TRUE;
}

BOOL CStrategy::DoFileSave() { return SaveStrategyFile(m_strPathName); }

CTrvString CStrategy::GetName(LPCWSTR path) {
  if (!path || path[0] == 0) return CTrvString();
  CStrategy strategy;
  CTrvFile file;
  if (file.Open(path, CTrvFile::modeRead) && file.GetLength() > 0) {
    // Closed here because OpenStrategyFile opens the path again by itself.
    file.Close();
    strategy.OpenStrategyFile(path, nullptr, 0);
  }
  // A file that can't be read, or a strategy without a name, is shown by its path.
  return strategy.m_strName.IsEmpty() ? CTrvString(path) : strategy.m_strName;
}
