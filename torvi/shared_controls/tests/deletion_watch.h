// Counts how often the program deletes the blocks a test names, to show that a block
// handed from one window to another is freed exactly once. The test program replaces the
// global operator new and delete for it. One watch at a time.

#ifndef TORVI_SHARED_CONTROLS_TESTS_DELETION_WATCH_H_
#define TORVI_SHARED_CONTROLS_TESTS_DELETION_WATCH_H_

#include <cstddef>

namespace shared_controls_test {

class DeletionWatch {
 public:
  // The most blocks one watch follows.
  static constexpr std::size_t kMaxBlocks = 64;

  DeletionWatch();
  ~DeletionWatch();
  DeletionWatch(const DeletionWatch&) = delete;
  DeletionWatch& operator=(const DeletionWatch&) = delete;

  // From now on the deletes of the live `block` count, until its memory is handed out
  // again; gives the number to ask DeletesOf with, -1 when the watch is full.
  int Watch(const void* block);
  // The deletes counted for the block Watch gave `watched` for.
  int DeletesOf(int watched) const;
};

}  // namespace shared_controls_test

#endif  // TORVI_SHARED_CONTROLS_TESTS_DELETION_WATCH_H_
