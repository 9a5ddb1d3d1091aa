#include "win32/global_memory.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Block {
  std::vector<BYTE> bytes;
  int locks = 0;
};

struct Blocks {
  std::mutex lock;
  std::unordered_map<HGLOBAL, Block*> live;
};

Blocks& TheBlocks() {
  static Blocks* blocks = new Blocks;
  return *blocks;
}

// Null (with ERROR_INVALID_HANDLE) for a handle that is not a live block.
Block* FindLocked(Blocks& blocks, HGLOBAL handle) {
  auto it = blocks.live.find(handle);
  if (it != blocks.live.end()) return it->second;
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  if (bytes == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The bytes always start zeroed: a block never shows what was in memory before.
  auto* block = new Block{std::vector<BYTE>(bytes, 0), 0};
  Blocks& blocks = TheBlocks();
  std::lock_guard<std::mutex> guard(blocks.lock);
  blocks.live.emplace(static_cast<HGLOBAL>(block), block);
  return block;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T bytes, UINT) {
  Blocks& blocks = TheBlocks();
  std::lock_guard<std::mutex> guard(blocks.lock);
  Block* block = FindLocked(blocks, handle);
  if (!block) return nullptr;
  if (bytes == 0 || block->locks > 0) {
    // A locked block's address was handed out; it cannot move.
    SetLastError(bytes == 0 ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  block->bytes.resize(bytes, 0);
  return handle;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  if (!handle) return nullptr;
  Blocks& blocks = TheBlocks();
  std::lock_guard<std::mutex> guard(blocks.lock);
  Block* block = FindLocked(blocks, handle);
  if (!block) return handle;
  blocks.live.erase(handle);
  delete block;
  return nullptr;
}

LPVOID GlobalLock(HGLOBAL handle) {
  Blocks& blocks = TheBlocks();
  std::lock_guard<std::mutex> guard(blocks.lock);
  Block* block = FindLocked(blocks, handle);
  if (!block) return nullptr;
  ++block->locks;
  return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL handle) {
  Blocks& blocks = TheBlocks();
  std::lock_guard<std::mutex> guard(blocks.lock);
  Block* block = FindLocked(blocks, handle);
  if (!block) return FALSE;
  if (block->locks > 0) --block->locks;
  if (block->locks == 0) SetLastError(NO_ERROR);
  return block->locks > 0;
}

SIZE_T GlobalSize(HGLOBAL handle) {
  Blocks& blocks = TheBlocks();
  std::lock_guard<std::mutex> guard(blocks.lock);
  Block* block = FindLocked(blocks, handle);
  return block ? block->bytes.size() : 0;
}
