// CTorviApi::Impl: the trading API's implementation object, which the reply and push parsers
// receive and deliver through.
//
// Entry points (HandleLogon, HandleReadXml, HandleReadStream) run on the trade session's
// decode thread, one at a time; the heartbeat flag and the file being received are touched
// only there. The callback interface and the product text may be read from any thread.

#ifndef TORVIAPI_SRC_TORVI_API_IMPL_H_
#define TORVIAPI_SRC_TORVI_API_IMPL_H_

#include <atomic>
#include <cstdio>
#include <string>

#include "markup/markup.h"
#include "torviapi/locked_handler_map.h"
#include "torviapi/parser_registry.h"
#include "torviapi/received_document.h"
#include "torviapi/torvi_api.h"

class CTorviSpi;
struct BasePushRespond;
struct _ReferenceNoType;
struct error_rsp;

class CTorviApi::Impl {
 public:
  // Fills both handler maps from `registry` (FillHandlerMaps).
  explicit Impl(const CParserRegistry& registry = CParserRegistry::GetInstance());
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  // Closes a file that an unfinished transfer left open.
  virtual ~Impl();

  virtual void HandleLogon(bool succeeded, const std::string& session_code, const std::string& xml);
  virtual void HandleReadStream(unsigned int option, const char* data, unsigned int length);
  virtual void HandleReadXml(const std::string& xml);
  // HandleReadXml's work once the text is parsed.
  void HandleReadDocument(CMarkup& document);
  // Hands a reply record, or the error record of an ERROR answer, to the request handles;
  // exactly one is non-null and ownership passes on.
  virtual void OnRspAPI(_ReferenceNoType* rsp, error_rsp* error);
  // Hands a push record with its broadcast type ID to the broadcast manager; ownership
  // passes on.
  virtual void OnPush(unsigned char type, BasePushRespond* push);

  // The parser of the logoff reply; `xml` is positioned on the answer element.
  bool OnLogoffReply(int reference, CMarkup& xml);

  // 0 when the answer was handed to a parser or was no answer at all; -1 when its name has
  // no parser.
  int DispatchReply(int reference, CMarkup& xml);
  int DispatchPush(CMarkup& xml);

  void RegisterTorviSpi(CTorviSpi* spi) { spi_.store(spi, std::memory_order_release); }
  // Null until RegisterTorviSpi; parsers return at once without one.
  CTorviSpi* GetTorviSpi() const { return spi_.load(std::memory_order_acquire); }
  const std::string& product() const { return product_; }

  // The file of the transfer under way (null when none). Owned by the object: whatever is
  // left here when it is destroyed is closed.
  std::FILE* receiving_file() const { return receiving_file_; }
  void set_receiving_file(std::FILE* file) { receiving_file_ = file; }

  bool heartbeat_flag_for_testing() const { return heartbeat_ok_; }

 private:
  void FillHandlerMaps(const CParserRegistry& registry);
  void HandleHeartbeat(const CMarkup& xml);

  CLockedHandlerMap<PushParser> push_handlers_;
  CLockedHandlerMap<ReplyParser> reply_handlers_;
  CReceivedDocument received_;
  std::FILE* receiving_file_ = nullptr;
  // True while the last heartbeat answer was a success.
  bool heartbeat_ok_ = true;
  std::atomic<CTorviSpi*> spi_{nullptr};
  // Sent as the envelope's Product; nothing ever changes it.
  const std::string product_;
  StreamHandler stream_handler_ = nullptr;
};

#endif  // TORVIAPI_SRC_TORVI_API_IMPL_H_
