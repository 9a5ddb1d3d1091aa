// CReceivedDocument: the document that a receiving entry point (a session's, an API
// object's) parses each received text into, kept from text to text so that its parse
// buffer is allocated once rather than for every document of a busy stream.
//
//   CReceivedDocument::Lease lease(received_);
//   CMarkup& document = lease.document();
//   if (!document.SetDoc(text)) ...
//
// A text that arrives while the one before is still being handled (from one of its
// callbacks) gets a document of its own, so that the outer one is left as it was. One
// thread at a time.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_RECEIVED_DOCUMENT_H_
#define TORVIAPI_INCLUDE_TORVIAPI_RECEIVED_DOCUMENT_H_

#include <optional>

#include "markup/markup.h"

class CReceivedDocument {
 public:
  // The document of one received text, for as long as the lease lives.
  class Lease {
   public:
    explicit Lease(CReceivedDocument& owner) : owner_(owner), outer_busy_(owner.busy_) {
      owner_.busy_ = true;
      if (outer_busy_) own_.emplace();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { owner_.busy_ = outer_busy_; }

    CMarkup& document() { return own_ ? *own_ : owner_.document_; }

   private:
    CReceivedDocument& owner_;
    const bool outer_busy_;
    std::optional<CMarkup> own_;
  };

  CReceivedDocument() = default;
  CReceivedDocument(const CReceivedDocument&) = delete;
  CReceivedDocument& operator=(const CReceivedDocument&) = delete;

 private:
  CMarkup document_;
  bool busy_ = false;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_RECEIVED_DOCUMENT_H_
