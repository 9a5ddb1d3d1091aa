/*
 * Gives the test shapes their run-time class data and archive code, where loading must read
 * members in the order storing wrote them, base part first.
 */
#include "test_classes.h"

IMPLEMENT_SERIAL(CTestShape, CObject, 1)
IMPLEMENT_SERIAL(CTestCircle, CTestShape, 1)
IMPLEMENT_SERIAL(CTestVersioned, CObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CTestDynamicOnly, CObject)

void CTestShape::Serialize(CArchive& archive) {
  CObject::Serialize(archive);
  if (archive.IsStoring()) {
    archive << m_id << m_name;
  } else {
    archive >> m_id >> m_name;
  }
}

void CTestCircle::Serialize(CArchive& archive) {
  CTestShape::Serialize(archive);
  if (archive.IsStoring()) {
    archive << m_radius;
  } else {
    archive >> m_radius;
  }
}

void CTestVersioned::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive << m_colour;
    return;
  }
  m_loadedSchema = archive.GetObjectSchema();
  // Schema 1 data holds no colour, so reading one would consume bytes that follow.
  if (m_loadedSchema >= 2) archive >> m_colour;
}
