// Making the store for a root folder.

#ifndef TORVI_TREND_LIB_SRC_STORE_STORE_KINDS_H_
#define TORVI_TREND_LIB_SRC_STORE_STORE_KINDS_H_

#include "trend_lib/store/st_store.h"

namespace trv {

// Creates every folder on the way to `path`, and the path itself unless it ends in a
// backslash; stops at the first folder that cannot be made.
void CreateFolderChain(LPCWSTR path);

// The store for `root` (made first) and a store type: null when the root is empty, longer
// than 1023 characters or missing, or when no kind of the asked type accepts it.
IStStore* CreateStore(LPCWSTR root, int type);

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_STORE_STORE_KINDS_H_
