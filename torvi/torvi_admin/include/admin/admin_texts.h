// The language texts of the administration panes. UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_TEXTS_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_TEXTS_H_

#include "mfc/c_string.h"

class CGridListCtrlEx;
class CWnd;

namespace admin {

// The language library's text of that ID; empty when it has none.
CString LanguageText(unsigned id);
// The language library's text of that ID, or the program's own `fallback` when it has none.
CString LanguageTextOr(unsigned id, const char16_t* fallback);

// The "|"-separated headings become those of columns 1, 2, ... in order, at most `columns`
// of them; the first empty part ends the renaming, so an empty text leaves every heading.
void SetHeadingsFromText(CGridListCtrlEx& grid, const CString& headings, int columns);

// Every child window of class STATIC or BUTTON (and DIALOG with `dialogs`), in any letter
// case, gets the language text whose ID is its control ID, when that text is not empty.
void ApplyControlTexts(CWnd& parent, bool dialogs);

}  // namespace admin

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_TEXTS_H_
