// CResMgr: the user interface's texts by numeric resource ID, in the chosen language.
//
// One language library is loaded at a time from the program folder: "en_US" (1033),
// "zh_CN" (2052) or "zh_TW" (1028), each a shared library carrying its string table
// (win32/string_table.h). A text the library lacks, or holds empty, comes from the
// program's own English table; a text found nowhere leaves the caller's buffer untouched
// and the result is 0.
//
// Threads: LoadResString may be called from any thread and shares no storage between
// calls. SwitchLang, LoadLangLib and FreeLangDLL belong to the user-interface thread, and a
// language switch must not overlap a look-up on another thread (the library handle is read
// without a lock).
//
// Tests: the test program carries its own English table (exported as the program's, see
// win32/string_table.h), and the three language libraries are built beside it.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_RES_MGR_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_RES_MGR_H_

#include <string>

#include "mfc/c_string.h"
#include "win32/types.h"

// The broker build the installation was made for: the number held in text 47006.
enum eCompanyType : int {};

class CResMgr {
 public:
  // Room the system's callers give LoadResString for a general text; a longer text is cut
  // to kResStringBufferChars - 1 characters.
  static constexpr int kResStringBufferChars = 1024;

  CResMgr();
  // A copy holds its own reference to the same language library.
  CResMgr(const CResMgr& other);
  CResMgr& operator=(const CResMgr& other);
  virtual ~CResMgr();

  // The process-wide object, created on first use; never null.
  static CResMgr* GetInstance();

  // 1 traditional Chinese (1028), 2 simplified Chinese (2052), anything else English
  // (1033). Loads that language's library from the program folder; always true, also when
  // the library is missing (texts then come from the program's own table).
  bool SwitchLang(int language);
  // Loads the library of `locale` from `folder` (ending in a separator). False, keeping
  // the current library, for a locale the language table does not enable; false with no
  // library loaded when the file cannot be loaded. `unused` is not read.
  bool LoadLangLib(const CString& folder, const CString& unused, LCID locale);
  void FreeLangDLL();

  // Copies text `id` with its terminating zero into `buffer`, which must hold
  // kResStringBufferChars units, and returns its length; 0 (buffer untouched) when the
  // text exists nowhere.
  int LoadResString(UINT id, WCHAR* buffer);
  // The same for a text of `language`; the program's own table then answers in 1033.
  int LoadResString(UINT id, LANGID language, WCHAR* buffer);

  // The loaded language library, or null.
  HINSTANCE GetInstanceHandle() const;
  bool CheckLangDLLVersion_ex(const CString& file_name) const;

  std::string GetClientAPPVersionNo() const;
  std::string GetAEAppVersionNo() const;
  std::string GetBuildNumber() const;

  // The decimal value of text 47006; 0 when it is missing or not a number.
  eCompanyType GetCompanyType();
  // Copies text 47007, the company's resource folder name (at most 99 characters), into
  // `buffer`, which must hold 100 units; true exactly when that text is empty.
  bool GetCompanyResPath(WCHAR* buffer);

 private:
  HINSTANCE lang_module_ = nullptr;
};

CResMgr* AfxGetResMgr();
eCompanyType AfxGetCompanyType();

// For tests: while it lives, GetCompanyType answers `type`, whatever text 47006 says; the
// answer before it comes back when it ends. On the test's thread, one at a time.
class ScopedCompanyTypeForTesting {
 public:
  explicit ScopedCompanyTypeForTesting(int type);
  ScopedCompanyTypeForTesting(const ScopedCompanyTypeForTesting&) = delete;
  ScopedCompanyTypeForTesting& operator=(const ScopedCompanyTypeForTesting&) = delete;
  ~ScopedCompanyTypeForTesting();

 private:
  int previous_;
};

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_RES_MGR_H_
