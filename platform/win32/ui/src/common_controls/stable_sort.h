// A stable merge sort of positions by a caller's three-way comparison, as the common
// controls sort items and groups with the callbacks of their owners. A comparison that
// is not consistent gives some order, never a fault: only `compare(b, a) < 0` moves b
// before a. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_STABLE_SORT_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_STABLE_SORT_H_

#include <algorithm>
#include <cstddef>
#include <vector>

namespace win32::internal {

template <typename Compare>
void StableSortPositions(std::vector<int>* positions, Compare compare) {
  std::vector<int>& v = *positions;
  const size_t n = v.size();
  std::vector<int> merged(n);
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t low = 0; low < n; low += 2 * width) {
      const size_t middle = std::min(low + width, n);
      const size_t high = std::min(low + 2 * width, n);
      size_t i = low;
      size_t j = middle;
      size_t out = low;
      while (i < middle && j < high) merged[out++] = compare(v[j], v[i]) < 0 ? v[j++] : v[i++];
      while (i < middle) merged[out++] = v[i++];
      while (j < high) merged[out++] = v[j++];
    }
    v.swap(merged);
  }
}

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_STABLE_SORT_H_
