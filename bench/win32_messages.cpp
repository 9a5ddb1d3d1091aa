// Window messages: posted messages through PostMessage / GetMessage / DispatchMessage on
// one thread, and SendMessage round trips within a thread and to a window of another.
#include <benchmark/benchmark.h>

#include <thread>

#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/thread.h"
#include "win32/window.h"

namespace {

constexpr UINT kPing = WM_USER + 1;

LRESULT CALLBACK EchoProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kPing) return static_cast<LRESULT>(wparam + 1);
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND MakeWindow() {
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &EchoProc;
    wc.lpszClassName = u"BenchEchoWindow";
    return RegisterClassExW(&wc);
  }();
  (void)atom;
  return CreateWindowExW(0, u"BenchEchoWindow", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

void BM_PostGetDispatch(benchmark::State& state) {
  HWND window = MakeWindow();
  MSG msg;
  for (auto _ : state) {
    PostMessageW(window, kPing, 1, 0);
    GetMessageW(&msg, nullptr, 0, 0);
    benchmark::DoNotOptimize(DispatchMessageW(&msg));
  }
  state.SetItemsProcessed(state.iterations());
  DestroyWindow(window);
}
BENCHMARK(BM_PostGetDispatch);

// A burst of posts, then the queue drained, as a busy UI thread sees it.
void BM_PostBurstThenDrain(benchmark::State& state) {
  HWND window = MakeWindow();
  const int burst = static_cast<int>(state.range(0));
  MSG msg;
  for (auto _ : state) {
    for (int i = 0; i < burst; ++i) PostMessageW(window, kPing, static_cast<WPARAM>(i), 0);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  state.SetItemsProcessed(state.iterations() * burst);
  DestroyWindow(window);
}
BENCHMARK(BM_PostBurstThenDrain)->Arg(100)->Arg(10000);

void BM_SendSameThread(benchmark::State& state) {
  HWND window = MakeWindow();
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageW(window, kPing, 1, 0));
  state.SetItemsProcessed(state.iterations());
  DestroyWindow(window);
}
BENCHMARK(BM_SendSameThread);

// The UI thread owns the window and pumps; the benchmark thread sends and waits, as the
// workers hand closures to the UI thread.
void BM_SendAcrossThreads(benchmark::State& state) {
  HWND window = nullptr;
  DWORD owner_id = 0;
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread owner([&] {
    window = MakeWindow();
    owner_id = GetCurrentThreadId();
    SetEvent(ready);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    DestroyWindow(window);
  });
  WaitForSingleObject(ready, INFINITE);
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageW(window, kPing, 1, 0));
  state.SetItemsProcessed(state.iterations());
  PostThreadMessageW(owner_id, WM_QUIT, 0, 0);
  owner.join();
  CloseHandle(ready);
}
BENCHMARK(BM_SendAcrossThreads)->UseRealTime();

}  // namespace
