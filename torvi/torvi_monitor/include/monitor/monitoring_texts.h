// The texts the monitoring panes make the same way. UI thread for the headings.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MONITORING_TEXTS_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MONITORING_TEXTS_H_

#include <string>

#include "mfc/c_string.h"
#include "win32/types.h"

class CGridListCtrlEx;

namespace monitor {

// The language library's text of that ID; empty when it has none.
CString LanguageText(UINT id);

// Columns 1 to `columns` take the "|"-separated names of `headings` in turn (empty names
// skipped); the column after the last name is blanked; an empty text changes nothing.
void SetColumnHeadings(CGridListCtrlEx& grid, const CString& headings, int columns);

// A row's narrow text as the thread's code page reads it.
CString WideText(const std::string& text);

}  // namespace monitor

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MONITORING_TEXTS_H_
