// CArray: a growable array of TYPE, passed in as ARG_TYPE.
//
// An index outside the array throws CInvalidArgException (SetAtGrow and InsertAt grow the array
// instead). References and GetData stay valid until the array changes size. Serialize writes the
// count (WriteCount) and then the elements (SerializeElements). Not copyable, as CObject.

#ifndef PLATFORM_MFC_INCLUDE_MFC_ARRAY_H_
#define PLATFORM_MFC_INCLUDE_MFC_ARRAY_H_

#include <algorithm>
#include <utility>
#include <vector>

#include "mfc/collection_helpers.h"
#include "mfc/exception.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  ~CArray() override = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(data_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return data_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // growBy is accepted for MFC's signature; growth is the vector's.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    if (newSize < 0) AfxThrowInvalidArgException();
    data_.resize(static_cast<size_t>(newSize));
  }
  void FreeExtra() { data_.shrink_to_fit(); }
  void RemoveAll() { data_.clear(); }

  const TYPE& GetAt(INT_PTR index) const { return data_[Checked(index)]; }
  TYPE& GetAt(INT_PTR index) { return data_[Checked(index)]; }
  void SetAt(INT_PTR index, ARG_TYPE element) { data_[Checked(index)] = element; }
  const TYPE& ElementAt(INT_PTR index) const { return data_[Checked(index)]; }
  TYPE& ElementAt(INT_PTR index) { return data_[Checked(index)]; }
  const TYPE& operator[](INT_PTR index) const { return data_[Checked(index)]; }
  TYPE& operator[](INT_PTR index) { return data_[Checked(index)]; }
  const TYPE* GetData() const { return data_.data(); }
  TYPE* GetData() { return data_.data(); }

  void SetAtGrow(INT_PTR index, ARG_TYPE element) {
    if (index < 0) AfxThrowInvalidArgException();
    TYPE value(element);
    if (index >= GetSize()) data_.resize(static_cast<size_t>(index) + 1);
    data_[static_cast<size_t>(index)] = std::move(value);
  }
  // The index of the new element.
  INT_PTR Add(ARG_TYPE element) {
    data_.push_back(TYPE(element));
    return GetUpperBound();
  }
  // The index of the first appended element.
  INT_PTR Append(const CArray& other) {
    const INT_PTR first = GetSize();
    if (&other == this) {
      const std::vector<TYPE> copy(data_);
      data_.insert(data_.end(), copy.begin(), copy.end());
    } else {
      data_.insert(data_.end(), other.data_.begin(), other.data_.end());
    }
    return first;
  }
  void Copy(const CArray& other) {
    if (&other != this) data_ = other.data_;
  }

  // Past the end, the array first grows to the index.
  void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
    if (index < 0 || count <= 0) AfxThrowInvalidArgException();
    TYPE value(element);
    if (index > GetSize()) data_.resize(static_cast<size_t>(index));
    data_.insert(data_.begin() + index, static_cast<size_t>(count), value);
  }
  void InsertAt(INT_PTR startIndex, CArray* other) {
    if (other == nullptr || startIndex < 0) AfxThrowInvalidArgException();
    const std::vector<TYPE> copy(other->data_);
    if (startIndex > GetSize()) data_.resize(static_cast<size_t>(startIndex));
    data_.insert(data_.begin() + startIndex, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
    data_.erase(data_.begin() + index, data_.begin() + index + count);
  }

  void Serialize(CArchive& archive) override {
    CObject::Serialize(archive);
    if (archive.IsStoring()) {
      archive.WriteCount(static_cast<DWORD_PTR>(GetSize()));
      SerializeElements<TYPE>(archive, data_.data(), GetSize());
      return;
    }
    // Grown as the elements arrive, so that a damaged count runs into the end of the archive
    // instead of allocating what it claims.
    constexpr DWORD_PTR kChunk = 4096;
    const DWORD_PTR count = archive.ReadCount();
    data_.clear();
    for (DWORD_PTR done = 0; done < count;) {
      const auto piece = static_cast<size_t>(std::min(kChunk, count - done));
      const size_t start = data_.size();
      data_.resize(start + piece);
      SerializeElements<TYPE>(archive, data_.data() + start, static_cast<INT_PTR>(piece));
      done += piece;
    }
  }

 private:
  size_t Checked(INT_PTR index) const {
    if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(index);
  }

  std::vector<TYPE> data_;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_ARRAY_H_
