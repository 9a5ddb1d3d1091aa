// The storage of the base library's arrays: an element buffer, its size, its capacity and a
// growth step, with the growth rules that the typed arrays and CTrvArray share.
//
// Growth: a buffer is first allocated for exactly the requested size; later the capacity
// becomes the larger of the requested size and capacity + step. With a step of 0 the typed
// arrays grow exactly, while CTrvArray (kAutoStep) takes size / 8, clamped to 4..1024, so
// that appending one element at a time is amortised constant time.
//
// New elements are zero (numbers, pointers, records) or default-constructed (classes).
// Indexes are not validated except where said: they must lie in [0, size).
// A container is never copied member by member: Copy and Append copy its elements.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAY_CORE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAY_CORE_H_

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_object.h"

template <typename T, bool kAutoStep>
class TrvArrayCore : public Object {
 public:
  TrvArrayCore() = default;
  TrvArrayCore(const TrvArrayCore&) = delete;
  TrvArrayCore& operator=(const TrvArrayCore&) = delete;
  ~TrvArrayCore() override { Free(); }

  int GetSize() const { return m_nSize; }
  int GetUpperBound() const { return m_nSize - 1; }
  T GetAt(int i) const { return m_pData[i]; }
  void SetAt(int i, const T& value) { m_pData[i] = value; }
  T& ElementAt(int i) { return m_pData[i]; }
  const T& ElementAt(int i) const { return m_pData[i]; }
  T& operator[](int i) { return m_pData[i]; }
  const T& operator[](int i) const { return m_pData[i]; }
  T* GetData() { return m_pData; }
  const T* GetData() const { return m_pData; }

  void SetSize(int newSize, int growBy = -1) {
    if (growBy != -1) m_nGrowBy = growBy;
    if (newSize <= 0) {
      Free();
      return;
    }
    if (m_pData == nullptr) {
      m_pData = Allocate(newSize);
      Construct(m_pData, newSize);
      m_nSize = m_nMaxSize = newSize;
      return;
    }
    if (newSize <= m_nMaxSize) {
      if (newSize > m_nSize) {
        Construct(m_pData + m_nSize, newSize - m_nSize);
      } else {
        Destroy(m_pData + newSize, m_nSize - newSize);
      }
      m_nSize = newSize;
      return;
    }
    int step = m_nGrowBy;
    if (kAutoStep && step == 0) step = std::clamp(m_nSize / 8, 4, 1024);
    const int newMax = std::max(newSize, m_nMaxSize + step);
    T* grown = Allocate(newMax);
    Relocate(grown, m_pData, m_nSize);
    Construct(grown + m_nSize, newSize - m_nSize);
    Object::operator delete[](m_pData);
    m_pData = grown;
    m_nSize = newSize;
    m_nMaxSize = newMax;
  }

  void FreeExtra() {
    if (m_nSize == m_nMaxSize) return;
    T* exact = m_nSize > 0 ? Allocate(m_nSize) : nullptr;
    Relocate(exact, m_pData, m_nSize);
    Object::operator delete[](m_pData);
    m_pData = exact;
    m_nMaxSize = m_nSize;
  }

  void RemoveAll() { SetSize(0); }

  void SetAtGrow(int index, const T& value) {
    if (index < 0) return;
    if (index >= m_nSize) {
      const T copy(value);  // value may live in the buffer that is about to move
      SetSize(index + 1);
      m_pData[index] = copy;
      return;
    }
    m_pData[index] = value;
  }

  int Add(const T& value) {
    const int index = m_nSize;
    SetAtGrow(index, value);
    return index;
  }

  int Append(const TrvArrayCore& src) {
    const int old = m_nSize;
    const int count = src.m_nSize;
    SetSize(old + count);
    for (int i = 0; i < count; ++i) m_pData[old + i] = src.m_pData[i];
    return old;
  }

  void Copy(const TrvArrayCore& src) {
    if (this == &src) return;
    SetSize(src.m_nSize);
    for (int i = 0; i < m_nSize; ++i) m_pData[i] = src.m_pData[i];
  }

  void InsertAt(int index, const T& value, int count = 1) {
    if (index < 0 || count <= 0) return;
    const T copy(value);
    if (index >= m_nSize) {
      SetSize(index + count);
    } else {
      const int old = m_nSize;
      SetSize(m_nSize + count);
      std::move_backward(m_pData + index, m_pData + old, m_pData + old + count);
      for (int i = index; i < index + count; ++i) m_pData[i] = T{};
    }
    for (int i = index; i < index + count; ++i) m_pData[i] = copy;
  }

  void InsertAt(int index, const TrvArrayCore* src) {
    if (src == nullptr || src->m_nSize == 0) return;
    if (src == this) {
      TrvArrayCore copy;
      copy.Copy(*this);
      InsertAt(index, &copy);
      return;
    }
    InsertAt(index, src->m_pData[0], src->m_nSize);
    for (int i = 0; i < src->m_nSize; ++i) m_pData[index + i] = src->m_pData[i];
  }

  void RemoveAt(int index, int count = 1) {
    if (index < 0 || count <= 0 || index >= m_nSize) return;
    count = std::min(count, m_nSize - index);
    std::move(m_pData + index + count, m_pData + m_nSize, m_pData + index);
    Destroy(m_pData + m_nSize - count, count);
    m_nSize -= count;
  }

 protected:
  // Reads a stored element count and checks that `count` elements of at least `minBytes`
  // bytes each can still be read. On failure the array is emptied and error 10 set on both
  // the array and the archive.
  BOOL ReadCheckedCount(CTrvArchive& ar, DWORD count, ULONGLONG minBytes) {
    if (ar.GetLastErrorCode() == 0 && ar.CheckReadable(ULONGLONG{count} * minBytes)) return TRUE;
    FailLoad(ar);
    return FALSE;
  }

  void FailLoad(CTrvArchive& ar) {
    RemoveAll();
    ar.SetLastErrorCode(errCFileSystem_ReadFile);
    SetLastErrorCode(errCFileSystem_ReadFile);
  }

  // The raw form of record and number elements, after a count the caller has read.
  void ReadRaw(CTrvArchive& ar, DWORD count) requires std::is_trivially_copyable_v<T> {
    if (!ReadCheckedCount(ar, count, sizeof(T))) return;
    SetSize(static_cast<int>(count));
    const UINT bytes = static_cast<UINT>(count * sizeof(T));
    if (ar.Read(m_pData, bytes) != bytes) FailLoad(ar);
  }

  T* m_pData = nullptr;
  int m_nSize = 0;
  int m_nMaxSize = 0;
  int m_nGrowBy = 0;

 private:
  static T* Allocate(int count) {
    return static_cast<T*>(Object::operator new[](static_cast<std::size_t>(count) * sizeof(T)));
  }

  static void Construct(T* at, int count) {
    std::memset(static_cast<void*>(at), 0, static_cast<std::size_t>(count) * sizeof(T));
    if constexpr (!std::is_trivially_default_constructible_v<T>) {
      for (int i = 0; i < count; ++i) ::new (static_cast<void*>(at + i)) T;
    }
  }

  static void Destroy(T* at, int count) {
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (int i = 0; i < count; ++i) at[i].~T();
    }
  }

  static void Relocate(T* to, T* from, int count) {
    if (count <= 0) return;
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::memcpy(static_cast<void*>(to), from, static_cast<std::size_t>(count) * sizeof(T));
    } else {
      for (int i = 0; i < count; ++i) {
        ::new (static_cast<void*>(to + i)) T(std::move(from[i]));
        from[i].~T();
      }
    }
  }

  void Free() {
    Destroy(m_pData, m_nSize);
    Object::operator delete[](m_pData);
    m_pData = nullptr;
    m_nSize = m_nMaxSize = 0;
  }
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARRAY_CORE_H_
