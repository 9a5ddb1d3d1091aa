// The string numbers of the test program's own table (program_strings.cpp): numbers no
// language library uses.

#ifndef TORVI_COMMON_API_TESTS_PROGRAM_STRINGS_H_
#define TORVI_COMMON_API_TESTS_PROGRAM_STRINGS_H_

inline constexpr unsigned kLabelTextId = 61001;
inline constexpr unsigned kButtonTextId = 61002;
inline constexpr unsigned kEditTextId = 61003;
inline constexpr unsigned kColumnsTextId = 61004;
inline constexpr unsigned kEmptyTextId = 61005;
// A number with no text anywhere.
inline constexpr unsigned kMissingTextId = 61006;

#endif  // TORVI_COMMON_API_TESTS_PROGRAM_STRINGS_H_
