#include "torviapi/parser_registry.h"

#include "base/logging.h"

namespace {
// The one key of the stream handler's map: there is a single handler.
constexpr std::string_view kStreamHandlerKey = "stream";
}  // namespace

// static
CParserRegistry& CParserRegistry::GetInstance() {
  static CParserRegistry registry;
  return registry;
}

bool CParserRegistry::AddReplyParser(std::string_view name, ReplyParser parser) {
  return parser && reply_parsers_.Insert(name, parser);
}

bool CParserRegistry::AddPushParser(std::string_view name, PushParser parser) {
  return parser && push_parsers_.Insert(name, parser);
}

bool CParserRegistry::SetStreamHandler(StreamHandler handler) {
  return handler && stream_handler_.Insert(kStreamHandlerKey, handler);
}

ReplyParser CParserRegistry::FindReplyParser(std::string_view name) const { return reply_parsers_.Find(name); }

PushParser CParserRegistry::FindPushParser(std::string_view name) const { return push_parsers_.Find(name); }

StreamHandler CParserRegistry::GetStreamHandler() const { return stream_handler_.Find(kStreamHandlerKey); }

ReplyParserRegistration::ReplyParserRegistration(const char* name, ReplyParser parser) {
  DCHECK(name);
  DCHECK(parser);
  CParserRegistry::GetInstance().AddReplyParser(name, parser);
}

PushParserRegistration::PushParserRegistration(const char* name, PushParser parser) {
  DCHECK(name);
  DCHECK(parser);
  CParserRegistry::GetInstance().AddPushParser(name, parser);
}

StreamHandlerRegistration::StreamHandlerRegistration(StreamHandler handler) {
  DCHECK(handler);
  CParserRegistry::GetInstance().SetStreamHandler(handler);
}
