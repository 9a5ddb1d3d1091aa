#include "linkage_a/once_per_program.h"

linkage::Seen SeenByLibraryA() {
  return {&linkage::Registry::Instance(), &linkage::Counter(), &linkage::PerType<double>::value,
          &linkage::PerType<double>::Local(), &typeid(linkage::Square)};
}

linkage::Shape* SquareFromLibraryA() { return new linkage::Square; }
