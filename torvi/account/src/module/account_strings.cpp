#include "module/account_strings.h"

#include "config_store/res_mgr.h"
#include "module/account_module.h"
#include "win32/string_table.h"

namespace account {

CString LoadAccountString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

CString LoadOwnAccountString(UINT id) { return CString(win32::FindStringResource(ModuleHandle(), id)); }

std::vector<CString> SplitAccountText(const CString& text) {
  std::vector<CString> fields;
  for (int start = 0; start <= text.GetLength();) {
    int end = text.Find(u'|', start);
    if (end < 0) end = text.GetLength();
    fields.push_back(text.Mid(start, end - start));
    start = end + 1;
  }
  return fields;
}

CString AccountStringToken(UINT id, int index) {
  if (index < 0) return CString();
  const CString text = LoadAccountString(id);
  int start = 0;
  for (int token = 0; start <= text.GetLength(); ++token) {
    int end = text.Find(u'|', start);
    if (end < 0) end = text.GetLength();
    if (token == index) return text.Mid(start, end - start);
    start = end + 1;
  }
  return CString();
}

}  // namespace account
