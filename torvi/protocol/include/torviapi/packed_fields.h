// Members of the packed records read and written without assuming their alignment.
//
// The records are laid out with #pragma pack(1): a member may sit at any byte offset, and so
// may a record that is a row of an array or a part of another record. Naming the member
// directly (record.Count, record.Count = 3) is compiled for that. Three other ways of reaching
// a member are not, and are undefined for a member off its type's alignment:
//   - binding a reference to it (a const T& parameter, std::size of an array member);
//   - going through a pointer to member (record.*Rows): its type does not say that the
//     record is packed, so the load or store assumes the member's own alignment;
//   - going through a pointer to the member's type (a const char16_t* into a wide text).
// These helpers copy the member's bytes instead.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_PACKED_FIELDS_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_PACKED_FIELDS_H_

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

// The value of type T held in the bytes at `address`.
template <class T>
T LoadPacked(const void* address) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, address, sizeof(value));
  return value;
}

// Puts `value` into the bytes at `address`.
template <class T>
void StorePacked(void* address, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(address, &value, sizeof(value));
}

// The member `member` of `record` (declared in the record or in one of its bases). The
// member's address is taken with the built-in &, which neither loads it nor binds a reference
// to it.
template <class Record, class Owner, class Member>
Member LoadPacked(const Record& record, Member Owner::*member) {
  static_assert(!std::is_array_v<Member>, "array members are read as texts");
  return LoadPacked<Member>(static_cast<const void*>(&(record.*member)));
}

template <class Record, class Owner, class Member>
void StorePacked(Record& record, Member Owner::*member, std::type_identity_t<Member> value) {
  static_assert(!std::is_array_v<Member>, "array members are written as texts");
  StorePacked<Member>(static_cast<void*>(&(record.*member)), value);
}

// A fixed-width narrow text of a record: up to its first zero byte, never past the field.
template <std::size_t N>
std::string TextOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// The wide text of a field of `size` bytes: up to its terminator, never beyond the field.
inline std::u16string LoadPackedWideText(const void* field, std::size_t size) {
  std::u16string text(size / sizeof(char16_t), u'\0');
  if (!text.empty()) std::memcpy(text.data(), field, text.size() * sizeof(char16_t));
  const std::size_t end = text.find(u'\0');
  if (end != std::u16string::npos) text.resize(end);
  return text;
}

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_PACKED_FIELDS_H_
