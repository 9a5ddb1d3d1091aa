// Posting a heap object that the receiving window frees: it is freed exactly once, by the
// receiver when the message arrives, and by the window system when it never can.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "win32/owned_post.h"
#include "win32/sync.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

constexpr UINT kOwned = WM_USER + 40;

// Counts its own deletion.
struct Payload {
  explicit Payload(std::atomic<int>* freed) : freed(freed) {}
  ~Payload() { ++*freed; }
  std::atomic<int>* freed;
};

// A window that takes over the payload of kOwned, in either parameter, and deletes it.
struct Receiver {
  Handler handler = [this](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != kOwned) return std::nullopt;
    ++arrived;
    delete reinterpret_cast<Payload*>(wparam != 0 ? wparam : static_cast<WPARAM>(lparam));
    return 0;
  };
  int arrived = 0;
};

class OwnedPostTest : public WindowTest {};

struct Case {
  const char* what;
  bool in_lparam;
  // After the post, before the queue is pumped; given the receiver and its parent.
  std::function<void(HWND receiver, HWND parent)> then;
  bool arrives;
};

TEST_F(OwnedPostTest, ThePayloadIsFreedOnceWhetherOrNotTheMessageArrives) {
  const Case cases[] = {
      {"taken and handled", false, [](HWND, HWND) {}, true},
      {"taken and handled, in the lparam", true, [](HWND, HWND) {}, true},
      {"looked at but left in the queue first", false,
       [](HWND receiver, HWND) {
         MSG msg{};
         EXPECT_TRUE(PeekMessageW(&msg, receiver, kOwned, kOwned, PM_NOREMOVE));
       },
       true},
      {"window destroyed while it waits", false, [](HWND receiver, HWND) { DestroyWindow(receiver); }, false},
      {"window destroyed while it waits, in the lparam", true, [](HWND receiver, HWND) { DestroyWindow(receiver); },
       false},
      {"parent destroyed while it waits", false, [](HWND, HWND parent) { DestroyWindow(parent); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Receiver receiver;
    HWND parent = MakeTopLevel();
    HWND child = MakeChild(parent, 1, {0, 0, 50, 50}, &receiver.handler);
    std::atomic<int> freed{0};
    auto payload = std::make_unique<Payload>(&freed);
    const BOOL posted = c.in_lparam ? win32::PostOwnedLParam(child, kOwned, 0, std::move(payload))
                                    : win32::PostOwnedWParam(child, kOwned, std::move(payload));
    EXPECT_TRUE(posted);
    EXPECT_EQ(freed, 0);
    c.then(child, parent);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(receiver.arrived, c.arrives ? 1 : 0);
    EXPECT_EQ(freed, 1);
    if (IsWindow(parent)) DestroyWindow(parent);
    EXPECT_EQ(freed, 1) << "never freed twice";
  }
}

TEST_F(OwnedPostTest, APostToAWindowThatIsGoneFailsAndFreesThePayload) {
  HWND window = MakeTopLevel();
  DestroyWindow(window);
  std::atomic<int> freed{0};
  SetLastError(0);
  EXPECT_FALSE(win32::PostOwnedWParam(window, kOwned, std::make_unique<Payload>(&freed)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(freed, 1);
  EXPECT_FALSE(win32::PostOwnedLParam(nullptr, kOwned, 0, std::make_unique<Payload>(&freed)));
  EXPECT_EQ(freed, 2) << "a thread message owns nothing";
}

TEST_F(OwnedPostTest, OnlyTheOwnedMessageOfTwoAlikeIsForgottenWhenTaken) {
  // A plain post of the same message waits before the owned one: taking the plain one
  // leaves the owned one's payload to be freed when its window goes.
  Receiver receiver;
  HWND window = MakeTopLevel(&receiver.handler);
  std::atomic<int> freed{0};
  auto* plain = new Payload(&freed);
  ASSERT_TRUE(PostMessageW(window, kOwned, reinterpret_cast<WPARAM>(plain), 0));
  ASSERT_TRUE(win32::PostOwnedWParam(window, kOwned, std::make_unique<Payload>(&freed)));
  MSG msg{};
  ASSERT_TRUE(PeekMessageW(&msg, window, kOwned, kOwned, PM_REMOVE));
  DispatchMessageW(&msg);
  EXPECT_EQ(freed, 1);
  DestroyWindow(window);
  EXPECT_EQ(receiver.arrived, 1);
  EXPECT_EQ(freed, 2);
}

TEST_F(OwnedPostTest, AWindowWhoseThreadEndsFreesWhatWaitsForIt) {
  std::atomic<int> freed{0};
  std::atomic<HWND> window{nullptr};
  HANDLE posted = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Receiver receiver;  // outlives the worker's window
  std::thread worker([&] {
    window = MakeTopLevel(&receiver.handler);
    WaitForSingleObject(posted, INFINITE);
    // The thread ends without taking its messages.
  });
  while (window.load() == nullptr) std::this_thread::yield();
  ASSERT_TRUE(win32::PostOwnedWParam(window.load(), kOwned, std::make_unique<Payload>(&freed)));
  SetEvent(posted);
  worker.join();
  EXPECT_FALSE(IsWindow(window.load()));
  EXPECT_EQ(receiver.arrived, 0);
  EXPECT_EQ(freed, 1);
  CloseHandle(posted);
}

}  // namespace
}  // namespace win32_test
