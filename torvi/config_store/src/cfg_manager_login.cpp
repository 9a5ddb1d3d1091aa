#include "cfg_manager_login.h"

#include <optional>

#include "cfg_manager_ciphers.h"
#include "cfg_manager_fields.h"

namespace config_store {
namespace {

constexpr char16_t kDeclaration[] = u"<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n";
constexpr char16_t kVersion[] = u"1.0";

constexpr int kEnglish = 0;
constexpr int kTraditionalChinese = 1;
constexpr int kSimplifiedChinese = 2;
constexpr char16_t kEnglishText[] = u"English";
constexpr char16_t kTraditionalChineseText[] = u"繁體中文";
constexpr char16_t kSimplifiedChineseText[] = u"簡體中文";

std::optional<CString> ReadUserName(std::u16string_view stored) {
  const std::optional<std::string> name = DecipherUserName(stored);
  if (!name) return std::nullopt;
  return FromNameNarrow(*name);
}

int LanguageOfText(std::u16string_view text) {
  if (text == kEnglishText) return kEnglish;
  if (text == kTraditionalChineseText) return kTraditionalChinese;
  return kSimplifiedChinese;
}

const char16_t* TextOfLanguage(int language) {
  switch (language) {
    case kTraditionalChinese:
      return kTraditionalChineseText;
    case kSimplifiedChinese:
      return kSimplifiedChineseText;
    default:
      return kEnglishText;
  }
}

// The stored form of one user name: renamed when it is `old_user`, then enciphered.
std::optional<CString> StoredUserName(const CString& name, const std::string& old_user, const std::string& new_user) {
  std::string narrow = ToNameNarrow(name.str());
  if (narrow == old_user) narrow = new_user;
  return EncipherUserName(narrow);
}

}  // namespace

void ReadLoginDocument(CMarkupW& xml, sLoginInfo& info, ForeignUserNames* foreign) {
  xml.ResetPos();
  if (!xml.FindElem(u"Login")) return;
  xml.IntoElem();
  if (xml.FindElem(u"UserE")) {
    while (xml.FindChildElem(u"username")) {
      const CString stored(xml.GetChildData());
      if (std::optional<CString> name = ReadUserName(stored.str())) {
        info.UserE.push_back(*name);
      } else if (foreign) {
        foreign->users.push_back(stored);
      }
    }
  }
  if (xml.FindElem(u"LastuserE") && xml.FindChildElem(u"username")) {
    const CString stored(xml.GetChildData());
    const std::optional<CString> name = ReadUserName(stored.str());
    SetField(info.LastuserE, name.value_or(CString()).str());
    if (!name && foreign) foreign->last_user = stored;
  }
  if (xml.FindElem(u"Saveuser")) info.Saveuser = SwitchValue(xml.GetData());
  if (xml.FindElem(u"IsUseProxy")) info.IsUseProxy = SwitchValue(xml.GetData());
  if (xml.FindElem(u"NetworkOption")) {
    while (xml.FindChildElem(u"Option")) info.NetworkOption.emplace_back(xml.GetChildData());
    if (xml.FindChildElem(u"Current")) SetField(info.NetworkOptionCurrent, xml.GetChildData());
  }
  if (xml.FindElem(u"ProxySetting") && xml.FindChildElem(u"Current")) {
    SetField(info.ProxySettingCurrent, xml.GetChildData());
  }
  if (xml.FindElem(u"CurrentLanguage")) info.CurrentLanguage = LanguageOfText(xml.GetData());
  // The two server switches only mean something in a file of the version that added them.
  if (!xml.FindElem(u"Version") || xml.GetData() != kVersion) {
    info.Saveserver = 0;
    info.Selectserver = 0;
    return;
  }
  if (xml.FindElem(u"Saveserver")) info.Saveserver = SwitchValue(xml.GetData());
  if (xml.FindElem(u"Selectserver")) info.Selectserver = SwitchValue(xml.GetData());
}

CMarkupW BuildLoginDocument(const sLoginInfo& info, const std::string& old_user, const std::string& new_user,
                            const ForeignUserNames& foreign) {
  CMarkupW xml;
  xml.SetDoc(kDeclaration);
  xml.AddElem(u"Login");
  xml.IntoElem();

  xml.AddElem(u"UserE");
  for (CString name : info.UserE) {
    if (name.Trim().IsEmpty() || ToNameNarrow(name.str()).empty()) continue;
    if (std::optional<CString> stored = StoredUserName(name, old_user, new_user)) {
      xml.AddChildElem(u"username", *stored);
    }
  }
  for (const CString& stored : foreign.users) xml.AddChildElem(u"username", stored);
  if (info.Saveuser == 1) {
    xml.AddElem(u"LastuserE");
    const CString last(FieldText(info.LastuserE));
    CString stored = foreign.last_user;
    if (!last.IsEmpty()) stored = StoredUserName(last, old_user, new_user).value_or(CString());
    xml.AddChildElem(u"username", stored);
  }
  xml.AddElem(u"Saveuser", SwitchText(info.Saveuser));
  xml.AddElem(u"IsUseProxy", SwitchText(info.IsUseProxy));
  xml.AddElem(u"NetworkOption");
  for (const CString& option : info.NetworkOption) xml.AddChildElem(u"Option", option);
  xml.AddChildElem(u"Current", FieldText(info.NetworkOptionCurrent));
  xml.AddElem(u"ProxySetting");
  xml.AddChildElem(u"Current", FieldText(info.ProxySettingCurrent));
  xml.AddElem(u"CurrentLanguage", TextOfLanguage(info.CurrentLanguage));
  xml.AddElem(u"Version", kVersion);
  xml.AddElem(u"Saveserver", SwitchText(info.Saveserver));
  xml.AddElem(u"Selectserver", SwitchText(info.Selectserver));
  return xml;
}

}  // namespace config_store
