// What a request handle keeps of its reply, chosen by its request record: most handles keep
// the reply record as it came (CAPIRecordHandle); the exchange-symbol handles also turn it,
// on the API thread before the callback runs, into member data that their accessors hand
// out. The accessors give empty lists, empty texts and 0 before that, and after an error
// answer or a reply of another type.
//
// The item pointers point into the reply record the handle owns (m_pAPIStruct) and stay
// valid exactly as long as the handle; a callback that passes them on keeps the handle's
// boost::shared_ptr alive with them. A copy owns no reply record, so it starts with no
// items; an assignment leaves the target's reply and its items as they were.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_REPLY_HANDLES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_REPLY_HANDLES_H_

#include <string>
#include <vector>

#include "torviapi/api_handle_record.h"
#include "torviapi/replies/symbol_reference_replies.h"

template <class Record>
struct HandleBaseFor {
  using type = CAPIRecordHandle<Record>;
};
// The base class of the handle that sends `Record`.
template <class Record>
using HandleBase = typename HandleBaseFor<Record>::type;

// A handle that lists its reply's items, in order.
template <class Record, class Reply>
class CAPIReplyItemsHandle : public CAPIRecordHandle<Record> {
 public:
  using ReplyItem = typename Reply::_ItemDataStream;

  const std::vector<ReplyItem*>& GetReqDatas() const { return items_; }

  // Lists the items of the reply the handle holds now: a handle answered again drops the
  // pointers into the reply it held before.
  void DoHandle() override {
    items_.clear();
    const auto* reply = dynamic_cast<const Reply*>(this->m_pAPIStruct);
    if (!reply || !reply->Items) return;
    for (int index = 0; index < reply->TotalItem; ++index) items_.push_back(&reply->Items[index]);
  }

 protected:
  CAPIReplyItemsHandle() = default;
  explicit CAPIReplyItemsHandle(const Record& record) : CAPIRecordHandle<Record>(record) {}
  CAPIReplyItemsHandle(const CAPIReplyItemsHandle& other) : CAPIRecordHandle<Record>(other) {}
  CAPIReplyItemsHandle& operator=(const CAPIReplyItemsHandle& other) {
    CAPIRecordHandle<Record>::operator=(other);
    return *this;
  }

 private:
  std::vector<ReplyItem*> items_;
};

// A handle that keeps the symbol, ATS code and premium decimals of its symbol's details. An
// unknown symbol is answered with a record whose item count is 0 and whose decimals are 2,
// and is kept as such.
class CAPISymbolDetailsHandle : public CAPIRecordHandle<tagEXCHANGE_SYMBOLDETAILS_LIST> {
 public:
  const std::string& GetSymbol() const { return symbol_; }
  const std::string& GetATSCode() const { return ats_code_; }
  int GetDecInPremium() const { return dec_in_premium_; }

  void DoHandle() override;

 protected:
  CAPISymbolDetailsHandle() = default;
  explicit CAPISymbolDetailsHandle(const tagEXCHANGE_SYMBOLDETAILS_LIST& record)
      : CAPIRecordHandle<tagEXCHANGE_SYMBOLDETAILS_LIST>(record) {}

 private:
  std::string symbol_;
  std::string ats_code_;
  int dec_in_premium_ = 0;
};

template <>
struct HandleBaseFor<tagEXCHANGE_SYMBOLCLASS_LIST> {
  using type = CAPIReplyItemsHandle<tagEXCHANGE_SYMBOLCLASS_LIST, ExchangeSymbolClassListRsp>;
};
template <>
struct HandleBaseFor<tagEXCHANGE_SYMBOLS_BATCHLIST> {
  using type = CAPIReplyItemsHandle<tagEXCHANGE_SYMBOLS_BATCHLIST, tagEXCHANGE_SYMBOLS_BATCHLIST_RSP>;
};
template <>
struct HandleBaseFor<tagEXCHANGE_SYMBOLDETAILS_LIST> {
  using type = CAPISymbolDetailsHandle;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_REPLY_HANDLES_H_
