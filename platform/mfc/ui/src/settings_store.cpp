/*
 * Stores typed values under one registry key, held open in m_hKey from CreateKey or Open until
 * Close. The int, rectangle and object overloads of Write and Read convert their value and pass it
 * to the DWORD or binary overload, which touches the registry. Rectangles and objects travel
 * through a CArchive into a byte buffer kept as REG_BINARY. CSettingsStoreSP owns one store at a
 * time, built from a class registered for the whole process or, failing that, a plain
 * CSettingsStore.
 */
#include "mfc/settings_store.h"

#include <atomic>

#include "archive_bytes.h"
#include "mfc/win_app.h"

namespace {

// Shared by all CSettingsStoreSP objects; null selects the plain CSettingsStore. Being atomic, it
// can be set on one thread while another is in Create.
std::atomic<CRuntimeClass*> g_store_class{nullptr};

// Null gives an empty string. All trailing backslashes go, not just one, because AFXGetRegPath
// with a null postfix ends its result in two.
CString WithoutTrailingBackslashes(LPCWSTR path) {
  CString text(path != nullptr ? path : u"");
  while (!text.IsEmpty() && text[text.GetLength() - 1] == u'\\') text = text.Left(text.GetLength() - 1);
  return text;
}

}  // namespace

// A non-empty profile name is returned alone and the postfix is ignored. Otherwise registry key
// Key, profile App and postfix Bars give Software\Key\App\Bars\. Without an application object
// only the postfix follows Software.
CString AFXGetRegPath(LPCWSTR lpszPostFix, LPCWSTR lpszProfileName) {
  if (lpszProfileName != nullptr && *lpszProfileName != 0) return CString(lpszProfileName);
  CString path(u"Software\\");
  if (CWinApp* app = AfxGetApp()) {
    if (app->m_pszRegistryKey != nullptr && *app->m_pszRegistryKey != 0) {
      path += app->m_pszRegistryKey;
      path += u"\\";
    }
    if (app->m_pszProfileName != nullptr) {
      path += app->m_pszProfileName;
      path += u"\\";
    }
  }
  path += lpszPostFix != nullptr ? lpszPostFix : u"";
  path += u"\\";
  return path;
}

IMPLEMENT_DYNCREATE(CSettingsStore, CObject)

CSettingsStore::CSettingsStore() = default;

CSettingsStore::CSettingsStore(BOOL bAdmin, BOOL bReadOnly) : m_bReadOnly(bReadOnly), m_bAdmin(bAdmin) {}

CSettingsStore::~CSettingsStore() { Close(); }

HKEY CSettingsStore::Root() const { return m_bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

BOOL CSettingsStore::CreateKey(LPCWSTR pszPath) {
  if (m_bReadOnly || pszPath == nullptr) return FALSE;
  // RegCreateKeyExW overwrites m_hKey, so the old handle must be closed first or it would leak.
  // From here on a failure leaves the store closed, whereas the refusals above keep the old key
  // open.
  Close();
  const CString path = WithoutTrailingBackslashes(pszPath);
  if (RegCreateKeyExW(Root(), path.GetString(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &m_hKey,
                      nullptr) != 0) {
    m_hKey = nullptr;
    return FALSE;
  }
  m_strPath = path;
  return TRUE;
}

BOOL CSettingsStore::Open(LPCWSTR pszPath) {
  if (pszPath == nullptr) return FALSE;
  Close();
  const CString path = WithoutTrailingBackslashes(pszPath);
  // A read-only store asks for KEY_READ alone, so it can open keys the user has no right to
  // change.
  const REGSAM access = m_bReadOnly ? KEY_READ : KEY_ALL_ACCESS;
  if (RegOpenKeyExW(Root(), path.GetString(), 0, access, &m_hKey) != 0) {
    m_hKey = nullptr;
    return FALSE;
  }
  m_strPath = path;
  return TRUE;
}

void CSettingsStore::Close() {
  if (m_hKey != nullptr) RegCloseKey(m_hKey);
  // The null handle makes a second Close do nothing, which the destructor relies on after an
  // explicit call. m_strPath keeps the last path.
  m_hKey = nullptr;
}

BOOL CSettingsStore::DeleteValue(LPCWSTR pszValue) {
  if (m_bReadOnly || m_hKey == nullptr) return FALSE;
  return RegDeleteValueW(m_hKey, pszValue) == 0;
}

// Works without an open key. The root comes from this bAdmin argument, not from m_bAdmin, and the
// key goes together with all its subkeys.
BOOL CSettingsStore::DeleteKey(LPCWSTR pszPath, BOOL bAdmin) {
  if (m_bReadOnly || pszPath == nullptr) return FALSE;
  const CString path = WithoutTrailingBackslashes(pszPath);
  return RegDeleteTreeW(bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, path.GetString()) == 0;
}

// The cast selects the DWORD overload. It keeps the bits, so -1 is stored as 0xFFFFFFFF and Read
// casts it back to -1.
BOOL CSettingsStore::Write(LPCWSTR pszKey, int iVal) { return Write(pszKey, static_cast<DWORD>(iVal)); }

BOOL CSettingsStore::Write(LPCWSTR pszKey, DWORD dwVal) {
  if (m_bReadOnly || m_hKey == nullptr) return FALSE;
  return RegSetValueExW(m_hKey, pszKey, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwVal), sizeof(dwVal)) == 0;
}

BOOL CSettingsStore::Write(LPCWSTR pszKey, LPCWSTR pszVal) {
  if (m_bReadOnly || m_hKey == nullptr || pszVal == nullptr) return FALSE;
  const std::u16string_view text(pszVal);
  // The byte count includes the terminating null, as REG_SZ expects: "abc" is stored as 8 bytes.
  return RegSetValueExW(m_hKey, pszKey, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR))) == 0;
}

BOOL CSettingsStore::Write(LPCWSTR pszKey, LPBYTE pData, UINT nBytes) {
  if (m_bReadOnly || m_hKey == nullptr) return FALSE;
  return RegSetValueExW(m_hKey, pszKey, 0, REG_BINARY, pData, nBytes) == 0;
}

BOOL CSettingsStore::Write(LPCWSTR pszKey, const CRect& rect) {
  // The order left, top, right, bottom must match the order in which Read fills its sides array.
  std::vector<BYTE> bytes = mfc::detail::StoreToBytes([&](CArchive& ar) {
    ar << static_cast<LONG>(rect.left) << static_cast<LONG>(rect.top) << static_cast<LONG>(rect.right)
       << static_cast<LONG>(rect.bottom);
  });
  return Write(pszKey, bytes.data(), static_cast<UINT>(bytes.size()));
}

// Only the object's own data is stored, without its class, so it must be read back into an
// existing object of the same type.
BOOL CSettingsStore::Write(LPCWSTR pszKey, CObject& obj) {
  std::vector<BYTE> bytes;
  try {
    bytes = mfc::detail::StoreToBytes([&](CArchive& ar) { obj.Serialize(ar); });
  } catch (CException* exception) {
    // MFC exceptions are caught by pointer and have to be released through Delete.
    exception->Delete();
    return FALSE;
  }
  return Write(pszKey, bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL CSettingsStore::Write(LPCWSTR pszKey, CObject* pObj) {
  std::vector<BYTE> bytes;
  try {
    // Inserting the pointer also records the runtime class, which lets the matching Read create
    // the object itself.
    bytes = mfc::detail::StoreToBytes([&](CArchive& ar) { ar << pObj; });
  } catch (CException* exception) {
    exception->Delete();
    return FALSE;
  }
  return Write(pszKey, bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL CSettingsStore::Read(LPCWSTR pszKey, int& iVal) {
  DWORD value = 0;
  if (!Read(pszKey, value)) return FALSE;
  iVal = static_cast<int>(value);
  return TRUE;
}

BOOL CSettingsStore::Read(LPCWSTR pszKey, DWORD& dwVal) {
  if (m_hKey == nullptr) return FALSE;
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof(value);
  // A value of another type or size counts as a failure, and dwVal then keeps what it held.
  if (RegQueryValueExW(m_hKey, pszKey, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) != 0 ||
      type != REG_DWORD || size != sizeof(value)) {
    return FALSE;
  }
  dwVal = value;
  return TRUE;
}

BOOL CSettingsStore::Read(LPCWSTR pszKey, CString& sVal) {
  if (m_hKey == nullptr) return FALSE;
  DWORD type = 0;
  DWORD size = 0;
  // With no buffer, this query reports only type and size.
  if (RegQueryValueExW(m_hKey, pszKey, nullptr, &type, nullptr, &size) != 0 || type != REG_SZ) return FALSE;
  CString value;
  const int units = static_cast<int>(size / sizeof(WCHAR));
  LPWSTR buffer = value.GetBuffer(units + 1);
  // Stored text may lack its null. For 6 bytes, units is 3 and buffer[3] ends the string, so
  // ReleaseBuffer finds a terminator.
  buffer[units] = 0;
  const bool read = RegQueryValueExW(m_hKey, pszKey, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size) == 0;
  value.ReleaseBuffer();
  if (!read) return FALSE;
  sVal = value;
  return TRUE;
}

// On success the caller owns the array and frees it with delete[]. An empty value still returns a
// non-null pointer, with a size of 0.
BOOL CSettingsStore::Read(LPCWSTR pszKey, BYTE** ppData, UINT* pBytes) {
  if (ppData == nullptr || pBytes == nullptr) return FALSE;
  *ppData = nullptr;
  *pBytes = 0;
  if (m_hKey == nullptr) return FALSE;
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(m_hKey, pszKey, nullptr, &type, nullptr, &size) != 0 || type != REG_BINARY) {
    return FALSE;
  }
  auto* data = new BYTE[size > 0 ? size : 1];
  if (RegQueryValueExW(m_hKey, pszKey, nullptr, &type, data, &size) != 0) {
    delete[] data;
    return FALSE;
  }
  *ppData = data;
  *pBytes = size;
  return TRUE;
}

BOOL CSettingsStore::Read(LPCWSTR pszKey, CRect& rect) {
  BYTE* data = nullptr;
  UINT size = 0;
  if (!Read(pszKey, &data, &size)) return FALSE;
  CRect value;
  const bool read = mfc::detail::LoadFromBytes(data, size, [&](CArchive& ar) {
    LONG sides[4] = {};
    for (LONG& side : sides) ar >> side;
    value.SetRect(sides[0], sides[1], sides[2], sides[3]);
  });
  delete[] data;
  if (!read) return FALSE;
  rect = value;
  return TRUE;
}

// Serialize fills the caller's object directly, so after FALSE it may already hold part of the
// data.
BOOL CSettingsStore::Read(LPCWSTR pszKey, CObject& obj) {
  BYTE* data = nullptr;
  UINT size = 0;
  if (!Read(pszKey, &data, &size)) return FALSE;
  const bool read = mfc::detail::LoadFromBytes(data, size, [&](CArchive& ar) { obj.Serialize(ar); });
  delete[] data;
  return read;
}

BOOL CSettingsStore::Read(LPCWSTR pszKey, CObject*& pObj) {
  BYTE* data = nullptr;
  UINT size = 0;
  if (!Read(pszKey, &data, &size)) return FALSE;
  CObject* object = nullptr;
  const bool read = mfc::detail::LoadFromBytes(data, size, [&](CArchive& ar) { ar >> object; });
  delete[] data;
  if (!read) return FALSE;
  // The new object belongs to the caller; whatever pObj pointed to before is not deleted.
  pObj = object;
  return TRUE;
}

CSettingsStoreSP::CSettingsStoreSP(DWORD dwUserData) : m_dwUserData(dwUserData) {}

CSettingsStoreSP::~CSettingsStoreSP() { delete m_pRegistry; }

// Null is accepted and restores the default. Other classes must derive from CSettingsStore and be
// creatable at run time, since Create calls CreateObject.
BOOL CSettingsStoreSP::SetRuntimeClass(CRuntimeClass* pRTI) {
  if (pRTI != nullptr && (!pRTI->IsDerivedFrom(RUNTIME_CLASS(CSettingsStore)) || pRTI->m_pfnCreateObject == nullptr)) {
    return FALSE;
  }
  g_store_class = pRTI;
  return TRUE;
}

CRuntimeClass* CSettingsStoreSP::GetRuntimeClass() { return g_store_class; }

// The returned reference lasts until the next Create or the destructor, both of which delete the
// store.
CSettingsStore& CSettingsStoreSP::Create(BOOL bAdmin, BOOL bReadOnly) {
  delete m_pRegistry;
  m_pRegistry = nullptr;
  if (CRuntimeClass* store_class = g_store_class.load()) {
    m_pRegistry = DYNAMIC_DOWNCAST(CSettingsStore, store_class->CreateObject());
  }
  if (m_pRegistry == nullptr) m_pRegistry = new CSettingsStore;
  // CreateObject uses the default constructor, so the access mode has to be set afterwards.
  m_pRegistry->m_bAdmin = bAdmin;
  m_pRegistry->m_bReadOnly = bReadOnly;
  return *m_pRegistry;
}
