#include "order_ticket_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include <boost/make_shared.hpp>

#include "amendment/amendment_ids.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "order_ticket/adv_order_obj.h"
#include "testsupport/event_log_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/ctask.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/gdi_object.h"
#include "win32/gdi_testing.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace order_ticket_test {

std::vector<std::u16string> ChildTexts(HWND window, const char16_t* window_class) {
  std::vector<std::u16string> texts;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child, name, 64);
    if (std::u16string(name) != window_class) continue;
    WCHAR text[2048] = {};
    ::GetWindowTextW(child, text, 2048);
    texts.emplace_back(text);
  }
  return texts;
}

std::u16string StaticTexts(HWND window) {
  std::u16string joined;
  for (const std::u16string& text : ChildTexts(window, u"Static")) {
    if (!joined.empty()) joined += u"\n";
    joined += text;
  }
  return joined;
}

void ClickButton(HWND window, int id) {
  HWND button = ::GetDlgItem(window, id);
  ASSERT_NE(nullptr, button) << id;
  RECT rect{};
  ::GetClientRect(button, &rect);
  win32::ClickForTesting(button, POINT{(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2});
}

void SetSubmitKeysForTesting(const char16_t* buy, const char16_t* sell, const char16_t* late_buy,
                             const char16_t* late_sell) {
  auto put = [](auto& field, const char16_t* text) {
    if (text == nullptr) return;
    std::memset(field, 0, sizeof(field));
    for (std::size_t at = 0; at + 1 < std::size(field) && text[at] != 0; ++at) field[at] = text[at];
  };
  sDefauleValueInfo info = CConfigData::GetInstance()->GetDefaultValueInfo();
  put(info.SetQtySpreadValue, u"1");
  put(info.SetMinimumValue, u"1");
  put(info.SetMaximumValue, u"100");
  put(info.SetMaximumValueHKF, u"100");
  put(info.SetMaximumValueNHK, u"100");
  put(info.SetBuySubmit, buy);
  put(info.SetSellSubmit, sell);
  put(info.SetLateBuySubmit, late_buy);
  put(info.SetLateSellSubmit, late_sell);
  CConfigData::GetInstance()->SetDefaultValueInfo(info);
}

void TypeInto(HWND dialog, int id, const std::u16string& text) {
  HWND edit = ::GetDlgItem(dialog, id);
  ASSERT_NE(nullptr, edit) << id;
  ::SetFocus(edit);
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  win32::TypeTextForTesting(text);
}

void OpenContextMenu(CWnd& pane) {
  CRect rect;
  pane.GetWindowRect(&rect);
  pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()),
                   MAKELPARAM(rect.left + 5, rect.top + 5));
  win32::PumpUntilIdleForTesting();
}

bool SelectSymbolFromContextMenu(CWnd& pane, UINT command, const std::u16string& symbol) {
  ModalScript script;
  script.End(command);
  script.Then([symbol](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window, symbol] { TypeInto(window, amendment_ids::kInsertSymbolEdit, symbol); });
    steps.Then([window] { ClickButton(window, amendment_ids::kInsertSymbolInsert); });
  });
  OpenContextMenu(pane);
  return script.remaining() == 0;
}

bool WaitForEarlierAnswers() {
  auto answers = std::make_shared<std::atomic<int>>(0);
  auto probe = CAPI_client_notice_list::CreateInstance();
  static int owner = 0;
  probe->m_pVistor = &owner;
  probe->m_fnCallback = [answers](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++*answers; };
  probe->Request();
  return testsupport::PumpUntil([&] { return answers->load() == 1; });
}

void WritePng(HWND window, const std::string& name) {
  const std::string path = testing::TempDir() + "order_ticket_" + name + "_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
}

int InkPixels(HWND window, const RECT& area, bool light) {
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window);
  const bool whole = area.right <= area.left || area.bottom <= area.top;
  const int top = whole ? 0 : std::max<int>(0, area.top);
  const int bottom = whole ? image.height : std::min<int>(image.height, area.bottom);
  const int left = whole ? 0 : std::max<int>(0, area.left);
  const int right = whole ? image.width : std::min<int>(image.width, area.right);
  int ink = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel == CLR_INVALID) continue;
      const int sum = GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel);
      if (light ? sum > 500 : sum < 200) ++ink;
    }
  }
  return ink;
}

bool WriteFramesPng(const std::string& path, int width, int height, bool stacked, const COLORREF (&frames)[4]) {
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ previous = ::SelectObject(memory, bitmap);
  for (int frame = 0; frame < 4; ++frame) {
    const RECT rect = stacked ? RECT{0, frame * height / 4, width, (frame + 1) * height / 4}
                              : RECT{frame * width / 4, 0, (frame + 1) * width / 4, height};
    HBRUSH brush = ::CreateSolidBrush(frames[frame]);
    ::FillRect(memory, &rect, brush);
    ::DeleteObject(brush);
  }
  ::SelectObject(memory, previous);
  ::DeleteDC(memory);
  const bool written = win32::SaveBitmapToPngForTesting(bitmap, path);
  ::DeleteObject(bitmap);
  return written;
}

UiLanguage::UiLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

UiLanguage::~UiLanguage() {
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

ModalScript::ModalScript()
    : responder_(std::make_unique<win32::testing::ScopedModalResponder>(
          [this](const win32::ModalRequest& request) { return Answer(request); })) {}

ModalScript::~ModalScript() {
  responder_.reset();
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " windows of the script never opened";
}

ModalScript& ModalScript::End(INT_PTR result, Look look) {
  steps_.push_back({result, std::move(look), nullptr});
  return *this;
}

ModalScript& ModalScript::Then(Drive drive) {
  steps_.push_back({0, nullptr, std::move(drive)});
  return *this;
}

win32::ModalReply ModalScript::Answer(const win32::ModalRequest& request) {
  seen_.push_back(request.window != nullptr ? StaticTexts(request.window) : request.text);
  if (steps_.empty()) {
    ADD_FAILURE() << "a window the script does not know: " << std::string(seen_.back().begin(), seen_.back().end());
    return win32::ModalReply::End(IDCANCEL);
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  if (!step.drive) {
    if (step.look) step.look(request.window);
    return win32::ModalReply::End(step.result);
  }
  kit_testing::IdleSteps& steps = driving_.emplace_back();
  step.drive(request.window, steps);
  return win32::ModalReply::Drive();
}

RecordingReflector::RecordingReflector() { init(); }

RecordingReflector::~RecordingReflector() {
  // A reply on its way reaches the reflector on the module's thread: it is unbound, and
  // that call waited for, while the recording is still whole.
  CAdvOrderObj::Instance().ForgetReflector(this);
  CCommData::GetInstance()->ClearCreateOrder();
  CCommData::GetInstance()->ClearCreateTiggerOrder();
}

int RecordingReflector::OnInsertOrder(tagCLIENT_ORDER_REQUESTCREATE* request) {
  std::lock_guard<std::mutex> hold(lock_);
  inserted_.push_back(request->Reference);
  CCommData::GetInstance()->AddCreatedOrder(request);
  return 1;
}

int RecordingReflector::OnInsertTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* request) {
  std::lock_guard<std::mutex> hold(lock_);
  inserted_triggers_.push_back(request->Reference);
  CCommData::GetInstance()->AddCreatedTriggerOrder(request);
  return 1;
}

int RecordingReflector::OnInsertLateTrade(tagCLIENT_TRADE_REQUESTCREATE* request) {
  std::lock_guard<std::mutex> hold(lock_);
  inserted_late_trades_.push_back(request->Reference);
  return 1;
}

int RecordingReflector::OnInsertOrderRsp(tagCLIENT_ORDER_REQUESTCREATE_RSP* reply, unsigned long reference) {
  std::lock_guard<std::mutex> hold(lock_);
  answered_.push_back(static_cast<long>(reference));
  answered_order_numbers_.emplace_back(reply->OrderNo);
  return 0;
}

int RecordingReflector::OnInsertTriggerOrderRsp(tagTRIGGER_ORDER_REQUESTCREATE_RSP* reply, long reference) {
  std::lock_guard<std::mutex> hold(lock_);
  answered_triggers_.push_back(reference);
  answered_order_numbers_.emplace_back(reply->OrderNo);
  return 1;
}

struct RequestThreadGate::State {
  std::mutex lock;
  std::condition_variable changed;
  bool holding = false;
  bool open = false;
};

namespace {

class GateTask : public CTask {
 public:
  explicit GateTask(std::shared_ptr<RequestThreadGate::State> state) : state_(std::move(state)) {}
  void Run() override {
    std::unique_lock<std::mutex> hold(state_->lock);
    state_->holding = true;
    state_->changed.notify_all();
    state_->changed.wait(hold, [this] { return state_->open; });
  }

 private:
  std::shared_ptr<RequestThreadGate::State> state_;
};

}  // namespace

RequestThreadGate::RequestThreadGate(Start start) : state_(std::make_shared<State>()) {
  UITorviApiDelegate::GetInstance()->InvokeTaskOnRequestThread(boost::make_shared<GateTask>(state_));
  if (start == kHolding) WaitUntilHolding();
}

void RequestThreadGate::WaitUntilHolding() {
  std::unique_lock<std::mutex> hold(state_->lock);
  EXPECT_TRUE(state_->changed.wait_for(hold, testsupport::kWaitLimit, [this] { return state_->holding; }))
      << "the REQUEST thread never ran the gate";
}

RequestThreadGate::~RequestThreadGate() { Open(); }

void RequestThreadGate::Open() {
  std::lock_guard<std::mutex> hold(state_->lock);
  state_->open = true;
  state_->changed.notify_all();
}

SignedOnTest::SignedOnTest() { broker_.RegisterDevice(testsupport::kTrader); }

// An option's entry lets the next margin preview answer through to a window that waits no
// more (the sender's delivery flag), and an answer that reached a waiting confirmation leaves
// the flag up: the next test would see a late answer delivered.
SignedOnTest::~SignedOnTest() { CAdvOrderObj::Instance().SetPreviewDeliveryFlag(0); }

void SignedOnTest::SignOn(const char* account) {
  broker_.Start();
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, account));
}

void SignedOnTest::SignOnStillMarket(const char* account) {
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  broker_.Start(options);
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, account));
}

namespace {

// The broker's log entries of the requests it received, in order.
std::vector<std::string> Requests(const std::string& log, const std::string& api) {
  std::vector<std::string> requests;
  for (std::size_t at = log.find(" <- "); at != std::string::npos; at = log.find(" <- ", at + 1)) {
    const std::size_t end = log.find("\n[", at);
    std::string entry = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (entry.find("<" + api + " ") != std::string::npos) requests.push_back(std::move(entry));
  }
  return requests;
}

}  // namespace

int SignedOnTest::Sent(const std::string& api, const std::string& part) const {
  const std::vector<std::string> requests = Requests(log_.Text(), api);
  return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const std::string& entry) {
    return entry.find(part) != std::string::npos;
  }));
}

std::string SignedOnTest::LastSent(const std::string& api) const {
  const std::vector<std::string> requests = Requests(log_.Text(), api);
  return requests.empty() ? std::string() : requests.back();
}

bool SignedOnTest::WaitForSent(int count, const std::string& api, const std::string& part) const {
  return testsupport::PumpUntil([&] { return Sent(api, part) >= count; });
}

int SignedOnTest::ApiErrors() { return module_->main_window().CountOf(kWmApiError); }

int SignedOnTest::WaitForApiErrors(int count) {
  if (!testsupport::PumpUntil([&] { return ApiErrors() >= count; })) return 0;
  const auto& messages = module_->main_window().messages();
  for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
    if (it->message == kWmApiError) return static_cast<int>(it->wparam);
  }
  return 0;
}

}  // namespace order_ticket_test
