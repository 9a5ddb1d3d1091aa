#include "archive_bytes.h"

#include <cstdlib>

#include "mfc/exception.h"
#include "mfc/mem_file.h"

namespace mfc::detail {

std::vector<BYTE> StoreToBytes(const std::function<void(CArchive&)>& write) {
  CMemFile file(1024);
  {
    CArchive archive(&file, CArchive::store);
    write(archive);
    archive.Close();
  }
  const auto length = static_cast<size_t>(file.GetLength());
  BYTE* bytes = file.Detach();
  std::vector<BYTE> result(bytes, bytes + length);
  std::free(bytes);
  return result;
}

bool LoadFromBytes(const BYTE* data, UINT size, const std::function<void(CArchive&)>& read) {
  // A file that cannot grow leaves the caller's bytes to the caller; loading only reads.
  CMemFile file(const_cast<BYTE*>(data), size, 0);
  try {
    CArchive archive(&file, CArchive::load);
    read(archive);
    archive.Close();
  } catch (CException* exception) {
    exception->Delete();
    return false;
  }
  return true;
}

}  // namespace mfc::detail
