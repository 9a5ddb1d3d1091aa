// What the order module's tests share: the module signed on to the test broker as trader01
// (accounts A1, A2, A3 and G1) with the seed's symbols in its database, the requests the
// broker received, the API errors the main window heard of, a script that answers the modal
// windows one after another, the texts of a window's children, the user-interface language
// of a test, and PNGs.

#ifndef TORVI_ORDER_TICKET_TESTS_ORDER_TICKET_TEST_SUPPORT_H_
#define TORVI_ORDER_TICKET_TESTS_ORDER_TICKET_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kit_testing/idle_steps.h"
#include "order_ticket/order_ticket.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"

namespace order_ticket_test {

// The texts of the window's direct children of `window_class` ("Static", "Button", ...), in
// window order.
std::vector<std::u16string> ChildTexts(HWND window, const char16_t* window_class);
// All static texts of the window joined by "\n".
std::u16string StaticTexts(HWND window);
// Clicks the child button `id` as a person would.
void ClickButton(HWND window, int id);
// Focuses the dialog's edit `id`, selects its text and types `text` over it.
void TypeInto(HWND dialog, int id, const std::u16string& text);
// A right click on the pane's top left corner (its context menu) and the pane's menu's
// `command` picked, the symbol entry box filled with `symbol` and inserted; false when a
// step of it was left unanswered.
bool SelectSymbolFromContextMenu(CWnd& pane, UINT command, const std::u16string& symbol);
// Sends the pane a context menu at its top left corner and pumps.
void OpenContextMenu(CWnd& pane);
// Sends a request of its own and waits for its answer: the broker answers in the order it is
// asked, so every request sent before has had its answer, and its handler has run, by then.
bool WaitForEarlierAnswers();
// Writes a PNG of the window into the test folder and prints where.
void WritePng(HWND window, const std::string& name);
// The ink of the window's picture inside `area` (client coordinates, the whole window when
// empty): the pixels whose channels add up below 200, or with `light` above 500.
int InkPixels(HWND window, const RECT& area, bool light = false);
// Writes a PNG of four equal frames of `frames` colours, side by side or stacked, to `path`
// (UTF-8, a Linux path).
bool WriteFramesPng(const std::string& path, int width, int height, bool stacked, const COLORREF (&frames)[4]);

// The preferences' quantity range 1-100 (spread 1) and their submit keys as the preferences
// give them ("key,modifiers"); a null key is left as it is.
void SetSubmitKeysForTesting(const char16_t* buy, const char16_t* sell, const char16_t* late_buy,
                             const char16_t* late_sell);

// The user-interface language numbers.
inline constexpr int kEnglish = 0;
inline constexpr int kTraditionalChinese = 1;
inline constexpr int kSimplifiedChinese = 2;

// The languages a pane's pictures are taken in, with the suffix of their file names.
struct PictureLanguage {
  int number;
  const char* suffix;
};
inline constexpr PictureLanguage kPictureLanguages[] = {{kEnglish, "en"}, {kSimplifiedChinese, "zh_CN"}};

// The language of the texts for the test's scope; English afterwards.
class UiLanguage {
 public:
  explicit UiLanguage(int language);
  UiLanguage(const UiLanguage&) = delete;
  UiLanguage& operator=(const UiLanguage&) = delete;
  ~UiLanguage();
};

// Answers the modal windows that open during its scope in turn. A step that ends gives its
// window's texts to `look` first; a driven step gets the window and idle steps to drive it
// with (the last of which must close it). A window beyond the script fails the test and
// is cancelled.
class ModalScript {
 public:
  using Look = std::function<void(HWND)>;
  using Drive = std::function<void(HWND, kit_testing::IdleSteps&)>;

  ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;
  ~ModalScript();

  ModalScript& End(INT_PTR result, Look look = nullptr);
  ModalScript& Then(Drive drive);

  // The static texts of each window answered, in turn.
  const std::vector<std::u16string>& seen() const { return seen_; }
  std::size_t remaining() const { return steps_.size(); }

 private:
  struct Step {
    INT_PTR result = 0;
    Look look;
    Drive drive;
  };
  win32::ModalReply Answer(const win32::ModalRequest& request);

  std::deque<Step> steps_;
  std::list<kit_testing::IdleSteps> driving_;
  std::vector<std::u16string> seen_;
  std::unique_ptr<win32::testing::ScopedModalResponder> responder_;
};

// A host that records what the order sender tells it and files every created order in the
// data cache, as the main program does, so that the credit-check resubmission finds it.
// Bound from its construction to its destruction.
class RecordingReflector : public AdvanceOrderModule::IAdvanceOrderReflector {
 public:
  RecordingReflector();
  ~RecordingReflector() override;

  int OnInsertOrder(tagCLIENT_ORDER_REQUESTCREATE* request) override;
  int OnInsertTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* request) override;
  int OnInsertLateTrade(tagCLIENT_TRADE_REQUESTCREATE* request) override;
  int OnInsertOrderRsp(tagCLIENT_ORDER_REQUESTCREATE_RSP* reply, unsigned long reference) override;
  int OnInsertTriggerOrderRsp(tagTRIGGER_ORDER_REQUESTCREATE_RSP* reply, long reference) override;

  // The references the host was given, in order, by call.
  std::vector<long> inserted() const { return Locked(inserted_); }
  std::vector<long> inserted_triggers() const { return Locked(inserted_triggers_); }
  std::vector<long> inserted_late_trades() const { return Locked(inserted_late_trades_); }
  std::vector<long> answered() const { return Locked(answered_); }
  std::vector<long> answered_triggers() const { return Locked(answered_triggers_); }
  // The order numbers of the replies, in order.
  std::vector<std::string> answered_order_numbers() const { return Locked(answered_order_numbers_); }

 private:
  template <class Value>
  Value Locked(const Value& value) const {
    std::lock_guard<std::mutex> hold(lock_);
    return value;
  }

  mutable std::mutex lock_;
  std::vector<long> inserted_;
  std::vector<long> inserted_triggers_;
  std::vector<long> inserted_late_trades_;
  std::vector<long> answered_;
  std::vector<long> answered_triggers_;
  std::vector<std::string> answered_order_numbers_;
};

// Holds the module's REQUEST thread from its construction until Open (or its end): the
// requests made meanwhile wait in the thread's queue, so that a test can act before any of
// them is sent, whatever the timing. A gate made kQueued joins the back of the queue and
// holds the thread once the tasks before it have run (WaitUntilHolding).
class RequestThreadGate {
 public:
  enum Start { kHolding, kQueued };

  explicit RequestThreadGate(Start start = kHolding);
  RequestThreadGate(const RequestThreadGate&) = delete;
  RequestThreadGate& operator=(const RequestThreadGate&) = delete;
  ~RequestThreadGate();

  void Open();
  // Returns once the REQUEST thread is held (or, failing the test, after the wait limit).
  void WaitUntilHolding();

  // What the gate and the task that holds the thread share.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

class SignedOnTest : public ::testing::Test {
 protected:
  SignedOnTest();
  ~SignedOnTest() override;

  // Starts the broker on the seed as the test left it and signs trader01 on to `account`.
  void SignOn(const char* account = "A1");
  // The same on a still market: only a test's own pushes move a price.
  void SignOnStillMarket(const char* account = "A1");

  // The broker's requests of `api` whose text holds `part`.
  int Sent(const std::string& api, const std::string& part = "") const;
  bool WaitForSent(int count, const std::string& api, const std::string& part = "") const;
  // The text of the broker's last request of `api`; empty when there is none.
  std::string LastSent(const std::string& api) const;
  int ApiErrors();
  // Pumps until the main window has heard of `count` API errors; the last one's number.
  int WaitForApiErrors(int count);

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  // The seed's symbols in the local database, which outlives the module's threads.
  testsupport::SymbolDatabaseForTesting symbols_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

}  // namespace order_ticket_test

#endif  // TORVI_ORDER_TICKET_TESTS_ORDER_TICKET_TEST_SUPPORT_H_
