// The test seam of the modal loops: a responder is told whenever a modal loop of this
// layer or a layer above begins (see win32/modal_loop.h) and answers for the person.
//
//   win32::testing::ScopedModalResponder responder(
//       [](const win32::ModalRequest& r) { return win32::ModalReply::End(IDYES); });
//
// The responder runs on the loop's thread, before the loop waits; it may look at
// request.window (the box or dialog is complete by then), inject input or post tasks and
// answer Drive(). Test code only.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_MODAL_RESPONDER_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_MODAL_RESPONDER_H_

#include <functional>
#include <vector>

#include "win32/modal_loop.h"

namespace win32::testing {

using ModalResponder = std::function<ModalReply(const ModalRequest&)>;

// Replaces the responder of the process; an empty function removes it.
void SetModalResponder(ModalResponder responder);

// Sets a responder for its scope and restores the previous one after; records every
// request it saw.
class ScopedModalResponder {
 public:
  explicit ScopedModalResponder(ModalResponder responder);
  ScopedModalResponder(const ScopedModalResponder&) = delete;
  ScopedModalResponder& operator=(const ScopedModalResponder&) = delete;
  ~ScopedModalResponder();

  const std::vector<ModalRequest>& requests() const { return requests_; }

 private:
  ModalResponder previous_;
  std::vector<ModalRequest> requests_;
};

// Answers the given replies in turn, then fails the process loudly when asked again.
ModalResponder RespondInTurn(std::vector<ModalReply> replies);

}  // namespace win32::testing

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_MODAL_RESPONDER_H_
