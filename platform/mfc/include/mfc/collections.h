// The framework's typed collections: string and pointer arrays, lists and maps. They behave as
// the templates they are built on (array.h, list.h, map.h) and have their own run-time classes;
// the string and object ones archive their contents, the pointer ones do not.

#ifndef PLATFORM_MFC_INCLUDE_MFC_COLLECTIONS_H_
#define PLATFORM_MFC_INCLUDE_MFC_COLLECTIONS_H_

#include "mfc/array.h"
#include "mfc/list.h"
#include "mfc/map.h"

class CStringArray : public CArray<CString, LPCTSTR> {
  DECLARE_SERIAL(CStringArray)

 public:
  CStringArray();
  ~CStringArray() override;
  INT_PTR Add(LPCTSTR element) { return CArray::Add(element); }
  INT_PTR Add(const CString& element) { return CArray::Add(element.GetString()); }
};

class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)

 public:
  CPtrArray();
  ~CPtrArray() override;
  void Serialize(CArchive& archive) override { CObject::Serialize(archive); }
};

class CStringList : public CList<CString, LPCTSTR> {
  DECLARE_SERIAL(CStringList)

 public:
  explicit CStringList(INT_PTR blockSize = 10);
  ~CStringList() override;
};

class CObList : public CList<CObject*, CObject*> {
  DECLARE_SERIAL(CObList)

 public:
  explicit CObList(INT_PTR blockSize = 10);
  ~CObList() override;
};

class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)

 public:
  explicit CPtrList(INT_PTR blockSize = 10);
  ~CPtrList() override;
  void Serialize(CArchive& archive) override { CObject::Serialize(archive); }
};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
  DECLARE_DYNAMIC(CMapStringToPtr)

 public:
  explicit CMapStringToPtr(INT_PTR blockSize = 10);
  ~CMapStringToPtr() override;
  void Serialize(CArchive& archive) override { CObject::Serialize(archive); }
};

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
  DECLARE_SERIAL(CMapStringToOb)

 public:
  explicit CMapStringToOb(INT_PTR blockSize = 10);
  ~CMapStringToOb() override;
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
  DECLARE_SERIAL(CMapStringToString)

 public:
  explicit CMapStringToString(INT_PTR blockSize = 10);
  ~CMapStringToString() override;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_COLLECTIONS_H_
