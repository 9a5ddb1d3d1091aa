// Archives over bytes in memory: what the settings store and the saved states write and
// read their records with. Private to mfc_ui.

#ifndef PLATFORM_MFC_UI_SRC_ARCHIVE_BYTES_H_
#define PLATFORM_MFC_UI_SRC_ARCHIVE_BYTES_H_

#include <functional>
#include <vector>

#include "mfc/archive.h"

namespace mfc::detail {

// The bytes `write` stores through a storing archive; an exception of the framework
// thrown by `write` propagates.
std::vector<BYTE> StoreToBytes(const std::function<void(CArchive&)>& write);
// Runs `read` over a loading archive of the bytes; false when it raised an exception of
// the framework (a short or malformed record), which is caught and deleted here.
bool LoadFromBytes(const BYTE* data, UINT size, const std::function<void(CArchive&)>& read);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_UI_SRC_ARCHIVE_BYTES_H_
