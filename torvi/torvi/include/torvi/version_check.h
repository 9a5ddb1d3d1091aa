// The client versions the new-version announcement compares: dotted texts of four numbers
// such as the program's own "1.21.10.28162".
//
// A candidate is newer than the current version when both have at least four fields, their
// third fields are equal, and its first, second and fourth fields, ranked in that order, are
// greater. Fields are read as atoi reads them; empty fields are dropped, fields after the
// fourth ignored; an empty text is never newer nor older.
//
// g_strKnownVersion is the newest version the user has been told about: the program's own
// until the user accepts an offered one. The push thread reads it while the UI thread may
// change it, so it is reached only through its Get and Set.

#ifndef TORVI_TORVI_INCLUDE_TORVI_VERSION_CHECK_H_
#define TORVI_TORVI_INCLUDE_TORVI_VERSION_CHECK_H_

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "mfc/c_string.h"

bool IsNewerVersion(std::string_view current, std::string_view candidate);

namespace torvi {

class KnownVersion {
 public:
  // The program's own version until Set is called.
  CString Get() const;
  void Set(const CString& version);

 private:
  mutable std::mutex mutex_;
  mutable std::optional<CString> version_;
};

}  // namespace torvi

extern torvi::KnownVersion g_strKnownVersion;

#endif  // TORVI_TORVI_INCLUDE_TORVI_VERSION_CHECK_H_
