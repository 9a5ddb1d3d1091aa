// A sign-on window for tests of the sign-on events: it records the messages the events
// object posts or sends it (2025 to 2030), copies the two texts of the sent steps (2028,
// 2029) while they are valid, and answers those with `step_answer`. Flush() pumps until
// everything posted to it before has arrived.
//
// Made, used and destroyed on the UI thread.

#ifndef TORVI_COMMON_API_TESTS_SIGN_ON_WINDOW_FOR_TESTING_H_
#define TORVI_COMMON_API_TESTS_SIGN_ON_WINDOW_FOR_TESTING_H_

#include <string>
#include <vector>

#include "mfc/wnd.h"
#include "sign_on/sign_on_messages.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/pump_for_testing.h"

class SignOnWindowForTesting : public CWnd {
 public:
  struct Step {
    UINT message = 0;
    std::string answer;
    std::string session;
  };

  SignOnWindowForTesting() { CreateEx(0, nullptr, u"sign-on", WS_POPUP, CRect(0, 0, 100, 50), nullptr, 0); }
  ~SignOnWindowForTesting() override { DestroyWindow(); }

  const std::vector<testsupport::WindowMessageForTesting>& messages() const { return messages_; }
  const std::vector<Step>& steps() const { return steps_; }
  void Clear() { messages_.clear(); }

  bool Flush() {
    flushed_ = false;
    PostMessage(kFlushMarker, 0, 0);
    return testsupport::PumpUntil([this] { return flushed_; });
  }

  LRESULT step_answer = 1;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kFlushMarker) {
      flushed_ = true;
      return 0;
    }
    if (message == kWmLogonXmlStep || message == kWmSmsStep) {
      steps_.push_back({message, reinterpret_cast<const char*>(wparam), reinterpret_cast<const char*>(lparam)});
      return step_answer;
    }
    if (message >= kWmLoginStatus && message <= kWmLoginRestore) messages_.push_back({message, wparam, lparam});
    return CWnd::WindowProc(message, wparam, lparam);
  }

 private:
  static constexpr UINT kFlushMarker = WM_USER + 900;

  std::vector<testsupport::WindowMessageForTesting> messages_;
  std::vector<Step> steps_;
  bool flushed_ = false;
};

#endif  // TORVI_COMMON_API_TESTS_SIGN_ON_WINDOW_FOR_TESTING_H_
