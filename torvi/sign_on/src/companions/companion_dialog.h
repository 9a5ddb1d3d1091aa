// What the sign-on dialog's companions (SMS, registration, single-sign-on password and
// account selection) share: the single-sign-on answer as a parsed document, texts to and
// from the ANSI code page, relabelling, the red error line and the Cancel that gives the
// sign-on dialog back. On the UI thread.

#ifndef TORVI_SIGN_ON_SRC_COMPANIONS_COMPANION_DIALOG_H_
#define TORVI_SIGN_ON_SRC_COMPANIONS_COMPANION_DIALOG_H_

#include <string>

#include "markup/markup.h"
#include "mfc/c_string.h"
#include "win32/types.h"

class CDC;
class CDialog;
class CWnd;

namespace sign_on {

// The answer widened from the thread's ANSI code page; true with the cursor on its root when
// that is "ANSWER" or "ANSWERS".
bool ParseAnswer(const std::string& answer, CMarkupW& document);
// The root's "API" is exactly `api`.
bool IsAnswerOf(const std::string& answer, const char16_t* api, CMarkupW& document);

std::string ToAnsi(const CString& text);
CString FromAnsi(const std::string& text);

// Every label and button gets the string of its ID, the dialog the caption string.
void RelabelCompanion(CWnd* dialog, UINT caption);
// The text colour of the error line; the brush to return.
HBRUSH CompanionCtlColor(CDC* dc, CWnd* control, int error_id, HBRUSH base);
// The session ends, the parent goes back to idle (2030) and the dialog closes with IDCANCEL.
void CancelCompanion(CDialog* dialog);
// Refuses, at input, texts longer than `chars`.
void LimitEntry(CWnd* dialog, int id, int chars);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_COMPANIONS_COMPANION_DIALOG_H_
