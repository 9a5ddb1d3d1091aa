// A window layout file (".ws"): the whole application state that the framework otherwise
// keeps in the registry, written while a layout is saved and read while one is loaded.
//
// For the time of one layout operation the framework's settings-store factory makes
// FileSettingsStore objects (CSettingsStoreSP::SetRuntimeClass), whose keys and values live
// in one process-wide layout tree instead of the registry:
//   save: BeginLayoutFile(file, false), SetRuntimeClass(FileSettingsStore), SaveState,
//         EndLayoutFile, SetRuntimeClass(null);
//   load: IsAcceptableLayout first; then BeginLayoutFile(file, true) and, when it read the
//         file and IsAcceptableLoadedLayout, SetRuntimeClass, LoadState, EndLayoutFile
//         (which writes the file again in the program's own form), SetRuntimeClass(null).
// A load whose read failed writes nothing back: what it could not read stays as it is.
//
// The file is UTF-8 XML: the declaration and a line break, then every element on one line.
// A value stored under key path A\B\C as N is the element path A, B, C, N with the value as
// its text; the name loses every white-space character. Numbers are decimal, texts as they
// are, bytes (and everything the framework archives: docking state, rectangles, objects)
// standard Base64 in one line.
//
// A layout file is outside input: malformed XML is refused, a missing key makes Open fail
// (the framework then skips that part of the state), a missing value reads as 0 or empty
// (numbers, texts) or fails (bytes), and bytes too short for what they should hold fail
// the framework's read. The file is written to a temporary file beside it and renamed over
// it, so a failed write leaves the old file whole.
//
// UI thread only; one layout operation at a time.

#ifndef TORVI_TORVI_LAYOUT_FILE_INCLUDE_TORVI_FILE_SETTINGS_STORE_H_
#define TORVI_TORVI_LAYOUT_FILE_INCLUDE_TORVI_FILE_SETTINGS_STORE_H_

#include <string>
#include <string_view>

#include "mfc/settings_store.h"

namespace torvi {

// The product and profile scheme a layout file must carry under the profile's "Settings"
// section (written there by the application's SaveCustomState).
inline constexpr char16_t kLayoutProductName[] = u"OstrelClient";
inline constexpr int kLayoutProfileScheme = 1;

// Starts a layout operation on `file_name` (a Windows or native path): a tree is made when
// there is none; with `load` the file is read into it. False when a load cannot read the
// file (`error`, when given, then says why) or finds it malformed (`error` left empty): the
// tree is left as it was, usually empty, and the end of this operation does not write the
// file.
bool BeginLayoutFile(const std::u16string& file_name, bool load, std::string* error = nullptr);
// Writes the tree to the file (unless the operation's load failed) and discards it; false
// (the old file whole, and `error` saying why when given) when the file could not be written.
// True without a tree.
bool EndLayoutFile(std::string* error = nullptr);
// Ends the operation under way without writing its file.
void DiscardLayoutFile();
// Whether the tree that the load under way read may be applied, by the rule of
// IsAcceptableLayout; false without a load that read its file.
bool IsAcceptableLoadedLayout(LPCWSTR settings_path);
// Whether the file may be loaded: it parses, and at `settings_path` (the profile's
// "Settings" key of the loading user) its "ProductName" is kLayoutProductName exactly and
// its "ProfileScheme" (0 when absent) is not above kLayoutProfileScheme.
bool IsAcceptableLayout(const std::u16string& file_name, LPCWSTR settings_path);

// The name of the settings profile of the user who signs on as `login` (the login ID as the
// server names it): the login enciphered with the user's key (crypt/text_cipher.h), so that
// no two logins share one. Empty when the key cannot be had.
std::u16string ProfileNameOf(std::string_view login);

// A layout shipped with the tree for a login of the test broker cannot know the profile its
// user's settings go to on a machine: its keys name the profile kSeedLayoutProfile, under
// Software\TORVICLIENTG. PlaceSeedLayout writes `seed` as `target` for the user who signs on
// as `login`, the profile named as ProfileNameOf does; false, with `error` saying why, when
// the seed cannot be read or names no such profile, or the target cannot be written.
inline constexpr char kSeedLayoutProfile[] = "SeedProfile";
bool PlaceSeedLayout(const std::u16string& seed, std::string_view login, const std::u16string& target,
                     std::string* error);

}  // namespace torvi

class FileSettingsStore : public CSettingsStore {
  DECLARE_DYNCREATE(FileSettingsStore)

 public:
  FileSettingsStore();
  FileSettingsStore(BOOL bAdmin, BOOL bReadOnly);

  // TRUE, and the key current, whenever a layout operation is under way and the store may
  // write; the key's element appears with its first value.
  BOOL CreateKey(LPCWSTR pszPath) override;
  // TRUE when the tree has the key; the key becomes current either way.
  BOOL Open(LPCWSTR pszPath) override;
  void Close() override {}
  // A layout file is never pruned.
  BOOL DeleteValue(LPCWSTR) override { return FALSE; }
  BOOL DeleteKey(LPCWSTR, BOOL) override { return FALSE; }

  BOOL Write(LPCWSTR pszKey, int iVal) override;
  BOOL Write(LPCWSTR pszKey, DWORD dwVal) override;
  BOOL Write(LPCWSTR pszKey, LPCWSTR pszVal) override;
  BOOL Write(LPCWSTR pszKey, LPBYTE pData, UINT nBytes) override;
  using CSettingsStore::Write;

  BOOL Read(LPCWSTR pszKey, int& iVal) override;
  BOOL Read(LPCWSTR pszKey, DWORD& dwVal) override;
  BOOL Read(LPCWSTR pszKey, CString& sVal) override;
  BOOL Read(LPCWSTR pszKey, BYTE** ppData, UINT* pBytes) override;
  using CSettingsStore::Read;

 private:
  // The current key and the value name without white space, as a tree path.
  std::string ValuePath(LPCWSTR name) const;
  bool CanWrite() const;
  bool WriteText(LPCWSTR name, const std::string& text);

  CString m_strCurrentKey;
};

#endif  // TORVI_TORVI_LAYOUT_FILE_INCLUDE_TORVI_FILE_SETTINGS_STORE_H_
