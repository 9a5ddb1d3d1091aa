/*
 * Lists the same addresses in the same field order as linkage_a, but as code built into this
 * library resolves them.
 */
#include "linkage_b/seen_by_library_b.h"

linkage::Seen SeenByLibraryB() {
  return {&linkage::Registry::Instance(),     &linkage::Counter(),      &linkage::PerType<double>::value,
          &linkage::PerType<double>::Local(), &typeid(linkage::Square), &linkage::Registry::LambdaLocal(),
          &linkage::Registry::Slot<long>()};
}

linkage::Shape* SquareFromLibraryB() { return new linkage::Square; }
