// CObject, the root of the classes with run-time class information and serialisation.
//
// Objects are not copyable. DYNAMIC_DOWNCAST gives null when the object is not of the class.

#ifndef PLATFORM_MFC_INCLUDE_MFC_OBJECT_H_
#define PLATFORM_MFC_INCLUDE_MFC_OBJECT_H_

#include "mfc/runtime_class.h"

class CObject {
 public:
  virtual ~CObject() = 0;

  virtual CRuntimeClass* GetRuntimeClass() const;
  // Stores or loads the object's state; CObject's own writes nothing.
  virtual void Serialize(CArchive& archive);
  virtual void AssertValid() const;

  BOOL IsSerializable() const;
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

  static const CRuntimeClass classCObject;
  static CRuntimeClass* GetThisClass();

 protected:
  CObject() = default;

 public:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

// The object when it is of the class or derived from it, else null.
CObject* AfxDynamicDownCast(const CRuntimeClass* runtimeClass, CObject* object);

#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (object))))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

#endif  // PLATFORM_MFC_INCLUDE_MFC_OBJECT_H_
