// CParserRegistry: the parsers that the reply and push parser sources contribute, from
// which every CTorviApi fills its two handler maps when it is built.
//
// A parser source registers its functions with file-scope objects, one per message name:
//
//   namespace {
//   bool ParseAccountBankList(CTorviApi::Impl* api, int reference, CMarkup& xml);
//   const ReplyParserRegistration kAccountBankList("ACCOUNT_BANK_LIST", &ParseAccountBankList);
//   }  // namespace
//
// One parser may be registered under several names. Only names of the message catalogue
// reach the maps (torviapi/message_catalogue.h); a catalogue name without a registered
// parser is dropped on arrival like an unknown name. The first registration of a name
// stays. Registration happens during static initialisation of the library, before any
// CTorviApi exists; the registry is made on first use, so the order of the sources does not
// matter. Any thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_PARSER_REGISTRY_H_
#define TORVIAPI_INCLUDE_TORVIAPI_PARSER_REGISTRY_H_

#include <string_view>

#include "markup/markup.h"
#include "torviapi/locked_handler_map.h"
#include "torviapi/torvi_api.h"

// A reply parser: `xml` is positioned on the answer element (ANSWER, ANSWERS or ERROR).
// It returns false at once, building nothing, when `api` has no callback interface;
// otherwise it builds the reply record (or an error_rsp for ERROR) carrying `reference`,
// hands it to api->OnRspAPI and returns true. The result is not used by the dispatch.
using ReplyParser = bool (*)(CTorviApi::Impl* api, int reference, CMarkup& xml);

// A push parser: `xml` is positioned on the answer element (ANSWER or ANSWERS; never
// ERROR). Same rule without a callback interface; the record goes to api->OnPush.
using PushParser = bool (*)(CTorviApi::Impl* api, CMarkup& xml);

// The handler of the binary file-transfer packets (option, payload, length), called on the
// decode thread; `api` keeps the file being received.
using StreamHandler = void (*)(CTorviApi::Impl* api, unsigned int option, const char* data, unsigned int length);

class CParserRegistry {
 public:
  // The registry of the process, which CTorviApi::CreateTorviApi fills its maps from.
  static CParserRegistry& GetInstance();

  // An empty registry of its own: for tests that build an implementation from chosen
  // parsers.
  CParserRegistry() = default;
  CParserRegistry(const CParserRegistry&) = delete;
  CParserRegistry& operator=(const CParserRegistry&) = delete;

  // False, keeping the first, when the name has a parser already.
  bool AddReplyParser(std::string_view name, ReplyParser parser);
  bool AddPushParser(std::string_view name, PushParser parser);
  // False, keeping the first, when a handler is set already.
  bool SetStreamHandler(StreamHandler handler);

  // Null when none is registered.
  ReplyParser FindReplyParser(std::string_view name) const;
  PushParser FindPushParser(std::string_view name) const;
  StreamHandler GetStreamHandler() const;

 private:
  CLockedHandlerMap<ReplyParser> reply_parsers_;
  CLockedHandlerMap<PushParser> push_parsers_;
  CLockedHandlerMap<StreamHandler> stream_handler_;
};

// File-scope registration objects (see above); each adds to CParserRegistry::GetInstance().
struct ReplyParserRegistration {
  ReplyParserRegistration(const char* name, ReplyParser parser);
};
struct PushParserRegistration {
  PushParserRegistration(const char* name, PushParser parser);
};
struct StreamHandlerRegistration {
  explicit StreamHandlerRegistration(StreamHandler handler);
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_PARSER_REGISTRY_H_
