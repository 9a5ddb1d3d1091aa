// Texts of the test program's own table (program_strings.cpp).
#pragma once

#include "win32/types.h"

// Carried by the program's table and by no language library.
inline constexpr UINT kProgramOnlyTextId = 99001;
