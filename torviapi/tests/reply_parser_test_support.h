// What the reply-parser tests share: an API implementation that keeps what the parsers
// deliver, the answer texts fed through the real dispatch, and the checks that every
// message of a table answers under its tags, with an error record, and with nothing under
// another tag or without a callback interface.

#ifndef TORVIAPI_TESTS_REPLY_PARSER_TEST_SUPPORT_H_
#define TORVIAPI_TESTS_REPLY_PARSER_TEST_SUPPORT_H_

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "recording_spi_for_testing.h"
#include "torvi_api_impl.h"
#include "torviapi/error_rsp.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/reference_no_type.h"

namespace reply_test {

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
  return "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(reference) + "\">" + answer +
         "</MESSAGE></TASKREPLY>";
}

inline std::string Answer(const std::string& tag, const std::string& name, const std::string& attributes,
                          const std::string& children = "") {
  return "<" + tag + " API=\"" + name + "\" " + attributes + ">" + children + "</" + tag + ">";
}

inline std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int index = 0; index < times; ++index) out += text;
  return out;
}

// "中" in GBK, for wide fields.
inline const std::string kGbkChar = "\xD6\xD0";

class ReplyParsersFixture : public ::testing::Test {
 protected:
  ReplyParsersFixture() { impl_.RegisterTorviSpi(&spi_); }

  void Feed(const std::string& answer, int reference = 31) { impl_.HandleReadXml(Envelope(answer, reference)); }

  // The one record delivered, of type R; null (with a failure) otherwise.
  template <class R>
  R* Record(const std::string& answer) {
    const size_t before = impl_.replies.size();
    Feed(answer);
    EXPECT_EQ(impl_.replies.size(), before + 1) << answer;
    if (impl_.replies.size() != before + 1 || !impl_.replies.back()) return nullptr;
    EXPECT_FALSE(impl_.errors.back());
    const auto& reply = *impl_.replies.back();
    R* record = dynamic_cast<R*>(impl_.replies.back().get());
    EXPECT_NE(record, nullptr) << typeid(reply).name();
    return record;
  }

  error_rsp* Error(const std::string& answer) {
    const size_t before = impl_.errors.size();
    Feed(answer);
    EXPECT_EQ(impl_.errors.size(), before + 1) << answer;
    if (impl_.errors.size() != before + 1) return nullptr;
    EXPECT_FALSE(impl_.replies.back());
    return impl_.errors.back().get();
  }

  RecordingSpi spi_;
  CapturingImpl impl_;
};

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
  if (!list.Items) return 0;
  if constexpr (requires { list.ItemCount; })
    return list.ItemCount;
  else
    return list.TotalItem;
}

inline constexpr const char* kTwoRows = "<R A=\"1\"/><R A=\"2\"/>";

template <class R>
MessageCase Single(const char* name, int total_item = 1, const char* tag = "ANSWER", const char* other_tag = nullptr,
                   const char* wrong_tag = "ANSWERS") {
  return {name, tag, other_tag, wrong_tag, &HasType<R>, nullptr, total_item, 1, true, ""};
}

template <class R>
MessageCase List(const char* name, const char* tag = "ANSWERS", const char* wrong_tag = "ANSWER") {
  return {name, tag, nullptr, wrong_tag, &HasType<R>, &RowCount<R>, 2, 1, true, kTwoRows};
}

// A list accepted under either tag with its count in a field of its own.
template <class R>
MessageCase OwnCountList(const char* name) {
  return {name, "ANSWERS", "ANSWER", "RESULT", &HasType<R>, &RowCount<R>, 0, 1, true, kTwoRows};
}

// A list whose two rows stand in `children` (sections of the answer), counted from there.
template <class R>
MessageCase SectionList(const char* name, const char* children, int total_item = 2) {
  return {name, "ANSWERS", nullptr, "ANSWER", &HasType<R>, &RowCount<R>, total_item, 1, true, children};
}

// Each answer tag of each message builds the record of its message, with the reference, the
// TotalItem and the rows the table says.
inline void ExpectEachAnswerTagBuildsItsRecord(CapturingImpl& impl, const std::vector<MessageCase>& cases) {
  int reference = 100;
  for (const MessageCase& c : cases) {
    for (const char* tag : {c.tag, c.other_tag}) {
      if (!tag) continue;
      SCOPED_TRACE(std::string(c.name) + " under " + tag);
      impl.replies.clear();
      impl.errors.clear();
      impl.HandleReadXml(Envelope(Answer(tag, c.name, "TotalItem=\"2\"", c.children), ++reference));
      ASSERT_EQ(impl.replies.size(), 1u);
      ASSERT_TRUE(impl.replies[0]);
      EXPECT_FALSE(impl.errors[0]);
      const _ReferenceNoType& record = *impl.replies[0];
      EXPECT_TRUE(c.has_type(record)) << typeid(record).name();
      EXPECT_EQ(Value(record.Reference), reference);
      EXPECT_EQ(Value(record.TotalItem), c.total_item);
      if (c.row_count) {
        EXPECT_EQ(c.row_count(record), 2);
      }
    }
  }
}

// An ERROR answer becomes an error_rsp with the server's number and text, except for the
// messages whose record stands whatever the tag.
inline void ExpectErrorAnswersBecomeErrorRecords(CapturingImpl& impl, const std::vector<MessageCase>& cases) {
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    impl.replies.clear();
    impl.errors.clear();
    impl.HandleReadXml(Envelope(Answer("ERROR", c.name, "ErrNo=\"9055\" ErrDesc=\"x\" Result=\"4\""), 77));
    ASSERT_EQ(impl.errors.size(), 1u);
    if (!c.wrong_tag) {
      ASSERT_TRUE(impl.replies[0]);
      EXPECT_TRUE(c.has_type(*impl.replies[0]));
      EXPECT_FALSE(impl.errors[0]);
      continue;
    }
    EXPECT_FALSE(impl.replies[0]);
    ASSERT_TRUE(impl.errors[0]);
    EXPECT_EQ(Value(impl.errors[0]->ErrNo), 9055);
    EXPECT_STREQ(impl.errors[0]->ErrDesc, "x");
    EXPECT_EQ(Value(impl.errors[0]->Reference), 77);
    EXPECT_EQ(Value(impl.errors[0]->TotalItem), c.error_total_item);
  }
}

inline void ExpectOtherTagsDeliverNothing(CapturingImpl& impl, const std::vector<MessageCase>& cases) {
  for (const MessageCase& c : cases) {
    if (!c.wrong_tag) continue;
    SCOPED_TRACE(c.name);
    impl.HandleReadXml(Envelope(Answer(c.wrong_tag, c.name, "TotalItem=\"2\"", c.children), 9));
  }
  EXPECT_TRUE(impl.replies.empty());
  EXPECT_TRUE(impl.errors.empty());
}

// The names of the messages that are delivered with no callback interface registered.
inline std::set<std::string> DeliveredWithoutCallback(const std::vector<MessageCase>& cases) {
  CapturingImpl impl;
  std::set<std::string> delivered;
  for (const MessageCase& c : cases) {
    const size_t before = impl.replies.size();
    impl.HandleReadXml(Envelope(Answer(c.tag, c.name, "TotalItem=\"2\"", c.children), 5));
    if (impl.replies.size() != before) delivered.insert(c.name);
  }
  return delivered;
}

}  // namespace reply_test

#endif  // TORVIAPI_TESTS_REPLY_PARSER_TEST_SUPPORT_H_
