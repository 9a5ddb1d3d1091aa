// The growable arrays of fixed-size records (bars, minutes, reports, outlines, base data,
// ex-rights records): they own their records and copy them deeply. Growth as CTrvArray's:
// exact at first, then by the set step, or size / 8 (4 to 1024) when none is set. A move
// hands the block over.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_RECORD_ARRAY_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_RECORD_ARRAY_H_

#include <type_traits>

#include "trend_lib/base/trv_array_core.h"

template <typename T>
class TrvRecordArray : public TrvArrayCore<T, true> {
  static_assert(std::is_trivially_copyable_v<T>, "records are copied byte for byte");

 public:
  TrvRecordArray() = default;
  TrvRecordArray(const TrvRecordArray& src) : TrvArrayCore<T, true>() { Copy(src); }
  TrvRecordArray& operator=(const TrvRecordArray& src) {
    if (this != &src) Copy(src);
    return *this;
  }
  // A move takes the record block over; the source is left empty.
  TrvRecordArray(TrvRecordArray&& src) noexcept : TrvArrayCore<T, true>() { Swap(src); }
  TrvRecordArray& operator=(TrvRecordArray&& src) noexcept {
    if (this != &src) {
      this->RemoveAll();
      Swap(src);
    }
    return *this;
  }

  // Empties the array with the step set to the source's count + 5, then appends every record.
  void Copy(const TrvRecordArray& src) {
    if (this == &src) return;
    this->SetSize(0, src.GetSize() + 5);
    this->Append(src);
  }

  // Exchanges the record blocks (records, count, capacity) of two arrays.
  void Swap(TrvRecordArray& other) {
    std::swap(this->m_pData, other.m_pData);
    std::swap(this->m_nSize, other.m_nSize);
    std::swap(this->m_nMaxSize, other.m_nMaxSize);
  }

  // The sorted insert of the record arrays, scanning from the first record: a record with an
  // equal key is overwritten, else the record goes before the first greater key or at the
  // end. Returns the index used.
  template <typename KeyOf>
  int InsertSortedBy(const T& record, KeyOf key) {
    const auto wanted = key(record);
    for (int i = 0; i < this->m_nSize; ++i) {
      const auto present = key(this->m_pData[i]);
      if (present == wanted) {
        this->m_pData[i] = record;
        return i;
      }
      if (present > wanted) {
        this->InsertAt(i, record);
        return i;
      }
    }
    return this->Add(record);
  }

  template <typename Less>
  void SortBy(Less less) {
    std::stable_sort(this->m_pData, this->m_pData + this->m_nSize, less);
  }
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_RECORD_ARRAY_H_
