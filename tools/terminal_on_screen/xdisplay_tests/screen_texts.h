// The texts a person reads on screen, as the X display tests compare them: a window's text
// in UTF-8, a string of the language the terminal is showing, and a list's heading.

#ifndef TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_SCREEN_TEXTS_H_
#define TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_SCREEN_TEXTS_H_

#include <string>

#include "mfc/c_string.h"

class CHeaderCtrl;

namespace torvi_xdisplay_test {

std::string Narrow(const CString& text);
// The string `id` of the language now loaded; call on the UI thread.
CString LanguageText(UINT id);
// The heading of the header's item `column`; call on the UI thread.
CString HeadingOf(CHeaderCtrl& header, int column);

}  // namespace torvi_xdisplay_test

#endif  // TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_SCREEN_TEXTS_H_
