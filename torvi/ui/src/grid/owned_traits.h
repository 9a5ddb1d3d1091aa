// The traits a grid or its header owns, one per column.

#ifndef TORVI_UI_SRC_GRID_OWNED_TRAITS_H_
#define TORVI_UI_SRC_GRID_OWNED_TRAITS_H_

#include <algorithm>
#include <memory>
#include <vector>

// Deletes the traits last column first, as the columns go.
template <typename Trait>
void DeleteTraitsLastFirst(std::vector<std::unique_ptr<Trait>>& traits) {
  while (!traits.empty()) traits.pop_back();
}

// Whether `trait` is one of them.
template <typename Trait>
bool HoldsTrait(const std::vector<std::unique_ptr<Trait>>& traits, const Trait* trait) {
  return std::any_of(traits.begin(), traits.end(),
                     [trait](const std::unique_ptr<Trait>& held) { return held.get() == trait; });
}

#endif  // TORVI_UI_SRC_GRID_OWNED_TRAITS_H_
