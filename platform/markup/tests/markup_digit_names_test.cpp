// Attribute names that begin with a digit, as the trade server's logon answer has them: read,
// built, listed and written back as they are spelt, in both faces, while everything else that
// is malformed is refused as before.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "markup/markup.h"
#include "temp_folder.h"

namespace {

template <class Markup>
typename Markup::String Text(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

// The logon answer in the layout CMarkup itself writes, so that GetDoc must give it back
// byte for byte.
constexpr std::string_view kLogonAnswer =
    "<TASKREPLY>\r\n"
    "<MESSAGE Type=\"APIReqReply\" Reference=\"3\">\r\n"
    "<ANSWER API=\"USERLOGONVERIFY\" Result=\"1\" 2FactorRequired=\"Y\"/>\r\n"
    "</MESSAGE>\r\n"
    "</TASKREPLY>\r\n";

template <class Markup>
class MarkupDigitNames : public testing::Test {
 protected:
  static typename Markup::String T(std::string_view ascii) { return Text<Markup>(ascii); }
};

using Faces = testing::Types<CMarkup, CMarkupW>;
TYPED_TEST_SUITE(MarkupDigitNames, Faces);

TYPED_TEST(MarkupDigitNames, ReadsTheLogonAnswerAndWritesItBackUnchanged) {
  TypeParam xml;
  ASSERT_TRUE(xml.SetDoc(this->T(kLogonAnswer))) << "the logon answer";
  ASSERT_TRUE(xml.FindElem(this->T("TASKREPLY")));
  ASSERT_TRUE(xml.IntoElem());
  ASSERT_TRUE(xml.FindElem(this->T("MESSAGE")));
  ASSERT_TRUE(xml.FindChildElem(this->T("ANSWER")));
  EXPECT_EQ(xml.GetChildAttrib(this->T("2FactorRequired")), this->T("Y"));
  ASSERT_TRUE(xml.IntoElem());
  EXPECT_EQ(xml.GetAttrib(this->T("2FactorRequired")), this->T("Y"));
  EXPECT_EQ(xml.GetAttrib(this->T("Result")), this->T("1"));
  EXPECT_EQ(xml.GetAttribName(2), this->T("2FactorRequired"));
  EXPECT_EQ(xml.GetAttribName(3), this->T(""));
  EXPECT_EQ(xml.GetDoc(), this->T(kLogonAnswer));

  TypeParam copy(xml);
  EXPECT_EQ(copy.GetAttrib(this->T("2FactorRequired")), this->T("Y"));
}

// Several such names at several levels, both quote kinds, and a name that really begins with
// ':' beside them, which must neither lose nor gain a character.
TYPED_TEST(MarkupDigitNames, SeveralNamesAtSeveralLevels) {
  TypeParam xml;
  ASSERT_TRUE(xml.SetDoc(this->T("<a 1x='p' :k=\"c\" b=\"q\" 2y=\"r\" ::m='d'>\n  <c 3z='s' 45=\"t\"/>\n</a>")));
  ASSERT_TRUE(xml.FindElem());
  const char* const names[] = {"1x", ":k", "b", "2y", "::m"};
  const char* const values[] = {"p", "c", "q", "r", "d"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(xml.GetAttribName(i), this->T(names[i]));
    EXPECT_EQ(xml.GetAttrib(this->T(names[i])), this->T(values[i])) << names[i];
  }
  EXPECT_EQ(xml.GetAttrib(this->T("k")), this->T(""));
  ASSERT_TRUE(xml.FindChildElem(this->T("c")));
  EXPECT_EQ(xml.GetChildAttrib(this->T("3z")), this->T("s"));
  EXPECT_EQ(xml.GetChildAttrib(this->T("45")), this->T("t"));
  const auto written = xml.GetDoc();
  EXPECT_EQ(written, this->T("<a 1x=\"p\" :k=\"c\" b=\"q\" 2y=\"r\" ::m=\"d\">\r\n"
                             "<c 3z=\"s\" 45=\"t\"/>\r\n"
                             "</a>\r\n"));
  TypeParam again;
  ASSERT_TRUE(again.SetDoc(written));
  EXPECT_EQ(again.GetDoc(), written);
}

TYPED_TEST(MarkupDigitNames, BuildsFromScratchAndParsesWhatItWrote) {
  TypeParam xml;
  ASSERT_TRUE(xml.AddElem(this->T("ANSWER")));
  ASSERT_TRUE(xml.AddAttrib(this->T("API"), this->T("USERLOGONVERIFY")));
  ASSERT_TRUE(xml.AddAttrib(this->T("2FactorRequired"), this->T("N")));
  ASSERT_TRUE(xml.SetAttrib(this->T("2FactorRequired"), this->T("Y")));
  ASSERT_TRUE(xml.AddChildElem(this->T("ROW")));
  ASSERT_TRUE(xml.AddChildAttrib(this->T("9Lives"), 9));
  ASSERT_TRUE(xml.SetChildAttrib(this->T("Name"), this->T("x")));
  const auto expected = this->T(
      "<ANSWER API=\"USERLOGONVERIFY\" 2FactorRequired=\"Y\">\r\n"
      "<ROW 9Lives=\"9\" Name=\"x\"/>\r\n"
      "</ANSWER>\r\n");
  EXPECT_EQ(xml.GetDoc(), expected);

  TypeParam back;
  ASSERT_TRUE(back.SetDoc(expected));
  ASSERT_TRUE(back.FindElem(this->T("ANSWER")));
  EXPECT_EQ(back.GetAttrib(this->T("2FactorRequired")), this->T("Y"));
  ASSERT_TRUE(back.FindChildElem(this->T("ROW")));
  EXPECT_EQ(back.GetChildAttrib(this->T("9Lives")), this->T("9"));
  EXPECT_EQ(back.GetDoc(), expected);
}

// The scan that finds the names must not touch lookalikes in values, text, comments, CDATA,
// processing instructions or the document type. Each text holds a real name too, so that the
// scan runs at all.
TEST(MarkupDigitNamesScan, LookalikesOutsideTagsAreUntouched) {
  const struct {
    const char* in;
    const char* out;
  } kCases[] = {
      {"<a 2f=\"1\" v=' 2x=\"y\"'/>", "<a 2f=\"1\" v=\" 2x=&quot;y&quot;\"/>\r\n"},
      {"<a v=\"> 2x='y' <b 2x='y'>\" 2f='1'/>",
       "<a v=\"&gt; 2x=&apos;y&apos; &lt;b 2x=&apos;y&apos;&gt;\" 2f=\"1\"/>\r\n"},
      {"<a 2f=\"1\">t 2x=\"y\"</a>", "<a 2f=\"1\">t 2x=\"y\"</a>\r\n"},
      {"<a 2f=\"1\"><!-- > <b 2x=\"y\"/> --></a>", "<a 2f=\"1\">\r\n<!-- > <b 2x=\"y\"/> -->\r\n</a>\r\n"},
      {"<a 2f=\"1\"><![CDATA[<b 2x=\"y\"/>]]></a>", "<a 2f=\"1\"><![CDATA[<b 2x=\"y\"/>]]></a>\r\n"},
      {"<a 2f=\"1\"><?pi <b 2x=\"y\"?></a>", "<a 2f=\"1\">\r\n<?pi <b 2x=\"y\"?>\r\n</a>\r\n"},
      {"<!DOCTYPE a [<!ENTITY e '<b 2x=\"y\">'>]><a 2f=\"1\"/>",
       "<!DOCTYPE a [<!ENTITY e '<b 2x=\"y\">'>]>\r\n<a 2f=\"1\"/>\r\n"},
  };
  for (const auto& c : kCases) {
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(c.in)) << c.in << ": " << xml.GetError();
    EXPECT_EQ(xml.GetDoc(), c.out) << c.in;
    ASSERT_TRUE(xml.FindElem("a"));
    EXPECT_EQ(xml.GetAttrib("2f"), "1") << c.in;
  }
  CMarkup cdata("<a 2f=\"1\"><![CDATA[<b 2x=\"y\"/>]]></a>");
  ASSERT_TRUE(cdata.FindElem());
  EXPECT_EQ(cdata.GetData(), "<b 2x=\"y\"/>");
  CMarkup value("<a 2f=\"1\" v=' 2x=\"y\"'/>");
  ASSERT_TRUE(value.FindElem());
  EXPECT_EQ(value.GetAttrib("v"), " 2x=\"y\"");
  EXPECT_EQ(value.GetAttrib("2x"), "");
}

// Everything else a parse refused stays refused, also beside an accepted digit name, and the
// error points into the text as given.
TEST(MarkupDigitNamesScan, OtherMalformationsAreStillRefused) {
  const char* const kMalformed[] = {
      "<2a/>",
      "<a 2f=\"1\"><2b/></a>",
      "<a 2f=\"1\"></2a>",
      "<a 2f/>",
      "<a 2f=1/>",
      "<a b=\"1\"2f=\"2\"/>",
      "<a 2f=\"1\"3g=\"2\"/>",
      "<a 2f=\"1/>",
      "<a 2f=\"1\"><b",
      "<a 2f=\"1\"/><b 2f=\"1\"/>",
      "<a 2f=\"1\"/>junk",
      "<?xml version=\"1.0\" 2f=\"1\"?><a/>",
      "<a 2f=\"1\"><?2pi?></a>",
      "<a 2f=\"1\"><!-- </a>",
      "<a 2f=\"1\"><![CDATA[x</a>",
  };
  for (const char* text : kMalformed) {
    CMarkup xml;
    EXPECT_FALSE(xml.SetDoc(text)) << text;
    EXPECT_FALSE(xml.GetError().empty()) << text;
    EXPECT_EQ(xml.GetDoc(), "") << text;
    CMarkupW wide;
    EXPECT_FALSE(wide.SetDoc(Text<CMarkupW>(text))) << text;
  }

  // The same fault behind a digit name and behind an ordinary name of the same length.
  CMarkup digit;
  CMarkup plain;
  EXPECT_FALSE(digit.SetDoc("<a 2b=\"1\" 3c=\"2\"><c d=e/></a>"));
  EXPECT_FALSE(plain.SetDoc("<a xb=\"1\" yc=\"2\"><c d=e/></a>"));
  EXPECT_EQ(digit.GetError(), plain.GetError());
}

TEST(MarkupDigitNamesFile, WideFaceSavesAndLoadsTheNames) {
  TempFolder folder;
  const std::string path = folder.File("answer.xml");
  CMarkupW xml;
  ASSERT_TRUE(
      xml.SetDoc(u"<?xml version=\"1.0\" encoding=\"GB2312\"?>"
                 u"<ANSWER 2FactorRequired=\"Y\" Name=\"\u4e2d\"/>"));
  ASSERT_TRUE(xml.Save(std::u16string(path.begin(), path.end())));
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"
            "<ANSWER 2FactorRequired=\"Y\" Name=\"\xD6\xD0\"/>\r\n");

  CMarkupW back;
  ASSERT_TRUE(back.Load(std::u16string(path.begin(), path.end())));
  ASSERT_TRUE(back.FindElem(u"ANSWER"));
  EXPECT_EQ(back.GetAttrib(u"2FactorRequired"), u"Y");
  EXPECT_EQ(back.GetAttrib(u"Name"), u"\u4e2d");
}

}  // namespace
