// CMarkup: an XML document with a cursor, as the protocol code and the settings store use it.
//
// One implementation with two faces:
//   CMarkup  (BasicMarkup<char>)     std::string in and out. The bytes are the document's own
//            text, whatever its encoding (the protocol's GBK text included): values pass
//            through unchanged and files are read and written byte for byte (a leading UTF-8
//            byte order mark is dropped).
//   CMarkupW (BasicMarkup<char16_t>) std::u16string in and out. Load() decodes a file by a
//            UTF-8 byte order mark or else by its declared encoding (UTF-8, GB2312/GBK, Big5,
//            windows-1252; UTF-8 when nothing is declared) and Save() encodes it in the
//            declared encoding, without a byte order mark, writing a character the encoding
//            lacks as a character reference (&#x...;). GB2312 is read and written as GBK,
//            its superset, as Windows does.
//
// The cursor model: a level (the children of the parent element, or the document's top level
// after ResetPos), a main position at that level, and a child position among the children of
// the main position. Each of the three may be empty. FindElem moves the main position forward
// along its level, IntoElem makes the main position the parent, OutOfElem goes back up, and the
// Add/Insert calls put the new element next to the position they work on and move onto it.
// Cursor moves cost O(1) per element stepped over.
//
// Text written by GetDoc/Save: the declaration (only when SetDoc gave one), then each element
// with its attributes in the order they were first set, "<a/>" when empty, "<a>text</a>" when
// it holds only text, otherwise its start tag, a CRLF, each child element followed by a CRLF,
// and its end tag (an element that mixes text and elements is written without line breaks,
// which would change its text); the root is followed by a CRLF. Attribute values escape & < > " '
// (and CR, LF, tab as character references, so that they survive a reader's normalisation); text
// escapes & < >.
//
// Malformed text (unclosed or crossed tags, bad attributes, truncation, text or a second
// element outside the root, a NUL character) makes SetDoc/Load return false, leaves an empty
// document and sets GetError. A text without any element (empty, or only a declaration) is
// accepted as an empty document to build on; IsWellFormed is true only once a root exists.
// One departure from XML: an attribute name may begin with a digit, as the trade server's
// logon answer has "2FactorRequired". Such names are read, set, listed and written as they
// are spelt; an element name that begins with a digit is still malformed.
//
// Not thread-safe: one document belongs to one thread at a time. Copies are deep and keep
// their positions.

#ifndef PLATFORM_MARKUP_INCLUDE_MARKUP_MARKUP_H_
#define PLATFORM_MARKUP_INCLUDE_MARKUP_MARKUP_H_

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace markup_internal {
class Document;
}

// An argument text: a character pointer (null reads as empty), a standard string or view, or
// any string class that converts to a character pointer (CString, CStringA).
template <class Char>
class BasicMarkupText {
 public:
  BasicMarkupText() = default;
  BasicMarkupText(const Char* text)
      : view_(text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>()) {}
  BasicMarkupText(const std::basic_string<Char>& text) : view_(text) {}
  BasicMarkupText(std::basic_string_view<Char> text) : view_(text) {}
  template <class S>
  requires(!std::is_pointer_v<S> && !std::is_array_v<S> && std::is_convertible_v<const S&, const Char*>)
      BasicMarkupText(const S& text)
      : BasicMarkupText(static_cast<const Char*>(text)) {}

  std::basic_string_view<Char> view() const { return view_; }

 private:
  std::basic_string_view<Char> view_;
};

template <class Char>
class BasicMarkup {
 public:
  using String = std::basic_string<Char>;
  using Text = BasicMarkupText<Char>;

  BasicMarkup();
  // Parses `doc` as SetDoc does.
  explicit BasicMarkup(Text doc);
  BasicMarkup(const BasicMarkup& other);
  BasicMarkup& operator=(const BasicMarkup& other);
  BasicMarkup(BasicMarkup&& other) noexcept;
  BasicMarkup& operator=(BasicMarkup&& other) noexcept;
  ~BasicMarkup();

  // Document. Both parse calls reset the position to before the root.
  bool SetDoc(Text doc);
  String GetDoc() const;
  // `path` is a Windows path of the system; see the encodings above.
  bool Load(Text path);
  bool Save(Text path) const;
  bool IsWellFormed() const;
  // Why the last SetDoc/Load/Save failed; empty after a success.
  String GetError() const;

  // Moving about. A name of "" (or none) matches any element.
  bool FindElem(Text name = Text());
  bool FindChildElem(Text name = Text());
  bool IntoElem();
  bool OutOfElem();
  void ResetPos();
  void ResetMainPos();
  void ResetChildPos();

  // Reading. Every getter answers "" when its position or attribute is missing.
  String GetTagName() const;
  String GetChildTagName() const;
  String GetAttrib(Text name) const;
  String GetChildAttrib(Text name) const;
  // The name of the main element's n-th attribute (from 0), in document order.
  String GetAttribName(int n) const;
  // GetTagName and GetAttrib of the narrow face without a copy: the view stays valid until the
  // document is next changed, parsed or destroyed.
  std::string_view GetTagNameView() const requires std::is_same_v<Char, char>;
  std::string_view GetAttribView(Text name) const requires std::is_same_v<Char, char>;
  // Calls `visit` with each attribute of the main element, in document order, in one pass;
  // the views are valid during the call only. Nothing without a main position.
  using AttribVisitor = void (*)(void* context, std::basic_string_view<Char> name, std::basic_string_view<Char> value);
  void VisitAttribs(AttribVisitor visit, void* context) const;
  // The same for the narrow face, for a caller that matches names itself: each name and
  // value as the zero-terminated text the tree holds, not measured first, handed over in
  // runs of several attributes. `in_parse_buffer` while the document is as it parsed its
  // text, whose names and values then all lie in the buffer it parsed it in, which ends
  // with kAttribTextSlack zero bytes: that many bytes may be read from the start of any of
  // them, past its terminator, say to compare or measure it a word at a time (any change to
  // the document ends it). The texts are valid during the call only.
  struct AttribText {
    const char* name;
    const char* value;
  };
  static constexpr size_t kAttribTextSlack = 32;
  using AttribTextRunVisitor = void (*)(void* context, const AttribText* run, size_t count, bool in_parse_buffer);
  void VisitAttribTexts(AttribTextRunVisitor visit, void* context) const requires std::is_same_v<Char, char>;
  // Character data of an element that holds no child element (CDATA included).
  String GetData() const;
  String GetChildData() const;

  // Building. Each answers false, changing nothing, when its position is missing, the name is
  // not a usable element or attribute name, or (AddElem/InsertElem at the top level) the
  // document has its root already.
  // After the main position (or last at the level), which then moves onto the new element.
  bool AddElem(Text name, Text data = Text());
  bool AddElem(Text name, int data);
  // Before the main position (or first at the level).
  bool InsertElem(Text name, Text data = Text());
  bool InsertElem(Text name, int data);
  // Under the main position, after the child position (or last); the child moves onto it.
  bool AddChildElem(Text name, Text data = Text());
  bool AddChildElem(Text name, int data);
  // Replaces the value of an attribute that exists, or appends the attribute.
  bool SetAttrib(Text name, Text value);
  bool SetAttrib(Text name, int value);
  bool AddAttrib(Text name, Text value);
  bool AddAttrib(Text name, int value);
  bool SetChildAttrib(Text name, Text value);
  bool SetChildAttrib(Text name, int value);
  bool AddChildAttrib(Text name, Text value);
  bool AddChildAttrib(Text name, int value);
  // Replaces the content of an element that holds no child element.
  bool SetData(Text data);
  bool SetData(int data);
  bool SetChildData(Text data);
  bool SetChildData(int data);
  // Removes the element at the position; the position moves to the previous element, or
  // becomes empty, so that FindElem/FindChildElem go on with the element after it.
  bool RemoveElem();
  bool RemoveChildElem();

 private:
  std::unique_ptr<markup_internal::Document> doc_;
};

extern template class BasicMarkup<char>;
extern template class BasicMarkup<char16_t>;

using CMarkup = BasicMarkup<char>;
using CMarkupW = BasicMarkup<char16_t>;

#endif  // PLATFORM_MARKUP_INCLUDE_MARKUP_MARKUP_H_
