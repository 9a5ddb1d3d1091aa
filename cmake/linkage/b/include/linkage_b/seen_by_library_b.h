#pragma once

#include "linkage_a/once_per_program.h"

// What linkage_b sees of the objects linkage_a's header defines, and a Square it makes (the
// caller deletes it).
linkage::Seen SeenByLibraryB();
linkage::Shape* SquareFromLibraryB();
