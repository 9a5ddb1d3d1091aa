// CAPITrait: the base of every request handle — one asynchronous request to the servers
// together with what its answer needs: the owner that asked (the visitor), the callback, the
// reference number and, once the answer came, the reply record or the error record.
//
// A handle lives in a boost::shared_ptr from its subclass's CreateInstance on. The road:
//   creator's thread  fill the request record, set m_pVistor and m_fnCallback, Request()
//   REQUEST thread    TaskRequest(): DoRequest sends, the handle is registered under its
//                     reference number (CAPITraitManage); a negative result is delivered
//                     at once, on this thread, with neither record
//   decode thread     the registry matches the answer to the handle
//   API thread        the answer's records are stored in the handle; Notify(): DoHandle,
//                     then the callback; a closure the callback leaves in its second
//                     argument runs on the UI thread before the handle goes
// One thread uses a handle at a time; the hand-over happens through the task queues and the
// registry's lock, so the creator must not touch the handle after Request().
//
// A handle without a visitor or without a callback is sent and answered, but neither
// DoHandle nor a callback runs: that is how fire-and-forget requests are made.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_TRAIT_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_TRAIT_H_

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

struct _ReferenceNoType;
struct error_rsp;

class CAPITrait : public boost::enable_shared_from_this<CAPITrait> {
 public:
  using Callback = boost::function<void(const boost::shared_ptr<CAPITrait>&, boost::function<void()>*)>;

  // A copy takes the visitor, the callback and the reference number, but neither record:
  // the source keeps and frees those. The copy starts unshared.
  CAPITrait(const CAPITrait& other);
  // Takes the same three members; the records the target holds stay its own.
  CAPITrait& operator=(const CAPITrait& other);
  // Frees the error record, then the reply record.
  virtual ~CAPITrait();

  // Queues the handle on the REQUEST thread and returns at once. Throws
  // boost::bad_weak_ptr when no boost::shared_ptr holds the handle.
  void Request();

  // REQUEST thread (the delegate's DoAPIRequest): sends the request and answers the
  // reference number, or the negative result of DoRequest, which registers nothing. The
  // handle is registered before any answer to its reference can be matched.
  int TaskRequest();

  // Delivers the outcome: DoHandle, then the callback with this handle and `function`.
  // Nothing runs when the handle has no visitor or no callback.
  void Notify(boost::function<void()>* function);

  // -1 until TaskRequest ran; then what DoRequest answered.
  int GetReference() const { return m_nReference; }
  void* GetVistorPtr() const { return m_pVistor; }

  // The handle owns the record from here on; a record held before is freed.
  void SetAPIStructPtr(_ReferenceNoType* record);
  void SetRspErrorPtr(error_rsp* error);

  // The reply record, after a successful answer; owned.
  _ReferenceNoType* m_pAPIStruct = nullptr;
  // The error record, after an ERROR answer; owned.
  error_rsp* m_pRspError = nullptr;
  // Identity of the owner; never dereferenced.
  void* m_pVistor = nullptr;
  Callback m_fnCallback;

 protected:
  CAPITrait() = default;

 private:
  // Sends the message through its API object and answers the reference number or a
  // negative failure code.
  virtual int DoRequest() = 0;
  // API thread, after a reply was matched, before the callback.
  virtual void DoHandle() {}

  int m_nReference = -1;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_TRAIT_H_
