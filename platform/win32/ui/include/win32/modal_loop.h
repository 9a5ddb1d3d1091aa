// Modal loops: how every modal loop of the window system and of the layers above it
// (message boxes, pop-up menus, file and print dialogs, modal dialogs) begins and runs.
//
// A loop announces itself with AnnounceModalLoop before it waits. In a test a responder
// (win32/modal_responder.h) answers for the person: the loop ends at once with the
// scripted result, or runs so that the test drives it. A process where nobody can see a
// window (the offscreen or minimal display) and no responder answers does not wait for
// a person who will never come: the announcement fails the process loudly (a FATAL log
// line naming the loop) instead. On the loop's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_MODAL_LOOP_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_MODAL_LOOP_H_

#include <functional>
#include <string>

#include "win32/types.h"

namespace win32 {

enum class ModalKind {
  kMessageBox,
  kPopupMenu,
  kOpenFile,
  kSaveFile,
  kPrint,
  // A modal dialog or window of a layer above (CDialog::DoModal).
  kWindow,
  // A drag (DoDragDrop): the window is the drag's tracking window.
  kDragDrop,
};

// "message box", "pop-up menu", ... for failure texts.
const char* ModalKindName(ModalKind kind);

struct ModalRequest {
  ModalKind kind = ModalKind::kWindow;
  // The modal window (the box, the dialog); null for a pop-up menu, which has none until
  // it is tracked.
  HWND window = nullptr;
  HWND owner = nullptr;
  // The text and caption of a message box; the title of a dialog.
  std::u16string text;
  std::u16string caption;
  // MB_ flags of a message box, TPM_ flags of a menu, OFN_ flags of a file dialog.
  UINT flags = 0;
  HMENU menu = nullptr;
  // The initial file name and folder of a file dialog.
  std::u16string file;
  std::u16string folder;
};

struct ModalReply {
  enum class Action {
    // End the loop at once with `result` (and `file`).
    kEnd,
    // Run the loop: the test drives it with injected input, posted messages or tasks.
    kDrive,
  };
  Action action = Action::kDrive;
  // A button ID (IDOK, IDYES, ...), a menu command (0: dismissed), a dialog's result.
  INT_PTR result = 0;
  // The chosen file of a file dialog (with result IDOK).
  std::u16string file;

  static ModalReply End(INT_PTR result);
  static ModalReply Drive();
  // A file dialog's OK with that path.
  static ModalReply File(std::u16string path);
};

// What the responder answers; kDrive when there is none and a person can answer.
ModalReply AnnounceModalLoop(const ModalRequest& request);

// Whether a person can see the windows of this process (not the offscreen or minimal
// display).
bool PersonCanAnswer();

// Runs the messages of the calling thread (dialog keys through IsDialogMessage on
// `dialog` when it is not null) until `ended` answers true or WM_QUIT arrives (which is
// posted again for the loop outside). Posted base tasks run as in any loop of the
// thread. Where nobody can answer, a loop left with nothing to do and nothing arriving
// from other threads for a while fails loudly rather than wait for ever. Answers false
// when WM_QUIT ended it.
bool RunModalLoop(HWND dialog, const std::function<bool()>& ended, ModalKind kind);

// For modal loops of their own (menus): waits until the thread has a message, with the
// same rule for a process where nobody can answer.
void WaitForModalInput(ModalKind kind, HWND window);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_MODAL_LOOP_H_
