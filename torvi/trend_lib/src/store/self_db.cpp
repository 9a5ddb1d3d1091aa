/*
 * Stores the program's own data folder on top of the CQianlong layout, whose K-line code it
 * inherits. GetFileName decides between the inherited layout's path and this store's own path, and
 * the inherited K methods reach it as a virtual call. Code, base data, ex-rights and outline
 * tables are read whole and replaced whole. Reports and minutes instead go to block files per
 * exchange, keyed by market and code, and stale ones are cleared before the first write.
 */
#include "store/self_db.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "base/trv_locks.h"
#include "store/outside_base.h"
#include "store/store_files.h"
#include "store/tsk_file.h"
#include "trend_lib/data/domain.h"
#include "trend_lib/data/drdata.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/data/minute.h"
#include "trend_lib/data/outline.h"
#include "trend_lib/data/report.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"
#include "win32/file.h"

namespace {

constexpr DWORD kReportsPerBlock = 125;
constexpr DWORD kMinutesPerBlock = 250;
// Six 4-byte words, as EncodeDR writes them.
constexpr std::size_t kDRBytes = 24;

// Appends a word at the end, unlike the trv function of the same name used for K records, which
// writes at a given position.
void PutWordAt(std::string& bytes, DWORD value) { bytes.append(reinterpret_cast<const char*>(&value), 4); }
using trv::WordAt;
DWORD Thousandths(float value, double scale) {
  const double scaled = static_cast<double>(value) * scale + 0.5;
  // The negated test sends negative values and NaN to 0, because any comparison with NaN is false.
  // At scale 10000, 0.25 becomes 2500.5 and is stored as 2500.
  return !(scaled > 0) ? 0 : scaled >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<DWORD>(scaled);
}

// The date must be the first word, because InstallDRData merges on it. The dividend has a scale of
// 10000 and the other values 1000; DecodeDR divides by the same figures.
std::string EncodeDR(const drdata_t& record) {
  std::string bytes;
  PutWordAt(bytes, record.date);
  PutWordAt(bytes, Thousandths(record.dividend, 10000));
  PutWordAt(bytes, Thousandths(record.bonus, 1000));
  PutWordAt(bytes, Thousandths(record.rights, 1000));
  PutWordAt(bytes, Thousandths(record.rights_price, 1000));
  // The last word is written as 0, so a `reserved` value that DecodeDR read from a file is not
  // carried over when the record is stored again.
  PutWordAt(bytes, 0);
  return bytes;
}

// Market and code are not in the record and come from the caller, whose code must not be null. A
// date that does not convert gives time 0.
drdata_t DecodeDR(const char* at, DWORD market, LPCWSTR code) {
  drdata_t record{};
  record.market = market;
  for (int i = 0; i < 7 && code[i] != 0; ++i) record.code[i] = code[i];
  record.date = WordAt(at);
  CTrvTime time(0);
  record.time = time.FromStockTimeDay(record.date) ? time.GetTime() : 0;
  record.dividend = static_cast<float>(WordAt(at + 4) / 10000.0);
  record.bonus = static_cast<float>(WordAt(at + 8) / 1000.0);
  record.rights = static_cast<float>(WordAt(at + 12) / 1000.0);
  record.rights_price = static_cast<float>(WordAt(at + 16) / 1000.0);
  record.reserved = WordAt(at + 20);
  return record;
}

// A record's code, terminated.
template <std::size_t N>
CTrvString CodeText(const WCHAR (&code)[N]) {
  WCHAR text[N + 1] = {};
  std::copy(std::begin(code), std::end(code), text);
  return CTrvString(text);
}

CStockInfo StockNamed(DWORD market, const CTrvString& code) {
  CStockInfo info;
  info.SetStockCode(market, code);
  return info;
}

// The leading digits of a field; stops before a value the type field cannot mean.
LONG Decimal(const std::u16string& field) {
  // The limit is tested before multiplying, so the largest possible result is 16777215 * 10 + 9 =
  // 167772159, which fits a LONG. "17x" gives 17, and an empty field gives 0.
  LONG value = 0;
  for (char16_t c : field) {
    if (c < u'0' || c > u'9' || value > 0xFFFFFF) break;
    value = value * 10 + (c - u'0');
  }
  return value;
}

// Splits a code table line at commas or tabs, the fifth field quoted or plain.
std::vector<std::u16string> CodeFields(std::u16string_view line) {
  std::vector<std::u16string> fields;
  while (fields.size() < 5 && !line.empty()) {
    // Only a quoted fifth field may contain separators: "A, B" in quotes stays one field. Without
    // a closing quote it runs to the end of the line, and anything after the fifth field is
    // dropped.
    if (fields.size() == 4 && line.front() == u'"') {
      const std::size_t close = line.find(u'"', 1);
      fields.emplace_back(line.substr(1, close == std::u16string_view::npos ? std::u16string_view::npos : close - 1));
      break;
    }
    const std::size_t cut = line.find_first_of(u",\t");
    fields.emplace_back(line.substr(0, cut));
    line = cut == std::u16string_view::npos ? std::u16string_view() : line.substr(cut + 1);
  }
  return fields;
}

// Appends to the container without clearing it, so both exchanges can be read in turn. Returns the
// number of lines, skipped ones included, not the number of stocks added.
int ReadCodeTable(const CTrvString& path, DWORD market, CStockContainer& container) {
  std::string bytes;
  if (!trv::ReadWholeFile(path, &bytes)) return 0;
  // The file holds UTF-16 units. Halving the size drops an odd last byte, and the copy avoids
  // reading units from a buffer of bytes.
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  int lines = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(u'\n', at);
    if (end == std::u16string::npos) end = text.size();
    std::u16string_view line(text.data() + at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    ++lines;
    const std::vector<std::u16string> fields = CodeFields(line);
    // A line without a code is skipped; other missing fields just leave their part of the stock
    // unset.
    if (fields.empty() || fields[0].empty()) continue;
    CStockInfo info;
    info.SetStockCode(market, fields[0].c_str());
    if (fields.size() > 1) info.SetStockName(fields[1].c_str());
    if (fields.size() > 2) info.SetType(Decimal(fields[2]));
    if (fields.size() > 3) info.SetStockShortName(fields[3].c_str());
    if (fields.size() > 4) info.SetStockNameEnu(fields[4].c_str());
    container.Add(info);
  }
  return lines;
}

// Writes the five fields in the order CodeFields expects, with the last one quoted, and returns
// the raw UTF-16 bytes, two per unit.
std::string CodeLine(const CStockInfo& info) {
  const CTrvString line = CTrvString(info.GetStockCode()) + u"," + info.GetStockName() + u"," +
                          CTrvString(std::to_string(info.GetType()).c_str()) + u"," + info.m_szShortName + u",\"" +
                          info.m_szNameEnu + u"\"\r\n";
  return std::string(reinterpret_cast<const char*>(static_cast<LPCWSTR>(line)), line.GetLength() * 2);
}

}  // namespace

CSelfDB::CSelfDB(LPCWSTR root) : CQianlong(root) {}

// Requires all nine folders. Only Shanghai folders are asked for, so a root without data\sz is
// still accepted.
bool CSelfDB::AcceptsRoot(LPCWSTR root) {
  if (root == nullptr || root[0] == 0) return false;
  CTrvString base(root);
  const WCHAR last = base[base.GetLength() - 1];
  // Adds the separator that the folder names below rely on; the check for an empty root makes the
  // look at the last character valid.
  if (last != u'\\' && last != u'/') base += u"\\";
  for (const char16_t* folder : {u"data\\", u"data\\sh\\", u"data\\sh\\bas\\", u"data\\sh\\mon\\", u"data\\sh\\wek\\",
                                 u"data\\sh\\day\\", u"data\\sh\\5mn\\", u"data\\sh\\xdr\\", u"news\\"}) {
    if (!trv::FolderExists(base + folder)) return false;
  }
  return true;
}

// Looks first for an existing file of the inherited layout, then for this store's own file, and
// finally settles on a path for a new one. For a Shenzhen day file that means data\sz\day if
// present, then data\sh\day if present, otherwise data\sz\day again.
BOOL CSelfDB::GetFileName(CTrvString& file, int dataKind, CStockInfo* info, int kType) {
  if (!m_bIsOK) return FALSE;
  // The outline file is shared by the stocks, so this kind is answered before `info` is required.
  if (dataKind == 9) {
    file = Root() + u"data\\rvloutln.out";
    return TRUE;
  }
  if (info == nullptr || !trv::IsPathSafeCode(info->GetStockCode())) return FALSE;
  CTrvString layout;
  const bool haveLayout = dataKind != 3 && GetLayoutFileName(layout, dataKind, info, kType);
  if (haveLayout && trv::FileExists(layout)) {
    file = layout;
    return TRUE;
  }
  CStockInfo stock = *info;
  if (stock.GetMarket() == TRV_MARKET_WNKU) stock.ResolveTypeAndMarket();
  const CTrvString code(stock.GetStockCode());
  const bool shenzhen = stock.IsShenZhen();
  switch (dataKind) {
    case 2: {
      const char16_t* folder = kType == CKData::ktypeMin5    ? u"5mn\\"
                               : kType == CKData::ktypeDay   ? u"day\\"
                               : kType == CKData::ktypeWeek  ? u"wek\\"
                               : kType == CKData::ktypeMonth ? u"mon\\"
                                                             : nullptr;
      // K types besides these four have no path of their own here. They get a name only if the
      // layout file already exists, so a new 15-minute file is refused.
      if (folder == nullptr) return FALSE;
      const char16_t* extension = kType == CKData::ktypeMin5   ? u".5mn"
                                  : kType == CKData::ktypeDay  ? u".day"
                                  : kType == CKData::ktypeWeek ? u".wek"
                                                               : u".mnt";
      // The store's own K files lie under data\sh for either exchange. When this one does not
      // exist, the layout path is returned, and a new file is created there.
      file = Root() + u"data\\sh\\" + folder + code + extension;
      if (!trv::FileExists(file) && haveLayout) file = layout;
      return TRUE;
    }
    case 3: {
      file = Root() + (shenzhen ? u"data\\sz\\xdr\\" : u"data\\sh\\xdr\\") + code + u".dat";
      // Ex-rights data of a Shenzhen stock may also lie in the Shanghai folder; that file is used
      // only when the Shenzhen one is missing.
      const CTrvString shanghai = Root() + u"data\\sh\\xdr\\" + code + u".dat";
      if (!trv::FileExists(file) && trv::FileExists(shanghai)) file = shanghai;
      return TRUE;
    }
    case 5:
      file = Root() + u"data\\sh\\bas\\" + code + u".txt";
      if (!trv::FileExists(file) && haveLayout) file = layout;
      return TRUE;
    // One report file per exchange holds many stocks, so the name depends on the exchange and not
    // on the code. Whatever is not Shenzhen goes to the Shanghai file.
    case 7:
      file = Root() + (shenzhen ? u"data\\szse.rpt" : u"data\\shse.rpt");
      return TRUE;
    case 8:
      file = Root() + (shenzhen ? u"data\\szse.min" : u"data\\shse.min");
      return TRUE;
    default:
      return FALSE;
  }
}

int CSelfDB::LoadCodetable(CStockContainer& container) {
  if (!m_bIsOK) return 0;
  container.SetSize(0, 2000);
  ReadCodeTable(Root() + u"data\\shse.cod", TRV_MARKET_SHSE, container);
  ReadCodeTable(Root() + u"data\\szse.cod", TRV_MARKET_SZSE, container);
  // The inherited binary code tables are used only if the two text tables yielded no stock at all.
  if (container.GetSize() == 0) return CQianlong::LoadCodetable(container);
  return container.GetSize();
}

// Stocks belonging to neither exchange are not written, though the returned size includes them. An
// empty container returns early, which keeps the existing tables.
int CSelfDB::StoreCodetable(CStockContainer& container) {
  if (!m_bIsOK || container.GetSize() == 0) return 0;
  std::string shanghai;
  std::string shenzhen;
  {
    // The lock covers only the building of the text, so other threads do not wait for the disk.
    trv::ContainerLock<CStockContainer> lock(container);
    for (int i = 0; i < container.GetSize(); ++i) {
      const CStockInfo& info = container.ElementAt(i);
      if (info.IsShangHai()) shanghai += CodeLine(info);
      if (info.IsShenZhen()) shenzhen += CodeLine(info);
    }
  }
  // The files are replaced one after the other, so a result of 0 can also mean that the Shanghai
  // table is already the new one.
  if (!trv::ReplaceFile(Root() + u"data\\shse.cod", shanghai) ||
      !trv::ReplaceFile(Root() + u"data\\szse.cod", shenzhen)) {
    return 0;
  }
  return container.GetSize();
}

// Clears the base data of every stock before reading, so a reload does not double the records and
// a missing file leaves them empty. Records whose code is not in the container are dropped, so the
// code table has to be loaded first.
int CSelfDB::LoadBasetable(CStockContainer& container) {
  if (!m_bIsOK) return 0;
  trv::ContainerLock<CStockContainer> lock(container);
  for (int i = 0; i < container.GetSize(); ++i) container.ElementAt(i).m_basedata.RemoveAll();
  std::string bytes;
  if (!trv::ReadWholeFile(Root() + u"data\\shna.bst", &bytes)) return container.GetSize();
  for (std::size_t at = 0; at + sizeof(basedata_t) <= bytes.size(); at += sizeof(basedata_t)) {
    basedata_t record;
    // The file is a plain sequence of basedata_t images, so changing that struct changes the file
    // format. The copy is needed because the buffer gives no alignment for the struct.
    std::memcpy(&record, bytes.data() + at, sizeof(record));
    int index = -1;
    if (container.GetStockInfo(CodeText(record.code), nullptr, &index)) {
      container.ElementAt(index).m_basedata.InsertBaseDataSort(record);
    }
  }
  return container.GetSize();
}

int CSelfDB::StoreBasetable(CStockContainer& container) {
  if (!m_bIsOK || container.GetSize() == 0) return 0;
  std::string bytes;
  int stocks = 0;
  {
    trv::ContainerLock<CStockContainer> lock(container);
    for (int i = 0; i < container.GetSize(); ++i) {
      const CStockInfo& info = container.ElementAt(i);
      const int count = info.m_basedata.GetSize();
      for (int j = 0; j < count; ++j) {
        basedata_t record = info.m_basedata[j];
        // The averages and beta are kept on the stock, not in its records, so they are written
        // into a copy of the last record; the record in memory stays as it was.
        if (j == count - 1) {
          record.anngains_average = info.m_fAnngainsAverage;
          record.anngains_stddev = info.m_fAnngainsStddev;
          record.beta = info.m_fBeta;
        }
        bytes.append(reinterpret_cast<const char*>(&record), sizeof(record));
      }
      ++stocks;
    }
  }
  return trv::ReplaceFile(Root() + u"data\\shna.bst", bytes) ? stocks : 0;
}

// Adds the day's minutes, turned into five-minute bars, to a five-minute series; other types come
// straight from the file. The merge happens even if there was no five-minute file. As a side
// effect the stock's minute list is reloaded.
int CSelfDB::LoadKData(CStock* stock, int kType) {
  const int loaded = CQianlong::LoadKData(stock, kType);
  if (stock == nullptr || kType != CKData::ktypeMin5 || LoadMinute(stock) <= 0) return loaded;
  CKData fives(CKData::ktypeMin5);
  if (stock->GetMinute().ToKData(fives) <= 0 || fives.GetKType() != CKData::ktypeMin5) return loaded;
  stock->GetKData(CKData::ktypeMin5).MergeKData(&fives);
  return stock->GetKData(CKData::ktypeMin5).GetSize();
}

int CSelfDB::LoadDRData(CStock* stock) {
  if (!m_bIsOK || stock == nullptr) return 0;
  CTrvString name;
  std::string bytes;
  CDRData& records = stock->GetDRData();
  records.RemoveAll();
  if (!GetFileName(name, 3, &stock->GetStockInfo(), 0)) return 0;
  // The shared file is consulted only when the stock's own file cannot be read, so the own file
  // takes precedence.
  if (!trv::ReadWholeFile(name, &bytes)) return trv::LoadFxjDRData(Root() + u"data\\chna.pwr", *stock);
  records.SetSize(0, static_cast<int>(bytes.size() / kDRBytes) + 1);
  const CStockInfo& info = stock->GetStockInfo();
  for (std::size_t at = 0; at + kDRBytes <= bytes.size(); at += kDRBytes) {
    // Inserted in sorted order, so the result does not depend on the order of records in the file.
    records.InsertDRDataSort(DecodeDR(bytes.data() + at, info.GetMarket(), info.GetStockCode()));
  }
  return records.GetSize();
}

int CSelfDB::StoreDRData(CStock* stock) {
  if (!m_bIsOK || stock == nullptr) return 0;
  CTrvString name;
  if (!GetFileName(name, 3, &stock->GetStockInfo(), 0)) return 0;
  CDRData& records = stock->GetDRData();
  // No records means the stock's file is deleted. A later LoadDRData then falls back to
  // data\chna.pwr and may find records there.
  if (records.GetSize() == 0) {
    DeleteFileW(name);
    return 0;
  }
  // Loads into a separate stock, because LoadDRData clears the records it fills and would wipe
  // those about to be stored. If they match what is stored, nothing is written; without an own
  // file, the comparison is with the shared file.
  CStock stored;
  stored.SetStockInfo(&stock->GetStockInfo());
  LoadDRData(&stored);
  if (records.IsSameAs(&stored.GetDRData())) return records.GetSize();
  std::string bytes;
  for (int i = 0; i < records.GetSize(); ++i) bytes += EncodeDR(records[i]);
  return trv::ReplaceFile(name, bytes) ? records.GetSize() : 0;
}

// Merges records into the file of the stock named by the first one, so they must belong to a
// single stock. Records already in the file are kept as the base of the merge.
int CSelfDB::InstallDRData(CDRData& drdata) {
  if (!m_bIsOK || drdata.GetSize() == 0) return 0;
  CStockInfo info = StockNamed(drdata[0].market, CodeText(drdata[0].code));
  CTrvString name;
  if (!GetFileName(name, 3, &info, 0)) return 0;
  std::string bytes;
  // A file that exists but cannot be read ends the call, since merging into empty bytes would lose
  // its records.
  if (trv::FileExists(name) && !trv::ReadWholeFile(name, &bytes)) return 0;
  // Drops a partial record at the end, 50 bytes to 48 for instance, so merged records stay
  // aligned.
  bytes.resize(bytes.size() / kDRBytes * kDRBytes);
  for (int i = 0; i < drdata.GetSize(); ++i) trv::MergeByFirstWord(bytes, EncodeDR(drdata[i]));
  return trv::ReplaceFile(name, bytes) ? drdata.GetSize() : 0;
}

// The code comes from the delivered file's name, since the records do not hold one. The market is
// left unknown, and GetFileName resolves it when InstallDRData asks for the path.
int CSelfDB::InstallDRDataRvl(LPCWSTR file, LPCWSTR name) {
  if (!m_bIsOK || !trv::IsPlainFileName(name)) return 0;
  const CTrvString code = trv::NameStem(name);
  if (!trv::IsPathSafeCode(code)) return 0;
  std::string bytes;
  if (!trv::ReadWholeFile(file, &bytes)) return 0;
  const CStockInfo info = StockNamed(TRV_MARKET_WNKU, code);
  CDRData records;
  for (std::size_t at = 0; at + kDRBytes <= bytes.size(); at += kDRBytes) {
    records.Add(DecodeDR(bytes.data() + at, info.GetMarket(), info.GetStockCode()));
  }
  return InstallDRData(records);
}

// Acts once per kind: the flag set here makes later calls return at once. It must run before the
// first store, and the first record's time decides for both exchanges' files.
void CSelfDB::RemoveStaleDayFiles(int kind, LONG time) {
  bool& checked = kind == 7 ? m_bReportsChecked : m_bMinutesChecked;
  if (checked) return;
  checked = true;
  const char16_t* const names[2][2] = {{u"data\\shse.rpt", u"data\\szse.rpt"}, {u"data\\shse.min", u"data\\szse.min"}};
  for (const char16_t* name : names[kind == 7 ? 0 : 1]) CTSKFile::RemoveStale(Root() + name, time);
}

// Returns how many reports were stored. One whose file cannot be named or opened is skipped, and
// the loop goes on.
int CSelfDB::StoreReport(report_t* reports, int count, BOOL allUnderOneKey) {
  if (!m_bIsOK || reports == nullptr || count <= 0) return 0;
  RemoveStaleDayFiles(7, reports[0].time);
  CTSKFile file;
  CTrvString open;
  int stored = 0;
  for (int i = 0; i < count; ++i) {
    const CTrvString code = CodeText(reports[i].code);
    CStockInfo info = StockNamed(reports[i].market, code);
    CTrvString name;
    if (!GetFileName(name, 7, &info, 0)) continue;
    // The file stays open while the name is unchanged, so a batch for one exchange opens it once.
    // `open` is emptied before switching, so after a failure the next report tries again instead
    // of writing to a file that is not there.
    if (name != open) {
      open.Empty();
      if (!CTSKFile::Create(name, CTSKFile::kindReport, reports[0].market, kReportsPerBlock) || !file.Open(name))
        continue;
      open = name;
    }
    stored += file.StoreData(reports[i].market, allUnderOneKey ? u"000000" : static_cast<LPCWSTR>(code), &reports[i],
                             sizeof(report_t), 1, FALSE) > 0;
  }
  return stored;
}

// Stores consecutive minutes of one stock in a single call and returns the number of such runs,
// not of minutes: the codes A, A, B, A give 3.
int CSelfDB::StoreMinute(minute_t* minutes, int count) {
  if (!m_bIsOK || minutes == nullptr || count <= 0) return 0;
  RemoveStaleDayFiles(8, minutes[0].time);
  CTSKFile file;
  CTrvString open;
  int runs = 0;
  for (int first = 0; first < count;) {
    int end = first + 1;
    // Compares whole code fields, including whatever follows a terminator, so callers should zero
    // the unused units to keep one stock in one run.
    while (end < count && minutes[end].market == minutes[first].market &&
           std::equal(std::begin(minutes[end].code), std::end(minutes[end].code), minutes[first].code)) {
      ++end;
    }
    const CTrvString code = CodeText(minutes[first].code);
    CStockInfo info = StockNamed(minutes[first].market, code);
    CTrvString name;
    if (GetFileName(name, 8, &info, 0)) {
      if (name != open) {
        open.Empty();
        if (CTSKFile::Create(name, CTSKFile::kindMinute, minutes[0].market, kMinutesPerBlock) && file.Open(name))
          open = name;
      }
      // `open` is empty after a failed create or open, and then the run is skipped.
      if (!open.IsEmpty() && file.StoreData(minutes[first].market, code, &minutes[first], sizeof(minute_t),
                                            static_cast<DWORD>(end - first), TRUE) > 0) {
        ++runs;
      }
    }
    // Stands outside the conditions above so that a run which could not be stored is still passed
    // over and the loop ends.
    first = end;
  }
  return runs;
}

namespace {

// Loads a stock's records of the day from its block file (kind 7 or 8) into `list`; a count
// beyond what the file can hold loads nothing.
template <class List>
DWORD LoadDayRecords(CSelfDB& store, CStock* stock, int kind, List& list) {
  // Emptied before anything can fail, so a failure leaves no records of an earlier load.
  list.RemoveAll();
  CTrvString name;
  CTSKFile file;
  CStockInfo& info = stock->GetStockInfo();
  if (!store.GetFileName(name, kind, &info, 0) || !file.Open(name)) return 0;
  using Record = std::remove_reference_t<decltype(list[0])>;
  const DWORD count = file.GetDataCount(info.GetMarket(), info.GetStockCode());
  // The count comes from the file itself, so it is checked against the file's length before memory
  // is sized by it. The product is taken in 64 bits so that a huge count cannot wrap around and
  // pass.
  if (count == 0 || std::uint64_t{count} * sizeof(Record) > static_cast<std::uint64_t>(file.GetLength())) return 0;
  list.SetSize(static_cast<int>(count));
  const DWORD read = file.LoadData(info.GetMarket(), info.GetStockCode(), list.GetData(), sizeof(Record), count);
  // Trims the list to what was really read, so no unfilled records remain at the end.
  list.SetSize(static_cast<int>(read));
  return read;
}

}  // namespace

// Sorts, removes dirty records and returns what is left, which may be fewer than the file held.
int CSelfDB::LoadReport(CStock* stock) {
  if (!m_bIsOK || stock == nullptr) return 0;
  CReport& reports = stock->GetReport();
  if (LoadDayRecords(*this, stock, 7, reports) == 0) return 0;
  const int before = reports.GetSize();
  reports.Sort();
  reports.RemoveDirty();
  // Loading writes the cleaned list back only when more than 50 records were dropped: going from
  // 120 to 69 rewrites the stock's data, going to 70 does not. Small losses are simply cleaned
  // again on the next load.
  if (before - reports.GetSize() > 50) {
    CTrvString name;
    CTSKFile file;
    const CStockInfo& info = stock->GetStockInfo();
    if (GetFileName(name, 7, &stock->GetStockInfo(), 0) && file.Open(name)) {
      file.StoreData(info.GetMarket(), info.GetStockCode(), reports.GetData(), sizeof(report_t),
                     static_cast<DWORD>(reports.GetSize()), TRUE);
    }
  }
  return reports.GetSize();
}

// Cleans up like LoadReport but does not write back, so the file keeps its dirty records.
int CSelfDB::LoadMinute(CStock* stock) {
  if (!m_bIsOK || stock == nullptr) return 0;
  CMinute& minutes = stock->GetMinute();
  if (LoadDayRecords(*this, stock, 8, minutes) == 0) return 0;
  minutes.Sort();
  minutes.RemoveDirty();
  return minutes.GetSize();
}

// The file is not divided by stock: its whole content goes into the given stock's outline list,
// whichever stock that is. The path is spelled out here, in StoreOutline and in GetFileName for
// kind 9, so the three must agree.
int CSelfDB::LoadOutline(CStock* stock) {
  if (!m_bIsOK || stock == nullptr) return 0;
  COutline& outlines = stock->GetOutline();
  outlines.RemoveAll();
  std::string bytes;
  if (!trv::ReadWholeFile(Root() + u"data\\rvloutln.out", &bytes)) return 0;
  outlines.SetSize(0, static_cast<int>(bytes.size() / sizeof(outline_t)) + 10);
  for (std::size_t at = 0; at + sizeof(outline_t) <= bytes.size(); at += sizeof(outline_t)) {
    outline_t record;
    std::memcpy(&record, bytes.data() + at, sizeof(record));
    outlines.Add(record);
  }
  return outlines.GetSize();
}

// Replaces the whole file, so the caller must pass the complete set and not only changed records.
// The bytes are the outline_t structs as they lie in memory.
int CSelfDB::StoreOutline(outline_t* outlines, int count) {
  if (!m_bIsOK || outlines == nullptr || count <= 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(outlines),
                               sizeof(outline_t) * static_cast<std::size_t>(count));
  return trv::ReplaceFile(Root() + u"data\\rvloutln.out", bytes) ? count : 0;
}

BOOL CSelfDB::InstallCodetbl(LPCWSTR file, LPCWSTR name) {
  return m_bIsOK && trv::IsPlainFileName(name) && trv::CopyOver(file, Root() + u"data\\" + name);
}

// Copies the file under its given name. LoadBasetable reads only data\shna.bst, so a table under
// another name is not picked up there.
BOOL CSelfDB::InstallBasetable(LPCWSTR file, LPCWSTR name) { return InstallCodetbl(file, name); }

// Installs the shared file that LoadDRData turns to for stocks without an own ex-rights file.
BOOL CSelfDB::InstallDRDataFxj(LPCWSTR file) { return m_bIsOK && trv::CopyOver(file, Root() + u"data\\chna.pwr"); }

BOOL CSelfDB::InstallNewsText(const char* buffer, int bytes, LPCWSTR name) {
  // A negative length is refused before the cast to size_t, which would turn it into a huge one.
  if (!m_bIsOK || buffer == nullptr || bytes < 0 || !trv::IsPlainFileName(name)) return FALSE;
  return trv::ReplaceFile(Root() + u"news\\" + name, std::string_view(buffer, static_cast<std::size_t>(bytes)));
}

BOOL CSelfDB::InstallNewsText(LPCWSTR file, LPCWSTR name) {
  return m_bIsOK && trv::IsPlainFileName(name) && trv::CopyOver(file, Root() + u"news\\" + name);
}

// Converts the table with the help of the loaded stocks, so the code table should be in place
// beforehand. The result replaces the whole base data file, and the return value is the number of
// records in it, not of stocks.
int CSelfDB::InstallBasetableTdx(LPCWSTR file) {
  std::string table;
  if (!m_bIsOK || file == nullptr || file[0] == 0 || !trv::ConvertTdxBase(file, AfxGetStockContainer(), &table))
    return 0;
  return trv::ReplaceFile(Root() + u"data\\shna.bst", table) ? static_cast<int>(table.size() / sizeof(basedata_t)) : 0;
}

int CSelfDB::InstallBasetableFxj(LPCWSTR file) {
  std::string table;
  if (!m_bIsOK || file == nullptr || file[0] == 0 || !trv::ConvertFxjBase(file, AfxGetStockContainer(), &table))
    return 0;
  return trv::ReplaceFile(Root() + u"data\\shna.bst", table) ? static_cast<int>(table.size() / sizeof(basedata_t)) : 0;
}

// Merges the delivered sectors into the program's sector list and writes that list to the
// profile's sector file. A file that does not load changes nothing.
int CSelfDB::InstallCodetblBlock(LPCWSTR file, LPCWSTR) {
  if (!m_bIsOK) return 0;
  CDomainContainer delivered;
  if (!delivered.Load(file)) return 0;
  CDomainContainer& sectors = AfxGetDomainContainer();
  const int taken = sectors.AddDomainReplace(delivered);
  sectors.Store(AfxGetProfile().GetDomainFile());
  return taken;
}

// Turns one file into one sector named after the stem of `name`. A file that yields no codes
// leaves an existing sector of that name untouched. Unlike InstallCodetblBlock, this changes only
// the list in memory and does not write the sector file.
int CSelfDB::InstallCodetblFxjBlock(LPCWSTR file, LPCWSTR name) {
  if (!m_bIsOK) return 0;
  CDomain sector;
  sector.m_strName = trv::NameStem(name);
  const int codes = sector.AddFxjDomain(file);
  if (codes > 0) AfxGetDomainContainer().AddDomainReplace(sector);
  return codes;
}
