/*
 * Copies interface text from strings, resources and header items into values that outlive the
 * local buffers.
 */
#include "screen_texts.h"

#include "config_store/res_mgr.h"
#include "mfc/header_ctrl.h"
#include "win32/code_page.h"

namespace torvi_xdisplay_test {

// Passing the length keeps any embedded nulls.
std::string Narrow(const CString& text) {
  return win32::Utf16ToUtf8(std::u16string(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

// Zeroed first, so a load that writes nothing gives an empty string.
CString LanguageText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

// Room for 255 characters plus the terminator; longer headings come back cut.
CString HeadingOf(CHeaderCtrl& header, int column) {
  WCHAR text[256] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = text;
  item.cchTextMax = 256;
  header.GetItem(column, &item);
  return CString(text);
}

}  // namespace torvi_xdisplay_test
