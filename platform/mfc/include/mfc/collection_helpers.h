// What the collection templates do with their elements: compare them (CompareElements), hash a
// key (HashKey) and archive them (SerializeElements). As in MFC, a collection of a type of
// one's own may specialise these templates.

#ifndef PLATFORM_MFC_INCLUDE_MFC_COLLECTION_HELPERS_H_
#define PLATFORM_MFC_INCLUDE_MFC_COLLECTION_HELPERS_H_

#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "mfc/archive.h"
#include "mfc/c_string.h"
#include "mfc/exception.h"
#include "mfc/object.h"

// A place in a list or a map; null after the last element.
struct __POSITION {};
using POSITION = __POSITION*;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<INT_PTR>(-1)))

template <class TYPE, class ARG_TYPE>
BOOL CompareElements(const TYPE* element1, const ARG_TYPE* element2) {
  return *element1 == *element2;
}

// Numbers and pointers hash as MFC hashes them (on their low 32 bits).
template <class ARG_KEY>
UINT HashKey(ARG_KEY key) {
  const auto value = static_cast<std::int32_t>((ULONG_PTR)(key));
  std::ldiv_t parts = std::ldiv(value, 127773);
  long remainder = 16807 * parts.rem - 2836 * parts.quot;
  if (remainder < 0) remainder += 2147483647;
  return static_cast<UINT>(remainder);
}

namespace mfc::detail {

template <typename CharT>
UINT HashText(const CharT* key) {
  UINT hash = 0;
  for (; key != nullptr && *key != 0; ++key) {
    hash = (hash << 5) + hash + static_cast<std::make_unsigned_t<CharT>>(*key);
  }
  return hash;
}

}  // namespace mfc::detail

template <>
inline UINT HashKey<LPCWSTR>(LPCWSTR key) {
  return mfc::detail::HashText(key);
}
template <>
inline UINT HashKey<LPCSTR>(LPCSTR key) {
  return mfc::detail::HashText(key);
}
template <>
inline UINT HashKey<const CStringW&>(const CStringW& key) {
  return mfc::detail::HashText(key.GetString());
}
template <>
inline UINT HashKey<const CStringA&>(const CStringA& key) {
  return mfc::detail::HashText(key.GetString());
}
template <>
inline UINT HashKey<CStringW>(CStringW key) {
  return mfc::detail::HashText(key.GetString());
}
template <>
inline UINT HashKey<CStringA>(CStringA key) {
  return mfc::detail::HashText(key.GetString());
}

// Strings as archived strings, pointers to CObject classes as archived objects, other plain
// types byte for byte. Other pointers and types with their own copying cannot be archived so and
// throw CNotSupportedException; specialise the template for them.
template <class TYPE>
void SerializeElements(CArchive& archive, TYPE* elements, INT_PTR count) {
  if constexpr (std::is_same_v<TYPE, CStringW> || std::is_same_v<TYPE, CStringA>) {
    for (INT_PTR i = 0; i < count; ++i) {
      if (archive.IsStoring()) {
        archive << elements[i];
      } else {
        archive >> elements[i];
      }
    }
  } else if constexpr (std::is_pointer_v<TYPE> &&
                       std::is_base_of_v<CObject, std::remove_cv_t<std::remove_pointer_t<TYPE>>>) {
    using Class = std::remove_cv_t<std::remove_pointer_t<TYPE>>;
    for (INT_PTR i = 0; i < count; ++i) {
      if (archive.IsStoring()) {
        archive.WriteObject(elements[i]);
        continue;
      }
      CObject* object = archive.ReadObject(nullptr);
      if (object != nullptr && !object->IsKindOf(Class::GetThisClass())) {
        AfxThrowArchiveException(CArchiveException::badClass, archive.m_strFileName);
      }
      elements[i] = static_cast<TYPE>(object);
    }
  } else if constexpr (!std::is_trivially_copyable_v<TYPE> || std::is_pointer_v<TYPE>) {
    (void)archive;
    (void)elements;
    (void)count;
    AfxThrowNotSupportedException();
  } else {
    const auto bytes = static_cast<UINT>(count * static_cast<INT_PTR>(sizeof(TYPE)));
    if (archive.IsStoring()) {
      archive.Write(elements, bytes);
    } else {
      archive.EnsureRead(elements, bytes);
    }
  }
}

#endif  // PLATFORM_MFC_INCLUDE_MFC_COLLECTION_HELPERS_H_
