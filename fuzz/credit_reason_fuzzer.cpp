// The reason string of the server's credit-check refusals: the input's first byte picks the
// broker build whose texts apply, the rest (UTF-8) is the reason. Whatever it is, the array
// form has one record per check, its texts make up the text form, and the texts stay within
// a fixed size per check however large the numbers or decimal counts in the string.
#include <cfloat>
#include <string>
#include <string_view>

#include "common_api/credit_reason_format.h"
#include "config_store/res_mgr.h"
#include "fuzz_support.h"
#include "mfc/c_string.h"
#include "win32/code_page.h"

namespace {

// Far more than the longest text of one check: five lines of the largest doubles.
constexpr int kMostTextPerCheck = 4096;
constexpr char16_t kCheckTextSeparator[] = u"\r\n-------------\r\n";

int CheckCount(std::u16string_view reason) {
  int count = 0;
  bool in_check = false;
  for (char16_t c : reason) {
    if (c == u'|') {
      in_check = false;
    } else if (!in_check) {
      in_check = true;
      ++count;
    }
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ScopedCompanyTypeForTesting company(data[0] % 4);
  const std::u16string wide = win32::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const CString reason(wide.c_str());
  CCreditReasonFormat& format = *CCreditReasonFormat::GetInstance();

  CCreditReasonFormat::ReasonArray rows;
  const int count = format.GetCreditReasonStr(reason, rows);
  FUZZ_CHECK(count == rows.GetSize());
  FUZZ_CHECK(count == CheckCount(reason.GetString()));

  const CString text = format.GetCreditReasonStr(reason);
  CString joined;
  for (int i = 0; i < count; ++i) {
    CString row = rows[i].strReason;
    if (i + 1 < count) {
      FUZZ_CHECK(row.Right(2) == u"\r\n");
      row = row.Left(row.GetLength() - 2);
      FUZZ_CHECK(row.GetLength() <= kMostTextPerCheck);
    }
    if (i > 0) joined += kCheckTextSeparator;
    joined += row;
  }
  FUZZ_CHECK(joined == text);
  FUZZ_CHECK(text.GetLength() <= (kMostTextPerCheck + 17) * (count + 1));

  double shortfall = 0;
  double ratio = 0;
  format.GetMarginValue(reason, &shortfall, &ratio);
  bool has_margin_check = false;
  for (int i = 0; i < count; ++i) has_margin_check = has_margin_check || rows[i].nReasonCode == 3;
  FUZZ_CHECK(has_margin_check || (shortfall == DBL_MAX && ratio == DBL_MAX));
  return 0;
}
