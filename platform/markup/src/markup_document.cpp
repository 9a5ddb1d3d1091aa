#include "markup_document.h"

#include <functional>
#include <vector>

#include "markup_digit_names.h"
#include "markup_writer.h"

namespace markup_internal {
namespace {

// Whitespace between elements is layout, not data; line ends and attribute whitespace are
// kept as they are, so that values pass through unchanged. The fragment mode keeps text
// outside the root visible, so that it can be refused below.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_declaration | pugi::parse_doctype | pugi::parse_fragment;

// The parse buffer kept between parses whatever the next text's size.
constexpr size_t kKeptTextCapacity = 1 << 20;

bool IsElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// Compares without measuring `text` first: most names differ in their first bytes.
bool NameIs(const char* text, std::string_view name) {
  size_t i = 0;
  while (i < name.size() && text[i] != '\0' && text[i] == name[i]) ++i;
  return i == name.size() && text[i] == '\0';
}

pugi::xml_node NextElementFrom(pugi::xml_node node, std::string_view name) {
  return FindSiblingFrom(node, [name](pugi::xml_node_type type, const char* node_name) {
    return type == pugi::node_element && (name.empty() || NameIs(node_name, name));
  });
}

pugi::xml_node PreviousElement(pugi::xml_node node) {
  for (node = node.previous_sibling(); node; node = node.previous_sibling()) {
    if (IsElement(node)) return node;
  }
  return {};
}

bool HasChildElement(pugi::xml_node node) { return bool(NextElementFrom(FirstChildOf(node), {})); }

// Names go into the text as they are, so anything that would end or split a tag is refused.
bool IsUsableName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    switch (c) {
      case ' ':
      case '\t':
      case '\r':
      case '\n':
      case '\0':
      case '<':
      case '>':
      case '&':
      case '"':
      case '\'':
      case '/':
      case '=':
        return false;
      default:
        break;
    }
  }
  return true;
}

// What pugixml accepts in fragment mode but a document must not have at its top level.
std::string CheckTopLevel(const pugi::xml_document& tree) {
  int elements = 0;
  bool first = true;
  const char* error = nullptr;
  FindSiblingFrom(FirstChildOf(tree), [&](pugi::xml_node_type type, const char*) {
    switch (type) {
      case pugi::node_element:
        if (++elements > 1) error = "more than one root element";
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        error = "text outside the root element";
        break;
      case pugi::node_declaration:
        if (!first) error = "misplaced XML declaration";
        break;
      case pugi::node_doctype:
        if (elements > 0) error = "misplaced document type";
        break;
      default:
        break;
    }
    first = false;
    return error != nullptr;
  });
  return error ? error : std::string();
}

// Child indexes from the document down to `node`, so that a position can be found again in
// a copy of the tree.
std::vector<size_t> PathOf(pugi::xml_node node) {
  std::vector<size_t> path;
  for (; node && node.parent(); node = node.parent()) {
    size_t index = 0;
    for (pugi::xml_node n = node.previous_sibling(); n; n = n.previous_sibling()) ++index;
    path.push_back(index);
  }
  return {path.rbegin(), path.rend()};
}

pugi::xml_node NodeAt(pugi::xml_node root, const std::vector<size_t>& path) {
  pugi::xml_node node = root;
  for (size_t index : path) {
    node = node.first_child();
    for (size_t i = 0; i < index && node; ++i) node = node.next_sibling();
    if (!node) return {};
  }
  return node;
}

// pugixml frees a removed element with one call per level below it; a received document may
// nest deeper than a thread's stack has room for, so the element is taken apart from its
// leaves up, one childless node at a time, before it goes.
void RemoveFrom(pugi::xml_node parent, pugi::xml_node element) {
  pugi::xml_node node = element;
  for (;;) {
    if (const pugi::xml_node last = node.last_child()) {
      node = last;
      continue;
    }
    if (node == element) break;
    pugi::xml_node up = node.parent();
    up.remove_child(node);
    node = up;
  }
  parent.remove_child(element);
}

}  // namespace

Document::Document() { ResetPos(); }

Document::Document(const Document& other) { CopyFrom(other); }

Document& Document::operator=(const Document& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

Document::~Document() = default;

void Document::CopyFrom(const Document& other) {
  // The copied tree holds its own texts.
  texts_in_parse_buffer_ = false;
  tree_.reset(other.tree_);
  parent_ = NodeAt(tree_, PathOf(other.parent_));
  main_ = other.main_ ? NodeAt(tree_, PathOf(other.main_)) : pugi::xml_node();
  child_ = other.child_ ? NodeAt(tree_, PathOf(other.child_)) : pugi::xml_node();
  error_ = other.error_;
}

pugi::xml_parse_result Document::ParseInPlace(std::string_view text) {
  // A buffer far larger than the text, left by one very large document, is not kept.
  if (text_.capacity() > kKeptTextCapacity && text.size() < text_.capacity() / 4) std::string().swap(text_);
  text_.reserve(text.size() + kTextSlack);
  text_.assign(text);
  text_.append(kTextSlack, '\0');
  return tree_.load_buffer_inplace(text_.data(), text.size(), kParseOptions, pugi::encoding_utf8);
}

bool Document::Parse(std::string_view text) {
  // A text from this document's own buffer (a view it handed out) is set aside first: the
  // buffer is overwritten below.
  const std::less_equal<const char*> at_or_before;
  if (!text.empty() && at_or_before(text_.data(), text.data()) &&
      !at_or_before(text_.data() + text_.capacity(), text.data()))
    return Parse(std::string(text));
  // Each parse below starts from an empty tree of its own accord.
  ResetPos();
  texts_in_parse_buffer_ = false;
  error_.clear();
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    tree_.reset();
    error_ = "NUL character at offset " + std::to_string(nul);
    return false;
  }
  pugi::xml_parse_result result = ParseInPlace(text);
  texts_in_parse_buffer_ = bool(result);
  // Only a refused text can hold a name that begins with a digit, so an ordinary document is
  // parsed once and never scanned.
  if (!result) {
    if (const std::vector<size_t> insertions = DigitNameInsertions(text); !insertions.empty()) {
      const std::string escaped = WithInsertions(text, insertions);
      result = tree_.load_buffer(escaped.data(), escaped.size(), kParseOptions, pugi::encoding_utf8);
      if (result) {
        RestoreDigitNames(tree_);
      } else {
        result.offset = static_cast<ptrdiff_t>(OriginalOffset(static_cast<size_t>(result.offset), insertions));
      }
    }
  }
  if (!result) {
    error_ = std::string(result.description()) + " at offset " + std::to_string(result.offset);
  } else {
    error_ = CheckTopLevel(tree_);
  }
  if (error_.empty()) return true;
  tree_.reset();
  ResetPos();
  texts_in_parse_buffer_ = false;
  return false;
}

std::string Document::Text() const { return WriteDocument(tree_); }

bool Document::HasRoot() const { return bool(NextElementFrom(FirstChildOf(tree_), {})); }

bool Document::IsWellFormed() const { return HasRoot(); }

bool Document::FindElem(std::string_view name) {
  const pugi::xml_node start = IsNull(main_) ? FirstChildOf(parent_) : NextSiblingOf(main_);
  const pugi::xml_node found = NextElementFrom(start, name);
  if (IsNull(found)) return false;
  main_ = found;
  child_ = NodeAtRecord(nullptr);
  return true;
}

bool Document::FindChildElem(std::string_view name) {
  // As the original kit does: without a main position, the first element of the level
  // becomes it.
  if (IsNull(main_) && !FindElem({})) return false;
  const pugi::xml_node start = IsNull(child_) ? FirstChildOf(main_) : NextSiblingOf(child_);
  const pugi::xml_node found = NextElementFrom(start, name);
  if (IsNull(found)) return false;
  child_ = found;
  return true;
}

bool Document::IntoElem() {
  if (IsNull(main_)) return false;
  parent_ = main_;
  main_ = child_;
  child_ = NodeAtRecord(nullptr);
  return true;
}

bool Document::OutOfElem() {
  if (parent_.type() == pugi::node_document) return false;
  child_ = main_;
  main_ = parent_;
  parent_ = parent_.parent();
  return true;
}

void Document::ResetPos() {
  parent_ = tree_;
  ResetMainPos();
}

void Document::ResetMainPos() {
  main_ = NodeAtRecord(nullptr);
  child_ = NodeAtRecord(nullptr);
}

std::string_view Document::AttribOf(pugi::xml_node element, std::string_view name) {
  std::string_view found;
  ForEachAttrib(element, [name, &found](const char* attribute, const char* value) {
    if (!NameIs(attribute, name)) return true;
    found = value;
    return false;
  });
  return found;
}

std::string Document::AttribName(int n) const {
  if (n < 0) return {};
  for (pugi::xml_attribute a : main_.attributes()) {
    if (n-- == 0) return a.name();
  }
  return {};
}

std::string Document::DataOf(pugi::xml_node element) {
  std::string data;
  for (pugi::xml_node node : element.children()) {
    switch (node.type()) {
      case pugi::node_element:
        return {};
      case pugi::node_pcdata:
      case pugi::node_cdata:
        data += node.value();
        break;
      default:
        break;
    }
  }
  return data;
}

bool Document::AddElem(std::string_view name, std::string_view data, bool before) {
  texts_in_parse_buffer_ = false;
  if (!IsUsableName(name)) return false;
  const bool top = parent_.type() == pugi::node_document;
  if (top && HasRoot()) return false;
  pugi::xml_node node;
  if (main_) {
    node = before ? parent_.insert_child_before(pugi::node_element, main_)
                  : parent_.insert_child_after(pugi::node_element, main_);
  } else if (before && !top) {
    node = parent_.prepend_child(pugi::node_element);
  } else {
    // The root goes after the declaration and whatever else stands before it.
    node = parent_.append_child(pugi::node_element);
  }
  if (!node) return false;
  node.set_name(std::string(name).c_str());
  if (!data.empty()) node.append_child(pugi::node_pcdata).set_value(std::string(data).c_str());
  main_ = node;
  child_ = pugi::xml_node();
  return true;
}

bool Document::AddChildElem(std::string_view name, std::string_view data) {
  texts_in_parse_buffer_ = false;
  if (!main_ || !IsUsableName(name)) return false;
  pugi::xml_node node =
      child_ ? main_.insert_child_after(pugi::node_element, child_) : main_.append_child(pugi::node_element);
  if (!node) return false;
  node.set_name(std::string(name).c_str());
  if (!data.empty()) node.append_child(pugi::node_pcdata).set_value(std::string(data).c_str());
  child_ = node;
  return true;
}

bool Document::SetAttribOf(pugi::xml_node element, std::string_view name, std::string_view value) {
  if (!element || !IsUsableName(name)) return false;
  pugi::xml_attribute attribute;
  for (pugi::xml_attribute a : element.attributes()) {
    if (name == a.name()) {
      attribute = a;
      break;
    }
  }
  if (!attribute) attribute = element.append_attribute(std::string(name).c_str());
  return attribute && attribute.set_value(std::string(value).c_str());
}

bool Document::SetDataOf(pugi::xml_node element, std::string_view data) {
  if (!element || HasChildElement(element)) return false;
  while (pugi::xml_node node = element.first_child()) element.remove_child(node);
  if (data.empty()) return true;
  return element.append_child(pugi::node_pcdata).set_value(std::string(data).c_str());
}

bool Document::RemoveElem() {
  texts_in_parse_buffer_ = false;
  if (!main_) return false;
  const pugi::xml_node previous = PreviousElement(main_);
  RemoveFrom(parent_, main_);
  main_ = previous;
  child_ = pugi::xml_node();
  return true;
}

bool Document::RemoveChildElem() {
  texts_in_parse_buffer_ = false;
  if (!child_) return false;
  const pugi::xml_node previous = PreviousElement(child_);
  RemoveFrom(main_, child_);
  child_ = previous;
  return true;
}

}  // namespace markup_internal
