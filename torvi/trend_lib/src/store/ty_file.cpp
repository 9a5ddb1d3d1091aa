// The Ty exchange file: a 64-byte header and 64-byte records of one K type, written from the
// K files of the outside layout.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/trv_calendar.h"
#include "store/qianlong.h"
#include "store/store_files.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/data/kdata.h"
#include "trend_lib/store/st_database.h"

namespace {

constexpr DWORD kTyTag = 0x5256;
constexpr std::size_t kTyBytes = 64;

using trv::PutWordAt;
using trv::WordAt;

void PutUnit(char* at, char16_t value) { std::memcpy(at, &value, 2); }

// A length-prefixed text field: its length word, then `units` UTF-16 units of the text, the
// rest filled with `fill`.
void PutTyText(char* at, WORD units, const std::u16string& text, char16_t fill) {
  // The length word holds the field's full width, not the length of the text. Six units take 2 +
  // 12 = 14 bytes and eight take 18, which puts the second field at 14 and the first number at 32.
  PutUnit(at, units);
  for (WORD i = 0; i < units; ++i) PutUnit(at + 2 + 2 * i, i < text.size() ? text[i] : fill);
}

// Rounds to the nearest whole number: 125000 * 0.0001 + 0.5 = 13.0 gives 13. The limit comes
// before the cast because converting an out-of-range double is undefined.
DWORD Rescaled(DWORD stored, double factor) {
  const double value = std::floor(stored * factor + 0.5);
  return value >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<DWORD>(value);
}

}  // namespace

int CStDatabase::AppendToTyData(LPCWSTR code, LPCWSTR name, int kType, LPCWSTR sourceFile, LPCWSTR targetFile,
                                CTrvTime from, CTrvTime to) {
  if (code == nullptr || sourceFile == nullptr || targetFile == nullptr) return 0;
  CTrvFile source;
  CTrvFile target;
  if (!source.Open(sourceFile, CTrvFile::modeRead)) return 0;
  if (!target.Open(targetFile, CTrvFile::modeCreate | CTrvFile::modeNoTruncate | CTrvFile::modeReadWrite)) return 0;

  const LONG now = trv::Now();
  const DWORD today = CTrvTime(now).ToStockTimeDay();
  char header[kTyBytes] = {};
  PutTyText(header, 6, u"", u' ');
  PutTyText(header + 14, 8, u"", u' ');
  // The words at 36 and 40 start from today and are then lowered and raised by the dates appended.
  for (std::size_t at : {32, 36, 40, 44}) PutWordAt(header + at, today);
  PutWordAt(header + 48, static_cast<DWORD>(now));
  PutWordAt(header + 52, kTyTag);
  char existing[kTyBytes];
  // An existing header is taken over, so its counts and date range go on from the earlier calls.
  if (target.GetLength() >= static_cast<LONG>(kTyBytes) && target.Read(existing, kTyBytes) == kTyBytes) {
    std::memcpy(header, existing, kTyBytes);
  } else {
    target.Seek(0, CTrvFile::begin);
    if (target.Write(header, kTyBytes) != kTyBytes) return 0;
  }
  target.Seek(0, CTrvFile::end);

  const BOOL isDay = CKData::IsDayOrMin(kType);
  // The bounds get the same day or minute form as the date words in the K file, so they compare as
  // plain numbers, both ends included.
  const DWORD first = from.ToStockTime(isDay);
  const DWORD last = to.ToStockTime(isDay);
  const std::u16string codeText = std::u16string(code).substr(0, 6);
  const std::u16string nameText = std::u16string(name == nullptr ? u"" : name).substr(0, 8);
  int appended = 0;
  char k[CQianlong::kKRecordSize];
  while (source.Read(k, sizeof(k)) == sizeof(k)) {
    const DWORD date = WordAt(k);
    if (date < first || date > last) continue;
    char record[kTyBytes] = {};
    PutTyText(record, 6, codeText, 0);
    PutTyText(record + 14, 8, nameText, 0);
    PutWordAt(record + 32, date);
    std::memcpy(record + 36, k + 4, 16);  // prices x 1000 in both
    // The K file holds amount and volume x 100.
    PutWordAt(record + 52, Rescaled(WordAt(k + 20), isDay ? 0.00001 : 0.0001));
    PutWordAt(record + 56, Rescaled(WordAt(k + 24), 0.0001));
    // Each record carries its running number in the whole file: after 41 records the next one gets
    // 42. The header takes the number over only once the record is written, so a failed write is
    // not counted.
    const DWORD count = WordAt(header + 60) + 1;
    PutWordAt(record + 60, count);
    if (target.Write(record, kTyBytes) != kTyBytes) break;
    PutWordAt(header + 36, std::min(WordAt(header + 36), date));
    PutWordAt(header + 40, std::max(WordAt(header + 40), date));
    PutWordAt(header + 60, count);
    ++appended;
  }
  // Counts the calls that appended something, not the records.
  if (appended > 0) PutWordAt(header + 56, WordAt(header + 56) + 1);
  // The header goes out last because its counts and dates are known only after the loop.
  target.Seek(0, CTrvFile::begin);
  target.Write(header, kTyBytes);
  target.Close();
  return appended;
}
