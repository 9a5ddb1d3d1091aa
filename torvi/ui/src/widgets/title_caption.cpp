/*
 * Gives a dialog the text of its title control as window caption, on one line and without mnemonic
 * marks: "A && B" becomes "A & B".
 */
#include "ui/widgets/title_caption.h"

#include "mfc/c_string.h"
#include "mfc/wnd.h"
#include "win32/controls.h"

namespace {

// "&&" shows as "&", and a single "&" only underlines the letter after it.
CString ResolvedPrefixes(const CString& text) {
  CString shown;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 == text.GetLength()) break;
      ++i;
    }
    shown += text[i];
  }
  return shown;
}

}  // namespace

void SetCaptionFromTitle(CWnd& dialog, UINT title_id) {
  CWnd* title = dialog.GetDlgItem(static_cast<int>(title_id));
  if (title == nullptr) return;
  CString text;
  title->GetWindowText(text);
  if ((title->GetStyle() & SS_NOPREFIX) == 0) text = ResolvedPrefixes(text);
  // Pairs go first, so that a line break gives one space and leaves no stray "\r".
  text.Replace(u"\r\n", u" ");
  text.Replace(u'\n', u' ');
  text.Trim();
  CString current;
  dialog.GetWindowText(current);
  if (current != text) dialog.SetWindowText(text);
}
