#include "deletion_watch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Lock-free, since operator new and delete run on every thread and must not allocate.
struct WatchedBlock {
  std::atomic<const void*> block{nullptr};
  std::atomic<int> deletes{0};
  // Freed and handed out again: later deletes are of someone else's block.
  std::atomic<bool> reused{false};
};

std::atomic<bool> g_watching{false};
WatchedBlock g_blocks[shared_controls_test::DeletionWatch::kMaxBlocks];

// By a plain pointer: the new block holds nothing to read yet.
void NoteAllocated(void* p) {
  if (!g_watching.load(std::memory_order_acquire)) return;
  for (WatchedBlock& watched : g_blocks) {
    if (watched.block.load() == p && watched.deletes.load() > 0) watched.reused = true;
  }
}

void NoteDeleted(const void* p) {
  if (p == nullptr || !g_watching.load(std::memory_order_acquire)) return;
  for (WatchedBlock& watched : g_blocks) {
    if (watched.block.load() == p && !watched.reused.load()) ++watched.deletes;
  }
}

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  NoteAllocated(p);
  return p;
}

void Free(void* p) {
  NoteDeleted(p);
  std::free(p);
}

}  // namespace

// Every form that the libraries allocate or free with, the nothrow ones too (the key
// conversion asks for its buffer so): a block from the library's own allocator freed here
// would be freed by the wrong allocator.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p != nullptr) NoteAllocated(p);
  return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

namespace shared_controls_test {

DeletionWatch::DeletionWatch() {
  for (WatchedBlock& watched : g_blocks) {
    watched.block = nullptr;
    watched.deletes = 0;
    watched.reused = false;
  }
  g_watching.store(true, std::memory_order_release);
}

DeletionWatch::~DeletionWatch() {
  g_watching.store(false, std::memory_order_release);
  for (WatchedBlock& watched : g_blocks) watched.block = nullptr;
}

int DeletionWatch::Watch(const void* block) {
  for (std::size_t i = 0; i < kMaxBlocks; ++i) {
    const void* empty = nullptr;
    if (g_blocks[i].block.compare_exchange_strong(empty, block)) return static_cast<int>(i);
  }
  return -1;
}

int DeletionWatch::DeletesOf(int watched) const {
  if (watched < 0 || static_cast<std::size_t>(watched) >= kMaxBlocks) return -1;
  return g_blocks[watched].deletes.load();
}

}  // namespace shared_controls_test
