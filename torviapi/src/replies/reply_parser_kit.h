// The reply parsers of the trade session as data: each message describes its answer (tag,
// field table, the odd departure) in a shape object, and one of the parser templates below,
// instantiated on record type and shape, is what its registration line names:
//
//   const ReplyField kBankInsertFields[] = {REPLY_FIELD(tagACCOUNT_BANK_INSERT_RSP, Result, kInt)};
//   const SingleReplyShape kBankInsert{kBankInsertFields};
//   const ReplyParserRegistration kBankInsertParser(
//       "ACCOUNT_BANK_INSERT", &SingleReplyParser<tagACCOUNT_BANK_INSERT_RSP, kBankInsert>);
//
// A reply file keeps its tables in a namespace named after the file, inside its anonymous
// one: a unity batch compiles several reply files as one, and their tables share names.
//
// Decode thread only, like every parser.

#ifndef TORVIAPI_SRC_REPLIES_REPLY_PARSER_KIT_H_
#define TORVIAPI_SRC_REPLIES_REPLY_PARSER_KIT_H_

#include <string>
#include <utility>

#include "markup/markup.h"
#include "torvi_api_impl.h"
#include "torviapi/parser_registry.h"
#include "torviapi/reply_fields.h"

// Refuses an answer (true) whose record could not hold it as the server meant it.
using ReplyRefusal = bool (*)(const CMarkup& xml);

struct SingleReplyShape {
  ReplyFieldTable fields = {};
  const char* tag = "ANSWER";
  // A second answer tag that builds the same record; none when null.
  const char* other_tag = nullptr;
  // The base's TotalItem of the record built.
  int total_item = 1;
  ReplyFieldFixup fixup = nullptr;
  // Whatever the tag (ERROR included), the record is built from the element given.
  bool any_tag = false;
  // False for the few replies that reach their request even with no callback interface.
  bool needs_spi = true;
  // When it answers true, the request gets kReplyErrTextTooLong instead of the record.
  ReplyRefusal refuse = nullptr;
  // False for the replies whose ERROR answer reaches nobody.
  bool handles_error = true;
};

struct ListReplyShape {
  ReplyListLayout layout = {};
  const char* tag = "ANSWERS";
  const char* other_tag = nullptr;
  // The TotalItem of the error_rsp made from an ERROR answer.
  int error_total_item = 1;
};

// The offset of a list's own count field, for ReplyListLayout::count_offset.
template <class Record>
size_t OwnCountOffset() {
  return MakeReplyField<ReplyFieldKind::kInt>("TotalItem", &Record::TotalItem).offset;
}

// Hands the record or the error on through the API object; nothing when neither was built.
void DeliverParsedReply(CTorviApi::Impl* api, ParsedReply parsed);

// `other_tag` when the answer carries it, else `tag`: the tag the shape then expects.
const char* ExpectedAnswerTag(const CMarkup& xml, const char* tag, const char* other_tag);

template <class Record, const SingleReplyShape& Shape>
bool SingleReplyParser(CTorviApi::Impl* api, int reference, CMarkup& xml) {
  if (Shape.needs_spi && !api->GetTorviSpi()) return false;
  const std::string tag_name = xml.GetTagName();
  if (!Shape.handles_error && tag_name == "ERROR") return true;
  const char* expected = Shape.any_tag ? tag_name.c_str() : ExpectedAnswerTag(xml, Shape.tag, Shape.other_tag);
  if (Shape.refuse && tag_name == expected && Shape.refuse(xml)) {
    ParsedReply refused;
    refused.error = MakeLocalErrorReply(reference, kReplyErrTextTooLong, "Text too long");
    DeliverParsedReply(api, std::move(refused));
    return true;
  }
  ParsedReply parsed = ParseSingleReply<Record>(xml, reference, Shape.fields, expected);
  if (parsed.record) {
    auto* record = static_cast<Record*>(parsed.record.get());
    record->_ReferenceNoType::TotalItem = Shape.total_item;
    if (Shape.fixup) Shape.fixup(record, xml);
  }
  DeliverParsedReply(api, std::move(parsed));
  return true;
}

template <class Record, const ListReplyShape& Shape>
bool ListReplyParser(CTorviApi::Impl* api, int reference, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  ParsedReply parsed =
      ParseListReply<Record>(xml, reference, Shape.layout, ExpectedAnswerTag(xml, Shape.tag, Shape.other_tag));
  if (parsed.error && xml.GetTagNameView() == "ERROR") parsed.error->TotalItem = Shape.error_total_item;
  DeliverParsedReply(api, std::move(parsed));
  return true;
}

#endif  // TORVIAPI_SRC_REPLIES_REPLY_PARSER_KIT_H_
