// Writers of the outside programs' files for the store tests, byte by byte as those
// programs lay them out: code tables of 94 and 98 bytes, 40-byte K files and K-line export
// files.

#ifndef TORVI_TREND_LIB_TESTS_OUTSIDE_FILES_FOR_TESTING_H_
#define TORVI_TREND_LIB_TESTS_OUTSIDE_FILES_FOR_TESTING_H_

#include <cstring>
#include <string>
#include <vector>

#include "trend_test_support.h"

namespace trend_test {

inline void AppendWord(std::string& bytes, std::uint32_t value) {
  bytes.append(reinterpret_cast<const char*>(&value), 4);
}
inline std::uint32_t Word(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}
inline void AppendFloat(std::string& bytes, float value) { bytes.append(reinterpret_cast<const char*>(&value), 4); }

struct CodeRecord {
  unsigned char flag;
  std::u16string name;
  unsigned char type;
  std::string code;
};

// One code-table record of `size` bytes (94 or 98): flag, GBK name of 8 bytes, type, code,
// and the fields no reader reads, never all zero in those programs' files.
inline std::string CodeTable(const std::vector<CodeRecord>& records, std::size_t size) {
  std::string bytes;
  for (const CodeRecord& r : records) {
    std::string record(16, '\0');
    record.resize(size, '\x11');
    record[0] = static_cast<char>(r.flag);
    const std::string name = Gbk(r.name);
    std::memcpy(&record[1], name.data(), std::min<std::size_t>(name.size(), 8));
    record[9] = static_cast<char>(r.type);
    std::memcpy(&record[10], r.code.data(), std::min<std::size_t>(r.code.size(), 6));
    bytes += record;
  }
  return bytes;
}

struct KRecord {
  std::uint32_t date;
  std::uint32_t open, high, low, close;  // x 1000
  std::uint32_t amount, volume;          // x 100
};

inline std::string KFile(const std::vector<KRecord>& records) {
  std::string bytes;
  for (const KRecord& r : records) {
    for (std::uint32_t word : {r.date, r.open, r.high, r.low, r.close, r.amount, r.volume, 0u, 0u, 0u}) {
      AppendWord(bytes, word);
    }
  }
  return bytes;
}

// `count` day records from 2026-01-05 on, one a calendar day, prices rising by 0.01.
inline std::vector<KRecord> DayRecords(int count) {
  std::vector<KRecord> records;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t date = 20260105u + 100u * (i / 28) + i % 28;
    const std::uint32_t price = 10000 + 10 * i;
    records.push_back({date, price, price + 200, price - 100, price + 50, 123400000u + 100000u * i, 5600u * 100u});
  }
  return records;
}

struct ExportStock {
  std::string market;  // "SH", "SZ"
  std::string code;
  std::vector<std::uint32_t> times;
};

// The K-line export file: a 16-byte header with the stock count at 8, then 38-byte stock and
// bar records.
inline std::string ExportFile(const std::vector<ExportStock>& stocks) {
  std::string bytes(16, '\0');
  const std::uint32_t count = static_cast<std::uint32_t>(stocks.size());
  std::memcpy(&bytes[8], &count, 4);
  for (const ExportStock& s : stocks) {
    std::string record(38, '\0');
    std::memset(&record[0], 0xFF, 4);
    std::memcpy(&record[4], s.market.data(), 2);
    std::memcpy(&record[6], s.code.data(), s.code.size());
    bytes += record;
    for (std::size_t i = 0; i < s.times.size(); ++i) {
      std::string bar;
      AppendWord(bar, s.times[i]);
      for (float v : {10.0f + i, 11.0f + i, 9.0f + i, 10.5f + i, 12.0f, 3400.0f}) AppendFloat(bar, v);
      bar.resize(38, '\0');
      bytes += bar;
    }
  }
  return bytes;
}

}  // namespace trend_test

namespace trend_test {

struct TdxRecord {
  std::string market;  // "0" Shenzhen, "1" Shanghai
  std::string code;
  std::string reportDay;
  std::string totalShares, aShares, bShares;  // ten thousands
  std::string asset, equity, netProfit;       // thousands
};

// A Tdx base-data file: 1313 bytes before 962-byte records of right-aligned number texts.
inline std::string TdxFile(const std::vector<TdxRecord>& records) {
  std::string bytes(1313, '\0');
  const auto field = [](std::string& record, std::size_t at, std::size_t width, const std::string& text) {
    const std::string padded = std::string(width - std::min(width, text.size()), ' ') + text.substr(0, width);
    record.replace(at, width, padded);
  };
  for (const TdxRecord& r : records) {
    std::string record(962, ' ');
    record.replace(2, 1, r.market);
    record.replace(4, 12, (r.code + std::string(12, '\0')).substr(0, 12));
    field(record, 16, 16, r.reportDay);
    field(record, 32, 28, r.totalShares);
    field(record, 144, 28, r.bShares);
    field(record, 200, 28, r.aShares);
    field(record, 284, 28, r.asset);
    field(record, 508, 28, r.equity);
    field(record, 816, 28, r.netProfit);
    bytes += record;
  }
  return bytes;
}

struct FxjBaseRecord {
  std::string market;  // "SH", "SZ"
  std::string code;
  float totalShares, aShares, bShares, eps, holderRight;
};

// An Fxj base-data file: 8 bytes before 172-byte records of floats.
inline std::string FxjBaseFile(const std::vector<FxjBaseRecord>& records) {
  std::string bytes(8, '\0');
  for (const FxjBaseRecord& r : records) {
    std::string record(172, '\0');
    record.replace(0, 2, r.market);
    record.replace(4, r.code.size(), r.code);
    const auto put = [&record](std::size_t at, float value) { std::memcpy(&record[at], &value, 4); };
    put(24, r.totalShares);
    put(40, r.bShares);
    put(48, r.aShares);
    put(152, r.eps);
    put(164, r.holderRight);
    bytes += record;
  }
  return bytes;
}

struct PwrStock {
  std::string market;  // "SH", "SZ"
  std::string code;
  std::vector<std::pair<std::uint32_t, float>> entries;  // time, dividend
};

// An Fxj ex-rights file: 8 bytes before 34-byte stock and entry records.
inline std::string PwrFile(const std::vector<PwrStock>& stocks) {
  std::string bytes(8, '\0');
  for (const PwrStock& s : stocks) {
    std::string record(34, '\0');
    std::memset(&record[0], 0xFF, 4);
    record.replace(4, 2, s.market);
    record.replace(6, s.code.size(), s.code);
    bytes += record;
    for (const auto& [time, dividend] : s.entries) {
      std::string entry(34, '\0');
      std::memcpy(&entry[0], &time, 4);
      const float values[4] = {0.1f, 0, 0, dividend};
      std::memcpy(&entry[4], values, 16);
      bytes += entry;
    }
  }
  return bytes;
}

}  // namespace trend_test

#endif  // TORVI_TREND_LIB_TESTS_OUTSIDE_FILES_FOR_TESTING_H_
