// A document parsed again and again keeps one parse buffer: each text reads as if parsed
// into a new document, copies stay independent, and the views read what the copies do.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "markup/markup.h"

namespace {

// Parses text after text into the same object and compares each result with that of a new
// document, with copies and with views. Visitor callbacks append "name=value" strings to a vector
// passed as the context, so different ways of reading attributes can be compared as plain lists.
// Some visits also report whether the texts still lie in the parse buffer, and the tests follow
// that flag through edits, copies and new parses. Because the callbacks only append, a list must
// be empty or cleared before it is filled again.
std::string Row(const std::string& code, int rows) {
  // With the code "short" and 2 rows, the list holds ROW elements numbered 0 and 1, named short-0
  // and short-1.
  std::string text = "<LIST Code=\"" + code + "\">";
  for (int i = 0; i < rows; ++i)
    text += "<ROW N=\"" + std::to_string(i) + "\" Name=\"" + code + "-" + std::to_string(i) + "\"/>";
  return text + "</LIST>";
}

TEST(MarkupReparse, EachTextReadsAsInANewDocumentWhateverCameBefore) {
  const struct {
    const char* code;
    int rows;
  } texts[] = {{"long", 300}, {"short", 2}, {"again", 40}};
  CMarkup xml;
  for (const auto& [code, rows] : texts) {
    ASSERT_TRUE(xml.SetDoc(Row(code, rows))) << code;
    ASSERT_TRUE(xml.FindElem("LIST"));
    EXPECT_EQ(xml.GetAttribView("Code"), code);
    ASSERT_TRUE(xml.IntoElem());
    int seen = 0;
    while (xml.FindElem()) EXPECT_EQ(xml.GetAttrib("Name"), std::string(code) + "-" + std::to_string(seen++));
    // The loop ends at the first failed FindElem, so the count catches both lost rows and leftover
    // ones.
    EXPECT_EQ(seen, rows);
    EXPECT_EQ(xml.GetDoc(), CMarkup(Row(code, rows)).GetDoc());
  }
  // A refusal comes between two good parses, so the reused object must recover from it.
  EXPECT_FALSE(xml.SetDoc("<a><b></a>"));
  EXPECT_FALSE(xml.IsWellFormed());
  ASSERT_TRUE(xml.SetDoc("<a 2FA=\"1\"/>")) << "a name that begins with a digit, after a refusal";
  ASSERT_TRUE(xml.FindElem());
  EXPECT_EQ(xml.GetAttribView("2FA"), "1");
}

TEST(MarkupReparse, ViewsReadWhatTheCopiesReadAndMissingOnesAreEmpty) {
  CMarkup xml("<ANSWER API=\"SYMBOL_PRICEINFO_PRICE\" Empty=\"\" Amp=\"a&amp;b\"/>");
  EXPECT_EQ(xml.GetTagNameView(), "") << "no main position yet";
  EXPECT_EQ(xml.GetAttribView("API"), "");
  ASSERT_TRUE(xml.FindElem());
  EXPECT_EQ(xml.GetTagNameView(), xml.GetTagName());
  // AP and APIX are one character shorter and longer than a real name, and must read as missing.
  // Missing and empty attributes both give an empty view.
  for (const char* name : {"API", "Empty", "Amp", "Missing", "AP", "APIX"})
    EXPECT_EQ(xml.GetAttribView(name), xml.GetAttrib(name)) << name;
  // The view shows the decoded value, not the five characters of the reference.
  EXPECT_EQ(xml.GetAttribView("Amp"), "a&b");
}

void KeepView(void* context, std::string_view name, std::string_view value) {
  static_cast<std::vector<std::string>*>(context)->push_back(std::string(name) + "=" + std::string(value));
}

// The attributes may come in several runs, one call each. Appending them in turn gives the same
// list however they are divided.
void KeepText(void* context, const CMarkup::AttribText* run, size_t count, bool) {
  for (size_t i = 0; i < count; ++i) KeepView(context, run[i].name, run[i].value);
}

// "name=value" of each attribute visited while the texts lie in the parse buffer.
void KeepInParseBuffer(void* context, const CMarkup::AttribText* run, size_t count, bool in_parse_buffer) {
  if (in_parse_buffer) KeepText(context, run, count, in_parse_buffer);
}

TEST(MarkupReparse, AttributesVisitedAsTextsAreThoseVisitedAsViews) {
  CMarkup xml("<A B=\"1\" Empty=\"\" C=\"x&amp;y\" 2F=\"2\"><D E=\"3\"/></A>");
  std::vector<std::string> texts;
  xml.VisitAttribTexts(&KeepText, &texts);
  EXPECT_TRUE(texts.empty()) << "no main position yet";
  ASSERT_TRUE(xml.FindElem());
  std::vector<std::string> views;
  xml.VisitAttribs(&KeepView, &views);
  xml.VisitAttribTexts(&KeepText, &texts);
  EXPECT_EQ(texts, views);
  EXPECT_EQ(texts, (std::vector<std::string>{"B=1", "Empty=", "C=x&y", "2F=2"}));
  // Moves to D and adds an attribute, so that this visit mixes a parsed attribute with one set
  // later.
  ASSERT_TRUE(xml.IntoElem() && xml.FindElem() && xml.SetAttrib("F", "4"));
  texts.clear();
  xml.VisitAttribTexts(&KeepText, &texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"E=3", "F=4"}));
}

TEST(MarkupReparse, ManyAttributesAreVisitedAsTextsInOrderAcrossRuns) {
  std::string element = "<A";
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    // The value is seven times the index, as in N199 with 1393, so a name paired with a wrong
    // value is noticed.
    element += " N" + std::to_string(i) + "=\"" + std::to_string(i * 7) + "\"";
    expected.push_back("N" + std::to_string(i) + "=" + std::to_string(i * 7));
  }
  CMarkup xml(element + "/>");
  ASSERT_TRUE(xml.FindElem());
  std::vector<std::string> texts;
  xml.VisitAttribTexts(&KeepText, &texts);
  EXPECT_EQ(texts, expected);
}

TEST(MarkupReparse, TextsLieInTheParseBufferUntilTheDocumentChanges) {
  CMarkup xml("<R><A B=\"1\" C=\"x&amp;y\" D=\"long enough to be kept\"/><E F=\"2\"/></R>");
  ASSERT_TRUE(xml.FindElem() && xml.IntoElem() && xml.FindElem());
  std::vector<std::string> kept;
  xml.VisitAttribTexts(&KeepInParseBuffer, &kept);
  // C is in the buffer although it held a reference: the decoded text is shorter than its source
  // and fits in the same place.
  EXPECT_EQ(kept, (std::vector<std::string>{"B=1", "C=x&y", "D=long enough to be kept"}));
  // A value longer than the one it replaces lies outside the parsed text.
  ASSERT_TRUE(xml.SetAttrib("B", "a value longer than the parsed one"));
  kept.clear();
  xml.VisitAttribTexts(&KeepInParseBuffer, &kept);
  // Only B was changed, yet C and D are no longer reported as lying in the buffer either. The flag
  // belongs to the whole run, not to single attributes.
  EXPECT_TRUE(kept.empty());
  ASSERT_TRUE(xml.FindElem());
  ASSERT_TRUE(xml.SetAttrib("G", "3"));
  xml.VisitAttribTexts(&KeepInParseBuffer, &kept);
  EXPECT_TRUE(kept.empty());
  // The visit without the filter shows that the attributes themselves are intact; only the flag
  // has changed.
  xml.VisitAttribTexts(&KeepText, &kept);
  EXPECT_EQ(kept, (std::vector<std::string>{"F=2", "G=3"}));
  // The copy also takes over the position, so its attributes can be visited without a FindElem.
  const CMarkup copy(xml);
  kept.clear();
  copy.VisitAttribTexts(&KeepInParseBuffer, &kept);
  EXPECT_TRUE(kept.empty()) << "a copy holds texts of its own";
  ASSERT_TRUE(xml.SetDoc("<a 2FA=\"1\"/>"));
  ASSERT_TRUE(xml.FindElem());
  xml.VisitAttribTexts(&KeepInParseBuffer, &kept);
  EXPECT_TRUE(kept.empty()) << "a name beginning with a digit is parsed from a copy";
  ASSERT_TRUE(xml.SetDoc("<a b=\"1\"/>"));
  ASSERT_TRUE(xml.FindElem());
  xml.VisitAttribTexts(&KeepInParseBuffer, &kept);
  EXPECT_EQ(kept, (std::vector<std::string>{"b=1"})) << "and the next text in place again";
}

TEST(MarkupReparse, ATextTakenFromTheDocumentItselfParsesIntoIt) {
  CMarkup xml("<OUTER Inner=\"&lt;INNER Value=&quot;42&quot;/&gt;\"/>");
  ASSERT_TRUE(xml.FindElem());
  // The argument is a view into the document being replaced, so SetDoc must not overwrite or free
  // that text before it has read it. The decoded value is an INNER element whose Value is 42.
  ASSERT_TRUE(xml.SetDoc(xml.GetAttribView("Inner")));
  ASSERT_TRUE(xml.FindElem("INNER"));
  EXPECT_EQ(xml.GetAttrib("Value"), "42");
}

TEST(MarkupReparse, ACopyKeepsItsTextWhenTheOriginalParsesAnother) {
  CMarkup xml("<A V=\"first\"/>");
  ASSERT_TRUE(xml.FindElem());
  const CMarkup copy(xml);
  // Longer than the first text, so a copy that shared storage with the original would lose its
  // own.
  ASSERT_TRUE(xml.SetDoc("<B V=\"second and longer\"/>"));
  ASSERT_TRUE(xml.FindElem());
  EXPECT_EQ(copy.GetTagName(), "A");
  EXPECT_EQ(copy.GetAttrib("V"), "first");
  // Values rewritten in place, longer and shorter, come back as written.
  ASSERT_TRUE(xml.SetAttrib("V", "x"));
  ASSERT_TRUE(xml.SetAttrib("W", "a value longer than any before it"));
  EXPECT_EQ(xml.GetDoc(), "<B V=\"x\" W=\"a value longer than any before it\"/>\r\n");
}

}  // namespace
