// The language texts of a dialog's own controls: each child of one of the given window
// classes (compared without case) takes the text numbered by its control ID, in the user's
// language; a child whose ID has no text keeps its own.

#ifndef TORVI_REPORT_DESK_SRC_MODULE_CONTROL_TEXTS_H_
#define TORVI_REPORT_DESK_SRC_MODULE_CONTROL_TEXTS_H_

#include <initializer_list>

class CWnd;

namespace report_desk {

void LoadControlTexts(CWnd& dialog, std::initializer_list<const char16_t*> classes);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_SRC_MODULE_CONTROL_TEXTS_H_
