// The XML document cursor: the input parsed by both faces (as narrow text, as UTF-16 text,
// and as a file loaded in its declared encoding), each document walked through every
// element, attribute and text. A document that parses is written again: the text written
// must parse to a document that writes the same text, and a UTF-16 document saved in its
// declared encoding must load again and, saved once more, stay the same.
#include <string>

#include "fuzz_support.h"
#include "markup/markup.h"

namespace {

template <class Char>
void CountAttrib(void* count, std::basic_string_view<Char>, std::basic_string_view<Char>) {
  ++*static_cast<int*>(count);
}

// Level by level rather than one call per level: the input may nest deeper than the stack
// would take.
template <class Char>
void Walk(BasicMarkup<Char>& doc) {
  int depth = 0;
  for (;;) {
    if (!doc.FindElem()) {
      if (depth == 0) return;
      FUZZ_CHECK(doc.OutOfElem());
      --depth;
      continue;
    }
    FUZZ_CHECK(!doc.GetTagName().empty());
    int listed = 0;
    while (!doc.GetAttribName(listed).empty()) {
      doc.GetAttrib(doc.GetAttribName(listed));
      ++listed;
    }
    int visited = 0;
    doc.VisitAttribs(&CountAttrib<Char>, &visited);
    FUZZ_CHECK(visited == listed);
    doc.GetData();
    doc.GetChildTagName();
    FUZZ_CHECK(doc.IntoElem());
    ++depth;
  }
}

template <class Char>
void CheckDocument(BasicMarkup<Char>& doc) {
  Walk(doc);
  const std::basic_string<Char> written = doc.GetDoc();
  BasicMarkup<Char> again;
  FUZZ_CHECK(again.SetDoc(written));
  FUZZ_CHECK(again.GetDoc() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  CMarkup narrow;
  if (narrow.SetDoc(bytes)) CheckDocument(narrow);

  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  CMarkupW wide;
  if (wide.SetDoc(units)) CheckDocument(wide);

  const std::filesystem::path folder = fuzz::FreshFolder("files");
  const std::string path = (folder / "input.xml").string();
  fuzz::WriteFile(path, bytes);
  CMarkup narrow_file;
  if (narrow_file.Load(path)) CheckDocument(narrow_file);
  CMarkupW wide_file;
  if (wide_file.Load(std::u16string(path.begin(), path.end()))) {
    CheckDocument(wide_file);
    const std::string saved = (folder / "saved.xml").string();
    const std::u16string saved_wide(saved.begin(), saved.end());
    if (wide_file.Save(saved_wide)) {
      CMarkupW reloaded;
      FUZZ_CHECK(reloaded.Load(saved_wide));
      // A character the encoding lacks is saved as "?" once; after that nothing changes.
      FUZZ_CHECK(reloaded.Save(saved_wide));
      CMarkupW again;
      FUZZ_CHECK(again.Load(saved_wide));
      FUZZ_CHECK(again.GetDoc() == reloaded.GetDoc());
    }
  }
  return 0;
}
