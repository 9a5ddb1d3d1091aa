/*
 * Reads and writes a data folder laid out by market and K-line period, using fixed-size binary
 * records. The constructor sets the root and works out the code table's record size, which the
 * code table methods then rely on. K files share one path: GetFileName picks the file, and EncodeK
 * or DecodeK converts between a 40-byte record and a bar. The two exchange-file importers gather
 * consecutive bars of one stock into a run and pass it to InstallKData, which merges it into that
 * stock's file. GetFileName is virtual, so a derived store can redirect these reads and writes to
 * files of its own.
 */
#include "store/qianlong.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/trv_locks.h"
#include "store/store_files.h"
#include "store/store_kinds.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"
#include "win32/file.h"

namespace {

constexpr DWORD kMarketHkf = 0x00484B46;

struct KFolder {
  const char16_t* folder;
  const char16_t* extension;
};
// By K type 1 to 9.
constexpr KFolder kKFolders[] = {
    {u"1mn\\", u".1mn"},   {u"3mn\\", u".3mn"}, {u"5mn\\", u".5mn"}, {u"15mn\\", u".qut"}, {u"30mn\\", u".30mn"},
    {u"60mn\\", u".hour"}, {u"day\\", u".day"}, {u"wek\\", u".wek"}, {u"mon\\", u".mnt"},
};

using trv::PutWordAt;
using trv::WordAt;

// A value as the K file keeps it: scaled, absolute, rounded; what is not a number is 0.
DWORD Scaled(float value, double scale) {
  // Adding 0.5 before the cast truncates gives rounding to nearest: 12.34 at scale 1000 becomes
  // 12340.5 and is kept as 12340. The sign is lost, so -1.25 is stored as 1250 and reads back as
  // 1.25.
  const double scaled = std::fabs(static_cast<double>(value)) * scale + 0.5;
  if (!std::isfinite(scaled)) return std::isinf(scaled) ? 0xFFFFFFFFu : 0;
  // The limit is tested before the cast because converting a double that does not fit a DWORD is
  // undefined in C++.
  return scaled >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<DWORD>(scaled);
}

// Copies at most seven units, so the eighth stays 0 and the field is terminated. A null code gives
// an empty field.
void CopyCode(WCHAR (&to)[8], LPCWSTR code) {
  std::fill(std::begin(to), std::end(to), 0);
  for (int i = 0; i < 7 && code != nullptr && code[i] != 0; ++i) to[i] = code[i];
}

// The stock that a bar names.
CStockInfo StockOfBar(const kdata_t& bar) {
  // One unit longer than the bar's field, so the text is terminated even when the field is full.
  WCHAR code[9] = {};
  std::copy(std::begin(bar.code), std::end(bar.code), code);
  CStockInfo info;
  info.SetStockCode(bar.market, code);
  return info;
}

// Gives 0 when the stored date does not convert, so a bad date still yields a bar.
LONG TimeOf(DWORD date, BOOL isDay) {
  CTrvTime time(0);
  return time.FromStockTime(date, isDay) ? time.GetTime() : 0;
}

}  // namespace

// Sets the root first, since Root() depends on it, then guesses the record size from the Shanghai
// code table. If the table cannot be read or fits neither size, m_nVersion stays 1 while m_bIsOK
// is still TRUE, so K files remain usable and only LoadCodetable gives nothing.
CQianlong::CQianlong(LPCWSTR root) {
  m_bIsOK = TRUE;
  SetRoot(root, true);
  std::string bytes;
  if (!trv::ReadWholeFile(Root() + u"data\\shnow.dat", &bytes)) return;
  // Tests a record size by looking at the first byte of each record. With the wrong size these
  // positions drift through the record and hit arbitrary bytes, so unusual values pile up.
  const auto flagsFit = [&bytes](std::size_t size, std::initializer_list<unsigned char> usual) {
    std::size_t records = 1;
    std::size_t odd = 1;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
      ++records;
      const auto flag = static_cast<unsigned char>(bytes[at]);
      if (std::find(usual.begin(), usual.end(), flag) == usual.end()) ++odd;
    }
    // Both counters start at 1, so a very short table cannot pass: with no odd flag it takes 32
    // records (1 * 32 < 33), and with one odd flag 64 records (2 * 32 < 65).
    return odd * 32 < records;
  };
  // The 94-byte size is tried first and wins if both would fit.
  if (flagsFit(94, {0x00, 0xFF, 0x94})) {
    m_nVersion = 2;
  } else if (flagsFit(98, {0x00, 0xFF})) {
    m_nVersion = 3;
  }
}

bool CQianlong::AcceptsRoot(LPCWSTR root) { return root != nullptr && root[0] != 0; }

// An upper bound taken from file lengths alone, blank records included. Division drops a partial
// record at the end of either file, and a file that does not open adds nothing.
DWORD CQianlong::GetMaxStockNumber() {
  if (!m_bIsOK) return 0;
  const DWORD size = m_nVersion == 3 ? 98 : 94;
  DWORD count = 0;
  for (const char16_t* name : {u"data\\shnow.dat", u"data\\sznow.dat"}) {
    CTrvFile file;
    if (file.Open(Root() + name, CTrvFile::modeRead)) count += static_cast<DWORD>(file.GetLength()) / size;
  }
  return count;
}

// Fills the container from index `start` and returns the next free index, so a second file can
// continue where the first ended. An unreadable file returns `start` unchanged.
int CQianlong::ReadCodeFile(CStockContainer& container, int start, LPCWSTR file, LPCWSTR shortNames, DWORD market) {
  std::string bytes;
  if (!trv::ReadWholeFile(file, &bytes)) return start;
  std::string shorts;
  const bool haveShorts = trv::ReadWholeFile(shortNames, &shorts);
  const std::size_t size = m_nVersion == 3 ? 98 : 94;
  int filled = start;
  // Bounded by the container as well as by the file, because the container was sized from a
  // separate, earlier look at the file lengths.
  for (std::size_t at = 0, record = 0; at + size <= bytes.size() && filled < container.GetSize();
       at += size, ++record) {
    const char* r = bytes.data() + at;
    CStockInfo& info = container.ElementAt(filled++);
    info.Clear();
    const CTrvString code = trv::GbkField(r + 10, 6);
    // The slot has already been taken, so a record without a code leaves a cleared entry in the
    // container. `record` still advances, which keeps the short names lined up.
    if (code.IsEmpty()) continue;
    if (!info.IsEqualTo(market, code)) {
      info.SetStockCode(market, code);
    } else if (market != TRV_MARKET_WNKU) {
      info.SetMarket(market);
    }
    info.SetStockName(trv::GbkField(r + 1, 8));
    info.SetType(static_cast<unsigned char>(r[9]));
    // Short names are matched by position, four bytes per record: record 10 takes bytes 40 to 43.
    // If that file is shorter, the later stocks go without a short name.
    if (haveShorts && (record + 1) * 4 <= shorts.size()) {
      info.SetStockShortName(trv::GbkField(shorts.data() + record * 4, 4));
    }
  }
  return filled;
}

// Sizes the container to the upper bound, fills Shanghai and then Shenzhen behind it, and trims to
// what was filled. The size must be set first because ReadCodeFile writes into existing elements.
int CQianlong::LoadCodetable(CStockContainer& container) {
  if (!m_bIsOK) return 0;
  container.SetSize(static_cast<int>(GetMaxStockNumber()));
  // GetMaxStockNumber counts in 94-byte records for an unknown layout too, so the size set above
  // has to be undone here.
  if (m_nVersion == 1) {
    container.SetSize(0);
    return 0;
  }
  const CTrvString root = Root();
  int filled = ReadCodeFile(container, 0, root + u"data\\shnow.dat", root + u"data\\shpyjc.dat", TRV_MARKET_SHSE);
  filled = ReadCodeFile(container, filled, root + u"data\\sznow.dat", root + u"data\\szpyjc.dat", TRV_MARKET_SZSE);
  container.SetSize(filled);
  return filled;
}

// Loads the tail of each stock's day file into its cached bars. A stock whose file does not open
// keeps the bars it had, and the return value is the container's size, not the number of stocks
// loaded.
int CQianlong::LoadKDataCache(CStockContainer& container, PROGRESS_CALLBACK callback, void* cookie, int progressStart,
                              int progressEnd) {
  if (!m_bIsOK) return 0;
  // Capped while still unsigned, so a huge setting cannot turn negative in the conversion to LONG.
  const LONG days = static_cast<LONG>(std::min<UINT>(AfxGetProfile().GetCacheDays(), 100000));
  const int count = container.GetSize();
  // Aims at about 25 progress calls: 1000 stocks give a step of 40. The minimum of 1 keeps the
  // modulo below from dividing by zero.
  const int step = std::max(1, count / 25);
  int done = 0;
  std::vector<char> bytes;
  for (int i = 0; i < count; ++i) {
    {
      // Taken per stock, so other threads can reach the container between files. The size may have
      // changed meanwhile, hence the check that follows.
      trv::ContainerLock<CStockContainer> lock(container);
      if (i >= container.GetSize()) break;
      CStockInfo& info = container.ElementAt(i);
      CTrvString name;
      CTrvFile file;
      if (GetFileName(name, 2, &info, CKData::ktypeDay) && file.Open(name, CTrvFile::modeRead)) {
        info.m_kdata.SetSize(0, days + 3);
        const LONG records = file.GetLength() / static_cast<LONG>(kKRecordSize);
        // Keeps the last days + 1 records: with 300 records and 100 days, reading starts at record
        // 199 and takes 101.
        const LONG first = records > days + 1 ? records - (days + 1) : 0;
        const LONG wanted = records - first;
        bytes.resize(static_cast<std::size_t>(wanted) * kKRecordSize);
        file.Seek(first * static_cast<LONG>(kKRecordSize), CTrvFile::begin);
        const UINT read = wanted > 0 ? file.Read(bytes.data(), static_cast<UINT>(bytes.size())) : 0;
        // Driven by the bytes actually read, so a short read yields fewer bars instead of decoding
        // leftover buffer content.
        for (UINT at = 0; at + kKRecordSize <= read; at += kKRecordSize) {
          info.m_kdata.Add(DecodeK(bytes.data() + at, info.GetMarket(), info.GetStockCode(), TRUE));
        }
        ++done;
        if (callback != nullptr && done % step == 0) {
          // Runs while the container lock is held, so the callback must not wait for a thread that
          // needs the container. The product is taken in 64 bits. As `done` counts only stocks
          // with a file, the last value reported can stay below progressEnd.
          callback(1,
                   static_cast<DWORD>(progressStart +
                                      static_cast<std::int64_t>(done) * (progressEnd - progressStart) / count),
                   nullptr, cookie);
        }
      }
    }
  }
  return container.GetSize();
}

// Returns the file's length in bytes, not the length of the text: two Chinese characters in GBK
// count as 4 although two units are copied.
int CQianlong::LoadBaseText(CStock* stock) {
  if (!m_bIsOK || stock == nullptr) return 0;
  CTrvString name;
  std::string bytes;
  if (!GetFileName(name, 5, &stock->GetStockInfo(), 0) || !trv::ReadWholeFile(name, &bytes) || bytes.empty()) return 0;
  const CTrvString text = trv::GbkField(bytes.data(), bytes.size());
  if (!stock->AllocBaseTextMem(text.GetLength())) return 0;
  std::copy_n(static_cast<LPCWSTR>(text), text.GetLength(), const_cast<LPWSTR>(stock->GetBaseTextPtr()));
  return static_cast<int>(bytes.size());
}

// Empties the series and sets its type before looking for the file, so a missing file leaves an
// empty series of the requested type and not the old bars.
int CQianlong::LoadKData(CStock* stock, int kType) {
  if (!m_bIsOK || stock == nullptr || kType < CKData::ktypeMin1 || kType > CKData::ktypeMonth) return 0;
  CKData& kdata = stock->GetKData(kType);
  kdata.RemoveAll();
  kdata.SetKType(kType);
  CTrvString name;
  std::string bytes;
  if (!GetFileName(name, 2, &stock->GetStockInfo(), kType) || !trv::ReadWholeFile(name, &bytes)) return 0;
  kdata.SetSize(0, static_cast<int>(bytes.size() / kKRecordSize) + 1);
  const CStockInfo& info = stock->GetStockInfo();
  const BOOL isDay = CKData::IsDayOrMin(kType);
  for (std::size_t at = 0; at + kKRecordSize <= bytes.size(); at += kKRecordSize) {
    kdata.Add(DecodeK(bytes.data() + at, info.GetMarket(), info.GetStockCode(), isDay));
  }
  return kdata.GetSize();
}

// Copies the file unparsed. The record layout is detected only in the constructor, so installing a
// new table does not change m_nVersion.
BOOL CQianlong::InstallCodetbl(LPCWSTR file, LPCWSTR name) {
  if (!m_bIsOK || !trv::IsPlainFileName(name)) return FALSE;
  return trv::CopyOver(file, Root() + u"data\\" + name);
}

// Uses the first 28 of the 40 bytes and leaves the rest zero. Prices are kept in thousandths,
// amount and volume in hundredths, so those two reach the word's limit at 42949672.95. Time,
// market and code are not stored; DecodeK derives the first and is given the others. The date must
// stay in the first word, which InstallKData merges on.
std::string CQianlong::EncodeK(const kdata_t& bar) {
  std::string record(kKRecordSize, '\0');
  PutWordAt(&record[0], bar.date);
  PutWordAt(&record[4], Scaled(bar.open, 1000));
  PutWordAt(&record[8], Scaled(bar.high, 1000));
  PutWordAt(&record[12], Scaled(bar.low, 1000));
  PutWordAt(&record[16], Scaled(bar.close, 1000));
  PutWordAt(&record[20], Scaled(bar.amount, 100));
  PutWordAt(&record[24], Scaled(bar.volume, 100));
  return record;
}

// Reverses the scales of EncodeK, so the two must change together. The caller guarantees 40
// readable bytes at `record`.
kdata_t CQianlong::DecodeK(const char* record, DWORD market, LPCWSTR code, BOOL isDay) {
  kdata_t bar{};
  bar.market = market;
  CopyCode(bar.code, code);
  bar.date = WordAt(record);
  bar.time = TimeOf(bar.date, isDay);
  bar.open = static_cast<float>(WordAt(record + 4) * 0.001);
  bar.high = static_cast<float>(WordAt(record + 8) * 0.001);
  bar.low = static_cast<float>(WordAt(record + 12) * 0.001);
  bar.close = static_cast<float>(WordAt(record + 16) * 0.001);
  bar.amount = static_cast<float>(WordAt(record + 20) * 0.01);
  bar.volume = static_cast<float>(WordAt(record + 24) * 0.01);
  return bar;
}

// The first bar alone decides the file, so the series must hold bars of a single stock. Returns
// the number of bars given, or 0 if anything failed.
int CQianlong::InstallKData(CKData& kdata, BOOL overwrite) {
  if (!m_bIsOK || kdata.GetSize() == 0) return 0;
  CStockInfo info = StockOfBar(kdata[0]);
  CTrvString name;
  if (!GetFileName(name, 2, &info, kdata.GetKType())) return 0;
  std::string bytes;
  // An existing file that cannot be read ends the call; going on with empty bytes would replace
  // its history with just the new bars.
  if (!overwrite && trv::FileExists(name) && !trv::ReadWholeFile(name, &bytes)) return 0;
  // Cuts a partial record from the end, 90 bytes to 80 for instance, so that what is merged in
  // starts on a record boundary.
  bytes.resize(bytes.size() / kKRecordSize * kKRecordSize);
  for (int i = 0; i < kdata.GetSize(); ++i) trv::MergeByFirstWord(bytes, EncodeK(kdata[i]));
  CTrvFile file;
  // Opening with modeCreate empties the file, so the old content must already be in `bytes`. If
  // the open fails, the folders are created and it is tried once more.
  if (!file.Open(name, CTrvFile::modeCreate | CTrvFile::modeWrite)) {
    trv::CreateFolderChain(AfxGetFileDirectory(name, u""));
    if (!file.Open(name, CTrvFile::modeCreate | CTrvFile::modeWrite)) return 0;
  }
  if (file.Write(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return 0;
  return kdata.GetSize();
}

int CQianlong::InstallKDataTy(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) {
  if (!m_bIsOK) return 0;
  std::string bytes;
  if (!trv::ReadWholeFile(file, &bytes) || bytes.size() < kTyRecordSize) return 0;
  // The first 64 bytes are a header. This count serves only the progress figure; the loop is
  // bounded by the file's length.
  const DWORD total = WordAt(bytes.data() + 60);
  const BOOL isDay = CKData::IsDayOrMin(kType);
  const double amountScale = isDay ? 1000 : 100;
  int installed = 0;
  DWORD done = 0;
  CKData run(kType);
  std::u16string runCode;
  for (std::size_t at = kTyRecordSize; at + kTyRecordSize <= bytes.size(); at += kTyRecordSize) {
    const char* r = bytes.data() + at;
    ++done;
    if (callback != nullptr && total > 0) {
      // Progress runs from 0 to 10000, so record 50 of 200 reports 2500. The cap covers a header
      // count smaller than the real number of records.
      callback(1, static_cast<DWORD>(std::min<std::uint64_t>(std::uint64_t{done} * 10000 / total, 10000)), nullptr,
               cookie);
    }
    char16_t units[7] = {};
    // Twelve bytes are six UTF-16 units; the seventh stays 0 and terminates the code.
    std::memcpy(units, r + 2, 12);
    const std::u16string code(units);
    kdata_t bar{};
    bar.market = TRV_MARKET_WNKU;
    CopyCode(bar.code, code.c_str());
    bar.date = WordAt(r + 32);
    bar.time = TimeOf(bar.date, isDay);
    bar.open = static_cast<float>(WordAt(r + 36) * 0.001);
    bar.high = static_cast<float>(WordAt(r + 40) * 0.001);
    bar.low = static_cast<float>(WordAt(r + 44) * 0.001);
    bar.close = static_cast<float>(WordAt(r + 48) * 0.001);
    bar.amount = static_cast<float>(WordAt(r + 52) * amountScale);
    bar.volume = static_cast<float>(WordAt(r + 56) * 100.0);
    // A change of code ends the run. If the same code turns up again later it forms a new run,
    // which still merges because overwrite is FALSE.
    if (code != runCode && run.GetSize() > 0) {
      installed += InstallKData(run, FALSE);
      run.RemoveAll();
    }
    runCode = code;
    run.Add(bar);
  }
  // The last run has no following record to trigger its installation.
  if (run.GetSize() > 0) installed += InstallKData(run, FALSE);
  if (callback != nullptr) callback(1, 10000, nullptr, cookie);
  return installed;
}

int CQianlong::InstallKDataFxj(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) {
  constexpr std::size_t kHeader = 16;
  constexpr std::size_t kRecord = 38;
  if (!m_bIsOK) return 0;
  std::string bytes;
  if (!trv::ReadWholeFile(file, &bytes) || bytes.size() < kHeader) return 0;
  const DWORD stocks = WordAt(bytes.data() + 8);
  const BOOL isDay = CKData::IsDayOrMin(kType);
  int installed = 0;
  DWORD seen = 0;
  CKData run(kType);
  DWORD market = TRV_MARKET_WNKU;
  CTrvString code;
  // Also empties the run when installing fails, so bars of one stock do not spill into the next.
  const auto flush = [&] {
    if (run.GetSize() > 0) installed += InstallKData(run, FALSE);
    run.RemoveAll();
  };
  for (std::size_t at = kHeader; at + kRecord <= bytes.size(); at += kRecord) {
    const char* r = bytes.data() + at;
    // This value in place of a time marks a record that names the stock for the bars after it. The
    // previous stock must be flushed before `market` and `code` change.
    if (WordAt(r) == 0xFFFFFFFFu) {
      flush();
      market = std::memcmp(r + 4, "SH", 2) == 0   ? TRV_MARKET_SHSE
               : std::memcmp(r + 4, "SZ", 2) == 0 ? TRV_MARKET_SZSE
                                                  : TRV_MARKET_WNKU;
      code = trv::GbkField(r + 6, 24).Left(12);
      ++seen;
      if (callback != nullptr && stocks > 0) {
        callback(1, static_cast<DWORD>(std::min<std::uint64_t>(std::uint64_t{seen} * 10000 / stocks, 10000)), nullptr,
                 cookie);
      }
      continue;
    }
    kdata_t bar{};
    bar.market = market;
    CopyCode(bar.code, code);
    // Here the record gives the time and the date is derived from it, the reverse of the Ty
    // import.
    bar.time = static_cast<LONG>(WordAt(r));
    bar.date = CTrvTime(bar.time).ToStockTime(isDay);
    float values[6];
    // Copied out because the floats need not be aligned in the buffer. Volume comes before amount
    // in these records, unlike in the K file.
    std::memcpy(values, r + 4, sizeof(values));
    bar.open = values[0];
    bar.high = values[1];
    bar.low = values[2];
    bar.close = values[3];
    bar.volume = values[4] * 100;
    bar.amount = values[5];
    run.Add(bar);
  }
  flush();
  if (callback != nullptr) callback(1, 10000, nullptr, cookie);
  return installed;
}

BOOL CQianlong::InstallBaseText(const char* buffer, int bytes, LPCWSTR name) {
  // The name must have an extension, since only its stem serves as the code: "600000.txt" gives
  // 600000. The market is left unknown, and GetLayoutFileName resolves it.
  if (!m_bIsOK || buffer == nullptr || bytes < 0 || !trv::IsPlainFileName(name) ||
      std::u16string_view(name).find(u'.') == std::u16string_view::npos) {
    return FALSE;
  }
  const CTrvString code = trv::NameStem(name);
  // Checked whole: the stock's code field would cut a longer one to another code.
  if (!trv::IsPathSafeCode(code)) return FALSE;
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_WNKU, code);
  CTrvString file;
  if (!GetFileName(file, 5, &info, 0)) return FALSE;
  return trv::ReplaceFile(file, std::string_view(buffer, static_cast<std::size_t>(bytes)));
}

BOOL CQianlong::InstallBaseText(LPCWSTR file, LPCWSTR name) {
  std::string bytes;
  if (!m_bIsOK || !trv::ReadWholeFile(file, &bytes)) return FALSE;
  return InstallBaseText(bytes.data(), static_cast<int>(bytes.size()), name);
}

BOOL CQianlong::GetLayoutFileName(CTrvString& file, int dataKind, CStockInfo* info, int kType) {
  if (info == nullptr || !trv::IsPathSafeCode(info->GetStockCode())) return FALSE;
  // Works on a copy, so resolving an unknown market does not alter the caller's stock.
  CStockInfo stock = *info;
  if (stock.GetMarket() == TRV_MARKET_WNKU) stock.ResolveTypeAndMarket();
  const CTrvString code(stock.GetStockCode());
  if (dataKind == 5) {
    file = Root() + (stock.IsShenZhen() ? u"data\\sz\\bas\\" : u"data\\sh\\bas\\") + code + u".txt";
    return TRUE;
  }
  // This range check also guards the kKFolders[kType - 1] lookup below.
  if (dataKind != 2 || kType < CKData::ktypeMin1 || kType > CKData::ktypeMonth) return FALSE;
  const DWORD market = stock.GetMarket();
  // A market outside these three gets no market folder, so its files lie directly under the root,
  // for example in "day\".
  const char16_t* folder = market == TRV_MARKET_SHSE   ? u"data\\sh\\"
                           : market == TRV_MARKET_SZSE ? u"data\\sz\\"
                           : market == kMarketHkf      ? u"data\\hkf\\"
                                                       : u"";
  const KFolder& k = kKFolders[kType - 1];
  file = Root() + folder + k.folder + code + k.extension;
  return TRUE;
}

BOOL CQianlong::GetFileName(CTrvString& file, int dataKind, CStockInfo* info, int kType) {
  return m_bIsOK && GetLayoutFileName(file, dataKind, info, kType);
}

// Rewrites the files of the types from one minute to day with exactly the bars in memory, without
// merging; week and month are not written. An empty series is skipped and leaves its file alone.
// The result is 0 on every path and carries no count.
int CQianlong::StoreKData(CStock* stock) {
  if (!m_bIsOK || stock == nullptr) return 0;
  for (int kType = CKData::ktypeMin1; kType <= CKData::ktypeDay; ++kType) {
    CKData& kdata = stock->GetKData(kType);
    CTrvString name;
    if (kdata.GetSize() == 0 || !GetFileName(name, 2, &stock->GetStockInfo(), kType)) continue;
    std::string bytes;
    for (int i = 0; i < kdata.GetSize(); ++i) bytes += EncodeK(kdata[i]);
    trv::ReplaceFile(name, bytes);
  }
  return 0;
}
