// Windows and thread queues of another process: found by title and class, their thread
// and process, sent and posted messages, thread messages by kernel thread ID, and the
// user's sessions kept apart. The other process is this test program started again as a
// child ("--w32ui-child", see RunRemoteWindowChild).
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "win32/thread_process.h"
#include "window_test_support.h"

extern char** environ;

namespace win32_test {
namespace {

constexpr UINT kDouble = WM_USER + 10;      // sent: answers wparam * 2 + lparam
constexpr UINT kQuitWith = WM_USER + 11;    // posted to the window: the child ends with wparam
constexpr UINT kThreadQuit = WM_USER + 12;  // posted to the thread: the same

std::u16string WideText(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// A child showing a hidden top-level window titled `title`, started in `session` (empty:
// this process's), that writes one byte to a pipe once its window exists.
class RemoteChild {
 public:
  // In another session the child does not run a message loop: it holds until this object
  // ends and then ends normally, so that it leaves nothing behind in the session.
  RemoteChild(const std::string& title, const std::string& session = std::string()) {
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    fcntl(ends[1], F_SETFD, 0);
    int hold[2] = {-1, -1};
    if (!session.empty()) {
      EXPECT_EQ(pipe2(hold, O_CLOEXEC), 0);
      fcntl(hold[0], F_SETFD, 0);
    }
    std::vector<std::string> argv = {"/proc/self/exe", "--w32ui-child", title, std::to_string(ends[1]),
                                     std::to_string(hold[0])};
    std::vector<char*> raw;
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
      if (session.empty() || std::strncmp(*entry, "TORVI_SESSION=", 14) != 0) environment.push_back(*entry);
    }
    if (!session.empty()) environment.push_back("TORVI_SESSION=" + session);
    std::vector<char*> env;
    for (auto& entry : environment) env.push_back(entry.data());
    env.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, "/proc/self/exe", nullptr, nullptr, raw.data(), env.data()), 0);
    close(ends[1]);
    if (hold[0] >= 0) close(hold[0]);
    hold_ = hold[1];
    char ready = 0;
    EXPECT_EQ(read(ends[0], &ready, 1), 1);
    close(ends[0]);
  }
  ~RemoteChild() {
    if (hold_ >= 0) {
      close(hold_);
      EXPECT_EQ(Wait(), 0);
    }
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }

  pid_t pid() const { return pid_; }
  // The child's exit code; -1 when it was killed.
  int Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int hold_ = -1;
};

std::string UniqueTitle(const char* stem) { return std::string(stem) + "-" + std::to_string(getpid()); }

TEST(RemoteWindowsTest, AWindowOfAnotherProcessIsFoundSentToAndPostedTo) {
  const std::string title = UniqueTitle("remote-window");
  RemoteChild child(title);
  const HWND window = FindWindowW(nullptr, WideText(title).c_str());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(FindWindowW(TestClass(), WideText(title).c_str()), window) << "class and title";
  EXPECT_EQ(FindWindowW(PlainClass(), WideText(title).c_str()), nullptr) << "another class";

  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &process);
  EXPECT_EQ(process, static_cast<DWORD>(child.pid()));
  EXPECT_NE(thread, 0u);
  EXPECT_NE(thread, GetCurrentThreadId());
  HANDLE opened = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, thread);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(GetProcessIdOfThread(opened), static_cast<DWORD>(child.pid()));
  CloseHandle(opened);

  EXPECT_EQ(SendMessageW(window, kDouble, 21, 3), 45);
  EXPECT_TRUE(PostMessageW(window, kQuitWith, 7, 0));
  EXPECT_EQ(child.Wait(), 7);
  EXPECT_FALSE(IsWindow(window)) << "gone with its process";
  EXPECT_FALSE(PostMessageW(window, kQuitWith, 1, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(GetWindowThreadProcessId(window, &process), 0u);
}

TEST(RemoteWindowsTest, AThreadMessageReachesAThreadOfAnotherProcess) {
  const std::string title = UniqueTitle("remote-thread");
  RemoteChild child(title);
  const HWND window = FindWindowW(nullptr, WideText(title).c_str());
  ASSERT_NE(window, nullptr);
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  ASSERT_NE(thread, 0u);
  EXPECT_TRUE(PostThreadMessageW(thread, kThreadQuit, 9, 0));
  EXPECT_EQ(child.Wait(), 9);
  EXPECT_FALSE(PostThreadMessageW(thread, kThreadQuit, 9, 0)) << "the thread has ended";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

TEST(RemoteWindowsTest, AnotherSessionsWindowsAndObjectsAreNotSeen) {
  const std::string title = UniqueTitle("remote-session");
  RemoteChild child(title, "elsewhere-" + std::to_string(getpid()));
  EXPECT_EQ(FindWindowW(nullptr, WideText(title).c_str()), nullptr);
  const std::u16string event_name = WideText("Global\\" + title);
  EXPECT_EQ(OpenEventW(SYNCHRONIZE, FALSE, event_name.c_str()), nullptr)
      << "the child's event lives in its own session";
}

}  // namespace

// The child: a hidden window titled argv[2]; the child writes a byte to the pipe end
// argv[3] once the window and a named event of the same name exist. With a pipe end in
// argv[4] it then reads that pipe to its end and ends with 0; otherwise its thread runs a
// message loop, and the child ends with the code a kQuitWith or kThreadQuit message carries.
int RunRemoteWindowChild(int argc, char** argv) {
  if (argc < 5) return 120;
  const std::u16string title = WideText(argv[2]);
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, (u"Global\\" + title).c_str());
  Handler handler = [](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == kDouble) return static_cast<LRESULT>(wparam * 2 + lparam);
    if (message == kQuitWith) {
      PostQuitMessage(static_cast<int>(wparam));
      return 0;
    }
    return std::nullopt;
  };
  HWND window = MakeWindow(TestClass(), WS_OVERLAPPED, 0, {0, 0, 100, 100}, nullptr, 0, &handler);
  if (!window || !SetWindowTextW(window, title.c_str())) return 121;
  const int ready = std::atoi(argv[3]);
  const char byte = 1;
  if (write(ready, &byte, 1) != 1) return 122;
  close(ready);
  if (const int hold = std::atoi(argv[4]); hold >= 0) {
    char ignored;
    while (read(hold, &ignored, 1) > 0) {
    }
    DestroyWindow(window);
    CloseHandle(event);
    return 0;
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!msg.hwnd && msg.message == kThreadQuit) {
      DestroyWindow(window);
      CloseHandle(event);
      return static_cast<int>(msg.wParam);
    }
    DispatchMessageW(&msg);
  }
  DestroyWindow(window);
  CloseHandle(event);
  return static_cast<int>(msg.wParam);
}

}  // namespace win32_test
