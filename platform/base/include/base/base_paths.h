// The keys of the paths that base::PathService knows.

#ifndef PLATFORM_BASE_INCLUDE_BASE_BASE_PATHS_H_
#define PLATFORM_BASE_INCLUDE_BASE_BASE_PATHS_H_

namespace base {

enum BasePathKey {
  PATH_START = 0,

  DIR_CURRENT,  // the current working directory
  DIR_EXE,      // the folder of the running executable
  FILE_EXE,     // the running executable itself
  DIR_TEMP,     // $TMPDIR, else /tmp
  DIR_HOME,     // $HOME, else the user's home from the password database

  PATH_END
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_BASE_PATHS_H_
