// Serializable classes shared by the run-time class and archive tests.

#ifndef PLATFORM_MFC_TESTS_TEST_CLASSES_H_
#define PLATFORM_MFC_TESTS_TEST_CLASSES_H_

#include "mfc/archive.h"
#include "mfc/c_string.h"
#include "mfc/object.h"

class CTestShape : public CObject {
  DECLARE_SERIAL(CTestShape)

 public:
  CTestShape() = default;
  CTestShape(LONG id, const CString& name) : m_id(id), m_name(name) {}
  void Serialize(CArchive& archive) override;

  LONG m_id = 0;
  CString m_name;
};

class CTestCircle : public CTestShape {
  DECLARE_SERIAL(CTestCircle)

 public:
  CTestCircle() = default;
  CTestCircle(LONG id, const CString& name, WORD radius) : CTestShape(id, name), m_radius(radius) {}
  void Serialize(CArchive& archive) override;

  WORD m_radius = 0;
};

// Schema 2, and it still reads schema 1 (which had no colour).
class CTestVersioned : public CObject {
  DECLARE_SERIAL(CTestVersioned)

 public:
  void Serialize(CArchive& archive) override;

  UINT m_loadedSchema = 0;
  BYTE m_colour = 0;
};

// Run-time class information without creation by name.
class CTestDynamicOnly : public CObject {
  DECLARE_DYNAMIC(CTestDynamicOnly)
};

#endif  // PLATFORM_MFC_TESTS_TEST_CLASSES_H_
