// NameHash: the hash of the maps that every received message passes through, keyed by a
// message name or a symbol: inline, a word at a time, for names of a few dozen bytes.
//
// Every byte and the length reach every bit of the result; it is not meant to stand up to
// texts chosen to collide. Pure; any thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_NAME_HASH_H_
#define TORVIAPI_INCLUDE_TORVIAPI_NAME_HASH_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

struct NameHash {
  using is_transparent = void;

  size_t operator()(std::string_view name) const {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    const char* const bytes = name.data();
    const size_t size = name.size();
    uint64_t hash = (size + 1) * kMultiplier;
    const auto mix = [&hash](uint64_t word) {
      hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
      hash ^= hash >> 32;
    };
    if (size >= sizeof(uint64_t)) {
      // Whole words, the last one ending at the last byte.
      size_t at = 0;
      for (; at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) mix(Load<uint64_t>(bytes + at));
      mix(Load<uint64_t>(bytes + size - sizeof(uint64_t)));
    } else if (size >= sizeof(uint32_t)) {
      mix(uint64_t{Load<uint32_t>(bytes)} << 32 | Load<uint32_t>(bytes + size - sizeof(uint32_t)));
    } else if (size != 0) {
      mix(uint64_t{static_cast<unsigned char>(bytes[0])} << 16 |
          uint64_t{static_cast<unsigned char>(bytes[size / 2])} << 8 | static_cast<unsigned char>(bytes[size - 1]));
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(hash ^ (hash >> 32));
  }

 private:
  template <class Word>
  static Word Load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
  }
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_NAME_HASH_H_
