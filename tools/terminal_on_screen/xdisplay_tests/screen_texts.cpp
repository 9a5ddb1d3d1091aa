#include "screen_texts.h"

#include "config_store/res_mgr.h"
#include "win32/code_page.h"

namespace torvi_xdisplay_test {

std::string Narrow(const CString& text) {
  return win32::Utf16ToUtf8(std::u16string(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

CString LanguageText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

}  // namespace torvi_xdisplay_test
