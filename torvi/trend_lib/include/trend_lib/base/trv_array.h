// CTrvArray: the array template from which the library's record and object containers derive
// (K-line data, stock containers, colour schemes, expression columns, alarm conditions,
// times). ARG_TYPE is how its element operations take an element: a reference for classes
// and records, the value itself for 32-bit numbers.
//
// The element operations are virtual, in this slot order, so that a derived container can
// take a lock or keep an order around them. Growth with a step of 0 is size / 8, clamped to
// 4..1024. No locking of its own.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAY_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAY_H_

#include <type_traits>

#include "trend_lib/base/trv_array_core.h"

template <class TYPE, class ARG_TYPE>
class CTrvArray : public TrvArrayCore<TYPE, true> {
  using Core = TrvArrayCore<TYPE, true>;

 public:
  virtual void SetSize(int newSize, int growBy = -1) { Core::SetSize(newSize, growBy); }
  virtual void FreeExtra() { Core::FreeExtra(); }
  virtual void RemoveAll() { SetSize(0, -1); }
  virtual void SetAtGrow(int index, ARG_TYPE value) {
    if (index < 0) return;
    if (index >= this->m_nSize) {
      const TYPE copy(value);
      SetSize(index + 1, -1);
      this->m_pData[index] = copy;
      return;
    }
    this->m_pData[index] = value;
  }
  virtual int Add(ARG_TYPE value) {
    const int index = this->m_nSize;
    SetAtGrow(index, value);
    return index;
  }
  virtual int Append(const CTrvArray& src) { return Core::Append(src); }
  virtual void Copy(const CTrvArray& src) { Core::Copy(src); }
  virtual void InsertAt(int index, CTrvArray* src) { Core::InsertAt(index, src); }
  virtual void InsertAt(int index, ARG_TYPE value, int count = 1) { Core::InsertAt(index, value, count); }
  virtual void RemoveAt(int index, int count = 1) { Core::RemoveAt(index, count); }

  // Reads `count` elements of a class, each by its own Serialize, after a count the caller
  // read; each takes at least minBytes. A count beyond the data, or an element that breaks
  // off, leaves the array empty with error 10.
  void ReadEach(CTrvArchive& ar, DWORD count, ULONGLONG minBytes) {
    RemoveAll();
    if (!this->ReadCheckedCount(ar, count, minBytes)) return;
    for (DWORD i = 0; i < count; ++i) {
      TYPE element;
      element.Serialize(ar);
      if (ar.GetLastErrorCode() != 0) return this->FailLoad(ar);
      Add(element);
    }
  }

  // Records and numbers: WriteCount(size), then the raw element bytes.
  void Serialize(CTrvArchive& ar) {
    static_assert(std::is_trivially_copyable_v<TYPE>, "Serialize is for records and numbers");
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD>(this->m_nSize));
      ar.Write(this->m_pData, static_cast<UINT>(this->m_nSize * sizeof(TYPE)));
      return;
    }
    this->ReadRaw(ar, ar.ReadCount());
  }
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAY_H_
