// The windows of this layer's own modal boxes (message boxes, the file and print dialogs):
// a captioned pop-up with controls placed in pixels, run modally over its owner. Private
// to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_DIALOGS_MODAL_BOX_H_
#define PLATFORM_WIN32_UI_SRC_DIALOGS_MODAL_BOX_H_

#include <functional>
#include <optional>
#include <string>

#include "win32/modal_loop.h"
#include "win32/types.h"

namespace win32::internal {

class ModalBox {
 public:
  // Answers a message of the box before the box's own handling; nullopt leaves it.
  using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

  // A hidden box owned by `owner`'s top-level window, with a client area of `client`.
  ModalBox(HWND owner, const std::u16string& caption, SIZE client);
  ModalBox(const ModalBox&) = delete;
  ModalBox& operator=(const ModalBox&) = delete;
  ~ModalBox();

  HWND window() const { return window_; }
  HWND owner() const { return owner_; }
  HWND Add(LPCWSTR window_class, const std::u16string& text, DWORD style, RECT rect, int id);
  void SetHandler(Handler handler);
  // The button Enter presses; it has the focus when the box shows, unless `FocusOnShow`
  // names another control.
  void SetDefault(int id) { default_id_ = id; }
  void FocusOnShow(HWND control) { first_focus_ = control; }
  int default_id() const { return default_id_; }
  // Ends the loop with `result`.
  void End(INT_PTR result);

  // Centres the box over its owner, shows it, disables the owner and answers the
  // request's reply: the scripted result at once, or what the box ends with. `check`
  // refuses a scripted result the box could not give (the process then fails loudly).
  INT_PTR Run(ModalRequest request, const std::function<bool(INT_PTR)>& check);
  // The responder's reply when it answered for the person.
  const std::optional<ModalReply>& scripted() const { return scripted_; }

 private:
  HWND owner_ = nullptr;
  HWND window_ = nullptr;
  int default_id_ = 0;
  HWND first_focus_ = nullptr;
  std::optional<INT_PTR> result_;
  std::optional<ModalReply> scripted_;
};

// The width and height `text` takes in the default GUI font wrapped at `max_width`.
SIZE MeasureWrapped(const std::u16string& text, int max_width);

// Fails the process loudly: a test scripted an answer the loop cannot give.
[[noreturn]] void FailScriptedAnswer(const ModalRequest& request, INT_PTR answer);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DIALOGS_MODAL_BOX_H_
