#ifndef CMAKE_LINKAGE_B_INCLUDE_LINKAGE_B_SEEN_BY_LIBRARY_B_H_
#define CMAKE_LINKAGE_B_INCLUDE_LINKAGE_B_SEEN_BY_LIBRARY_B_H_

#include "linkage_a/once_per_program.h"

// What linkage_b sees of the objects linkage_a's header defines, and a Square it makes (the
// caller deletes it).
linkage::Seen SeenByLibraryB();
linkage::Shape* SquareFromLibraryB();

#endif  // CMAKE_LINKAGE_B_INCLUDE_LINKAGE_B_SEEN_BY_LIBRARY_B_H_
