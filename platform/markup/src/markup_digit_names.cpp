#include "markup_digit_names.h"

namespace markup_internal {
namespace {

constexpr char kNameEscape = ':';
constexpr size_t kEnd = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the markup as pugixml reads it, so that only real attribute names are touched. Each
// Skip/Scan answers the offset just past its construct, or kEnd when the text ends inside it
// (the parse has refused such a text already; nothing after it needs a look).
class StartTagScanner {
 public:
  explicit StartTagScanner(std::string_view text) : text_(text) {}

  std::vector<size_t> Insertions() {
    size_t pos = 0;
    while (pos < text_.size()) {
      const size_t open = text_.find('<', pos);
      if (open == kEnd) break;
      pos = AfterMarkup(open + 1);
    }
    if (!any_digit_) insertions_.clear();
    return std::move(insertions_);
  }

 private:
  size_t AfterMarkup(size_t pos) {
    const std::string_view rest = text_.substr(pos);
    if (rest.starts_with("!--")) return SkipPast(pos + 3, "-->");
    if (rest.starts_with("![CDATA[")) return SkipPast(pos + 8, "]]>");
    if (rest.starts_with("!")) return SkipDocumentType(pos + 1);
    if (rest.starts_with("?")) return SkipPast(pos + 1, "?>");
    if (rest.starts_with("/")) return SkipPast(pos + 1, ">");
    return ScanStartTag(pos);
  }

  size_t SkipPast(size_t pos, std::string_view end) const {
    const size_t at = text_.find(end, pos);
    return at == kEnd ? kEnd : at + end.size();
  }

  // Declarations of the internal subset end with '>' too: only the one outside "[...]"
  // closes the document type.
  size_t SkipDocumentType(size_t pos) const {
    int depth = 0;
    while (pos < text_.size()) {
      const char c = text_[pos];
      if (c == '"' || c == '\'') {
        pos = SkipPast(pos + 1, std::string_view(&c, 1));
      } else if (text_.compare(pos, 4, "<!--") == 0) {
        pos = SkipPast(pos + 4, "-->");
      } else if (text_.compare(pos, 2, "<?") == 0) {
        pos = SkipPast(pos + 2, "?>");
      } else {
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c == '>' && depth <= 0) return pos + 1;
        ++pos;
      }
    }
    return kEnd;
  }

  size_t SkipSpace(size_t pos) const {
    while (pos < text_.size() && IsSpace(text_[pos])) ++pos;
    return pos;
  }

  // Names end where a tag's syntax begins.
  size_t SkipName(size_t pos) const {
    while (pos < text_.size()) {
      const char c = text_[pos];
      if (IsSpace(c) || c == '=' || c == '>' || c == '/' || c == '<') break;
      ++pos;
    }
    return pos;
  }

  // `pos` is just past the '<'.
  size_t ScanStartTag(size_t pos) {
    pos = SkipName(pos);
    for (;;) {
      pos = SkipSpace(pos);
      if (pos >= text_.size()) return kEnd;
      const char c = text_[pos];
      if (c == '>') return pos + 1;
      if (c == '<') return pos;  // an unclosed tag: the markup after it is read as such
      if (c == '/') {
        ++pos;
        continue;
      }
      if (IsDigit(c) || c == kNameEscape) {
        insertions_.push_back(pos);
        any_digit_ = any_digit_ || IsDigit(c);
      }
      pos = SkipSpace(SkipName(pos));
      if (pos < text_.size() && text_[pos] == '=') pos = SkipValue(SkipSpace(pos + 1));
      if (pos == kEnd) return kEnd;
    }
  }

  // An unquoted value is left to the name loop, which steps over it as over a name.
  size_t SkipValue(size_t pos) const {
    if (pos >= text_.size()) return kEnd;
    const char quote = text_[pos];
    if (quote != '"' && quote != '\'') return pos;
    return SkipPast(pos + 1, std::string_view(&quote, 1));
  }

  std::string_view text_;
  std::vector<size_t> insertions_;
  bool any_digit_ = false;
};

}  // namespace

std::vector<size_t> DigitNameInsertions(std::string_view text) { return StartTagScanner(text).Insertions(); }

std::string WithInsertions(std::string_view text, const std::vector<size_t>& insertions) {
  std::string out;
  out.reserve(text.size() + insertions.size());
  size_t copied = 0;
  for (size_t at : insertions) {
    out.append(text.substr(copied, at - copied));
    out += kNameEscape;
    copied = at;
  }
  out.append(text.substr(copied));
  return out;
}

size_t OriginalOffset(size_t offset, const std::vector<size_t>& insertions) {
  size_t before = 0;
  for (size_t i = 0; i < insertions.size() && insertions[i] + i < offset; ++i) ++before;
  return offset - before;
}

void RestoreDigitNames(pugi::xml_node root) {
  pugi::xml_node node = root.first_child();
  while (node) {
    if (node.type() == pugi::node_element) {
      for (pugi::xml_attribute a : node.attributes()) {
        // Through a copy: the name's own storage must not be both source and target.
        if (a.name()[0] == kNameEscape) a.set_name(std::string(a.name() + 1).c_str());
      }
    }
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    node = node == root ? pugi::xml_node() : node.next_sibling();
  }
}

}  // namespace markup_internal
