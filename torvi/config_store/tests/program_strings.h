// Texts of the test program's own table (program_strings.cpp).

#ifndef TORVI_CONFIG_STORE_TESTS_PROGRAM_STRINGS_H_
#define TORVI_CONFIG_STORE_TESTS_PROGRAM_STRINGS_H_

#include "win32/types.h"

// Carried by the program's table and by no language library.
inline constexpr UINT kProgramOnlyTextId = 99001;

#endif  // TORVI_CONFIG_STORE_TESTS_PROGRAM_STRINGS_H_
