// The configuration files found unreadable at this run and renamed aside, the defaults then
// in force in their place: kept until whoever tells the person (config_store/set_aside_watch.h)
// takes them, so that each is told once. Any thread.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SET_ASIDE_FILES_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SET_ASIDE_FILES_H_

#include <vector>

#include "mfc/c_string.h"

namespace config_store {

struct SetAsideFile {
  CString path;     // the file as it was named
  CString kept_as;  // its new name; empty when it could not be renamed
};

// Notes a file set aside (the settings store does this itself) and pokes the newest watch.
void NoteSetAsideFile(const CString& path, const CString& kept_as);
// The files set aside since the last call, in the order they were; the list is then empty.
std::vector<SetAsideFile> TakeSetAsideFiles();

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SET_ASIDE_FILES_H_
