#include "report_desk/report_catalogue.h"

#include <atomic>
#include <cstring>
#include <limits>

#include "base/logging.h"
#include "mfc/file.h"
#include "mfc/string_conversion.h"
#include "win32/file.h"

namespace report_desk {

namespace {

std::atomic<std::int64_t> g_failWritesAfter{-1};

// A cursor over the bytes that never reads past their end.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}

  size_t Left() const { return bytes_.size() - at_; }

  bool Bytes(void* out, size_t count) {
    if (count > Left()) return false;
    std::memcpy(out, bytes_.data() + at_, count);
    at_ += count;
    return true;
  }
  bool Byte(std::uint8_t& value) { return Bytes(&value, 1); }
  bool Word(std::uint16_t& value) {
    std::uint8_t raw[2];
    if (!Bytes(raw, 2)) return false;
    value = static_cast<std::uint16_t>(raw[0] | (raw[1] << 8));
    return true;
  }
  bool Dword(std::uint32_t& value) {
    std::uint8_t raw[4];
    if (!Bytes(raw, 4)) return false;
    value = static_cast<std::uint32_t>(raw[0]) | (static_cast<std::uint32_t>(raw[1]) << 8) |
            (static_cast<std::uint32_t>(raw[2]) << 16) | (static_cast<std::uint32_t>(raw[3]) << 24);
    return true;
  }
  bool Int(int& value) {
    std::uint32_t raw = 0;
    if (!Dword(raw)) return false;
    value = static_cast<int>(raw);
    return true;
  }

  // An archive string's length and its character size (1 or 2).
  bool StringLength(std::uint32_t& length, int& char_size) {
    char_size = 1;
    std::uint8_t short_length = 0;
    if (!Byte(short_length)) return false;
    if (short_length < 0xFF) {
      length = short_length;
      return true;
    }
    std::uint16_t word = 0;
    if (!Word(word)) return false;
    if (word == 0xFFFE) {
      char_size = 2;
      if (!Byte(short_length)) return false;
      if (short_length < 0xFF) {
        length = short_length;
        return true;
      }
      if (!Word(word)) return false;
    }
    if (word < 0xFFFF) {
      length = word;
      return true;
    }
    std::uint32_t dword = 0;
    if (!Dword(dword)) return false;
    if (dword == 0xFFFFFFFFu) return false;  // a 64-bit length: no catalogue holds one
    length = dword;
    return true;
  }

  bool String(CString& text) {
    std::uint32_t length = 0;
    int char_size = 1;
    if (!StringLength(length, char_size)) return false;
    // Checked before anything is allocated: a length the bytes cannot hold is damage.
    if (length > Left() / static_cast<size_t>(char_size)) return false;
    if (char_size == 2) {
      std::u16string units(length, u'\0');
      for (std::uint32_t i = 0; i < length; ++i) {
        std::uint16_t unit = 0;
        Word(unit);
        units[i] = static_cast<char16_t>(unit);
      }
      text = CString(units.c_str(), static_cast<int>(length));
      return true;
    }
    std::string narrow(length, '\0');
    Bytes(narrow.data(), length);
    // An embedded zero ends an ANSI text as the conversion reads it.
    text = CString(CA2W(narrow.c_str(), CP_ACP));
    return true;
  }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
};

class Writer {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void Word(std::uint16_t value) {
    Byte(static_cast<std::uint8_t>(value & 0xFF));
    Byte(static_cast<std::uint8_t>(value >> 8));
  }
  void Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFF));
    Word(static_cast<std::uint16_t>(value >> 16));
  }
  void Int(int value) { Dword(static_cast<std::uint32_t>(value)); }
  void String(const CString& text) {
    const auto length = static_cast<std::uint32_t>(text.GetLength());
    Byte(0xFF);
    Word(0xFFFE);
    if (length < 0xFF) {
      Byte(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
      Byte(0xFF);
      Word(static_cast<std::uint16_t>(length));
    } else {
      Byte(0xFF);
      Word(0xFFFF);
      Dword(length);
    }
    for (std::uint32_t i = 0; i < length; ++i) Word(static_cast<std::uint16_t>(text[static_cast<int>(i)]));
  }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

CString Without(CString text, char16_t mark) {
  text.Remove(mark);
  return text;
}

// Items 1 to 8 of a record; false at damage.
bool ReadHead(Reader& in, AvailableReportData& record, CatalogueLayout layout) {
  if (!in.String(record.ReportNo) || !in.String(record.FileName) || !in.String(record.PrintID) ||
      !in.String(record.Category) || !in.String(record.ReportName) || !in.String(record.CreatedBy)) {
    return false;
  }
  if (layout == CatalogueLayout::kCurrent) {
    if (!in.String(record.CreatedTime)) return false;
  } else {
    CString time;
    CString date;
    if (!in.String(time) || !in.String(date)) return false;
    record.CreatedTime = Without(date, u'-') + Without(time, u':');
  }
  return in.Int(record.Status);
}

// Items 9 to 11; false at damage, keeping what was read.
bool ReadParameters(Reader& in, AvailableReportData& record) {
  if (!in.String(record.ParamValues)) return false;
  int count = 0;
  if (!in.Int(count)) return false;
  if (count < 0 || static_cast<size_t>(count) > in.Left() / 4) return false;
  record.ParamIDs.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    int id = 0;
    if (!in.Int(id)) return false;
    record.ParamIDs.push_back(id);
  }
  return true;
}

}  // namespace

CatalogueRecords ParseCatalogue(const std::string& bytes, CatalogueLayout layout) {
  CatalogueRecords records;
  Reader in(bytes);
  int count = 0;
  if (!in.Int(count) || count <= 0) return records;
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<AvailableReportData>();
    if (!ReadHead(in, *record, layout)) break;
    const bool whole = ReadParameters(in, *record);
    records.push_back(std::move(record));
    if (!whole) break;
  }
  return records;
}

std::string FormatCatalogue(const std::vector<const AvailableReportData*>& records) {
  Writer out;
  out.Int(static_cast<int>(records.size()));
  for (const AvailableReportData* record : records) {
    out.String(record->ReportNo);
    out.String(record->FileName);
    out.String(record->PrintID);
    out.String(record->Category);
    out.String(record->ReportName);
    out.String(record->CreatedBy);
    out.String(record->CreatedTime);
    out.Int(record->Status);
    out.String(record->ParamValues);
    out.Int(static_cast<int>(record->ParamIDs.size()));
    for (int id : record->ParamIDs) out.Int(id);
  }
  return std::move(out.bytes());
}

CatalogueRecords ReadCatalogueFile(const CString& path, CatalogueLayout layout) {
  CFile file;
  if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return {};
  std::string bytes;
  try {
    char buffer[4096];
    for (;;) {
      const UINT got = file.Read(buffer, sizeof(buffer));
      if (got == 0) break;
      bytes.append(buffer, got);
    }
  } catch (CFileException* error) {
    error->Delete();
  }
  return ParseCatalogue(bytes, layout);
}

bool ReplaceCatalogueFile(const CString& path, const std::string& bytes) {
  const CString temporary = path + u".tmp";
  {
    CFile file;
    if (!file.Open(temporary.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
    bool written = true;
    try {
      const std::int64_t limit = g_failWritesAfter.load();
      size_t count = bytes.size();
      if (limit >= 0 && static_cast<std::uint64_t>(limit) < count) count = static_cast<size_t>(limit);
      for (size_t at = 0; at < count; at += 4096) {
        const size_t chunk = count - at < 4096 ? count - at : 4096;
        file.Write(bytes.data() + at, static_cast<UINT>(chunk));
      }
      if (count < bytes.size()) AfxThrowFileException(CFileException::diskFull, -1, temporary.GetString());
      file.Flush();
      file.Close();
    } catch (CFileException* error) {
      error->Delete();
      file.Abort();
      written = false;
    }
    if (!written) {
      DeleteFileW(temporary.GetString());
      LOG(WARNING) << "the report catalogue could not be written; the previous one is kept";
      return false;
    }
  }
  if (!MoveFileExW(temporary.GetString(), path.GetString(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(temporary.GetString());
    return false;
  }
  return true;
}

void FailCatalogueWritesAfterForTesting(std::int64_t bytes) { g_failWritesAfter = bytes; }

}  // namespace report_desk
