// CAPITraitManage: the process's one registry of request handles that have sent their
// message and wait for the answer.
//
// It matches every answer the reply parsers (and the data-feed, report and K-line sessions)
// produce to its handle by the reference number alone, hands the matched handle to the API
// thread for delivery, and lets an owner (the visitor) drop all of its pending handles at
// once when it goes away.
//
// Any thread may call any operation. One non-recursive lock guards the maps; no handle or
// record is destroyed and no delivery is queued while it is held.
//
// Two races of the request road are closed here:
// - An answer can come back before the sending thread has registered the handle. While a
//   send is under way (SendScope), an answer whose reference is not pending is held back
//   and matched as soon as the handle is registered; when no send is under way any more,
//   what is still held back is freed.
// - A matched answer is queued for the API thread after the lock is let go, so its visitor
//   may be removed in between. A delivery therefore runs only while the registry still
//   lists it (TakeDelivery); removing the visitor withdraws it. A delivery under way
//   hands its closure to the UI thread, which runs it only while the visitor has not been
//   removed in the meantime (IsDeliveryUnderWay).

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_TRAIT_MANAGE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_TRAIT_MANAGE_H_

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/lock.h"

class CAPITrait;
struct _ReferenceNoType;
struct error_rsp;

class CAPITraitManage {
 public:
  // Marks a send under way for its scope; see the header comment. Used by
  // CAPITrait::TaskRequest around DoRequest and the registration.
  class SendScope {
   public:
    explicit SendScope(CAPITraitManage* registry);
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;
    ~SendScope();

   private:
    CAPITraitManage* registry_;
  };

  CAPITraitManage();
  CAPITraitManage(const CAPITraitManage&) = delete;
  CAPITraitManage& operator=(const CAPITraitManage&) = delete;
  ~CAPITraitManage();

  // The process's registry, created on first use and kept until the process ends.
  static CAPITraitManage* GetInstance();

  // Registers `handle` under `reference` (0 or more), replacing a handle already there, and
  // lists the reference under the handle's visitor. An answer held back for the reference
  // is matched at once.
  void AddAPIReq(int reference, const boost::shared_ptr<CAPITrait>& handle);

  // Takes ownership of both records (either may be null). The reference is the record's,
  // or the error's when there is no record. A pending handle receives both and is queued
  // for delivery on the API thread; otherwise both are freed, unless a send is under way
  // (then they wait for the handle to be registered, see above). An answer under reference
  // 0 is always freed: that is what an answer without a readable reference reads as, and
  // the handles that send nothing wait under it.
  void OnRspAPIHelper(_ReferenceNoType* record, error_rsp* error);

  // Requests that no answer will reach: each handle pending (or about to be) under one of
  // `references` receives an error record of `error_no` (kReplyErrNotSent or
  // kReplyErrConnectionLost) and `text`, as from the server, through OnRspAPIHelper. A
  // reference nobody waits for is passed over.
  void FailAPIReq(const std::vector<int>& references, int error_no, const char* text);

  // Drops every pending handle of `visitor`, and withdraws its matched deliveries that have
  // not run yet. None of them is notified. A null visitor does nothing.
  void RemoveAPIReq(void* visitor);
  // Drops every pending handle and withdraws every delivery not yet run.
  void RemvoeAllAPIReq();
  // The program's end: RemvoeAllAPIReq, and from then on no handle is sent any more (its
  // send task does nothing, the handle's visitor never hears of it) until OpenAPIReq, which
  // a new start of the module calls. Sends run on the REQUEST thread; called there, no send
  // that comes after it on that thread leaves.
  void CloseAPIReq();
  void OpenAPIReq();
  // False between CloseAPIReq and OpenAPIReq.
  bool IsOpen();

  // API thread, by the delivery task: true, once, when delivery `id` is still wanted. The
  // delivery then counts as under way until EndDelivery(id), once its closure is handed on.
  bool TakeDelivery(uint64_t id);
  void EndDelivery(uint64_t id);
  // UI thread, before a delivery's closure runs: false once its visitor has been removed.
  bool IsDeliveryUnderWay(uint64_t id);

  // For tests: the number of handles pending, of all visitors or of one; and the number of
  // a visitor's matched deliveries that have not run (nor been withdrawn) yet or are running,
  // their closures not yet handed to the UI thread.
  size_t GetPendingCountForTesting();
  size_t GetPendingCountForTesting(void* visitor);
  size_t GetDeliveryCountForTesting(void* visitor);

 private:
  struct HeldAnswer;
  struct Match;

  void BeginSend();
  void EndSend();
  // Under m_lock: moves the handle pending under `reference` and the records into `match`.
  // False when no handle is pending under `reference`.
  bool MatchLocked(int reference, std::unique_ptr<_ReferenceNoType>& record, std::unique_ptr<error_rsp>& error,
                   Match& match);
  static void QueueDelivery(Match& match);

  base::Lock m_lock;
  std::map<int, boost::shared_ptr<CAPITrait>> m_mapAPIReq;
  std::map<void*, std::list<int>> m_mapVistorReq;
  // Matched deliveries not run yet, by id, with their visitor.
  std::map<uint64_t, void*> m_mapDelivery;
  // Taken deliveries whose handler runs, by id, with their visitor.
  std::map<uint64_t, void*> m_mapDelivering;
  uint64_t m_nNextDelivery = 1;
  int m_nSendsUnderWay = 0;
  bool m_bClosed = false;
  std::vector<std::unique_ptr<HeldAnswer>> m_vecHeldAnswers;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_TRAIT_MANAGE_H_
