// Writers of the outside programs' files for the store tests, byte by byte as those
// programs lay them out: code tables of 94 and 98 bytes, 40-byte K files and K-line export
// files.
#pragma once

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
