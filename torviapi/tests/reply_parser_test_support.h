// What the reply parser tests share: an API object that keeps what the parsers deliver,
// answer documents, and a table of messages with the tag, record and count each answer
// must give, checked for every message by the fixture's Expect operations.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "recording_spi_for_testing.h"
#include "torvi_api_impl.h"
#include "torviapi/reply_records.h"

namespace reply_parser_test {

// Keeps what the parsers deliver instead of handing it to the request handles.
class CapturingImpl : public CTorviApi::Impl {
 public:
  void OnRspAPI(_ReferenceNoType* rsp, error_rsp* error) override {
    replies.emplace_back(rsp);
    errors.emplace_back(error);
  }
  std::vector<std::unique_ptr<_ReferenceNoType>> replies;
  std::vector<std::unique_ptr<error_rsp>> errors;
};

inline std::string Envelope(const std::string& answer, int reference) {
  return "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(reference) +
         "\">" + answer + "</MESSAGE></TASKREPLY>";
}

inline std::string Answer(const std::string& tag,
                          const std::string& name,
                          const std::string& attributes,
                          const std::string& children = "") {
  return "<" + tag + " API=\"" + name + "\" " + attributes + ">" + children + "</" + tag + ">";
}

inline std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int index = 0; index < times; ++index)
    out += text;
  return out;
}

// "中" in GBK, for wide fields.
inline const std::string kGbkChar = "\xD6\xD0";

struct MessageCase {
  const char* name;
  // The tag that builds the record, and a second one that also does (or null).
  const char* tag;
  const char* other_tag;
  // A tag that builds nothing; null when every tag builds the record (ERROR included).
  const char* wrong_tag;
  bool (*has_type)(const _ReferenceNoType&);
  // The row count of a list record built from two rows; -1 for a single record.
  int (*row_count)(const _ReferenceNoType&);
  // The base's TotalItem of the record built.
  int total_item;
  int error_total_item;
  bool needs_spi;
  const char* children;
};

template <class R>
bool HasType(const _ReferenceNoType& record) {
  return typeid(record) == typeid(R);
}

// Rows counted where the record keeps its count, and present.
template <class R>
int RowCount(const _ReferenceNoType& record) {
  const R& list = static_cast<const R&>(record);
  if (!list.Items)
    return 0;
  if constexpr (requires { list.ItemCount; })
    return list.ItemCount;
  else
    return list.TotalItem;
}

constexpr const char* kTwoRows = "<R A=\"1\"/><R A=\"2\"/>";

template <class R>
MessageCase Single(const char* name, int total_item = 1, const char* tag = "ANSWER",
                   const char* other_tag = nullptr, const char* wrong_tag = "ANSWERS") {
  return {name, tag, other_tag, wrong_tag, &HasType<R>, nullptr, total_item, 1, true, ""};
}

template <class R>
MessageCase List(const char* name, const char* tag = "ANSWERS",
                 const char* wrong_tag = "ANSWER") {
  return {name, tag, nullptr, wrong_tag, &HasType<R>, &RowCount<R>, 2, 1, true, kTwoRows};
}

// A list accepted under either tag with its count in a field of its own.
template <class R>
MessageCase OwnCountList(const char* name) {
  return {name, "ANSWERS", "ANSWER", "RESULT", &HasType<R>, &RowCount<R>, 0, 1, true, kTwoRows};
}

class ReplyParsersTest : public ::testing::Test {
 protected:
  ReplyParsersTest() { impl_.RegisterTorviSpi(&spi_); }

  void Feed(const std::string& answer, int reference = 31) {
    impl_.HandleReadXml(Envelope(answer, reference));
  }

  // The one record delivered, of type R; null (with a failure) otherwise.
  template <class R>
  R* Record(const std::string& answer) {
    const size_t before = impl_.replies.size();
    Feed(answer);
    EXPECT_EQ(impl_.replies.size(), before + 1) << answer;
    if (impl_.replies.size() != before + 1 || !impl_.replies.back())
      return nullptr;
    EXPECT_FALSE(impl_.errors.back());
    R* record = dynamic_cast<R*>(impl_.replies.back().get());
    EXPECT_NE(record, nullptr) << typeid(*impl_.replies.back()).name();
    return record;
  }

  error_rsp* Error(const std::string& answer) {
    const size_t before = impl_.errors.size();
    Feed(answer);
    EXPECT_EQ(impl_.errors.size(), before + 1) << answer;
    if (impl_.errors.size() != before + 1)
      return nullptr;
    EXPECT_FALSE(impl_.replies.back());
    return impl_.errors.back().get();
  }

  // Every tag of each message builds its record, with the reference, TotalItem and rows.
  void ExpectEachAnswerTagBuildsItsRecord(const std::vector<MessageCase>& cases);
  // An ERROR answer gives an error_rsp, except for the messages that build their record
  // under any tag.
  void ExpectErrorAnswersBecomeErrorRecords(const std::vector<MessageCase>& cases);
  void ExpectWrongTagsDeliverNothing(const std::vector<MessageCase>& cases);

  RecordingSpi spi_;
  CapturingImpl impl_;
};

// The names of the messages whose record is delivered with no callback interface registered.
std::set<std::string> NamesDeliveredWithoutCallback(const std::vector<MessageCase>& cases);

}  // namespace reply_parser_test
