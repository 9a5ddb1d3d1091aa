// How modal loops begin (the test responder or a person) and the loop they run.
#include "win32/modal_loop.h"

#include <QtGui/QGuiApplication>
#include <cstdlib>
#include <mutex>
#include <string>

#include "base/logging.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/window.h"

namespace win32 {
namespace {

struct Responders {
  std::mutex lock;
  testing::ModalResponder responder;
};

// Allocated once and never freed, so the mutex and the responder stay usable even for code that
// runs while statics are being destroyed.
Responders& TheResponders() {
  static auto* responders = new Responders;
  return *responders;
}

std::string Utf8(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Puts the request's kind, caption and text into the fatal log so a failing test shows which loop
// was left open. The abort keeps the noreturn promise should the logging call come back.
[[noreturn]] void FailNobodyAnswers(const ModalRequest& request, const char* why) {
  LOG(FATAL) << "A " << ModalKindName(request.kind) << " (\"" << Utf8(request.caption) << "\": \"" << Utf8(request.text)
             << "\") " << why << "; a test answers it with win32::testing::SetModalResponder.";
  std::abort();
}

// How long a driven loop where nobody can answer waits for other threads before it
// gives up: generous, since it only ends a test that would otherwise hang.
constexpr DWORD kIdleGiveUpMs = 10000;

}  // namespace

const char* ModalKindName(ModalKind kind) {
  switch (kind) {
    case ModalKind::kMessageBox:
      return "message box";
    case ModalKind::kPopupMenu:
      return "pop-up menu";
    case ModalKind::kOpenFile:
      return "open-file dialog";
    case ModalKind::kSaveFile:
      return "save-file dialog";
    case ModalKind::kPrint:
      return "print dialog";
    case ModalKind::kWindow:
      return "modal window";
    case ModalKind::kDragDrop:
      return "drag and drop";
  }
  // Reached by a value that matches no case, so callers can stream the result without a null
  // check.
  return "modal loop";
}

ModalReply ModalReply::End(INT_PTR result) {
  ModalReply reply;
  reply.action = Action::kEnd;
  reply.result = result;
  return reply;
}

// The default-constructed reply is the one that lets the loop run, so the defaults of ModalReply
// carry meaning here.
ModalReply ModalReply::Drive() { return ModalReply{}; }

ModalReply ModalReply::File(std::u16string path) {
  ModalReply reply = End(IDOK);
  reply.file = std::move(path);
  return reply;
}

// Asks the running application first, then QT_QPA_PLATFORM, then the display variables. Without an
// application or an override but with DISPLAY set, platform stays empty and the answer is true.
// Prefixes are compared so that a name with options after it, such as "offscreen:x", still counts
// as offscreen.
bool PersonCanAnswer() {
  QString platform;
  if (QGuiApplication::instance()) {
    platform = QGuiApplication::platformName();
  } else if (const char* name = std::getenv("QT_QPA_PLATFORM")) {
    platform = QString::fromUtf8(name);
  } else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    return false;
  }
  return !platform.startsWith(u"offscreen") && !platform.startsWith(u"minimal");
}

ModalReply AnnounceModalLoop(const ModalRequest& request) {
  testing::ModalResponder responder;
  {
    // The responder is copied under the lock and called after its release, so it can open another
    // modal loop or set a new responder without deadlocking.
    Responders& responders = TheResponders();
    std::lock_guard<std::mutex> guard(responders.lock);
    responder = responders.responder;
  }
  if (responder) return responder(request);
  if (!PersonCanAnswer()) FailNobodyAnswers(request, "opened where nobody can answer it");
  return ModalReply::Drive();
}

void WaitForModalInput(ModalKind kind, HWND window) {
  if (PersonCanAnswer()) {
    WaitMessage();
    return;
  }
  // Only another thread can still bring something; a test that forgot to drive the loop
  // ends here instead of hanging.
  if (MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleGiveUpMs, QS_ALLINPUT) == WAIT_TIMEOUT) {
    ModalRequest request;
    request.kind = kind;
    request.window = window;
    FailNobodyAnswers(request, "waited with nothing left to do");
  }
}

// Returns true once ended() holds and false when WM_QUIT cuts the loop short. ended() is asked
// again after each message, because handling one may be what finishes the loop.
bool RunModalLoop(HWND dialog, const std::function<bool()>& ended, ModalKind kind) {
  while (!ended()) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      WaitForModalInput(kind, dialog);
      continue;
    }
    if (msg.message == WM_QUIT) {
      // PeekMessageW has already removed the quit message, so it is posted again with its exit
      // code for the loop outside this one.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    // A message handled earlier may have destroyed the dialog, hence IsWindow. What
    // IsDialogMessageW takes must not be dispatched a second time.
    if (dialog && IsWindow(dialog) && IsDialogMessageW(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

namespace testing {

// An empty responder clears the current one, after which AnnounceModalLoop decides by
// PersonCanAnswer.
void SetModalResponder(ModalResponder responder) {
  Responders& responders = TheResponders();
  std::lock_guard<std::mutex> guard(responders.lock);
  responders.responder = std::move(responder);
}

ScopedModalResponder::ScopedModalResponder(ModalResponder responder) {
  Responders& responders = TheResponders();
  std::lock_guard<std::mutex> guard(responders.lock);
  previous_ = std::move(responders.responder);
  // The wrapper records each request before answering it. It holds this, so it must not be called
  // after the object is gone; nested scopes have to end in reverse order.
  responders.responder = [this, responder = std::move(responder)](const ModalRequest& r) {
    requests_.push_back(r);
    return responder(r);
  };
}

ScopedModalResponder::~ScopedModalResponder() { SetModalResponder(std::move(previous_)); }

ModalResponder RespondInTurn(std::vector<ModalReply> replies) {
  // AnnounceModalLoop calls a fresh copy of the responder each time, so the position is shared
  // between copies; a plain counter would start at 0 for each request. With two replies, the third
  // request is fatal.
  auto next = std::make_shared<size_t>(0);
  return [replies = std::move(replies), next](const ModalRequest& request) {
    if (*next >= replies.size()) FailNobodyAnswers(request, "came after the scripted replies");
    return replies[(*next)++];
  };
}

}  // namespace testing
}  // namespace win32
