// The request handle, reply records and owner the request-road tests use.

#ifndef TORVIAPI_TESTS_TEST_HANDLES_H_
#define TORVIAPI_TESTS_TEST_HANDLES_H_

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "test_context_delegate.h"
#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"

namespace torviapi_test {

// Live counts, so that a test sees every record and handle freed.
inline std::atomic<int> g_live_replies{0};
inline std::atomic<int> g_live_errors{0};
inline std::atomic<int> g_live_handles{0};

struct TestReply : _ReferenceNoType {
  TestReply(int reference, int value) : Value(value) {
    Reference = reference;
    TotalItem = 1;
    ++g_live_replies;
  }
  ~TestReply() override { --g_live_replies; }
  int Value;
};

struct TestError : error_rsp {
  TestError(int reference, int err_no) {
    Reference = reference;
    TotalItem = 1;
    ErrNo = err_no;
    ++g_live_errors;
  }
  ~TestError() override { --g_live_errors; }
};

// A handle whose message goes through the fake trade API, unless it is told to fail.
class CAPI_test_request : public CAPITrait {
 public:
  static boost::shared_ptr<CAPI_test_request> CreateInstance(int payload = 0) {
    return boost::shared_ptr<CAPI_test_request>(new CAPI_test_request(payload));
  }
  ~CAPI_test_request() override { --g_live_handles; }

  // A negative value makes DoRequest answer it without sending.
  int m_nFailWith = 0;
  std::atomic<int> handled_calls{0};
  std::thread::id handled_on;

 private:
  explicit CAPI_test_request(int payload) : payload_(payload) { ++g_live_handles; }

  int DoRequest() override {
    if (m_nFailWith < 0) return m_nFailWith;
    return TestContextDelegate::Registered()->trade_api().Req_test(payload_);
  }
  void DoHandle() override {
    ++handled_calls;
    handled_on = std::this_thread::get_id();
  }

  int payload_;
};

// What one callback saw.
struct Delivery {
  int reference = 0;
  bool had_reply = false;
  int reply_value = 0;
  bool had_error = false;
  int err_no = 0;
  int handled_calls_before = 0;
  std::thread::id thread;
};

// An owner of requests: records what reaches it, and optionally leaves a closure or throws
// the API error on an error record, as panes do.
class TestPane {
 public:
  void OnRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* function) {
    auto* request = static_cast<CAPI_test_request*>(handle.get());
    Delivery delivery;
    delivery.reference = handle->GetReference();
    delivery.had_reply = handle->m_pAPIStruct != nullptr;
    if (delivery.had_reply) delivery.reply_value = static_cast<TestReply*>(handle->m_pAPIStruct)->Value;
    delivery.had_error = handle->m_pRspError != nullptr;
    if (delivery.had_error) delivery.err_no = handle->m_pRspError->ErrNo;
    delivery.handled_calls_before = request->handled_calls;
    delivery.thread = std::this_thread::get_id();
    {
      std::lock_guard<std::mutex> hold(mutex_);
      deliveries_.push_back(delivery);
    }
    if (leave_closure) *function = [this] { closure_threads_.push_back(std::this_thread::get_id()); };
    if (throw_on_error && delivery.had_error) throw TestApiError{delivery.err_no};
  }

  CAPITrait::Callback Callback() {
    return [this](const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* function) {
      OnRsp(handle, function);
    };
  }

  std::vector<Delivery> deliveries() {
    std::lock_guard<std::mutex> hold(mutex_);
    return deliveries_;
  }

  bool leave_closure = false;
  bool throw_on_error = false;
  // Written on the UI thread only; read after the UI thread was flushed.
  std::vector<std::thread::id> closure_threads_;

 private:
  std::mutex mutex_;
  std::vector<Delivery> deliveries_;
};

}  // namespace torviapi_test

#endif  // TORVIAPI_TESTS_TEST_HANDLES_H_
