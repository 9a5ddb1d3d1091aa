/*
 * Checks the colour schemes and the container that holds them with a current selection. A scheme
 * maps an index to a COLORREF, whose bytes run 0x00BBGGRR, so 0x0000FF is red. The container finds
 * schemes by name but keeps the selection as an index, and its own GetColor reads through that
 * index. Several tests depend on this difference, because removing schemes does not move the
 * selection.
 */
#include "trend_lib/profile/color_class.h"

#include <gtest/gtest.h>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_file.h"
#include "trend_test_support.h"

namespace {

TEST(ColourScheme, ColoursOutsideTheTableAreWhite) {
  CColorClass scheme;
  EXPECT_EQ(scheme.GetColor(0), 0xFFFFFFu);
  scheme.SetColorStandard();
  EXPECT_EQ(scheme.GetColor(17), 0x0000FFu);
  EXPECT_EQ(scheme.GetColor(38), 0xFFFFFFu);
  EXPECT_EQ(scheme.GetColor(-1), 0xFFFFFFu);
  scheme.SetColor(40, 0);
  scheme.SetColor(-1, 0);
  // Index 37 still takes a colour, whereas the writes to 40 and -1 are dropped without an error.
  scheme.SetColor(37, 0x123456);
  EXPECT_EQ(scheme.GetColor(37), 0x123456u);
  EXPECT_EQ(scheme.GetColor(40), 0xFFFFFFu);
}

TEST(ColourScheme, TheBuiltInSchemes) {
  CColorClassContainer schemes;
  // A new container already has one scheme; the four named ones come with SetContainerDefault.
  ASSERT_EQ(schemes.GetSize(), 1);
  EXPECT_EQ(schemes.GetColor(17), 0xFF0000u);  // the initial scheme, unnamed
  EXPECT_TRUE(schemes[0].GetName().IsEmpty());
  schemes.SetContainerDefault();
  ASSERT_EQ(schemes.GetSize(), 4);
  EXPECT_TRUE(schemes.SelectColorClass(u"哥特式配色方案"));
  EXPECT_EQ(schemes.GetSelected(), 2);
  EXPECT_EQ(schemes.GetColor(17), 0x6A02EAu);
  struct Case {
    int index;
    COLORREF standard, byzantine, gothic, baroque;
  } cases[] = {
      {0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},  {7, 0xC08080, 0xF1FAF8, 0xFAFAFA, 0x7B5300},
      {16, 0x0000A8, 0xC08000, 0xC08000, 0xC7C1A0}, {24, 0x00FFFF, 0x88300F, 0x000000, 0x00FFFF},
      {31, 0xE9F3F7, 0x800000, 0x800000, 0x800000}, {32, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
  };
  // Fixes the order of the built-in schemes in the list, 0 to 3, along with sample colours of
  // each.
  for (const Case& c : cases) {
    EXPECT_EQ(schemes[0].GetColor(c.index), c.standard) << c.index;
    EXPECT_EQ(schemes[1].GetColor(c.index), c.byzantine) << c.index;
    EXPECT_EQ(schemes[2].GetColor(c.index), c.gothic) << c.index;
    EXPECT_EQ(schemes[3].GetColor(c.index), c.baroque) << c.index;
  }
  EXPECT_TRUE(CColorClass::IsSysColorClass(u"传统式配色方案"));
  EXPECT_TRUE(CColorClass::IsColorBaroque(u"巴洛克式配色方案"));
  EXPECT_FALSE(CColorClass::IsSysColorClass(u"abc"));
  EXPECT_FALSE(CColorClass::IsSysColorClass(nullptr));
  EXPECT_FALSE(CColorClass::IsColorGothic(u""));
}

TEST(ColourScheme, UserSchemesByNameInAnyCase) {
  CColorClassContainer schemes;
  schemes.SetContainerDefault();
  CColorClass mine;
  mine.SetName(u"abc");
  // Filling in the colours leaves the name alone, so the scheme can still be added and found as
  // "abc".
  mine.SetColorDefault();
  mine.SetColor(17, 0x010203);
  EXPECT_EQ(schemes.AddColorClass(mine), 4);
  CColorClass other;
  other.SetName(u"ABC");
  // Names are compared without regard to case, so "ABC" is a duplicate and is refused. An empty
  // name is refused by both adding and replacing.
  EXPECT_EQ(schemes.AddColorClass(other), -1);
  CColorClass unnamed;
  EXPECT_EQ(schemes.AddColorClass(unnamed), -1);
  EXPECT_FALSE(schemes.SetColorClass(unnamed));
  CColorClass found;
  EXPECT_TRUE(schemes.GetColorClass(u"ABC", found));
  EXPECT_EQ(found.GetColor(17), 0x010203u);
  EXPECT_FALSE(CColorClass::IsSysColorClass(found.GetName()));
  // Replacing keeps the place; selecting follows the name.
  other.SetColorDefault();
  EXPECT_TRUE(schemes.SetColorClass(other));
  EXPECT_EQ(schemes.GetSize(), 5);
  EXPECT_TRUE(schemes.SelectColorClass(u"abc"));
  EXPECT_EQ(schemes.GetSelected(), 4);
  // The value of the replacement, not the 0x010203 stored before, which shows that "ABC" took over
  // the entry of "abc".
  EXPECT_EQ(schemes.GetColor(17), 0x0000FFu);
  // A failed selection leaves the current one at 4.
  EXPECT_FALSE(schemes.SelectColorClass(u"none"));
  EXPECT_EQ(schemes.GetSelected(), 4);
  EXPECT_TRUE(schemes.RemoveColorClass(u"Abc"));
  EXPECT_FALSE(schemes.RemoveColorClass(u"Abc"));
  EXPECT_FALSE(schemes.GetColorClass(nullptr, found));
}

TEST(ColourScheme, ASelectionOutsideTheListReadsTheFirstAndAnEmptyListRefills) {
  CColorClassContainer schemes;
  schemes.SetContainerDefault();
  schemes.SelectColorClass(u"巴洛克式配色方案");
  // Takes out the third and fourth schemes, including the selected one. The index stays 3 with two
  // schemes left, so colours come from scheme 0.
  schemes.RemoveAt(2, 2);
  EXPECT_EQ(schemes.GetSelected(), 3);
  EXPECT_EQ(schemes.GetColor(17), 0x0000FFu);
  schemes.RemoveAll();
  // Reading a colour is what refills the empty list, so this call has to come before the size
  // check.
  EXPECT_EQ(schemes.GetColor(18), 0x00FF00u);
  EXPECT_EQ(schemes.GetSize(), 4);
  EXPECT_EQ(schemes.GetSelected(), 0);
}

TEST(ColourScheme, StoreAndLoadWithTheSelection) {
  trend_test::TempFolder folder;
  CColorClassContainer schemes;
  schemes.SetContainerDefault();
  schemes.SelectColorClass(u"拜占庭式配色方案");
  CColorClassContainer loaded;
  EXPECT_EQ(trend_test::StoreThenLoad(
                folder.WindowsPath("colours.bin"), [&](CTrvArchive& ar) { schemes.Serialize(ar); },
                [&](CTrvArchive& ar) { loaded.Serialize(ar); }),
            0);
  // The target held one unnamed scheme before loading; a size of 4 rather than 5 shows that
  // loading replaces the list.
  ASSERT_EQ(loaded.GetSize(), 4);
  EXPECT_EQ(loaded.GetSelected(), 1);
  EXPECT_EQ(loaded.GetColor(17), 0x6200AAu);
  EXPECT_EQ(trend_test::Utf8(loaded[3].GetName()), "巴洛克式配色方案");
}

}  // namespace
