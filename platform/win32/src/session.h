// The session that the user's cross-process objects belong to.
//
// Named kernel objects and the windows other processes can reach are per user and per
// session, as Windows keeps the desktops of its sessions apart: processes whose
// TORVI_SESSION differs never see each other's. Without the variable a process is in the
// user's default session. The variable is read once, at the first use.

#ifndef PLATFORM_WIN32_SRC_SESSION_H_
#define PLATFORM_WIN32_SRC_SESSION_H_

#include <string>

namespace win32::internal {

// "" in the default session, else "s<the session's name, escaped>-": a part of the file
// names under which the session's objects are kept. Never holds "/" or "..".
const std::string& SessionTag();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_SESSION_H_
