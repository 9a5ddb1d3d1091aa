// The base library's typed arrays: pointers, unsigned 32-bit values, Object pointers and
// strings. They grow exactly unless a caller sets a step. Pointer and object arrays do not
// own what they point to. None of them locks.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAYS_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAYS_H_

#include "trend_lib/base/trv_array_core.h"
#include "trend_lib/base/trv_string.h"

class CTrvPtrArray : public TrvArrayCore<void*, false> {};

class CTrvObArray : public TrvArrayCore<Object*, false> {};

class CTrvDWordArray : public TrvArrayCore<DWORD, false> {
 public:
  // The index of the first element equal to value; value is added when there is none.
  int AddUnique(DWORD value);
  // Ascending; equal values keep no order.
  void Sort();
  BOOL IsEqualTo(const CTrvDWordArray& other) const;
  // A 4-byte count, then each value in 4 bytes.
  void Serialize(CTrvArchive& ar);
};

class CTrvStringArray : public TrvArrayCore<CTrvString, false> {
 public:
  using TrvArrayCore::Add;
  using TrvArrayCore::InsertAt;
  using TrvArrayCore::SetAt;
  using TrvArrayCore::SetAtGrow;
  int Add(LPCWSTR text) { return Add(CTrvString(text)); }
  void SetAt(int index, LPCWSTR text) { m_pData[index] = text; }
  void SetAtGrow(int index, LPCWSTR text) { SetAtGrow(index, CTrvString(text)); }
  void InsertAt(int index, LPCWSTR text, int count = 1) { InsertAt(index, CTrvString(text), count); }

  // Fills ids with 0 .. size - 1 ordered by the strings they index, compared unit by unit;
  // the strings do not move. One sort at a time in the process. Returns 1.
  BOOL GetSortIDArray(CTrvDWordArray& ids);
  // The count (WriteCount), then each string.
  void Serialize(CTrvArchive& ar);

  // The array whose ids GetSortIDArray is sorting, null otherwise.
  static CTrvStringArray* m_pSortTrvStringArray;
};

extern template class TrvArrayCore<void*, false>;
extern template class TrvArrayCore<Object*, false>;
extern template class TrvArrayCore<DWORD, false>;
extern template class TrvArrayCore<CTrvString, false>;

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAYS_H_
