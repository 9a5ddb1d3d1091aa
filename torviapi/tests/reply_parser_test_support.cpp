/*
 * Sends a table of messages through the XML dispatch and checks what reaches the capturing
 * implementation. One delivery appends to both replies and errors, a null where there is nothing
 * to hold, so one index describes one answer in both. The record and error checks clear both lists
 * before an answer; the wrong-tag check clears nothing and needs them empty when it starts.
 */
#include "reply_parser_test_support.h"

namespace reply_parser_test {

void ReplyParsersTest::ExpectEachAnswerTagBuildsItsRecord(const std::vector<MessageCase>& cases) {
  int reference = 100;
  for (const MessageCase& c : cases) {
    for (const char* tag : {c.tag, c.other_tag}) {
      if (!tag)
        continue;
      SCOPED_TRACE(std::string(c.name) + " under " + tag);
      impl_.replies.clear();
      impl_.errors.clear();
      // The reference runs 101, 102 and so on, one per answer sent, so a record that kept a
      // constant or an earlier reference fails the comparison below.
      Feed(Answer(tag, c.name, "TotalItem=\"2\"", c.children), ++reference);
      ASSERT_EQ(impl_.replies.size(), 1u);
      ASSERT_TRUE(impl_.replies[0]);
      EXPECT_FALSE(impl_.errors[0]);
      const _ReferenceNoType& record = *impl_.replies[0];
      EXPECT_TRUE(c.has_type(record)) << typeid(record).name();
      EXPECT_EQ(record.Reference, reference);
      EXPECT_EQ(record.TotalItem, c.total_item);
      if (c.row_count) {
        EXPECT_EQ(c.row_count(record), 2);
      }
    }
  }
}

void ReplyParsersTest::ExpectErrorAnswersBecomeErrorRecords(const std::vector<MessageCase>& cases) {
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    impl_.replies.clear();
    impl_.errors.clear();
    Feed(Answer("ERROR", c.name, "ErrNo=\"9055\" ErrDesc=\"x\" Result=\"4\""), 77);
    ASSERT_EQ(impl_.errors.size(), 1u);
    if (!c.wrong_tag) {
      // These few always answer with their record.
      ASSERT_TRUE(impl_.replies[0]);
      EXPECT_TRUE(c.has_type(*impl_.replies[0]));
      EXPECT_FALSE(impl_.errors[0]);
      continue;
    }
    EXPECT_FALSE(impl_.replies[0]);
    ASSERT_TRUE(impl_.errors[0]);
    EXPECT_EQ(impl_.errors[0]->ErrNo, 9055);
    EXPECT_STREQ(impl_.errors[0]->ErrDesc, "x");
    EXPECT_EQ(impl_.errors[0]->Reference, 77);
    EXPECT_EQ(impl_.errors[0]->TotalItem, c.error_total_item);
  }
}

void ReplyParsersTest::ExpectWrongTagsDeliverNothing(const std::vector<MessageCase>& cases) {
  for (const MessageCase& c : cases) {
    if (!c.wrong_tag)
      continue;
    SCOPED_TRACE(c.name);
    Feed(Answer(c.wrong_tag, c.name, "TotalItem=\"2\"", kTwoRows));
  }
  EXPECT_TRUE(impl_.replies.empty());
  EXPECT_TRUE(impl_.errors.empty());
}

// Works on an implementation of its own, with no callback interface registered, and takes a
// message as delivered when the reply count has moved, whatever was delivered.
std::set<std::string> NamesDeliveredWithoutCallback(const std::vector<MessageCase>& cases) {
  CapturingImpl impl;
  std::set<std::string> delivered;
  for (const MessageCase& c : cases) {
    const size_t before = impl.replies.size();
    impl.HandleReadXml(Envelope(Answer(c.tag, c.name, "TotalItem=\"2\"", c.children), 5));
    if (impl.replies.size() != before)
      delivered.insert(c.name);
  }
  return delivered;
}

}  // namespace reply_parser_test
