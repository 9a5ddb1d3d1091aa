// Run-time class information: the class name, size, schema and creation function of every class
// declared with DECLARE_DYNAMIC, DECLARE_DYNCREATE or DECLARE_SERIAL, and the macros that
// declare and define them.
//
// Every class with run-time information is entered in one process-wide list while its module is
// loaded, so that FromName and the archive find it by name. When two loaded modules define a
// class of the same name, the one loaded first is found. The list may be read from any thread.

#ifndef PLATFORM_MFC_INCLUDE_MFC_RUNTIME_CLASS_H_
#define PLATFORM_MFC_INCLUDE_MFC_RUNTIME_CLASS_H_

#include "win32/types.h"

class CObject;
class CArchive;

// A schema ORed with this flag lets older schemas load; Serialize asks GetObjectSchema.
#define VERSIONABLE_SCHEMA (0x80000000u)
// The schema of a class that cannot be written to an archive.
#define AFX_NO_SCHEMA (0xFFFFu)

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();  // null for a class that cannot be created by name
  CRuntimeClass* m_pBaseClass;      // null for CObject

  // Null when the class has no creation function.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;
  BOOL IsSerializable() const { return m_pfnCreateObject != nullptr; }

  // The class reference of an archive: schema (WORD), name length (WORD), ASCII name.
  void Store(CArchive& archive) const;
  // Null when the name is too long or no loaded class has it; a name cut short by the end of
  // the archive throws CArchiveException::endOfFile.
  static CRuntimeClass* Load(CArchive& archive, UINT* schema);

  // Exact, case-sensitive names; null when no loaded class has the name.
  static CRuntimeClass* FromName(LPCSTR className);
  static CRuntimeClass* FromName(LPCWSTR className);
  static CObject* CreateObject(LPCSTR className);
  static CObject* CreateObject(LPCWSTR className);
};

namespace mfc::detail {

// Keeps a class in the list that FromName searches for as long as its module stays loaded.
class RuntimeClassRegistration {
 public:
  explicit RuntimeClassRegistration(const CRuntimeClass* runtimeClass);
  ~RuntimeClassRegistration();
  RuntimeClassRegistration(const RuntimeClassRegistration&) = delete;
  RuntimeClassRegistration& operator=(const RuntimeClassRegistration&) = delete;

 private:
  const CRuntimeClass* runtimeClass_;
};

// CArchive::ReadObject, for the operator>> that DECLARE_SERIAL declares.
CObject* ReadObjectOfClass(CArchive& archive, const CRuntimeClass* requested);

}  // namespace mfc::detail

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)             \
 public:                                        \
  static const CRuntimeClass class##class_name; \
  static CRuntimeClass* GetThisClass();         \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& object);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                                        \
  const CRuntimeClass class_name::class##class_name = {                                                            \
      #class_name, static_cast<int>(sizeof(class class_name)), schema, create,                                     \
      const_cast<CRuntimeClass*>(&base_class_name::class##base_class_name)};                                       \
  CRuntimeClass* class_name::GetThisClass() { return const_cast<CRuntimeClass*>(&class_name::class##class_name); } \
  CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }                        \
  static const ::mfc::detail::RuntimeClassRegistration afx_class_registration_##class_name(                        \
      &class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, AFX_NO_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)         \
  CObject* class_name::CreateObject() { return new class_name; } \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, AFX_NO_SCHEMA, class_name::CreateObject)

// The extraction operator may go unused: for a class in an unnamed namespace (a test's own)
// it is file-local, and nothing need read that class by it.
#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                           \
  CObject* class_name::CreateObject() { return new class_name; }                                        \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)                 \
  [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& object) {                            \
    object = static_cast<class_name*>(::mfc::detail::ReadObjectOfClass(ar, RUNTIME_CLASS(class_name))); \
    return ar;                                                                                          \
  }

#endif  // PLATFORM_MFC_INCLUDE_MFC_RUNTIME_CLASS_H_
