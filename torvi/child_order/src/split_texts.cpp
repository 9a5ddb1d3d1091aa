/*
 * Parses server date-times and loads texts by ID for the split windows.
 */
#include "child_order/split_texts.h"

#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "module/child_order_module_handle.h"
#include "torviapi/format_date_time_by_type.h"
#include "win32/ole_date.h"
#include "win32/string_table.h"

// A null text is parsed as an empty one. Any part other than the two constants keeps both date and
// time.
COleDateTime ParseServerDateTime(const char* text, int part) {
  COleDateTime value;
  const CString wide = text == nullptr ? CString() : CString(static_cast<LPWSTR>(CA2W(text)));
  const CString form = FormatDateTimeByType(wide.GetString(), 0);
  DWORD flags = 0;
  if (part == split_texts::kTimeOnly) flags = VAR_TIMEVALUEONLY;
  if (part == split_texts::kDateOnly) flags = VAR_DATEVALUEONLY;
  value.ParseDateTime(form.GetString(), flags);
  return value;
}

CString LoadResText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  // The CResMgr text has priority; a result of 0 falls back to the string table of this module.
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(child_order::ModuleHandle(), id));
}
