#include "iconv_cache.h"

#include <cstring>
#include <vector>

namespace win32::internal {
namespace {

const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);

class IconvCache {
 public:
  IconvCache() = default;
  IconvCache(const IconvCache&) = delete;
  IconvCache& operator=(const IconvCache&) = delete;
  ~IconvCache() {
    for (const Entry& entry : entries_) iconv_close(entry.descriptor);
  }

  iconv_t Get(const char* to, const char* from) {
    for (const Entry& entry : entries_) {
      if (std::strcmp(entry.to, to) == 0 && std::strcmp(entry.from, from) == 0) {
        return entry.descriptor;
      }
    }
    const iconv_t descriptor = iconv_open(to, from);
    if (descriptor == kInvalid) return kInvalid;
    entries_.push_back({to, from, descriptor});
    return descriptor;
  }

 private:
  struct Entry {
    const char* to;
    const char* from;
    iconv_t descriptor;
  };
  std::vector<Entry> entries_;
};

}  // namespace

iconv_t ThreadIconv(const char* to, const char* from) {
  thread_local IconvCache cache;
  const iconv_t descriptor = cache.Get(to, from);
  if (descriptor != kInvalid) iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
  return descriptor;
}

}  // namespace win32::internal
