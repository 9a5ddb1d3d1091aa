#include "module/account_strings.h"

#include <map>

#include "config_store/res_mgr.h"
#include "module/account_module.h"
#include "win32/string_table.h"

namespace account {

namespace {

// The texts tests put in place; UI thread (tests only).
std::map<UINT, CString>& TestTexts() {
  static std::map<UINT, CString> texts;
  return texts;
}

}  // namespace

CString LoadAccountString(UINT id) {
  if (!TestTexts().empty()) {
    const auto found = TestTexts().find(id);
    if (found != TestTexts().end()) return found->second;
  }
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

ScopedAccountStringForTesting::ScopedAccountStringForTesting(UINT id, const CString& text) : id_(id) {
  TestTexts()[id] = text;
}

ScopedAccountStringForTesting::~ScopedAccountStringForTesting() { TestTexts().erase(id_); }

}  // namespace account
