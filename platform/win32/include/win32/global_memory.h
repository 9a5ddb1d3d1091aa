// Global memory blocks: the movable blocks that the clipboard and the print dialog's
// device records travel in.
//
// A block is known by its handle and reached through GlobalLock, which answers its
// bytes (the same address for the block's life; locks only count). GlobalFree of a
// handle that is not a live block answers the handle back with ERROR_INVALID_HANDLE
// instead of touching memory. Any thread.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_GLOBAL_MEMORY_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_GLOBAL_MEMORY_H_

#include "win32/types.h"

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_DDESHARE 0x2000
#define GMEM_SHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// Null for 0 bytes or no memory. The bytes are zero with GMEM_ZEROINIT.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// Null on failure; the old handle stays valid then.
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
// Null on success.
HGLOBAL GlobalFree(HGLOBAL block);
LPVOID GlobalLock(HGLOBAL block);
// TRUE while the block is still locked.
BOOL GlobalUnlock(HGLOBAL block);
// 0 for a handle that is not a live block.
SIZE_T GlobalSize(HGLOBAL block);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_GLOBAL_MEMORY_H_
