/*
 * Keeps the single count of Registry constructions and reports the address at which code built
 * into this library finds each object the header defines.
 */
#include "linkage_a/once_per_program.h"

namespace {
int g_registries_made = 0;
}  // namespace

int linkage::RegistriesMade() { return g_registries_made; }
void linkage::CountRegistryMade() { ++g_registries_made; }

linkage::Seen SeenByLibraryA() {
  return {&linkage::Registry::Instance(),     &linkage::Counter(),      &linkage::PerType<double>::value,
          &linkage::PerType<double>::Local(), &typeid(linkage::Square), &linkage::Registry::LambdaLocal(),
          &linkage::Registry::Slot<long>()};
}

linkage::Shape* SquareFromLibraryA() { return new linkage::Square; }
