// The byte-level document behind both faces of CMarkup: a pugixml tree and the three cursor
// positions. All texts are the tree's own bytes (the narrow face's document text, or UTF-8
// for the wide face); converting is the faces' business.

#ifndef PLATFORM_MARKUP_SRC_MARKUP_DOCUMENT_H_
#define PLATFORM_MARKUP_SRC_MARKUP_DOCUMENT_H_

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "markup_tree_records.h"

namespace markup_internal {

class Document {
 public:
  Document();
  Document(const Document& other);
  Document& operator=(const Document& other);
  ~Document();

  bool Parse(std::string_view text);
  std::string Text() const;
  bool IsWellFormed() const;
  const std::string& Error() const { return error_; }
  void SetError(std::string error) { error_ = std::move(error); }

  bool FindElem(std::string_view name);
  bool FindChildElem(std::string_view name);
  bool IntoElem();
  bool OutOfElem();
  void ResetPos();
  void ResetMainPos();
  void ResetChildPos() { child_ = NodeAtRecord(nullptr); }

  std::string_view TagName() const { return NameOf(main_); }
  std::string ChildTagName() const { return child_.name(); }
  std::string_view Attrib(std::string_view name) const { return AttribOf(main_, name); }
  std::string ChildAttrib(std::string_view name) const { return std::string(AttribOf(child_, name)); }
  std::string AttribName(int n) const;
  // Calls `visit(name, value)` for each attribute of the main element, in document order,
  // until it answers false.
  template <class Visit>
  void ForEachMainAttrib(Visit visit) const {
    ForEachAttrib(main_, visit);
  }
  // True while every name and value of the tree lies in the text it was parsed from in
  // place, which ends with kTextSlack zero bytes: that many bytes may be read from any of
  // them. A change to the tree may give it texts of its own, so any change ends it.
  bool TextsInParseBuffer() const { return texts_in_parse_buffer_; }
  static constexpr size_t kTextSlack = 32;
  std::string Data() const { return DataOf(main_); }
  std::string ChildData() const { return DataOf(child_); }

  bool AddElem(std::string_view name, std::string_view data, bool before);
  bool AddChildElem(std::string_view name, std::string_view data);
  bool SetAttrib(std::string_view name, std::string_view value) {
    texts_in_parse_buffer_ = false;
    return SetAttribOf(main_, name, value);
  }
  bool SetChildAttrib(std::string_view name, std::string_view value) {
    texts_in_parse_buffer_ = false;
    return SetAttribOf(child_, name, value);
  }
  bool SetData(std::string_view data) {
    texts_in_parse_buffer_ = false;
    return SetDataOf(main_, data);
  }
  bool SetChildData(std::string_view data) {
    texts_in_parse_buffer_ = false;
    return SetDataOf(child_, data);
  }
  bool RemoveElem();
  bool RemoveChildElem();

 private:
  static std::string_view AttribOf(pugi::xml_node element, std::string_view name);
  static std::string DataOf(pugi::xml_node element);
  static bool SetAttribOf(pugi::xml_node element, std::string_view name, std::string_view value);
  static bool SetDataOf(pugi::xml_node element, std::string_view data);
  // Copies `text` into text_ and parses it there.
  pugi::xml_parse_result ParseInPlace(std::string_view text);
  bool HasRoot() const;
  void CopyFrom(const Document& other);

  // The text the tree was parsed from, in place: the tree's names and values point into it.
  // It is kept from parse to parse, so that a document parsed again and again (a session's
  // received documents) allocates nothing for its text. The parsed text is followed by
  // kTextSlack zero bytes.
  std::string text_;
  bool texts_in_parse_buffer_ = false;
  pugi::xml_document tree_;
  // The element whose children are the current level; the document node at the top.
  pugi::xml_node parent_;
  pugi::xml_node main_;
  pugi::xml_node child_;
  std::string error_;
};

}  // namespace markup_internal

#endif  // PLATFORM_MARKUP_SRC_MARKUP_DOCUMENT_H_
