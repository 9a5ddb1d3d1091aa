// The depth panes' polling rule: a cache record is passed on only when its stamp grew since
// the last record of the symbol that was passed on; an equal stamp counts as old.

#ifndef TORVI_DEPTH_LADDER_SRC_MODULE_CACHE_STAMPS_H_
#define TORVI_DEPTH_LADDER_SRC_MODULE_CACHE_STAMPS_H_

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <boost/shared_ptr.hpp>

namespace depth_ladder {

// A record's "TimeStamp" text (`width` characters at most) as a number.
inline int64_t StampOf(const char* text, size_t width) {
  const std::string stamp(text, strnlen(text, width));
  return std::strtoll(stamp.c_str(), nullptr, 10);
}

// Applies `record` when its stamp grew; `stamps` maps a symbol to its last stamp applied.
template <class Record, class Stamps, class Apply>
void ApplyWhenNewer(const boost::shared_ptr<Record>& record, const std::string& symbol, Stamps& stamps, Apply apply) {
  if (!record) return;
  const int64_t stamp = StampOf(record->TimeStamp, sizeof(record->TimeStamp));
  auto found = stamps.find(symbol);
  if (found == stamps.end()) {
    apply(record);
    stamps.insert({symbol, stamp});
  } else if (stamp > found->second) {
    apply(record);
    found->second = stamp;
  }
}

}  // namespace depth_ladder

#endif  // TORVI_DEPTH_LADDER_SRC_MODULE_CACHE_STAMPS_H_
