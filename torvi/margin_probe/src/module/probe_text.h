// The texts the margin preview's parts share: a wide text narrowed for a request field, and a
// cell's text copied into a virtual list's buffer.

#ifndef TORVI_MARGIN_PROBE_SRC_MODULE_PROBE_TEXT_H_
#define TORVI_MARGIN_PROBE_SRC_MODULE_PROBE_TEXT_H_

#include <string>

#include "mfc/c_string.h"
#include "mfc/string_conversion.h"
#include "win32/listview.h"

namespace margin_probe {

// The narrow text in the thread's code page.
inline std::string Narrow(const CString& text) {
  return std::string(static_cast<LPSTR>(CW2A(text.GetString(), CP_THREAD_ACP)));
}

// Copies at most 255 characters of `text`, and its terminator, into the buffer a text
// request of LVN_GETDISPINFO gives; nothing for another request.
inline void PutCellText(NMLVDISPINFOW* info, const CString& text) {
  if ((info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr || info->item.cchTextMax <= 0) return;
  const int limit = info->item.cchTextMax < 256 ? info->item.cchTextMax : 256;
  int i = 0;
  for (; i < text.GetLength() && i + 1 < limit; ++i) info->item.pszText[i] = text[i];
  info->item.pszText[i] = 0;
}

}  // namespace margin_probe

#endif  // TORVI_MARGIN_PROBE_SRC_MODULE_PROBE_TEXT_H_
