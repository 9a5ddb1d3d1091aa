// The texts both monitoring panes make the same way. UI thread for the headings.

#ifndef TORVI_TORVI_INCLUDE_MONITORING_TEXTS_H_
#define TORVI_TORVI_INCLUDE_MONITORING_TEXTS_H_

#include <string>

#include "mfc/c_string.h"

class CGridListCtrlEx;

namespace torvi {

// Columns 1 to `columns` take the "|"-separated names of `headings` in turn (empty names
// skipped); the column after the last name is blanked; an empty text changes nothing.
void SetColumnHeadings(CGridListCtrlEx& grid, const CString& headings, int columns);

// A row's narrow text as the thread's code page reads it.
CString WideText(const std::string& text);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_MONITORING_TEXTS_H_
