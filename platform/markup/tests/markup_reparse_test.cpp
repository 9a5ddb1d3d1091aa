// A document parsed again and again keeps one parse buffer: each text reads as if parsed
// into a new document, copies stay independent, and the views read what the copies do.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "markup/markup.h"

namespace {

std::string Row(const std::string& code, int rows) {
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
    while (xml.FindElem())
      EXPECT_EQ(xml.GetAttrib("Name"), std::string(code) + "-" + std::to_string(seen++));
    EXPECT_EQ(seen, rows);
    EXPECT_EQ(xml.GetDoc(), CMarkup(Row(code, rows)).GetDoc());
  }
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
  for (const char* name : {"API", "Empty", "Amp", "Missing", "AP", "APIX"})
    EXPECT_EQ(xml.GetAttribView(name), xml.GetAttrib(name)) << name;
  EXPECT_EQ(xml.GetAttribView("Amp"), "a&b");
}

void KeepView(void* context, std::string_view name, std::string_view value) {
  static_cast<std::vector<std::string>*>(context)->push_back(std::string(name) + "=" +
                                                              std::string(value));
}

void KeepText(void* context, const char* name, const char* value) {
  KeepView(context, name, value);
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
  ASSERT_TRUE(xml.IntoElem() && xml.FindElem() && xml.SetAttrib("F", "4"));
  texts.clear();
  xml.VisitAttribTexts(&KeepText, &texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"E=3", "F=4"}));
}

TEST(MarkupReparse, ATextTakenFromTheDocumentItselfParsesIntoIt) {
  CMarkup xml("<OUTER Inner=\"&lt;INNER Value=&quot;42&quot;/&gt;\"/>");
  ASSERT_TRUE(xml.FindElem());
  ASSERT_TRUE(xml.SetDoc(xml.GetAttribView("Inner")));
  ASSERT_TRUE(xml.FindElem("INNER"));
  EXPECT_EQ(xml.GetAttrib("Value"), "42");
}

TEST(MarkupReparse, ACopyKeepsItsTextWhenTheOriginalParsesAnother) {
  CMarkup xml("<A V=\"first\"/>");
  ASSERT_TRUE(xml.FindElem());
  const CMarkup copy(xml);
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
