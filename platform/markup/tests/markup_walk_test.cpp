// Cursor walks over parsed replies: each case is a script of moves and what each answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/markup.h"

namespace {

// Drives a cursor over small documents and checks what each move or read answers. The scripted
// walks are data: the runner parses this reply afresh for each walk, turns every step into one
// call on the cursor and compares the answer as text. The later tests call the cursor directly for
// long loops, removal, edits written back, copies and character sets. The scripts share this text,
// so a change to its elements or attributes must be matched in the steps.
const char kReply[] =
    "<TASKREPLY>\r\n"
    "  <MESSAGE Type=\"APIReqReply\" Reference=\"12\">\r\n"
    "    <ANSWERS API=\"CLIENT_ALLPOSITION_QUERYVALUE\" TotalItem=\"3\">\r\n"
    "      <ACCOUNT AccountID=\"A1\"><ROW Symbol=\"HSI\"/><ROW Symbol=\"MHI\"/></ACCOUNT>\r\n"
    "      <!-- a comment is not an element -->\r\n"
    "      <ACCOUNT AccountID=\"A2\"><ROW Symbol=\"HHI\"/></ACCOUNT>\r\n"
    "      <NOTE><![CDATA[a <raw> note]]></NOTE>\r\n"
    "    </ANSWERS>\r\n"
    "  </MESSAGE>\r\n"
    "</TASKREPLY>\r\n";

enum class Op {
  kFind,
  kFindChild,
  kInto,
  kOut,
  kReset,
  kResetMain,
  kResetChild,
  kTag,
  kChildTag,
  kAttrib,
  kChildAttrib,
  kData,
  kChildData
};

// arg is the element or attribute name for finds and attribute reads; the other operations ignore
// it. An empty name in a find matches any element.
struct Step {
  Op op;
  std::string arg;
  std::string expected;  // "1"/"0" for moves
};

// Turns every answer into text so that moves and reads share one comparison; resets have no answer
// and give the empty string, which their steps expect.
std::string RunStep(CMarkup& xml, const Step& step) {
  auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
  switch (step.op) {
    case Op::kFind:
      return flag(xml.FindElem(step.arg));
    case Op::kFindChild:
      return flag(xml.FindChildElem(step.arg));
    case Op::kInto:
      return flag(xml.IntoElem());
    case Op::kOut:
      return flag(xml.OutOfElem());
    case Op::kReset:
      xml.ResetPos();
      return "";
    case Op::kResetMain:
      xml.ResetMainPos();
      return "";
    case Op::kResetChild:
      xml.ResetChildPos();
      return "";
    case Op::kTag:
      return xml.GetTagName();
    case Op::kChildTag:
      return xml.GetChildTagName();
    case Op::kAttrib:
      return xml.GetAttrib(step.arg);
    case Op::kChildAttrib:
      return xml.GetChildAttrib(step.arg);
    case Op::kData:
      return xml.GetData();
    case Op::kChildData:
      return xml.GetChildData();
  }
  // An operation without a case above ends here; no step expects this text, so the step fails
  // instead of passing.
  return "?";
}

struct Walk {
  const char* name;
  std::vector<Step> steps;
};

// A main and a child position move through these scripts. IntoElem with a child selected makes
// that child the main element, as MESSAGE in the first walk; with none selected it stands before
// the first child, where the tag reads empty until a find. OutOfElem selects the parent and keeps
// the element just left as its child, so after the two ROWs of A1 the child's Symbol is still MHI.
const Walk kWalks[] = {
    {"dispatch to the answer element",
     {{Op::kFind, "TASKREPLY", "1"},
      {Op::kFindChild, "MESSAGE", "1"},
      {Op::kChildAttrib, "Type", "APIReqReply"},
      {Op::kInto, "", "1"},
      {Op::kTag, "", "MESSAGE"},
      {Op::kAttrib, "Reference", "12"},
      {Op::kInto, "", "1"},
      {Op::kFind, "", "1"},
      {Op::kTag, "", "ANSWERS"},
      {Op::kAttrib, "API", "CLIENT_ALLPOSITION_QUERYVALUE"},
      {Op::kAttrib, "Missing", ""}}},
    {"find any element, skipping comments and text, until the level ends",
     {{Op::kFind, "", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "", "1"},
      {Op::kAttrib, "AccountID", "A1"},
      {Op::kFind, "", "1"},
      {Op::kAttrib, "AccountID", "A2"},
      {Op::kFind, "", "1"},
      {Op::kTag, "", "NOTE"},
      {Op::kData, "", "a <raw> note"},
      {Op::kFind, "", "0"},
      {Op::kTag, "", "NOTE"}}},
    {"count children without stepping in, then reset and read them",
     {{Op::kFind, "TASKREPLY", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "MESSAGE", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "ANSWERS", "1"},
      {Op::kFindChild, "", "1"},
      {Op::kFindChild, "", "1"},
      {Op::kFindChild, "", "1"},
      {Op::kFindChild, "", "0"},
      {Op::kChildTag, "", "NOTE"},
      {Op::kResetChild, "", ""},
      {Op::kFindChild, "ACCOUNT", "1"},
      {Op::kChildAttrib, "AccountID", "A1"},
      {Op::kChildData, "", ""}}},
    {"nested groups: into, out of, and on to the next group",
     {{Op::kFind, "", "1"},         {Op::kInto, "", "1"},
      {Op::kFind, "", "1"},         {Op::kInto, "", "1"},
      {Op::kFind, "", "1"},         {Op::kInto, "", "1"},
      {Op::kFind, "ACCOUNT", "1"},  {Op::kInto, "", "1"},
      {Op::kFind, "ROW", "1"},      {Op::kAttrib, "Symbol", "HSI"},
      {Op::kFind, "ROW", "1"},      {Op::kAttrib, "Symbol", "MHI"},
      {Op::kFind, "ROW", "0"},      {Op::kOut, "", "1"},
      {Op::kTag, "", "ACCOUNT"},    {Op::kChildAttrib, "Symbol", "MHI"},
      {Op::kFind, "ACCOUNT", "1"},  {Op::kAttrib, "AccountID", "A2"},
      {Op::kFindChild, "ROW", "1"}, {Op::kChildAttrib, "Symbol", "HHI"}}},
    {"stepping out lands on the parent; the top level cannot be left",
     {{Op::kOut, "", "0"},
      {Op::kFind, "", "1"},
      {Op::kInto, "", "1"},
      {Op::kTag, "", ""},
      {Op::kOut, "", "1"},
      {Op::kTag, "", "TASKREPLY"},
      {Op::kChildTag, "", ""},
      {Op::kOut, "", "0"},
      {Op::kFind, "", "0"}}},
    {"FindChildElem without a main position takes the first element first",
     {{Op::kFindChild, "MESSAGE", "1"}, {Op::kTag, "", "TASKREPLY"}, {Op::kChildTag, "", "MESSAGE"}}},
    {"a named search skips other names and fails without moving",
     {{Op::kFind, "TASKREPLY", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "MESSAGE", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "ERROR", "0"},
      {Op::kTag, "", ""},
      {Op::kFind, "ANSWERS", "1"},
      {Op::kFind, "ANSWERS", "0"},
      {Op::kTag, "", "ANSWERS"}}},
    {"back to the start of the document",
     {{Op::kFind, "", "1"},
      {Op::kInto, "", "1"},
      {Op::kFind, "", "1"},
      {Op::kReset, "", ""},
      {Op::kTag, "", ""},
      {Op::kFind, "TASKREPLY", "1"},
      {Op::kResetMain, "", ""},
      {Op::kFind, "TASKREPLY", "1"}}},
    {"element search is case-sensitive", {{Op::kFind, "taskreply", "0"}, {Op::kFind, "TASKREPLY", "1"}}},
};

TEST(MarkupWalk, Scripts) {
  for (const Walk& walk : kWalks) {
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(kReply)) << xml.GetError();
    for (size_t i = 0; i < walk.steps.size(); ++i) {
      EXPECT_EQ(RunStep(xml, walk.steps[i]), walk.steps[i].expected) << walk.name << ", step " << i;
    }
  }
}

// The list parser's loop: children of any name, at most TotalItem of them.
TEST(MarkupWalk, ThousandsOfRows) {
  std::string text = "<ANSWERS TotalItem=\"5000\">";
  for (int i = 0; i < 5000; ++i) text += "<ROW N=\"" + std::to_string(i) + "\"/>";
  text += "</ANSWERS>";
  CMarkup xml;
  ASSERT_TRUE(xml.SetDoc(text));
  ASSERT_TRUE(xml.FindElem());
  ASSERT_TRUE(xml.IntoElem());
  int n = 0;
  while (xml.FindElem()) {
    // The numbers match only if rows arrive in document order with none skipped or repeated;
    // ASSERT stops at the first mismatch rather than reporting up to 5000.
    ASSERT_EQ(xml.GetAttrib("N"), std::to_string(n));
    ++n;
  }
  // Catches a walk that ends early, which the loop alone would accept.
  EXPECT_EQ(n, 5000);
}

// Removing while walking, as the server-list update does: the walk goes on after the removed
// element.
TEST(MarkupWalk, RemoveWhileWalking) {
  CMarkup xml;
  ASSERT_TRUE(
      xml.SetDoc("<NET><NetWork><Server ServerName=\"a\"/><Server ServerName=\"b\"/>"
                 "<Server ServerName=\"c\"/><Server ServerName=\"d\"/></NetWork></NET>"));
  xml.FindElem("NET");
  xml.IntoElem();
  xml.FindElem("NetWork");
  xml.IntoElem();
  std::vector<std::string> seen;
  while (xml.FindElem("Server")) {
    const std::string name = xml.GetAttrib("ServerName");
    seen.push_back(name);
    // The first and third are removed, so each removal is followed by a kept element: after a
    // goes, the next find must answer b, neither skipping it nor starting over.
    if (name == "a" || name == "c") {
      ASSERT_TRUE(xml.RemoveElem());
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(xml.GetDoc(),
            "<NET>\r\n<NetWork>\r\n<Server ServerName=\"b\"/>\r\n<Server ServerName=\"d\"/>\r\n"
            "</NetWork>\r\n</NET>\r\n");

  // The loop ended inside NetWork with d as the last element found. Stepping out selects NetWork
  // with d as its child, so without the reset the next child search would begin after d and miss
  // b.
  xml.OutOfElem();
  xml.ResetChildPos();
  ASSERT_TRUE(xml.FindChildElem("Server"));
  ASSERT_TRUE(xml.RemoveChildElem());
  // Removing b leaves no child selected, so the tag reads empty; the search after it reaches d,
  // the only Server left.
  EXPECT_EQ(xml.GetChildTagName(), "");
  ASSERT_TRUE(xml.FindChildElem("Server"));
  EXPECT_EQ(xml.GetChildAttrib("ServerName"), "d");
}

// The trade session replaces the caller's Session attribute in a parsed request.
TEST(MarkupWalk, ParsedDocumentIsEditedAndWrittenAgain) {
  CMarkup xml;
  ASSERT_TRUE(
      xml.SetDoc("<?xml version=\"1.0\"?>\n<TASK>\n  <MESSAGE Type=\"APIReq\" Session=\"S0\" "
                 "Reference=\"3\" Product=\"\">\n    <ACCOUNT_EXT_LIST AccountID=\"A&amp;1\"/>\n"
                 "  </MESSAGE>\n</TASK>\n"));
  ASSERT_TRUE(xml.FindElem("TASK"));
  ASSERT_TRUE(xml.FindChildElem("MESSAGE"));
  ASSERT_TRUE(xml.SetChildAttrib("Session", "SESSION-9"));
  // The new value keeps its attribute's place, the empty Product stays, and the ampersand is still
  // escaped. The layout is not kept: the input's line feeds and indentation give way to a CRLF
  // after each tag.
  EXPECT_EQ(xml.GetDoc(),
            "<?xml version=\"1.0\"?>\r\n<TASK>\r\n"
            "<MESSAGE Type=\"APIReq\" Session=\"SESSION-9\" Reference=\"3\" Product=\"\">\r\n"
            "<ACCOUNT_EXT_LIST AccountID=\"A&amp;1\"/>\r\n</MESSAGE>\r\n</TASK>\r\n");
}

// Copies are deep and keep the position, so a parsed document can be handed to another thread.
TEST(MarkupWalk, CopyKeepsPositionsAndIsIndependent) {
  CMarkup xml;
  ASSERT_TRUE(xml.SetDoc(kReply));
  // Sets both positions, main on MESSAGE and child on ANSWERS, so that the copy can be checked for
  // each.
  xml.FindElem();
  xml.IntoElem();
  xml.FindElem("MESSAGE");
  xml.FindChildElem("ANSWERS");

  CMarkup copy(xml);
  EXPECT_EQ(copy.GetTagName(), "MESSAGE");
  EXPECT_EQ(copy.GetChildTagName(), "ANSWERS");
  // Moves only the copy. MESSAGE becomes its child, which is why Type is read from it below as a
  // child attribute.
  ASSERT_TRUE(copy.OutOfElem());
  EXPECT_EQ(copy.GetTagName(), "TASKREPLY");

  ASSERT_TRUE(xml.SetAttrib("Type", "changed"));
  EXPECT_EQ(copy.GetChildAttrib("Type"), "APIReqReply");

  CMarkup moved(std::move(xml));
  EXPECT_EQ(moved.GetAttrib("Type"), "changed");
  CMarkup assigned;
  assigned = copy;
  EXPECT_EQ(assigned.GetTagName(), "TASKREPLY");
  EXPECT_EQ(assigned.GetDoc(), copy.GetDoc());
}

// Protocol text is GBK: bytes pass through the narrow face untouched.
TEST(MarkupWalk, NarrowFaceKeepsGbkBytes) {
  // The last character's second byte, 0x77, is also the ASCII letter w, so it must not be taken
  // for a character of its own; the ampersand is there to be escaped between multibyte characters.
  const std::string name = "\xD6\xD0\xCE\xC4 & \xB7\xB1\xF3\x77";  // "中文 & 繁體"
  CMarkup built;
  built.AddElem("ROW", name);
  built.SetAttrib("CName", name);
  const std::string text = built.GetDoc();
  EXPECT_NE(text.find("\xD6\xD0\xCE\xC4 &amp; \xB7\xB1\xF3\x77"), std::string::npos);

  CMarkup parsed;
  ASSERT_TRUE(parsed.SetDoc(text));
  ASSERT_TRUE(parsed.FindElem("ROW"));
  EXPECT_EQ(parsed.GetAttrib("CName"), name);
  EXPECT_EQ(parsed.GetData(), name);
  // Writing the parsed text again gives the same bytes, so nothing is escaped twice.
  EXPECT_EQ(parsed.GetDoc(), text);
}

// The second child search goes on from username, so the two searches follow the document's order.
TEST(MarkupWalk, WideFaceReadsWhatItIsGiven) {
  CMarkupW xml(u"<Login><username>用户</username><Saveuser>TRUE</Saveuser></Login>");
  ASSERT_TRUE(xml.FindElem(u"Login"));
  ASSERT_TRUE(xml.FindChildElem(u"username"));
  EXPECT_EQ(xml.GetChildData(), u"用户");
  ASSERT_TRUE(xml.FindChildElem(u"Saveuser"));
  EXPECT_EQ(xml.GetChildData(), u"TRUE");
}

}  // namespace
