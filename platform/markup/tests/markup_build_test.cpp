// Documents built through the cursor, and the exact text they give.
#include <gtest/gtest.h>

#include "markup/markup.h"

namespace {

// The request envelope as the trading API builds it, message element and rows included.
TEST(MarkupBuild, RequestEnvelopeText) {
  // Each IntoElem makes the element just added the parent of the next ones, which gives the
  // nesting TASK, MESSAGE, query, rows. The cursor is still three levels deep at the end, yet
  // GetDoc gives the whole tree.
  CMarkup xml;
  ASSERT_TRUE(xml.AddElem("TASK"));
  ASSERT_TRUE(xml.IntoElem());
  ASSERT_TRUE(xml.AddElem("MESSAGE"));
  xml.AddAttrib("Type", "APIReq");
  xml.AddAttrib("Session", "S0");
  xml.AddAttrib("Reference", 42);
  xml.AddAttrib("Product", "");
  ASSERT_TRUE(xml.IntoElem());
  ASSERT_TRUE(xml.AddElem("HANDLEFUND_QUERY_CASHBALANCE"));
  xml.AddAttrib("AccountID", "A1");
  xml.AddAttrib("BalanceSrc", -3);
  ASSERT_TRUE(xml.IntoElem());
  xml.AddElem("ROW");
  xml.AddAttrib("Symbol", "HSI");
  // The second ROW goes after the first and becomes the main position, so the next AddAttrib
  // writes to it and leaves the HSI row alone.
  xml.AddElem("ROW");
  xml.AddAttrib("Symbol", "MHI");

  EXPECT_EQ(xml.GetDoc(),
            "<TASK>\r\n"
            "<MESSAGE Type=\"APIReq\" Session=\"S0\" Reference=\"42\" Product=\"\">\r\n"
            "<HANDLEFUND_QUERY_CASHBALANCE AccountID=\"A1\" BalanceSrc=\"-3\">\r\n"
            "<ROW Symbol=\"HSI\"/>\r\n"
            "<ROW Symbol=\"MHI\"/>\r\n"
            "</HANDLEFUND_QUERY_CASHBALANCE>\r\n"
            "</MESSAGE>\r\n"
            "</TASK>\r\n");
}

// An element without children is written as one self-closing tag, while its parent still gets a
// line for each tag.
TEST(MarkupBuild, LogoffHasAnEmptyMessage) {
  CMarkup xml;
  xml.AddElem("TASK");
  xml.IntoElem();
  xml.AddElem("MESSAGE");
  xml.AddAttrib("Type", "LogoffReq");
  EXPECT_EQ(xml.GetDoc(), "<TASK>\r\n<MESSAGE Type=\"LogoffReq\"/>\r\n</TASK>\r\n");
}

TEST(MarkupBuild, SetAttribReplacesInPlaceAndKeepsOrder) {
  CMarkup xml;
  xml.AddElem("MESSAGE");
  xml.SetAttrib("Type", "APIReq");
  xml.SetAttrib("Session", "S0");
  xml.SetAttrib("Reference", 7);
  // Session already exists, so only its value changes: it stays second, between Type and
  // Reference.
  xml.SetAttrib("Session", "XYZ");
  EXPECT_EQ(xml.GetDoc(), "<MESSAGE Type=\"APIReq\" Session=\"XYZ\" Reference=\"7\"/>\r\n");
  EXPECT_EQ(xml.GetAttribName(0), "Type");
  EXPECT_EQ(xml.GetAttribName(2), "Reference");
  // The three attributes have indexes 0 to 2; an index past either end gives an empty name.
  EXPECT_EQ(xml.GetAttribName(3), "");
  EXPECT_EQ(xml.GetAttribName(-1), "");
}

// The value holds every character the writer escapes in an attribute. CR, LF and tab must go out
// as character references, since a parser turns the bare characters into blanks and the value
// would not read back equal. In element text the quotes stay as they are.
TEST(MarkupBuild, EscapesValuesAndReadsThemBack) {
  const std::string value = "a&b<c>d\"e'f\r\ng\th";
  CMarkup xml;
  xml.AddElem("E", "x<y & z>\"'");
  xml.SetAttrib("V", value);
  const std::string text = xml.GetDoc();
  EXPECT_EQ(text,
            "<E V=\"a&amp;b&lt;c&gt;d&quot;e&apos;f&#13;&#10;g&#9;h\">"
            "x&lt;y &amp; z&gt;\"'</E>\r\n");

  CMarkup back;
  ASSERT_TRUE(back.SetDoc(text));
  ASSERT_TRUE(back.FindElem("E"));
  EXPECT_EQ(back.GetAttrib("V"), value);
  EXPECT_EQ(back.GetData(), "x<y & z>\"'");
}

TEST(MarkupBuild, DeclarationIsKeptOnlyWhenGiven) {
  CMarkup xml;
  ASSERT_TRUE(xml.SetDoc("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
  // A declaration alone parses, but the document is not well formed until it has a root element,
  // which the AddElem below supplies.
  EXPECT_FALSE(xml.IsWellFormed());
  ASSERT_TRUE(xml.AddElem("Preference"));
  ASSERT_TRUE(xml.IntoElem());
  xml.AddElem("General");
  xml.IntoElem();
  xml.AddElem("Language", 2);
  // Empty data leaves the element without a text child, so it is written as a self-closing tag,
  // unlike Language with its "2".
  xml.AddElem("FilledOrderSoundPath", "");
  xml.OutOfElem();
  EXPECT_TRUE(xml.IsWellFormed());
  EXPECT_EQ(xml.GetDoc(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<Preference>\r\n"
            "<General>\r\n"
            "<Language>2</Language>\r\n"
            "<FilledOrderSoundPath/>\r\n"
            "</General>\r\n"
            "</Preference>\r\n");
}

TEST(MarkupBuild, ChildElementsAndChildAttributes) {
  CMarkup xml;
  xml.AddElem("NetWork");
  ASSERT_TRUE(xml.AddChildElem("Server"));
  xml.AddChildAttrib("ServerName", "Main");
  // The child attribute calls act on the child just added, so both attributes land on the first
  // Server and none on NetWork.
  xml.SetChildAttrib("MainPort", 8080);
  ASSERT_TRUE(xml.AddChildElem("Server", 5));
  xml.ResetChildPos();
  ASSERT_TRUE(xml.AddChildElem("First"));  // no child position: appended last
  EXPECT_EQ(xml.GetDoc(),
            "<NetWork>\r\n"
            "<Server ServerName=\"Main\" MainPort=\"8080\"/>\r\n"
            "<Server>5</Server>\r\n"
            "<First/>\r\n"
            "</NetWork>\r\n");
  // An added child becomes the child position even when none was set before.
  EXPECT_EQ(xml.GetChildTagName(), "First");
}

TEST(MarkupBuild, InsertElemGoesBeforeTheMainPosition) {
  CMarkup xml;
  xml.AddElem("R");
  xml.IntoElem();
  xml.AddElem("B");
  // The level grows from B to A, B; with the main position then cleared, Z goes to the front,
  // giving Z, A, B.
  xml.InsertElem("A");
  xml.ResetMainPos();
  xml.InsertElem("Z", 1);  // no main position: first at the level
  EXPECT_EQ(xml.GetDoc(), "<R>\r\n<Z>1</Z>\r\n<A/>\r\n<B/>\r\n</R>\r\n");
}

// Each refused call answers false and leaves the tree alone: the final text holds only ROOT and
// the one valid child C.
TEST(MarkupBuild, RefusesWhatWouldBreakTheDocument) {
  CMarkup xml;
  EXPECT_FALSE(xml.SetAttrib("A", "1")) << "no main position";
  EXPECT_FALSE(xml.AddChildElem("C")) << "no main position";
  EXPECT_FALSE(xml.IntoElem());
  ASSERT_TRUE(xml.AddElem("ROOT"));
  EXPECT_FALSE(xml.AddElem("SECOND")) << "one root only";
  EXPECT_FALSE(xml.AddElem(""));
  // A space, a quote or "/>" inside a name would end the name or the tag early and change how the
  // text parses.
  EXPECT_FALSE(xml.SetAttrib("a b", "1"));
  EXPECT_FALSE(xml.SetAttrib("a\"", "1"));
  EXPECT_FALSE(xml.AddChildElem("x/>"));
  xml.AddChildElem("C");
  EXPECT_FALSE(xml.SetData("text")) << "an element with children keeps them";
  EXPECT_EQ(xml.GetDoc(), "<ROOT>\r\n<C/>\r\n</ROOT>\r\n");
}

TEST(MarkupBuild, SetDataReplacesText) {
  CMarkup xml;
  xml.AddElem("Current", "old");
  ASSERT_TRUE(xml.SetData("new"));
  // Current now holds the text "new" followed by an element. One text child is enough to keep all
  // its children on one line.
  xml.AddChildElem("x");
  EXPECT_EQ(xml.GetDoc(), "<Current>new<x/></Current>\r\n")
      << "mixed content is written without line breaks, which would change the text";
  // This sets the data of x, the child just added, and the number is stored as the text "12".
  EXPECT_TRUE(xml.SetChildData(12));
  EXPECT_EQ(xml.GetChildData(), "12");
}

// The wide face takes and returns UTF-16 while its tree holds UTF-8, so the Chinese text is
// converted on the way in and again on the way out.
TEST(MarkupBuild, WideFaceBuildsTheSameText) {
  CMarkupW xml;
  xml.AddElem(u"Login");
  xml.IntoElem();
  xml.AddElem(u"CurrentLanguage", u"繁體中文");
  xml.SetAttrib(u"n", 3);
  EXPECT_EQ(xml.GetDoc(), u"<Login>\r\n<CurrentLanguage n=\"3\">繁體中文</CurrentLanguage>\r\n</Login>\r\n");
  EXPECT_EQ(xml.GetData(), u"繁體中文");
}

// The string classes of the framework convert to a character pointer and nothing else.
class FrameworkString {
 public:
  explicit FrameworkString(std::u16string text) : text_(std::move(text)) {}
  // The pointer is valid only while this object lives. A temporary passed straight to a call, as
  // in the GetAttrib check below, lasts until that full expression ends.
  operator const char16_t*() const { return text_.c_str(); }

 private:
  std::u16string text_;
};

TEST(MarkupBuild, TakesFrameworkStrings) {
  CMarkupW xml;
  const FrameworkString name(u"Server");
  const FrameworkString value(u"主站");
  ASSERT_TRUE(xml.AddElem(name));
  ASSERT_TRUE(xml.SetAttrib(u"ServerName", value));
  EXPECT_EQ(xml.GetAttrib(FrameworkString(u"ServerName")), u"主站");
  xml.AddChildElem(u"Child");
  xml.ResetChildPos();
  EXPECT_TRUE(xml.FindChildElem(nullptr)) << "a null name matches any element";
}

}  // namespace
