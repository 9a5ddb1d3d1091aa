#include "config_store/res_mgr.h"

#include <algorithm>
#include <atomic>
#include <string_view>

#include "base/logging.h"
#include "decimal_text.h"
#include "res_mgr_languages.h"
#include "res_mgr_paths.h"
#include "win32/code_page.h"
#include "win32/module.h"
#include "win32/string_table.h"

namespace {

constexpr UINT kCompanyTypeId = 47006;
constexpr UINT kCompanyResFolderId = 47007;
constexpr int kCompanyResFolderChars = 100;
constexpr LANGID kProgramTableLanguage = 1033;

constexpr char kClientVersion[] = "1.21.10.28162";
constexpr char kBuildNumber[] = "1";

// A reference of our own to the library behind `module`, so that two holders never
// unload it under each other.
HINSTANCE AddLibraryReference(HINSTANCE module) {
  if (module == nullptr) return nullptr;
  std::u16string name(MAX_PATH, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(name.size());
    const DWORD length = GetModuleFileNameW(module, name.data(), size);
    if (length == 0) return nullptr;
    if (length < size) {
      name.resize(length);
      return LoadLibraryW(name.c_str());
    }
    name.resize(name.size() * 2);
  }
}

int CopyText(std::u16string_view text, WCHAR* buffer, int buffer_chars) {
  const size_t length = std::min(text.size(), static_cast<size_t>(buffer_chars - 1));
  std::copy_n(text.data(), length, buffer);
  buffer[length] = u'\0';
  return static_cast<int>(length);
}

// The library's text first, the program's own table when the library has none.
std::u16string_view FindText(HINSTANCE library, UINT id, LANGID language, LANGID program_language) {
  if (library != nullptr) {
    const std::u16string_view text = win32::FindStringResource(library, id, language);
    if (!text.empty()) return text;
  }
  return win32::FindStringResource(nullptr, id, program_language);
}

}  // namespace

CResMgr::CResMgr() = default;

CResMgr::CResMgr(const CResMgr& other) : lang_module_(AddLibraryReference(other.lang_module_)) {}

CResMgr& CResMgr::operator=(const CResMgr& other) {
  if (this != &other) {
    HINSTANCE module = AddLibraryReference(other.lang_module_);
    FreeLangDLL();
    lang_module_ = module;
  }
  return *this;
}

CResMgr::~CResMgr() { FreeLangDLL(); }

CResMgr* CResMgr::GetInstance() {
  static CResMgr instance;
  return &instance;
}

bool CResMgr::SwitchLang(int language) {
  LoadLangLib(config_store::ProgramFolder(), CString(), config_store::LocaleOfLanguageNumber(language));
  return true;
}

bool CResMgr::LoadLangLib(const CString& folder, const CString& /*unused*/, LCID locale) {
  const auto languages = config_store::Languages();
  const auto entry =
      std::find_if(languages.begin(), languages.end(), [&](const auto& e) { return e.enabled && e.locale == locale; });
  if (entry == languages.end()) return false;
  FreeLangDLL();
  const CString library = folder + entry->library + u".dll";
  lang_module_ = LoadLibraryW(library);
  return lang_module_ != nullptr;
}

void CResMgr::FreeLangDLL() {
  if (lang_module_ == nullptr) return;
  if (lang_module_ != GetModuleHandleW(nullptr)) FreeLibrary(lang_module_);
  lang_module_ = nullptr;
}

int CResMgr::LoadResString(UINT id, WCHAR* buffer) {
  DCHECK(buffer != nullptr);
  const std::u16string_view text = FindText(lang_module_, id, 0, 0);
  if (text.empty()) return 0;
  return CopyText(text, buffer, kResStringBufferChars);
}

int CResMgr::LoadResString(UINT id, LANGID language, WCHAR* buffer) {
  DCHECK(buffer != nullptr);
  const std::u16string_view text = FindText(lang_module_, id, language, kProgramTableLanguage);
  if (text.empty()) return 0;
  return CopyText(text, buffer, kResStringBufferChars);
}

HINSTANCE CResMgr::GetInstanceHandle() const { return lang_module_; }

bool CResMgr::CheckLangDLLVersion_ex(const CString& /*file_name*/) const { return true; }

std::string CResMgr::GetClientAPPVersionNo() const { return kClientVersion; }

std::string CResMgr::GetAEAppVersionNo() const { return GetClientAPPVersionNo(); }

std::string CResMgr::GetBuildNumber() const { return kBuildNumber; }

namespace {

// The test's company type; kNoCompanyTypeForTesting when none is set.
constexpr int kNoCompanyTypeForTesting = -1;
std::atomic<int> g_company_type_for_testing{kNoCompanyTypeForTesting};

}  // namespace

ScopedCompanyTypeForTesting::ScopedCompanyTypeForTesting(int type)
    : previous_(g_company_type_for_testing.exchange(type)) {}

ScopedCompanyTypeForTesting::~ScopedCompanyTypeForTesting() { g_company_type_for_testing.store(previous_); }

eCompanyType CResMgr::GetCompanyType() {
  if (const int type = g_company_type_for_testing.load(); type != kNoCompanyTypeForTesting)
    return static_cast<eCompanyType>(type);
  // Read straight from the tables: a number needs no buffer.
  const std::u16string_view text = FindText(lang_module_, kCompanyTypeId, 0, 0);
  return static_cast<eCompanyType>(config_store::IntOfText(win32::Utf16ToUtf8(text)));
}

bool CResMgr::GetCompanyResPath(WCHAR* buffer) {
  DCHECK(buffer != nullptr);
  const std::u16string_view text = FindText(lang_module_, kCompanyResFolderId, 0, 0);
  return CopyText(text, buffer, kCompanyResFolderChars) == 0;
}

CResMgr* AfxGetResMgr() { return CResMgr::GetInstance(); }

eCompanyType AfxGetCompanyType() { return CResMgr::GetInstance()->GetCompanyType(); }
