// SymbolDetailReplyResult: the answer to one RequestSymbolDetails, which collects one detail
// per requested symbol (duplicates counted) and is delivered once, when the last is in.
//
// Built and completed on the context thread; afterwards callers only read it. Only an
// object owned by a boost::shared_ptr can complete itself.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_REPLY_RESULT_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_REPLY_RESULT_H_

#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include "base/ref_counted.h"
#include "torviapi/context/request_result_reply.h"
#include "torviapi/context/symbol_detail.h"

class SymbolDetailReplyResult : public boost::enable_shared_from_this<SymbolDetailReplyResult> {
 public:
  using Reply = RequestResultReply<boost::shared_ptr<const SymbolDetailReplyResult>>;

  SymbolDetailReplyResult(unsigned int expected, scoped_refptr<Reply> reply)
      : reply_(std::move(reply)), expected_(expected) {}
  // Copies share the details and the reply, not the shared ownership of the source.
  SymbolDetailReplyResult(const SymbolDetailReplyResult& other)
      : boost::enable_shared_from_this<SymbolDetailReplyResult>(),
        details_(other.details_),
        reply_(other.reply_),
        expected_(other.expected_) {}
  SymbolDetailReplyResult& operator=(const SymbolDetailReplyResult& other) {
    details_ = other.details_;
    reply_ = other.reply_;
    expected_ = other.expected_;
    return *this;
  }

  // Appends the detail; the addition that reaches the expected count delivers the result.
  void AddSymbolDetail(const boost::shared_ptr<SymbolDetail>& detail);
  // The first collected detail whose symbol equals `symbol` exactly; an empty detail when
  // there is none, never null.
  boost::shared_ptr<const SymbolDetail> GetSymbolDetail(const std::string& symbol) const;
  bool IsAllRequestHasReply() const { return details_.size() == expected_; }
  const std::vector<boost::shared_ptr<SymbolDetail>>& details() const { return details_; }

 private:
  std::vector<boost::shared_ptr<SymbolDetail>> details_;
  scoped_refptr<Reply> reply_;
  unsigned int expected_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_REPLY_RESULT_H_
