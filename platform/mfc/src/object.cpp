/*
 * Keeps a process-wide, mutex-guarded list of runtime class descriptors and answers type questions
 * about objects. Registration objects add their descriptor on construction and take it out on
 * destruction, and lookup by name, loading from an archive and creation by name all search that
 * list. Kind checks do not use the list: they follow the base class pointers from descriptor to
 * descriptor.
 */
#include "mfc/object.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "mfc/archive.h"
#include "text_codec.h"

namespace {

constexpr UINT kUtf8CodePage = 65001;

// Kept for the life of the process: registrations of libraries unloaded at exit may still
// remove themselves after other statics are gone.
class RuntimeClassList {
 public:
  // The list is built on first use, so static registrations in other source files can call this
  // before the statics of this one are initialised.
  static RuntimeClassList& Get() {
    static auto* list = new RuntimeClassList;
    return *list;
  }

  // Duplicates are not filtered. Remove takes out one matching entry per call, so each
  // registration undoes exactly its own addition.
  void Add(const CRuntimeClass* runtimeClass) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.push_back(runtimeClass);
  }

  void Remove(const CRuntimeClass* runtimeClass) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = classes_.begin(); it != classes_.end(); ++it) {
      if (*it == runtimeClass) {
        classes_.erase(it);
        return;
      }
    }
  }

  // Names are compared case-sensitively, and if two classes share a name the one registered first
  // is found.
  CRuntimeClass* Find(const char* name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const CRuntimeClass* runtimeClass : classes_) {
      if (std::strcmp(runtimeClass->m_lpszClassName, name) == 0) {
        return const_cast<CRuntimeClass*>(runtimeClass);
      }
    }
    return nullptr;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<const CRuntimeClass*> classes_;
};

}  // namespace

// The null base pointer ends the walk in IsDerivedFrom, and the null creation function makes
// CreateObject return null for this class.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), AFX_NO_SCHEMA, nullptr,
                                             nullptr};
static const mfc::detail::RuntimeClassRegistration afx_class_registration_CObject(&CObject::classCObject);

CObject::~CObject() = default;

CRuntimeClass* CObject::GetThisClass() { return const_cast<CRuntimeClass*>(&classCObject); }

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

void CObject::Serialize(CArchive& /*archive*/) {}

void CObject::AssertValid() const {}

// The descriptor comes from the virtual GetRuntimeClass, so the schema tested is that of the
// object's actual class.
BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != AFX_NO_SCHEMA; }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* AfxDynamicDownCast(const CRuntimeClass* runtimeClass, CObject* object) {
  return object != nullptr && object->IsKindOf(runtimeClass) ? object : nullptr;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr; }

// Compares descriptor addresses, not names, and starts at this class itself, so a class counts as
// derived from itself.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
  if (baseClass == nullptr) return FALSE;
  for (const CRuntimeClass* current = this; current != nullptr; current = current->m_pBaseClass) {
    if (current == baseClass) return TRUE;
  }
  return FALSE;
}

// Writes schema, name length and then the name bytes without a terminator. Load reads the same
// order, so the two must change together.
void CRuntimeClass::Store(CArchive& archive) const {
  const auto length = static_cast<WORD>(std::strlen(m_lpszClassName));
  archive << static_cast<WORD>(m_wSchema) << length;
  archive.Write(m_lpszClassName, length);
}

// Returns null both for an overlong name and for one that is not registered. The schema is passed
// back in either case, but after an overlong length the name bytes are still unread in the
// archive.
CRuntimeClass* CRuntimeClass::Load(CArchive& archive, UINT* schema) {
  // Class names are identifiers; a longer name is not one the archive could have written.
  constexpr WORD kMaxClassName = 63;
  WORD storedSchema = 0;
  WORD length = 0;
  archive >> storedSchema >> length;
  if (schema != nullptr) *schema = storedSchema;
  if (length > kMaxClassName) return nullptr;
  char name[kMaxClassName + 1];
  archive.EnsureRead(name, length);
  name[length] = '\0';
  return FromName(name);
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
  return className == nullptr ? nullptr : RuntimeClassList::Get().Find(className);
}

// Registered names are narrow strings, so the wide name is converted to UTF-8 before the narrow
// overload searches for it.
CRuntimeClass* CRuntimeClass::FromName(LPCWSTR className) {
  if (className == nullptr) return nullptr;
  const std::string name = mfc::detail::Narrow(className, kUtf8CodePage);
  return FromName(name.c_str());
}

CObject* CRuntimeClass::CreateObject(LPCSTR className) {
  const CRuntimeClass* runtimeClass = FromName(className);
  return runtimeClass != nullptr ? runtimeClass->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR className) {
  const CRuntimeClass* runtimeClass = FromName(className);
  return runtimeClass != nullptr ? runtimeClass->CreateObject() : nullptr;
}

namespace mfc::detail {

RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass* runtimeClass) : runtimeClass_(runtimeClass) {
  RuntimeClassList::Get().Add(runtimeClass);
}

RuntimeClassRegistration::~RuntimeClassRegistration() { RuntimeClassList::Get().Remove(runtimeClass_); }

}  // namespace mfc::detail
