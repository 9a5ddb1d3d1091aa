#include "mfc/collections.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)

CStringArray::CStringArray() = default;
CStringArray::~CStringArray() = default;
CPtrArray::CPtrArray() = default;
CPtrArray::~CPtrArray() = default;
CStringList::CStringList(INT_PTR blockSize) : CList(blockSize) {}
CStringList::~CStringList() = default;
CObList::CObList(INT_PTR blockSize) : CList(blockSize) {}
CObList::~CObList() = default;
CPtrList::CPtrList(INT_PTR blockSize) : CList(blockSize) {}
CPtrList::~CPtrList() = default;
CMapStringToPtr::CMapStringToPtr(INT_PTR blockSize) : CMap(blockSize) {}
CMapStringToPtr::~CMapStringToPtr() = default;
CMapStringToOb::CMapStringToOb(INT_PTR blockSize) : CMap(blockSize) {}
CMapStringToOb::~CMapStringToOb() = default;
CMapStringToString::CMapStringToString(INT_PTR blockSize) : CMap(blockSize) {}
CMapStringToString::~CMapStringToString() = default;
