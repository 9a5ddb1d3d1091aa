// CTorviDFApi::Impl: the data-feed API's implementation object, which the reply and push
// parsers receive and deliver through.
//
// HandleReadXml runs on the data-feed session's decode thread, one text at a time; the
// callback interface may be read from any thread.

#ifndef TORVIAPI_SRC_DF_API_IMPL_H_
#define TORVIAPI_SRC_DF_API_IMPL_H_

#include <atomic>
#include <span>
#include <string>

#include "markup/markup.h"
#include "torviapi/df_api.h"
#include "torviapi/locked_handler_map.h"
#include "torviapi/received_document.h"

class CTorviDFSpi;
struct BasePushRespond;
struct _ReferenceNoType;
struct error_rsp;

// A reply parser: `xml` is positioned on the answer element (ANSWER, ANSWERS or ERROR). It
// builds nothing while `api` has no callback interface.
using DFReplyParser = void (*)(CTorviDFApi::Impl* api, int reference, CMarkup& xml);
// A push parser: `xml` is positioned on the ANSWER or ANSWERS element.
using DFPushParser = void (*)(CTorviDFApi::Impl* api, CMarkup& xml);

template <class Parser>
struct DFParserEntry {
  const char* name;
  Parser parser;
};

// The four reply parsers and the sixteen push parsers (df_reply_parsers.cpp,
// df_push_parsers.cpp).
std::span<const DFParserEntry<DFReplyParser>> DFReplyParsers();
std::span<const DFParserEntry<DFPushParser>> DFPushParsers();

class CTorviDFApi::Impl {
 public:
  // Fills both handler maps.
  Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  virtual ~Impl() = default;

  // One received text: the envelope, then the reply or push dispatch.
  virtual void HandleReadXml(const std::string& xml);
  // The same once the text is parsed.
  void HandleReadDocument(CMarkup& document);

  void RegisterTorviSpi(CTorviDFSpi* spi) { spi_.store(spi, std::memory_order_release); }
  // Null until RegisterTorviSpi.
  CTorviDFSpi* GetTorviSpi() const { return spi_.load(std::memory_order_acquire); }

 private:
  void DispatchReply(int reference, CMarkup& xml);
  void DispatchPush(CMarkup& xml);

  CLockedHandlerMap<DFReplyParser> reply_handlers_;
  CLockedHandlerMap<DFPushParser> push_handlers_;
  CReceivedDocument received_;
  std::atomic<CTorviDFSpi*> spi_{nullptr};
};

#endif  // TORVIAPI_SRC_DF_API_IMPL_H_
