// The symbol search of CComboBoxExt (modes 1 and 2) and the order of its hits.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <tuple>

#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "shared_controls/combo_box_ext.h"

namespace {

// The most hits a search of three or more characters collects.
constexpr int kLongTextLimit = 200;
constexpr char kFuturesMonths[] = "FGHJKMNQUVXZ";
constexpr const char* kMonthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Where a code is too short for a position the order reads, or a month is not found.
constexpr int kNone = -1;

// The decimal number of the digits from `at` on (0 when the first is no digit); kNone when
// `at` lies outside the code.
long long NumberFrom(const std::string& code, int at) {
  if (at < 0 || at >= static_cast<int>(code.size())) return kNone;
  long long number = 0;
  for (size_t i = static_cast<size_t>(at); i < code.size() && std::isdigit(static_cast<unsigned char>(code[i])); ++i) {
    number = std::min<long long>(number * 10 + (code[i] - '0'), 1'000'000'000'000LL);
  }
  return number;
}

int FuturesMonth(const std::string& code, int at) {
  if (at < 0 || at >= static_cast<int>(code.size())) return kNone;
  const char* found = std::strchr(kFuturesMonths, code[static_cast<size_t>(at)]);
  return found != nullptr && *found != '\0' ? static_cast<int>(found - kFuturesMonths) : kNone;
}

int MonthName(const std::string& code, int at) {
  if (at < 0 || at + 3 > static_cast<int>(code.size())) return kNone;
  const std::string_view name(code.data() + at, 3);
  for (int month = 0; month < 12; ++month) {
    if (name == kMonthNames[month]) return month;
  }
  return kNone;
}

template <size_t N>
std::string_view Field(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}

}  // namespace

struct SymbolSearchOrder::Key {
  size_t length = 0;
  long long year = kNone;
  // HKF 0, NHK 1, any other exchange 2, no record 3.
  int exchange = 3;
  int month = kNone;

  auto Tie() const { return std::tie(length, year, exchange, month); }
};

SymbolSearchOrder::SymbolSearchOrder(const Results& results) : results_(results) {}

SymbolSearchOrder::Key SymbolSearchOrder::KeyOf(const std::string& code) const {
  Key key;
  key.length = code.size();
  const auto found = results_.find(code);
  if (found == results_.end() || !found->second) return key;
  const SymbolCache::Record& record = *found->second;
  const int n = static_cast<int>(code.size());
  const std::string_view exchange = Field(record.Exchange);
  const bool spread = record.StatusFlag[1] == '1';
  key.exchange = exchange == "HKF" ? 0 : exchange == "NHK" ? 1 : 2;
  if (key.exchange == 0 && spread) {
    key.year = NumberFrom(code, n - 4);
  } else {
    const long long tens = NumberFrom(code, n - 2);
    const long long units = NumberFrom(code, n - 1);
    key.year = tens == kNone || units == kNone ? kNone : 10 * tens + units;
  }
  if (key.year == kNone) return key;
  if (key.exchange == 0) {
    key.month = FuturesMonth(code, key.year <= 9 ? n - 2 : n - 3);
    if (spread && FuturesMonth(code, n - 5) != kNone) key.month = FuturesMonth(code, n - 5);
    if (key.month == kNone) key.month = 0;
  } else if (key.exchange == 1) {
    key.month = MonthName(code, n - 5);
  }
  return key;
}

bool SymbolSearchOrder::operator()(const std::string& a, const std::string& b) const {
  if (a.size() != b.size()) return a.size() < b.size();
  const Key left = KeyOf(a);
  const Key right = KeyOf(b);
  if (left.Tie() != right.Tie()) return left.Tie() < right.Tie();
  return a < b;
}

void CComboBoxExt::SortSymbolSearchedList(std::vector<std::string>& codes, Results& results) {
  std::sort(codes.begin(), codes.end(), SymbolSearchOrder(results));
}

void CComboBoxExt::LoadSymbol(const std::string& text) {
  const int length = static_cast<int>(text.size());
  const int limit = length < 2 ? m_nMaxSymbolListCount : length == 2 ? 2 * m_nMaxSymbolListCount : kLongTextLimit;
  Results results;
  CCommData::GetInstance()->SymbolContains(true, text, limit, m_bFilterOutOptions, results);
  m_bSymbolsFound = !results.empty();
  if (results.empty()) return;
  std::vector<std::string> codes;
  codes.reserve(results.size());
  for (const auto& [code, record] : results) codes.push_back(code);
  SortSymbolSearchedList(codes, results);
  ClearList();
  SetRedraw(FALSE);
  const size_t shown = std::min(codes.size(), static_cast<size_t>(std::max(m_nMaxSymbolListCount, 0)));
  for (size_t i = 0; i < shown; ++i) AddString(CString(CA2W(codes[i].c_str())));
  SetRedraw(TRUE);
}

BOOL CComboBoxExt::OnEditchange() {
  if (m_nMode == 0 || IsSimple()) return FALSE;
  const DWORD selection = GetEditSel();
  m_nEditSelStart = LOWORD(selection);
  m_nEditSelEnd = HIWORD(selection);
  GetWindowText(m_strText);
  CString lower = m_strText;
  lower.MakeLower();
  LoadSymbol(std::string(CW2A(lower)));
  m_nEditChanged = 1;
  if (!m_strText.IsEmpty()) RestoreRecords();
  CString completion;
  // A text without hits closes the list on the hits of an earlier text: they neither show nor
  // complete, or the typed text would be lost.
  if (GetCount() == 0 || m_strText.IsEmpty() || !m_bSymbolsFound) {
    if (GetDroppedState()) {
      // What is typed closes the list, not the person: the host would take its close-up
      // for the end of the typing, load the text or put its symbol back, and take the focus.
      m_bClosingForSearch = true;
      ShowDropDown(FALSE);
      m_bClosingForSearch = false;
    } else {
      RestoreRecords();
    }
  } else {
    ShowDropDown(TRUE);
    FitDropDownToItems();
    if (m_nMode == 2) GetLBText(0, completion);
  }
  if (m_nMode == 2 && m_nAutoComplete != 0 && !completion.IsEmpty()) {
    m_nAutoCompleted = 1;
    SetWindowText(completion);
    PostMessage(CB_SETEDITSEL, 0, MAKELPARAM(m_nEditSelEnd, completion.GetLength()));
  } else {
    m_nAutoCompleted = 0;
    SetWindowText(m_strText);
    SetEditSel(m_nEditSelStart, m_nEditSelEnd);
  }
  m_nAutoComplete = 1;
  return FALSE;
}
