// The cursor's steps read pugixml's records directly in this process, and answer what the
// library's accessors answer where the records hold no text at all: an attribute or element
// emptied or built by the cursor, and the nodes that have no name.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "markup/markup.h"
#include "markup_tree_records.h"

namespace {

TEST(MarkupTreeRecords, ThisProcessReadsTheLibrarysRecordsDirectly) {
  // Were the library's layout another, every walk would take the accessors: right, but
  // several calls a step slower on every received document.
  EXPECT_TRUE(markup_internal::TreeRecordsReadable());
}

void KeepTexts(void* context, const CMarkup::AttribText* run, size_t count, bool) {
  auto* kept = static_cast<std::vector<std::string>*>(context);
  for (size_t i = 0; i < count; ++i) {
    ASSERT_NE(run[i].name, nullptr);
    ASSERT_NE(run[i].value, nullptr);
    kept->push_back(std::string(run[i].name) + "=" + run[i].value);
  }
}

void KeepViews(void* context, std::string_view name, std::string_view value) {
  static_cast<std::vector<std::string>*>(context)->push_back(std::string(name) + "=" + std::string(value));
}

TEST(MarkupTreeRecords, ValuesEmptiedOrBuiltReadAsEmptyTextsEveryWay) {
  CMarkup xml("<A B=\"1\" C=\"2\"/>");
  ASSERT_TRUE(xml.FindElem());
  // The library keeps no text at all for an empty value it is given.
  ASSERT_TRUE(xml.SetAttrib("B", ""));
  ASSERT_TRUE(xml.SetAttrib("D", ""));
  EXPECT_EQ(xml.GetAttribView("B"), "");
  EXPECT_EQ(xml.GetAttrib("D"), "");
  EXPECT_EQ(xml.GetAttribView("C"), "2") << "found past the emptied ones";
  std::vector<std::string> texts;
  xml.VisitAttribTexts(&KeepTexts, &texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"B=", "C=2", "D="}));
  std::vector<std::string> views;
  xml.VisitAttribs(&KeepViews, &views);
  EXPECT_EQ(views, texts);
  EXPECT_EQ(xml.GetDoc(), "<A B=\"\" C=\"2\" D=\"\"/>\r\n");
}

TEST(MarkupTreeRecords, StepsPassOverNodesWithoutNamesAndReachBuiltElements) {
  CMarkup xml(
      "<?xml version=\"1.0\"?><!DOCTYPE R><!--first--><R>text<!--c--><?pi data?>"
      "<![CDATA[x]]><S/>more<T U=\"1\"/></R><!--last-->");
  ASSERT_TRUE(xml.FindElem());
  EXPECT_EQ(xml.GetTagNameView(), "R");
  EXPECT_FALSE(xml.FindElem()) << "one root, and comments around it";
  ASSERT_TRUE(xml.FindChildElem());
  EXPECT_EQ(xml.GetChildTagName(), "S");
  ASSERT_TRUE(xml.FindChildElem("T"));
  EXPECT_EQ(xml.GetChildAttrib("U"), "1");
  EXPECT_FALSE(xml.FindChildElem());
  ASSERT_TRUE(xml.IntoElem());
  xml.ResetMainPos();
  ASSERT_TRUE(xml.FindElem("S"));
  ASSERT_TRUE(xml.AddElem("V"));
  ASSERT_TRUE(xml.AddChildElem("W"));
  xml.ResetMainPos();
  std::vector<std::string> names;
  while (xml.FindElem()) names.emplace_back(xml.GetTagNameView());
  EXPECT_EQ(names, (std::vector<std::string>{"S", "V", "T"}));
  xml.ResetMainPos();
  ASSERT_TRUE(xml.FindElem("V") && xml.IntoElem() && xml.FindElem());
  EXPECT_EQ(xml.GetTagNameView(), "W");
  EXPECT_FALSE(xml.IntoElem() && xml.FindElem()) << "a built element without children";
}

}  // namespace
