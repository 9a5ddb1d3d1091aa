// Load and Save through the declared encoding, and their failures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "markup/markup.h"
#include "temp_folder.h"

namespace {

// Moves documents between CMarkup or CMarkupW and real files in a temporary folder, with raw byte
// helpers beside the class so that what Save writes and what Load makes of it are checked apart. A
// usual test builds or parses a document, saves it, compares the exact bytes and loads them into a
// second object. The declaration inside the document chooses the encoding, so the same character
// appears as different bytes from test to test. The failure tests first put known content in
// place, in the object or on disk, to show what a failed call leaves behind.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// caller opens the path. An existing file is truncated first.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Widens char by char without decoding, so it is right for ASCII only. The paths passed in must
// therefore be ASCII.
std::u16string Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// The sign-on file: declared GB2312, with traditional characters that only GBK has.
TEST(MarkupFile, Gb2312FileRoundTripsChineseText) {
  TempFolder folder;
  const std::string path = folder.File("LoginConfigurationC.xml");
  CMarkupW xml;
  // The text has a declaration but no root and is still accepted; the elements are added behind
  // it.
  ASSERT_TRUE(xml.SetDoc(u"<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"));
  xml.AddElem(u"Login");
  // Makes Login the parent, so that the next two AddElem calls add children and not siblings of
  // the root.
  xml.IntoElem();
  xml.AddElem(u"CurrentLanguage", u"繁體中文");
  xml.AddElem(u"Version", u"1.0");
  ASSERT_TRUE(xml.Save(Wide(path)));

  // The second character is F3 77. A GB2312 trail byte is at least A1, so 77 shows that the
  // declared GB2312 is written as its superset GBK.
  EXPECT_EQ(ReadBytes(path),
            "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<Login>\r\n"
            "<CurrentLanguage>\xB7\xB1\xF3\x77\xD6\xD0\xCE\xC4</CurrentLanguage>\r\n"
            "<Version>1.0</Version>\r\n</Login>\r\n");

  CMarkupW back;
  ASSERT_TRUE(back.Load(Wide(path)));
  ASSERT_TRUE(back.FindElem(u"Login"));
  ASSERT_TRUE(back.FindChildElem(u"CurrentLanguage"));
  EXPECT_EQ(back.GetChildData(), u"繁體中文");
  EXPECT_EQ(back.GetDoc(), xml.GetDoc());
}

TEST(MarkupFile, EncodingByBomOrDeclaration) {
  // Each row holds the one character U+4E2D: E4 B8 AD in UTF-8, D6 D0 in GBK and A4 A4 in Big5. A
  // wrongly chosen encoding therefore gives other text in the final comparison.
  const struct {
    const char* name;
    std::string bytes;
  } kFiles[] = {
      {"undeclared is UTF-8", "<a>\xE4\xB8\xAD</a>"},
      {"declared utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\xE4\xB8\xAD</a>"},
      {"UTF-8 BOM", "\xEF\xBB\xBF<?xml version='1.0'?><a>\xE4\xB8\xAD</a>"},
      {"declared GBK", "<?xml version=\"1.0\" encoding='GBK' ?><a>\xD6\xD0</a>"},
      {"declared big5", "<?xml version=\"1.0\" encoding=\"Big5\"?><a>\xA4\xA4</a>"},
      {"declaration in capitals", "<?XML version=\"1.0\" encoding=\"GBK\"?><a>\xD6\xD0</a>"},
      {"encoding inside another name is undeclared", "<?xml version=\"1.0\" xencoding=\"Big5\"?><a>\xE4\xB8\xAD</a>"},
  };
  TempFolder folder;
  for (const auto& f : kFiles) {
    const std::string path = folder.File("f.xml");
    WriteBytes(path, f.bytes);
    CMarkupW xml;
    ASSERT_TRUE(xml.Load(Wide(path))) << f.name;
    ASSERT_TRUE(xml.FindElem(u"a")) << f.name;
    EXPECT_EQ(xml.GetData(), u"中") << f.name;
  }
}

// Save encodes by the same reading of the declaration as Load decodes by, however it is spelt.
TEST(MarkupFile, SavedFileLoadsBackInItsEncoding) {
  TempFolder folder;
  const std::string path = folder.File("f.xml");
  for (const char16_t* declaration :
       {u"<?XML version=\"1.0\" encoding=\"GBK\"?>", u"<?xml version=\"1.0\" xencoding=\"GBK\"?>"}) {
    // The capital spelling counts as a declaration of GBK, while xencoding declares nothing and
    // leaves UTF-8. If Save and Load disagreed on either, the character would come back changed.
    CMarkupW xml(std::u16string(declaration) + u"<a>\u4E2D</a>");
    ASSERT_TRUE(xml.Save(Wide(path)));
    CMarkupW back;
    ASSERT_TRUE(back.Load(Wide(path)));
    EXPECT_EQ(back.GetDoc(), xml.GetDoc());
  }
}

// A UTF-8 file written by the settings store, found by a differently cased Windows path.
TEST(MarkupFile, Utf8SaveAndWindowsPath) {
  TempFolder folder;
  CMarkupW xml(u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Preference/>");
  // AddChildElem needs a main position, which parsing alone does not set.
  xml.FindElem();
  xml.AddChildElem(u"FontSizeString", u"小");
  ASSERT_TRUE(xml.Save(Wide(folder.File("PreferenceConfiguration.xml"))));
  EXPECT_EQ(ReadBytes(folder.File("PreferenceConfiguration.xml")),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Preference>\r\n"
            "<FontSizeString>\xE5\xB0\x8F</FontSizeString>\r\n</Preference>\r\n");

  // Both the separator and the case differ from the saved name, so on a case-sensitive file system
  // the file is found only if Load maps the path.
  std::u16string windows = Wide(folder.path() + "\\preferenceconfiguration.XML");
  CMarkupW back;
  ASSERT_TRUE(back.Load(windows));
  EXPECT_TRUE(back.FindElem(u"Preference"));
}

TEST(MarkupFile, NarrowFaceKeepsFileBytes) {
  TempFolder folder;
  const std::string path = folder.File("reply.xml");
  const std::string bytes = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<ROW CName=\"\xD6\xD0\xCE\xC4\"/>\r\n";
  // The byte order mark is added on disk only. The final comparison is with the text without it,
  // so Load drops the mark and Save does not write it again.
  WriteBytes(path, "\xEF\xBB\xBF" + bytes);
  CMarkup xml;
  ASSERT_TRUE(xml.Load(path));
  ASSERT_TRUE(xml.FindElem("ROW"));
  // These bytes are GB2312 and not valid UTF-8, so getting them back unchanged shows that the
  // narrow face does not convert.
  EXPECT_EQ(xml.GetAttrib("CName"), "\xD6\xD0\xCE\xC4");
  ASSERT_TRUE(xml.Save(path));
  EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(MarkupFile, FailuresLeaveAnEmptyDocument) {
  TempFolder folder;
  const std::string broken = folder.File("broken.xml");
  WriteBytes(broken, "<Login><UserE></Login>");
  const std::string unknown = folder.File("unknown.xml");
  WriteBytes(unknown, "<?xml version=\"1.0\" encoding=\"EBCDIC-US\"?><a/>");

  // Four kinds of failure: no file, malformed text, an unknown encoding, and a folder in place of
  // a file.
  for (const std::string& path : {folder.File("missing.xml"), broken, unknown, folder.path()}) {
    // Starts with content, so that the empty document below shows a failed Load discards the old
    // one.
    CMarkupW xml(u"<old/>");
    EXPECT_FALSE(xml.Load(Wide(path))) << path;
    EXPECT_FALSE(xml.GetError().empty()) << path;
    EXPECT_EQ(xml.GetDoc(), u"") << path;
  }
}

TEST(MarkupFile, FailedSaveKeepsTheOldFile) {
  TempFolder folder;
  CMarkupW xml(u"<?xml version=\"1.0\" encoding=\"EBCDIC-US\"?><a/>");
  const std::string path = folder.File("keep.xml");
  WriteBytes(path, "<old/>");
  EXPECT_FALSE(xml.Save(Wide(path))) << "an encoding it cannot write";
  EXPECT_FALSE(xml.GetError().empty());
  EXPECT_FALSE(xml.Save(Wide(folder.File("no-such-folder/x.xml"))));
  // The refused encoding was aimed at this very path, so Save must find out that it cannot encode
  // before it truncates the target.
  EXPECT_EQ(ReadBytes(path), "<old/>");

  // A name that GB2312 cannot hold cannot be written at all, a file no reader accepts.
  CMarkupW name(u"<?xml version=\"1.0\" encoding=\"GB2312\"?><a \uAC00=\"1\"/>");
  // The document itself is valid, so the failure below comes from the encoding alone. A character
  // reference is no way out here, because XML does not allow one inside a name.
  ASSERT_TRUE(name.IsWellFormed());
  EXPECT_FALSE(name.Save(Wide(path)));
  EXPECT_FALSE(name.GetError().empty());
  EXPECT_EQ(ReadBytes(path), "<old/>");
}

// Values and text with characters the declared encoding lacks are written as character
// references, and so load back as they were; an unpaired surrogate is no character.
TEST(MarkupFile, CharactersTheEncodingLacksAreWrittenAsReferences) {
  TempFolder folder;
  const std::string path = folder.File("references.xml");
  CMarkupW xml(u"<?xml version=\"1.0\" encoding=\"GB2312\"?><a b=\"x\uAC00y\">\u4E2D \U0001F642</a>");
  ASSERT_TRUE(xml.IsWellFormed());
  ASSERT_TRUE(xml.Save(Wide(path)));
  // U+1F642 is two UTF-16 units, D83D DE42, but must become the single reference 1F642. The
  // character that GB2312 does have stays as the bytes D6 D0.
  EXPECT_EQ(ReadBytes(path),
            "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"
            "<a b=\"x&#xAC00;y\">\xD6\xD0 &#x1F642;</a>\r\n");
  CMarkupW back;
  ASSERT_TRUE(back.Load(Wide(path)));
  ASSERT_TRUE(back.FindElem(u"a"));
  EXPECT_EQ(back.GetAttrib(u"b"), u"x\uAC00y");
  EXPECT_EQ(back.GetData(), u"\u4E2D \U0001F642");

  // The same rule with a single-byte encoding: U+00E9 fits as the byte E9, while U+4E2D becomes a
  // reference.
  CMarkupW latin(u"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>caf\u00E9 \u4E2D</a>");
  ASSERT_TRUE(latin.Save(Wide(path)));
  EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<a>caf\xE9 &#x4E2D;</a>\r\n");
}

}  // namespace
