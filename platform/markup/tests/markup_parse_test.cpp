// Malformed text is refused cleanly; whatever is accepted is written back as it was read.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/markup.h"

namespace {

// Parses malformed, unusual and very deep texts and checks the result, the error, the document
// left behind and the text written back. The malformed rows are data for one loop, and accepted
// texts are paired with their exact output. The depth tests nest elements so far that one call per
// level would exhaust the stack, and removal runs on a thread with a deliberately small one. The
// attribute test at the end collects what a visitor callback receives through an untyped context
// pointer.
struct Malformed {
  const char* name;
  // A std::string and not a character pointer, because one row contains a NUL. Its explicit length
  // of 12 keeps the whole tag; without it the text would end after x and be refused merely as
  // unterminated.
  std::string text;
};

const Malformed kMalformed[] = {
    {"unclosed tag", "<TASK><MESSAGE Type=\"x\">"},
    {"unclosed root", "<TASKREPLY>"},
    {"crossed tags", "<a><b></a></b>"},
    {"stray end tag", "</a>"},
    {"attribute without quotes", "<a b=c/>"},
    {"attribute without value", "<a b/>"},
    {"attributes run together", "<a b=\"1\"c=\"2\"/>"},
    {"unterminated attribute", "<a b=\"1/>"},
    {"truncated start tag", "<TASK><MESSAGE Ty"},
    {"truncated end tag", "<a>text</a"},
    {"truncated after root", "<a/><"},
    {"bad tag name", "<1a/>"},
    {"text before root", "junk<a/>"},
    {"text after root", "<a/>junk"},
    {"two roots", "<a/><b/>"},
    {"binary junk", "\x01\x02\x03\xff\xfe"},
    {"binary junk around a root", "\x01\x02<a/>\x7f"},
    {"NUL inside a value", std::string("<a b=\"x\0y\"/>", 12)},
    {"misplaced declaration", "<!-- c --><?xml version=\"1.0\"?><a/>"},
    {"unterminated comment", "<a><!-- </a>"},
    {"unterminated CDATA", "<a><![CDATA[x</a>"},
};

TEST(MarkupParse, RefusesMalformedText) {
  for (const Malformed& m : kMalformed) {
    CMarkup xml;
    // Gives the object content, so that the empty document below shows a refused text also removes
    // what was there before.
    xml.AddElem("OLD");
    EXPECT_FALSE(xml.SetDoc(m.text)) << m.name;
    EXPECT_FALSE(xml.GetError().empty()) << m.name;
    EXPECT_FALSE(xml.IsWellFormed()) << m.name;
    EXPECT_EQ(xml.GetDoc(), "") << m.name << ": the document is left empty";
    EXPECT_FALSE(xml.FindElem()) << m.name;
    EXPECT_TRUE(xml.AddElem("NEW")) << m.name << ": and usable";
  }
}

TEST(MarkupParse, WideFaceRefusesTheSame) {
  CMarkupW xml;
  EXPECT_FALSE(xml.SetDoc(u"<a><b></a>"));
  EXPECT_FALSE(xml.GetError().empty());
  // Two roots, with a character outside ASCII before the fault.
  EXPECT_FALSE(xml.SetDoc(u"<a>\u4e2d</a><b/>"));
}

TEST(MarkupParse, SuccessClearsTheError) {
  CMarkup xml;
  EXPECT_FALSE(xml.SetDoc("<a>"));
  EXPECT_TRUE(xml.SetDoc("<a/>"));
  // The error describes the latest parse, so a success must reset it and not leave the earlier
  // message.
  EXPECT_EQ(xml.GetError(), "");
  EXPECT_TRUE(xml.IsWellFormed());
}

// A document without elements is a start to build on, not an error.
TEST(MarkupParse, TextWithoutElementsIsAnEmptyDocument) {
  for (const char* text : {"", "   \r\n", "<?xml version=\"1.0\" encoding=\"GB2312\"?>", "<!-- only a comment -->"}) {
    CMarkup xml;
    EXPECT_TRUE(xml.SetDoc(text)) << text;
    // SetDoc succeeds, yet IsWellFormed is false without a root element. A caller that needs a
    // root must check for it separately.
    EXPECT_FALSE(xml.IsWellFormed()) << text;
    EXPECT_FALSE(xml.FindElem()) << text;
  }
}

TEST(MarkupParse, AcceptedTextIsReadAsWritten) {
  // The output is normalised in layout but not in content: double quotes around values, a line end
  // after the root, and separate lines for child nodes, while text and CDATA stay inline. For
  // example, decimal 20013 and hexadecimal 4e2d are the same character, so both references come
  // out as E4 B8 AD.
  const struct {
    const char* in;
    const char* out;
  } kCases[] = {
      {"<a/>", "<a/>\r\n"},
      {"  <a  b = 'x\"y' ></a>  ", "<a b=\"x&quot;y\"/>\r\n"},
      {"<a>&lt;&#20013;&#x4e2d;&amp;</a>", "<a>&lt;\xE4\xB8\xAD\xE4\xB8\xAD&amp;</a>\r\n"},
      {"<a>line1\r\nline2</a>", "<a>line1\r\nline2</a>\r\n"},
      {"<a><![CDATA[x<y]]></a>", "<a><![CDATA[x<y]]></a>\r\n"},
      {"<a><![CDATA[x]]>y]]></a>", "<a><![CDATA[x]]>y]]&gt;</a>\r\n"},
      {"<a><?pi data?><!--c--><b/></a>", "<a>\r\n<?pi data?>\r\n<!--c-->\r\n<b/>\r\n</a>\r\n"},
      {"<!DOCTYPE a><a/>", "<!DOCTYPE a>\r\n<a/>\r\n"},
      {"\xEF\xBB\xBF<a/>", "<a/>\r\n"},
  };
  for (const auto& c : kCases) {
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(c.in)) << c.in << ": " << xml.GetError();
    EXPECT_EQ(xml.GetDoc(), c.out) << c.in;
  }
}

// A value's CR, LF and tab survive a round trip, which a reader's normalisation would lose
// if they were written raw.
TEST(MarkupParse, AttributeWhitespaceSurvives) {
  CMarkup xml;
  xml.AddElem("a");
  xml.SetAttrib("v", "1\r\n2\t3");
  // Parses the written text, so the value passes once through the writer's escaping and once
  // through the reader.
  CMarkup back(xml.GetDoc());
  back.FindElem();
  EXPECT_EQ(back.GetAttrib("v"), "1\r\n2\t3");
}

// No nesting depth can exhaust the stack: parsing, writing and copying are iterative.
TEST(MarkupParse, DeepNesting) {
  constexpr int kDepth = 100000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  CMarkup xml;
  ASSERT_TRUE(xml.SetDoc(text));
  // Goes three levels down, so that the copy below has a position inside the tree to take over and
  // not just the start.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(xml.FindElem("a"));
    ASSERT_TRUE(xml.IntoElem());
  }
  CMarkup copy(xml);
  // Works only if the copy carries the position too: stepping out makes the enclosing element the
  // main one.
  EXPECT_TRUE(copy.OutOfElem());
  EXPECT_EQ(copy.GetTagName(), "a");
  const std::string written = xml.GetDoc();
  // Eight characters are one tag, CR LF and the next tag: 3 + 2 + 3.
  EXPECT_EQ(written.substr(0, 8), "<a>\r\n<a>");
  CMarkup again;
  EXPECT_TRUE(again.SetDoc(written));
}

// Runs `work` on a thread whose stack is far smaller than one call per level of the
// documents below would need.
void RunOnSmallStack(const std::function<void()>& work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  // 512 KiB over the 200000 levels used below is less than 3 bytes a level, so any recursion by
  // depth would overflow.
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 512 * 1024), 0);
  pthread_t thread;
  // Captures nothing, so that it converts to the plain function pointer pthread_create takes; the
  // work comes in through the untyped argument.
  auto run = [](void* work) -> void* {
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
  };
  // The const_cast only gets the pointer through the void* parameter; the thread casts it back to
  // const before the call.
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
  pthread_attr_destroy(&attributes);
  // The thread uses the caller's function object by address, so this must wait for it to end
  // before returning.
  pthread_join(thread, nullptr);
}

// Removing an element frees everything under it, however deep, as iteratively.
TEST(MarkupParse, DeepNestingIsRemoved) {
  constexpr int kDepth = 200000;
  std::string text = "<r>";
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  text += "<b/></r>";
  // Parsing, copying, removing and writing all run on the small stack, not just the removal. An
  // ASSERT in here leaves only the lambda.
  RunOnSmallStack([&text] {
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(text));
    ASSERT_TRUE(xml.FindElem("r") && xml.FindChildElem("a"));
    // Copied while the deep element is still the child position. The original then removes it as a
    // child, and the copy removes it as the main element after IntoElem.
    CMarkup copy(xml);
    EXPECT_TRUE(xml.RemoveChildElem());
    EXPECT_EQ(xml.GetDoc(), "<r>\r\n<b/>\r\n</r>\r\n");
    ASSERT_TRUE(copy.IntoElem());
    ASSERT_EQ(copy.GetTagName(), "a") << "the child position became the main one";
    EXPECT_TRUE(copy.RemoveElem());
    EXPECT_TRUE(copy.FindElem("b")) << "the element after the removed one";
    EXPECT_EQ(copy.GetDoc(), xml.GetDoc());
  });
}

}  // namespace

namespace {

// The cast is unchecked, so the context must be a vector of strings of the same Char as the
// visitor. Both views are copied, so the result does not depend on how long they stay valid.
template <class Char>
void KeepAttrib(void* context, std::basic_string_view<Char> name, std::basic_string_view<Char> value) {
  static_cast<std::vector<std::basic_string<Char>>*>(context)->emplace_back(std::basic_string<Char>(name) + Char('=') +
                                                                            std::basic_string<Char>(value));
}

TEST(MarkupParse, AttributesAreFoundByTheirWholeNameAndVisitedInOrder) {
  CMarkup xml;
  // AB stands before A, so a lookup by prefix would answer 2 for A. ABC is present but empty,
  // which GetAttrib cannot tell from a missing name; the visit below can, as it lists "ABC=".
  ASSERT_TRUE(xml.SetDoc(R"(<a AB="2" A="1" ABC="" B="x y"/>)"));
  ASSERT_TRUE(xml.FindElem());
  EXPECT_EQ(xml.GetAttrib("A"), "1");
  EXPECT_EQ(xml.GetAttrib("AB"), "2");
  EXPECT_EQ(xml.GetAttrib("ABCD"), "");
  EXPECT_EQ(xml.GetAttrib("b"), "");
  std::vector<std::string> seen;
  xml.VisitAttribs(&KeepAttrib<char>, &seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"AB=2", "A=1", "ABC=", "B=x y"}));

  CMarkupW wide;
  ASSERT_TRUE(wide.SetDoc(u"<a N=\"\u4E2D\"/>"));
  std::vector<std::u16string> wide_seen;
  wide.VisitAttribs(&KeepAttrib<char16_t>, &wide_seen);
  EXPECT_TRUE(wide_seen.empty()) << "no main position yet";
  ASSERT_TRUE(wide.FindElem());
  wide.VisitAttribs(&KeepAttrib<char16_t>, &wide_seen);
  EXPECT_EQ(wide_seen, std::vector<std::u16string>{u"N=\u4E2D"});
}

}  // namespace
