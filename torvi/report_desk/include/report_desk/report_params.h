// The report parameters as the generator and the schedule dialogs use them: a parameter's
// setting from the server's REPORT_SETTINGS_LIST with its list values and default, the value
// a request sends for what a control shows, and the texts the print lists keep.
//
// A list parameter's ValuesList is "code/display" entries (or plain ones) joined by ",": the
// control shows the displays, and a request sends the whole entry of the display chosen. The
// default names an entry by its code; the last entry's is compared whole. Plain functions on
// any thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PARAMS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PARAMS_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"

struct report_settings_item_t;

namespace report_desk {

enum class ParamKind { kText, kList, kDate, kDateTime };

// (parameter ID, display text) to the whole "code/display" entry it came from. The text is
// kept as a standard string: a pair's ordering would compare CStrings as pointers.
using ParamCodeMap = std::map<std::pair<int, std::u16string>, CString>;

// A setting's ID and name alone, as the lists that only name the parameters keep them.
struct ReportParamIDName {
  int ParamID = 0;
  CString ParamName;
};

struct ReportParamData {
  int ParamID = 0;
  CString Name;
  CString Description;
  // IsCombo as the server sent it: 1 list, 2 date, 3 date and time, other free text.
  int IsCombo = 0;
  std::vector<CString> Values;
  CString DefaultValue;

  ParamKind Kind() const;
};

// The setting of one REPORT_SETTINGS_LIST item; its list entries' codes join `codes`.
ReportParamData ParseReportSetting(const report_settings_item_t& item, ParamCodeMap& codes);

// The parts of a text between its commas: "a,,b," is "a", "", "b" and "".
std::vector<CString> SplitAtCommas(const CString& text);

// The parameter IDs of a report's Parameters text: split at ",", empty parts skipped, each
// read as a decimal number ("3,,5," is 3 and 5); a part that is no number is skipped.
std::vector<int> SplitParameterIds(const CString& text);

// What a request sends for the text a control shows: a list's whole "code/display" entry
// when the display came from one, else the text itself; a date "%Y-%m-%d" and a date and
// time "%Y-%m-%d %H:%M:%S" of `when`.
CString ParamRequestValue(const ReportParamData& param, const CString& shown, const COleDateTime& when,
                          const ParamCodeMap& codes);
// What the print list shows of the same value: the display, the date or the date and time.
CString ParamShownValue(const ReportParamData& param, const CString& shown, const COleDateTime& when);

// The longest value a request field holds: 253 bytes in the code page. A longer one is
// refused, never cut.
inline constexpr int kMaxParamValueBytes = 253;
bool ParamValueFits(const CString& value);

// A print list's values text with its first coded value shown by its display: the part from
// the last "," before the first "/" (or the start) through that "/" goes ("A/All,2024-01-31"
// is "All,2024-01-31", "x,A/All,2024-01-31" is "x,All,2024-01-31").
CString StripFirstCode(const CString& values);

// A print's item data from the server's state: being generated (1) is PROCESSING (2), ready
// (2) is VIEW (1), any other state none (0).
int PrintStateOfServerStatus(int status);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PARAMS_H_
