// The rows of the report parameter dialogs (the generator's and the schedule's): one row of
// controls per parameter setting, made once in the host dialog and hidden (a name label, a
// value control of the parameter's kind, a description label), the shown report's rows placed
// one under the other, and the values a request sends for them. A parameter without a setting
// takes no row, and the rows after it move up. UI thread.

#ifndef TORVI_REPORT_DESK_SRC_PARAMS_PARAM_ROWS_H_
#define TORVI_REPORT_DESK_SRC_PARAMS_PARAM_ROWS_H_

#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "report_desk/param_scroll.h"
#include "report_desk/report_params.h"

class CAPITrait;
class CAPI_generate_report_task_insert_field;
class CBrush;
class CDC;
class CFont;
class CWnd;
struct report_param_t;

namespace boost {
template <class T>
class shared_ptr;
}

namespace report_desk {

class ParamRows {
 public:
  // The date picker's form: the generator's "yyyy-MM-dd" or the system's short date.
  enum class DateStyle { kIso, kShort };

  explicit ParamRows(DateStyle dates);
  ~ParamRows();
  ParamRows(const ParamRows&) = delete;
  ParamRows& operator=(const ParamRows&) = delete;

  // Makes the rows of `params` in `host`, hidden, with `font`; a repeated ID keeps its place
  // and takes the newer setting. The codes join the code map.
  void Create(CWnd* host, CFont* font, const std::vector<ReportParamData>& params, const ParamCodeMap& codes);
  bool Empty() const { return m_Rows.empty(); }
  void HideAll();
  // Places the rows of `ids` from the top of `host`'s client area (which must not be scrolled)
  // and shows them; the name labels stay where they are unless `moveNames`. Answers the
  // content height, 0 without a shown row.
  int Place(CWnd* host, const std::vector<int>& ids, bool moveNames);
  // What the control of parameter `id` shows and what a request sends for it; false for a
  // parameter without a setting.
  bool ValuesOf(int id, CString& shown, CString& sent) const;
  // A stored value shown again: a list selects the entry its prefix finds (none found: no
  // change), a free text takes it, the pickers keep their time.
  void ApplyValue(int id, const CString& value);
  void AddCode(int id, const CString& display, const CString& entry);
  const ParamCodeMap& Codes() const { return m_Codes; }
  const ReportParamData* Find(int id) const;
  CWnd* ValueControl(int id);
  CWnd* NameLabel(int id);

 private:
  struct Row;
  DateStyle m_Dates;
  std::map<int, std::unique_ptr<Row>> m_Rows;
  ParamCodeMap m_Codes;
};

// The PARAM array of a request for `ids`, allocated zeroed as the request handle frees it:
// item i gets ids[i] and the value sent for it (empty for a parameter without a setting), and
// `shown` the values as the controls show them, joined by ",". Null when a value does not fit
// its field, after a message naming the parameter (owner `owner`, heading `heading`): a value
// is refused, never cut.
struct ParamRowsDeleter {
  void operator()(report_param_t* rows) const;
};
using ParamArray = std::unique_ptr<report_param_t, ParamRowsDeleter>;
ParamArray BuildParamArray(const ParamRows& rows, const std::vector<int>& ids, CWnd* owner, const CString& heading,
                           CString& shown);

// GENERATE_REPORT_TASK_INSERT of the report with the values of `rows` for `ids` (CreatedBy the
// signed-on account), for the task; null when a value was refused (see BuildParamArray) or
// there are no ids.
boost::shared_ptr<CAPI_generate_report_task_insert_field> TaskReportInsert(const ParamRows& rows,
                                                                           const std::vector<int>& ids, int taskID,
                                                                           int reportID, CWnd* owner,
                                                                           const CString& heading);

// The settings of a REPORT_SETTINGS_LIST reply, with their list entries' codes; false when it
// has none. An error reply throws CAPIException with its number. API thread.
bool ReadSettingsReply(const boost::shared_ptr<CAPITrait>& handle, std::vector<ReportParamData>& params,
                       ParamCodeMap& codes);
// The ID and name of each setting of a REPORT_SETTINGS_LIST reply, in its order; false when it
// has none. An error reply throws CAPIException with its number. API thread.
bool ReadSettingNames(const boost::shared_ptr<CAPITrait>& handle, std::vector<ReportParamIDName>& names);
// Sends the REPORT_SETTINGS_LIST request of `owner`; `reply` takes its answer on the API thread.
void RequestReportSettings(void* owner,
                           boost::function<void(const boost::shared_ptr<CAPITrait>&, boost::function<void()>*)> reply);

// The parameter dialogs' colours: the dialog's background from `background`, the static
// controls drawn on it transparently; null for any other control, which takes the default.
HBRUSH ParamDialogColour(CDC* dc, UINT kind, CBrush& background);
void FillParamBackground(CWnd& dialog, CDC* dc, CBrush& background);
// The dialog's title control `id` takes text `id` of the user's language, and the dialog's
// background is painted anew under it.
void LoadParamTitle(CWnd& dialog, int id);

// The scroll range 0 to `height`, the page the window's height, the position 0.
void SetParamScrollRange(CWnd& wnd, int height);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_SRC_PARAMS_PARAM_ROWS_H_
