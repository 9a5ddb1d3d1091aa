#include "replies/reply_parser_kit.h"

void DeliverParsedReply(CTorviApi::Impl* api, ParsedReply parsed) {
  if (parsed.record || parsed.error) api->OnRspAPI(parsed.record.release(), parsed.error.release());
}

const char* ExpectedAnswerTag(const CMarkup& xml, const char* tag, const char* other_tag) {
  return other_tag && xml.GetTagNameView() == other_tag ? other_tag : tag;
}
