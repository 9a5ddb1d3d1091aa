// The messages of the updater's main thread, the terminal's close request, and how an
// upgrade ended.
//
// The engine, its worker tasks and a newer updater post these to the main thread with
// PostThreadMessage; the main loop (updater_app.h) acts on them.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_MESSAGES_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_MESSAGES_H_

#include <cstdint>

#include "win32/message.h"

// wParam: 1. The version to show is the engine's new version. No record travels with it:
// a thread message that a modal loop drops would lose it.
#define WM_UPD_SHOW_PROGRESS (WM_USER + 1)
// wParam: the download's percentage, 0-100.
#define WM_UPD_PROGRESS (WM_USER + 2)
// wParam: an UpdateEnd, kUpdateEndNormal for a normal end.
#define WM_UPD_QUIT (WM_USER + 3)
#define WM_UPD_INSTALL (WM_USER + 4)
#define WM_UPD_COMPLETE (WM_USER + 5)

// Sent to the terminal's hidden notify window: close, the updater is about to install.
#define WM_UPDATER_REQUEST_CLOSE (WM_USER + 0x83B)

namespace updater {

// Why the updater ended. Anything but kUpdateEndNormal leaves the installed version as it
// was, and the process ends with that code.
enum UpdateEnd : unsigned {
  // Nothing to upgrade, the user stopped, or the upgrade was installed.
  kUpdateEndNormal = 0,
  // A newer updater took over.
  kUpdateEndReplaced = 1,
  // The server could not be reached, or brought nothing new, for 60 seconds.
  kUpdateEndUnreachable = 2,
  // A reply broke the protocol: a list, chunk, name or version that does not fit.
  kUpdateEndProtocol = 3,
  // The download failed the check of its signed manifest; it has been deleted.
  kUpdateEndRefused = 4,
  // A backup, copy or unpacking failed; the installation was rolled back.
  kUpdateEndInstallFailed = 5,
  // Another process set the handshake event while the terminal was asked to close.
  kUpdateEndTerminalStayed = 6,
  // A download could not be written or its package archive cannot be opened.
  kUpdateEndDownloadFailed = 7,
  // The server announced an upgrade and listed nothing.
  kUpdateEndNothingListed = 8,
  // The release offered, or its signed manifest, is not newer than the installed version.
  kUpdateEndNotNewer = 9,
  // The connection broke off again and again before a file was complete.
  kUpdateEndConnectionBroken = 10,
};

// Text for the log.
const char* UpdateEndName(unsigned end);

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_MESSAGES_H_
