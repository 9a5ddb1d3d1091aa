#include "admin/admin_fields.h"

#include <cstring>
#include <string>

#include "config_store/installation_folder.h"
#include "markup/markup.h"
#include "mfc/string_conversion.h"

namespace admin {

namespace {

std::string Narrow(const CString& text) { return std::string(CW2A(text.GetString(), CP_THREAD_ACP)); }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

bool CopyWholeText(char* field, std::size_t size, const CString& text) {
  std::memset(field, 0, size);
  const std::string bytes = Narrow(text);
  if (bytes.size() + 1 > size) return false;
  std::memcpy(field, bytes.data(), bytes.size());
  return true;
}

void CopyCutText(char* field, std::size_t size, const CString& text) {
  std::memset(field, 0, size);
  std::string kept;
  for (int end = 0; end < text.GetLength();) {
    const int next = end + (IsHighSurrogate(text[end]) && end + 1 < text.GetLength() ? 2 : 1);
    std::string bytes = Narrow(text.Left(next));
    if (bytes.size() + 1 > size) break;
    kept = std::move(bytes);
    end = next;
  }
  std::memcpy(field, kept.data(), kept.size());
}

CString ReadText(const char* field, std::size_t size) {
  const std::string bytes(field, strnlen(field, size));
  return CString(CA2W(bytes.c_str(), CP_THREAD_ACP));
}

bool IsDefaultResetPassword(const CString& text) {
  if (text.GetLength() != 8) return false;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
  }
  return true;
}

CString DefaultResetPassword() {
  CMarkupW settings;
  const CString path = config_store::InstallationFolder() + CString(u"Config\\AdminSettings.xml");
  if (!settings.Load(path.GetString()) || !settings.FindElem()) return CString();
  const CString password(settings.GetAttrib(u"DefaultResetPassword").c_str());
  return IsDefaultResetPassword(password) ? password : CString();
}

}  // namespace admin
