/*
 * Gives one XML document class two character faces, UTF-8 and UTF-16, over a shared Document that
 * holds UTF-8 text, the cursor and the last error. A call converts its arguments with In, forwards
 * to doc_, and converts the answer with Out. Load and Save also go through Face, which maps the
 * path and decodes or encodes the file's bytes. Finding, adding and removing elements move the
 * cursor held in Document, so the result of one call depends on those before it.
 */
#include "markup/markup.h"

#include <type_traits>
#include <utility>

#include "markup_document.h"
#include "markup_encoding.h"
#include "markup_file.h"
#include "win32/code_page.h"
#include "win32/path_map.h"

namespace {

using markup_internal::Document;

// How each face's strings meet the tree's bytes, and how its files are read and written.
template <class Char>
struct Face;

// The narrow face is the document's own bytes: nothing is converted.
template <>
struct Face<char> {
  static std::string_view In(std::string_view text) { return text; }
  static std::string Out(std::string text) { return text; }
  static std::string Out(std::string_view text) { return std::string(text); }
  static std::string NativePath(std::string_view path) { return win32::ToNativePathUtf8(path); }
  static bool Decode(std::string_view bytes, std::string& text, std::string&) {
    text.assign(bytes.substr(markup_internal::Utf8Bom(bytes).size()));
    return true;
  }
  static bool Encode(const Document& doc, std::string& bytes, std::string&) {
    bytes = doc.Text();
    return true;
  }
};

// The wide face keeps UTF-8 in the tree and converts at its edges.
template <>
struct Face<char16_t> {
  static std::string In(std::u16string_view text) { return win32::Utf16ToUtf8(text); }
  static std::u16string Out(std::string_view text) { return win32::Utf8ToUtf16(text); }
  static std::string NativePath(std::u16string_view path) { return win32::ToNativePath(path); }
  static bool Decode(std::string_view bytes, std::string& text, std::string& error) {
    return markup_internal::DecodeFileText(bytes, text, error);
  }
  static bool Encode(const Document& doc, std::string& bytes, std::string& error) {
    const std::string text = doc.Text();
    if (!markup_internal::EncodeFileText(text, markup_internal::SniffDeclaredEncoding(text), bytes, error))
      return false;
    // A character the declared encoding lacks is written as "?", which a value survives but
    // an element or attribute name does not: such a file would never load again, so it is
    // not written.
    std::string decoded;
    // The trial parse goes into a separate Document, so the caller's tree and cursor stay as they
    // are.
    Document written;
    if (!markup_internal::DecodeFileText(bytes, decoded, error) || !written.Parse(decoded)) {
      error =
          "a name cannot be written in the declared encoding \"" + markup_internal::SniffDeclaredEncoding(text) + "\"";
      return false;
    }
    return true;
  }
};

// The narrow face returns a view of the caller's characters, the wide one a temporary string. Use
// the result within the same full expression: a string_view kept from the wide one would dangle.
template <class Char>
auto In(const BasicMarkupText<Char>& text) {
  return Face<Char>::In(text.view());
}

template <class Char>
std::basic_string<Char> Out(std::string text) {
  return Face<Char>::Out(std::move(text));
}

template <class Char>
std::basic_string<Char> Out(std::string_view text) {
  return Face<Char>::Out(text);
}

// Digits and the minus sign are ASCII, so widening them one by one is exact: -15 becomes three
// characters in either face.
template <class Char>
std::basic_string<Char> Decimal(int value) {
  const std::string digits = std::to_string(value);
  return std::basic_string<Char>(digits.begin(), digits.end());
}

}  // namespace

template <class Char>
BasicMarkup<Char>::BasicMarkup() : doc_(std::make_unique<Document>()) {}

// Delegating first makes doc_ exist before SetDoc uses it. The parse result is dropped here, so a
// refused text shows only through GetError and IsWellFormed.
template <class Char>
BasicMarkup<Char>::BasicMarkup(Text doc) : BasicMarkup() {
  SetDoc(doc);
}

// The copy has its own tree, and its cursor is found again by child indexes, so it stands at the
// same element as the source.
template <class Char>
BasicMarkup<Char>::BasicMarkup(const BasicMarkup& other) : doc_(std::make_unique<Document>(*other.doc_)) {}

template <class Char>
BasicMarkup<Char>& BasicMarkup<Char>::operator=(const BasicMarkup& other) {
  if (this != &other) *doc_ = *other.doc_;
  return *this;
}

// A moved-from document is left empty rather than null, so that it stays usable.
template <class Char>
BasicMarkup<Char>::BasicMarkup(BasicMarkup&& other) noexcept
    : doc_(std::exchange(other.doc_, std::make_unique<Document>())) {}

// After the swap the source holds this object's former document, not an empty one. Neither pointer
// becomes null, and self-assignment changes nothing.
template <class Char>
BasicMarkup<Char>& BasicMarkup<Char>::operator=(BasicMarkup&& other) noexcept {
  std::swap(doc_, other.doc_);
  return *this;
}

template <class Char>
BasicMarkup<Char>::~BasicMarkup() = default;

// A refused text does not bring the old document back: the tree is left empty, with the cursor
// reset and the error set.
template <class Char>
bool BasicMarkup<Char>::SetDoc(Text doc) {
  return doc_->Parse(In(doc));
}

template <class Char>
auto BasicMarkup<Char>::GetDoc() const -> String {
  return Out<Char>(doc_->Text());
}

template <class Char>
bool BasicMarkup<Char>::Load(Text path) {
  const std::string native = Face<Char>::NativePath(path.view());
  std::string bytes;
  std::string text;
  std::string error;
  if (!markup_internal::ReadWholeFile(native, bytes)) {
    error = "cannot read " + native;
  } else if (Face<Char>::Decode(bytes, text, error)) {
    return doc_->Parse(text);
  }
  // Parse also clears the error, so SetError has to come after it. The former content is gone even
  // when the file could not be read.
  doc_->Parse({});
  doc_->SetError(error);
  return false;
}

template <class Char>
bool BasicMarkup<Char>::Save(Text path) const {
  const std::string native = Face<Char>::NativePath(path.view());
  std::string bytes;
  std::string error;
  if (Face<Char>::Encode(*doc_, bytes, error)) {
    if (markup_internal::ReplaceFile(native, bytes)) {
      // Clears the message an earlier failure may have left. A failed save changes only the error,
      // not the tree.
      doc_->SetError({});
      return true;
    }
    error = "cannot write " + native;
  }
  doc_->SetError(error);
  return false;
}

// True when the tree has a root element. A text holding just a comment parses successfully, yet
// answers false here.
template <class Char>
bool BasicMarkup<Char>::IsWellFormed() const {
  return doc_->IsWellFormed();
}

template <class Char>
auto BasicMarkup<Char>::GetError() const -> String {
  return Out<Char>(doc_->Error());
}

// Searches forward from the sibling after the current element, and an empty name matches any
// element. Among siblings a, b, a, finding "a" gives the first, then the third, then false with
// the cursor still on the third.
template <class Char>
bool BasicMarkup<Char>::FindElem(Text name) {
  return doc_->FindElem(In(name));
}

// Without a current element, the first one of the level becomes current, and stays so even if no
// child matches.
template <class Char>
bool BasicMarkup<Char>::FindChildElem(Text name) {
  return doc_->FindChildElem(In(name));
}

// The current child becomes the current element. If there was none, the next FindElem starts at
// the first child.
template <class Char>
bool BasicMarkup<Char>::IntoElem() {
  return doc_->IntoElem();
}

template <class Char>
bool BasicMarkup<Char>::OutOfElem() {
  return doc_->OutOfElem();
}

template <class Char>
void BasicMarkup<Char>::ResetPos() {
  doc_->ResetPos();
}

template <class Char>
void BasicMarkup<Char>::ResetMainPos() {
  doc_->ResetMainPos();
}

template <class Char>
void BasicMarkup<Char>::ResetChildPos() {
  doc_->ResetChildPos();
}

template <class Char>
auto BasicMarkup<Char>::GetTagName() const -> String {
  return Out<Char>(doc_->TagName());
}

template <class Char>
std::string_view BasicMarkup<Char>::GetTagNameView() const requires std::is_same_v<Char, char> {
  // The narrow-only members are written to compile for both faces: some compilers define
  // every member of an explicitly instantiated class, constraints or not.
  return doc_->TagName();
}

template <class Char>
auto BasicMarkup<Char>::GetChildTagName() const -> String {
  return Out<Char>(doc_->ChildTagName());
}

template <class Char>
auto BasicMarkup<Char>::GetAttrib(Text name) const -> String {
  return Out<Char>(doc_->Attrib(In(name)));
}

template <class Char>
std::string_view BasicMarkup<Char>::GetAttribView(Text name) const requires std::is_same_v<Char, char> {
  if constexpr (std::is_same_v<Char, char>) {
    return doc_->Attrib(name.view());
  } else {
    return {};
  }
}

template <class Char>
auto BasicMarkup<Char>::GetChildAttrib(Text name) const -> String {
  return Out<Char>(doc_->ChildAttrib(In(name)));
}

// Counts from zero; a negative or too large n gives an empty string. The walk restarts at the
// first attribute on every call, so VisitAttribs suits a full pass better.
template <class Char>
auto BasicMarkup<Char>::GetAttribName(int n) const -> String {
  return Out<Char>(doc_->AttribName(n));
}

template <class Char>
void BasicMarkup<Char>::VisitAttribs(AttribVisitor visit, void* context) const {
  doc_->ForEachMainAttrib([visit, context](const char* name, const char* value) {
    // The wide strings are temporaries that end with the call, so a visitor must copy what it
    // keeps. The explicit string_view is needed because a plain pointer fits both Out overloads
    // equally well.
    if constexpr (std::is_same_v<Char, char>)
      visit(context, name, value);
    else
      visit(context, Out<Char>(std::string_view(name)), Out<Char>(std::string_view(value)));
    return true;
  });
}

template <class Char>
void BasicMarkup<Char>::VisitAttribTexts(AttribTextRunVisitor visit,
                                         void* context) const requires std::is_same_v<Char, char> {
  // Visitors rely on the public constant for the padding that ParseInPlace puts after the text, so
  // the two must agree.
  static_assert(kAttribTextSlack == markup_internal::Document::kTextSlack);
  if constexpr (std::is_same_v<Char, char>) {
    // Most rows carry a few dozen attributes: one call of the visitor each.
    constexpr size_t kRunLength = 64;
    // The array is reused between calls, so a visitor must not keep its address. With 150
    // attributes it is called with 64, 64 and 22; with none, not at all.
    AttribText run[kRunLength];
    size_t count = 0;
    const bool in_parse_buffer = doc_->TextsInParseBuffer();
    doc_->ForEachMainAttrib([&](const char* name, const char* value) {
      run[count++] = {name, value};
      if (count == kRunLength) {
        visit(context, run, count, in_parse_buffer);
        count = 0;
      }
      return true;
    });
    if (count != 0) visit(context, run, count, in_parse_buffer);
  }
}

template <class Char>
auto BasicMarkup<Char>::GetData() const -> String {
  return Out<Char>(doc_->Data());
}

template <class Char>
auto BasicMarkup<Char>::GetChildData() const -> String {
  return Out<Char>(doc_->ChildData());
}

// The new element goes after the current one, or last in the level, and becomes current. A second
// root or an unusable name is refused.
template <class Char>
bool BasicMarkup<Char>::AddElem(Text name, Text data) {
  return doc_->AddElem(In(name), In(data), false);
}

template <class Char>
bool BasicMarkup<Char>::AddElem(Text name, int data) {
  return AddElem(name, Decimal<Char>(data));
}

// Without a current element the new one goes first in its level, except at the top, where it is
// appended so that it follows a declaration.
template <class Char>
bool BasicMarkup<Char>::InsertElem(Text name, Text data) {
  return doc_->AddElem(In(name), In(data), true);
}

template <class Char>
bool BasicMarkup<Char>::InsertElem(Text name, int data) {
  return InsertElem(name, Decimal<Char>(data));
}

template <class Char>
bool BasicMarkup<Char>::AddChildElem(Text name, Text data) {
  return doc_->AddChildElem(In(name), In(data));
}

template <class Char>
bool BasicMarkup<Char>::AddChildElem(Text name, int data) {
  return AddChildElem(name, Decimal<Char>(data));
}

template <class Char>
bool BasicMarkup<Char>::SetAttrib(Text name, Text value) {
  return doc_->SetAttrib(In(name), In(value));
}

template <class Char>
bool BasicMarkup<Char>::SetAttrib(Text name, int value) {
  return SetAttrib(name, Decimal<Char>(value));
}

// Same as SetAttrib: adding a name twice replaces the value instead of creating a duplicate.
template <class Char>
bool BasicMarkup<Char>::AddAttrib(Text name, Text value) {
  return SetAttrib(name, value);
}

template <class Char>
bool BasicMarkup<Char>::AddAttrib(Text name, int value) {
  return SetAttrib(name, value);
}

template <class Char>
bool BasicMarkup<Char>::SetChildAttrib(Text name, Text value) {
  return doc_->SetChildAttrib(In(name), In(value));
}

template <class Char>
bool BasicMarkup<Char>::SetChildAttrib(Text name, int value) {
  return SetChildAttrib(name, Decimal<Char>(value));
}

template <class Char>
bool BasicMarkup<Char>::AddChildAttrib(Text name, Text value) {
  return SetChildAttrib(name, value);
}

template <class Char>
bool BasicMarkup<Char>::AddChildAttrib(Text name, int value) {
  return SetChildAttrib(name, value);
}

template <class Char>
bool BasicMarkup<Char>::SetData(Text data) {
  return doc_->SetData(In(data));
}

template <class Char>
bool BasicMarkup<Char>::SetData(int data) {
  return SetData(Decimal<Char>(data));
}

template <class Char>
bool BasicMarkup<Char>::SetChildData(Text data) {
  return doc_->SetChildData(In(data));
}

template <class Char>
bool BasicMarkup<Char>::SetChildData(int data) {
  return SetChildData(Decimal<Char>(data));
}

// The cursor steps back to the preceding sibling element, or to none. After removing b from a, b,
// c, the next FindElem with an empty name therefore gives c.
template <class Char>
bool BasicMarkup<Char>::RemoveElem() {
  return doc_->RemoveElem();
}

template <class Char>
bool BasicMarkup<Char>::RemoveChildElem() {
  return doc_->RemoveChildElem();
}

// The member definitions live in this source file, so only the faces instantiated here can be
// linked; another would also need its own Face.
template class BasicMarkup<char>;
template class BasicMarkup<char16_t>;
