// Copying the ladder's texts into the fixed fields of its request records.

#ifndef TORVI_DEPTH_LADDER_SRC_LADDER_LADDER_RECORD_FIELDS_H_
#define TORVI_DEPTH_LADDER_SRC_LADDER_LADDER_RECORD_FIELDS_H_

#include <cstring>
#include <string>

#include "base/logging.h"

namespace depth_ladder {

// Copies a text with its terminating zero; false, and logged as `refused` (what was not
// done), when it does not fit.
template <size_t N>
bool CopyRecordField(char (&field)[N], const std::string& text, const char* name, const char* refused) {
  if (text.size() >= N) {
    LOG(WARNING) << refused << ": its " << name << " has " << text.size() << " characters, the field holds " << (N - 1);
    return false;
  }
  std::memcpy(field, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace depth_ladder

#endif  // TORVI_DEPTH_LADDER_SRC_LADDER_LADDER_RECORD_FIELDS_H_
