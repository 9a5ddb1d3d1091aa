// CSettingsStore: keys and values of the feature pack's state, in the registry
// (win32/registry.h) by default; CSettingsStoreSP, the factory every caller makes its
// store with, so that another store class can stand in for the registry.
//
// A store opens one key at a time: CreateKey makes it (and its parents) and opens it,
// Open opens an existing one; paths are below HKEY_CURRENT_USER (HKEY_LOCAL_MACHINE for
// an administrator's store) and a trailing backslash does not count. Values of the open
// key: integers and DWORDs as REG_DWORD, texts as REG_SZ, bytes as REG_BINARY. Rectangles
// and objects are archived (mfc/archive.h) and written as bytes through the byte
// overload, so a store class that replaces Write/Read of bytes receives them too: a
// rectangle as four LONGs (left, top, right, bottom), an object by reference as its
// class and record (CArchive::WriteObject), an object by value as its record alone.
// A read-only store fails every write and delete. A failed read leaves the value as it
// was and answers FALSE.
//
// CSettingsStoreSP::SetRuntimeClass names the class Create makes from then on (a class
// derived from CSettingsStore with dynamic creation; null for the registry again).
// Create gives the new store its administrator and read-only flags; the store lives as
// long as its CSettingsStoreSP. The class choice is process-wide; the UI thread sets it.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_SETTINGS_STORE_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_SETTINGS_STORE_H_

#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "mfc/object.h"
#include "win32/registry.h"

// The settings path of a part of the state: lpszProfileName when one is given, else
// "Software\<key>\<profile name>\<lpszPostFix>\" of the application.
CString AFXGetRegPath(LPCWSTR lpszPostFix, LPCWSTR lpszProfileName = nullptr);

class CSettingsStore : public CObject {
  DECLARE_DYNCREATE(CSettingsStore)

 public:
  CSettingsStore();
  CSettingsStore(BOOL bAdmin, BOOL bReadOnly);
  ~CSettingsStore() override;

  virtual BOOL CreateKey(LPCWSTR pszPath);
  virtual BOOL Open(LPCWSTR pszPath);
  virtual void Close();
  virtual BOOL DeleteValue(LPCWSTR pszValue);
  // Deletes the key with everything below it.
  virtual BOOL DeleteKey(LPCWSTR pszPath, BOOL bAdmin = FALSE);

  virtual BOOL Write(LPCWSTR pszKey, int iVal);
  virtual BOOL Write(LPCWSTR pszKey, DWORD dwVal);
  virtual BOOL Write(LPCWSTR pszKey, LPCWSTR pszVal);
  virtual BOOL Write(LPCWSTR pszKey, const CRect& rect);
  virtual BOOL Write(LPCWSTR pszKey, LPBYTE pData, UINT nBytes);
  virtual BOOL Write(LPCWSTR pszKey, CObject& obj);
  virtual BOOL Write(LPCWSTR pszKey, CObject* pObj);

  virtual BOOL Read(LPCWSTR pszKey, int& iVal);
  virtual BOOL Read(LPCWSTR pszKey, DWORD& dwVal);
  virtual BOOL Read(LPCWSTR pszKey, CString& sVal);
  virtual BOOL Read(LPCWSTR pszKey, CRect& rect);
  // *ppData is a new[] array the caller deletes.
  virtual BOOL Read(LPCWSTR pszKey, BYTE** ppData, UINT* pBytes);
  virtual BOOL Read(LPCWSTR pszKey, CObject& obj);
  // A new object of the stored class, which the caller deletes.
  virtual BOOL Read(LPCWSTR pszKey, CObject*& pObj);

 protected:
  BOOL m_bReadOnly = FALSE;
  BOOL m_bAdmin = FALSE;
  HKEY m_hKey = nullptr;
  CString m_strPath;

 private:
  friend class CSettingsStoreSP;
  HKEY Root() const;
};

class CSettingsStoreSP {
 public:
  explicit CSettingsStoreSP(DWORD dwUserData = 0);
  ~CSettingsStoreSP();
  CSettingsStoreSP(const CSettingsStoreSP&) = delete;
  CSettingsStoreSP& operator=(const CSettingsStoreSP&) = delete;

  // FALSE (and nothing changed) for a class that is not a creatable CSettingsStore.
  static BOOL SetRuntimeClass(CRuntimeClass* pRTI);
  static CRuntimeClass* GetRuntimeClass();
  CSettingsStore& Create(BOOL bAdmin, BOOL bReadOnly);

 protected:
  CSettingsStore* m_pRegistry = nullptr;
  DWORD m_dwUserData;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_SETTINGS_STORE_H_
