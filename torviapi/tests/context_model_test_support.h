// The road the context models run on in their tests: the test delegate's real process
// threads, a broadcast manager, and a trade API whose sent requests the test reads and
// answers. Callers live on the UI stand-in thread, as panes do.

#ifndef TORVIAPI_TESTS_CONTEXT_MODEL_TEST_SUPPORT_H_
#define TORVIAPI_TESTS_CONTEXT_MODEL_TEST_SUPPORT_H_

#include <cstring>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "recording_spi_for_testing.h"
#include "test_context_delegate.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/fx_rate_result.h"
#include "torviapi/torvi_api.h"
#include "torviapi/trade_push_records.h"

namespace context_test {

using torviapi_test::MakeClosure;
using torviapi_test::TestContextDelegate;
using Thread = TorviProcessThread;

// One request document the trade API sent.
struct SentRequest {
  std::string message;
  int reference = 0;
  std::string xml;
};

class LockedRecordingSpi : public RecordingSpi {
 public:
  void SendXml(const std::string& xml) override {
    std::lock_guard<std::mutex> hold(mutex_);
    documents_.push_back(xml);
  }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> hold(mutex_);
    return std::move(documents_);
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> documents_;
};

// What one caller received, in order, and on which threads.
template <class T>
struct Received {
  std::vector<T> results;
  std::vector<std::thread::id> threads;
  void Add(T result) {
    std::lock_guard<std::mutex> hold(mutex);
    results.push_back(result);
    threads.push_back(std::this_thread::get_id());
  }
  size_t size() {
    std::lock_guard<std::mutex> hold(mutex);
    return results.size();
  }
  std::mutex mutex;
};

// A rate push as the push parser makes it; owned by the caller.
inline tagFOREX_RATE_PUSH_RSP* RatePush(const char* exchange, const char* currency, double rate) {
  auto* push = new tagFOREX_RATE_PUSH_RSP;
  push->BroadcastType = BT_FOREX_RATE_PUSH;
  push->Count = 1;
  std::strncpy(push->Exchange, exchange, sizeof(push->Exchange) - 1);
  std::strncpy(push->BroadcastSymbol, currency, sizeof(push->BroadcastSymbol) - 1);
  push->CurrencyRate = rate;
  return push;
}

// A rate table holding the given rates (exchange, currency, rate).
inline FxRateResult TableOf(std::vector<std::tuple<const char*, const char*, double>> rates) {
  FxRateResult table;
  for (const auto& [exchange, currency, rate] : rates) {
    std::unique_ptr<tagFOREX_RATE_PUSH_RSP> push(RatePush(exchange, currency, rate));
    table.HandleForexRate(push.get());
  }
  return table;
}

// The value of the first attribute `name` in a sent document; "<none>" when there is none.
inline std::string Attribute(const std::string& xml, const std::string& name) {
  const std::string start = " " + name + "=\"";
  const size_t at = xml.find(start);
  if (at == std::string::npos) return "<none>";
  const size_t from = at + start.size();
  return xml.substr(from, xml.find('"', from) - from);
}

// A margin-values push as the push parser makes it; owned by the caller.
inline tagCLIENT_MARGINVALUES_PUSH_RSP* MarginPush(const char* account, int margin_type, const char* currency,
                                                   double open_balance, double client_margin = 0, double cash_io = 0) {
  auto* record = new tagCLIENT_MARGINVALUES_PUSH_RSP;
  record->BroadcastType = BT_CLIENT_MARGINVALUES_PUSH;
  record->Count = 1;
  std::strncpy(record->BroadcastSymbol, account, sizeof(record->BroadcastSymbol) - 1);
  std::strncpy(record->Currency, currency, sizeof(record->Currency) - 1);
  record->MarginAccountType = margin_type;
  record->OpenBal = open_balance;
  record->MarginPercent = 1;
  record->ClientMargin = client_margin;
  record->CashIO = cash_io;
  return record;
}

template <class T>
void Collect(Received<T>* received, T result) {
  received->Add(result);
}

template <class T>
base::Callback<void(T)> CollectInto(Received<T>& received) {
  return base::Bind(&Collect<T>, &received);
}

class ContextModelTest : public ::testing::Test {
 protected:
  ContextModelTest() : delegate_(std::make_unique<TestContextDelegate>()) {
    trade_ = CTorviApi::CreateTorviApi();
    trade_->RegisterTorviSpi(&spi_);
    delegate_->set_api_objects(trade_, nullptr, nullptr);
    delegate_->set_broadcast_manager(&manager_);
    ContextAPI::Get()->Initial();
    delegate_->Flush(Thread::CORE);
  }
  ~ContextModelTest() override {
    OnUi([this] { sessions_.clear(); });
    ContextAPI::Get()->Shutdown();
    Settle();
    // Requests a test leaves unanswered must not reach the next test.
    CAPITraitManage::GetInstance()->RemvoeAllAPIReq();
    delegate_.reset();
    trade_->Release();
  }

  ContextAPI* api() { return ContextAPI::Get(); }

  // Runs `function` on the UI stand-in and waits for it.
  void OnUi(std::function<void()> function) {
    Thread::PostTask(Thread::UI, FROM_HERE, MakeClosure(std::move(function)));
    delegate_->Flush(Thread::UI);
  }
  // A caller's session, made (and later destroyed) on the UI thread; index into sessions_.
  ContextAPISession* NewSession() {
    ContextAPISession* session = nullptr;
    OnUi([&] {
      sessions_.push_back(std::make_unique<ContextAPISession>());
      session = sessions_.back().get();
    });
    return session;
  }
  void DestroySession(ContextAPISession* session) {
    OnUi([&] {
      for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
        if (it->get() == session) {
          sessions_.erase(it);
          return;
        }
      }
    });
  }

  // Lets every hop of the roads run: model (CORE), sending (REQUEST), answers and pushes
  // (API), back to the model, then to the callers (UI).
  void Settle() {
    for (int round = 0; round < 3; ++round) {
      for (Thread::ID id : {Thread::CORE, Thread::REQUEST, Thread::API, Thread::CORE, Thread::UI}) delegate_->Flush(id);
    }
  }

  // The requests sent since the last call, after the roads settled.
  std::vector<SentRequest> Sent() {
    Settle();
    std::vector<SentRequest> requests;
    static const std::regex kMessage(R"re(Reference="(-?\d+)"[^>]*>\s*<([A-Z_0-9]+))re");
    for (const std::string& xml : spi_.Take()) {
      std::smatch match;
      SentRequest request;
      request.xml = xml;
      if (std::regex_search(xml, match, kMessage)) {
        request.reference = std::stoi(match[1]);
        request.message = match[2];
      }
      requests.push_back(request);
    }
    return requests;
  }

  // Answers a request with a record (owned from here on), as a reply parser would.
  void Answer(int reference, _ReferenceNoType* record) {
    record->Reference = reference;
    CAPITraitManage::GetInstance()->OnRspAPIHelper(record, nullptr);
    Settle();
  }
  void AnswerError(int reference) {
    auto* error = new error_rsp;
    error->Reference = reference;
    error->ErrNo = 9001;
    CAPITraitManage::GetInstance()->OnRspAPIHelper(nullptr, error);
    Settle();
  }
  // Feeds a document to the trade API as the session would.
  void Receive(const std::string& xml) {
    trade_->HandleReadXml(xml);
    Settle();
  }
  void Push(unsigned char type, BasePushRespond* record) {
    manager_.Notify(type, record);
    Settle();
  }

  std::thread::id ui_thread() const { return delegate_->thread_of(Thread::UI); }

  std::unique_ptr<TestContextDelegate> delegate_;
  CBroadcastManage manager_;
  LockedRecordingSpi spi_;
  CTorviApi* trade_ = nullptr;
  std::vector<std::unique_ptr<ContextAPISession>> sessions_;
};

}  // namespace context_test

#endif  // TORVIAPI_TESTS_CONTEXT_MODEL_TEST_SUPPORT_H_
