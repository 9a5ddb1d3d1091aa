#include "layout_tree.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <boost/property_tree/xml_parser.hpp>

namespace torvi {
namespace {

using Path = boost::property_tree::ptree::path_type;

// Far deeper than the framework's registry paths nest, and shallow enough for the parser's
// and the tree's recursion.
constexpr int kMaxDepth = 64;

// The deepest nesting of elements, counted from the tags alone; enough to refuse a document
// before a recursive parser sees it.
int NestingDepth(std::string_view bytes) {
  int depth = 0;
  int deepest = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == '<') {
      const char next = bytes[i + 1];
      if (next == '/') {
        --depth;
      } else if (next != '?' && next != '!') {
        deepest = std::max(deepest, ++depth);
      }
    } else if (bytes[i] == '/' && bytes[i + 1] == '>') {
      --depth;
    }
  }
  return deepest;
}

// An element or attribute name as XML has it, in ASCII; bytes of UTF-8 sequences pass. The
// parser is lenient about names ("a<b" reads as one), and the writer writes back what it
// was given, so a tree with such a name would be saved as a file that no longer loads. A
// leading digit is read and written back as it is, and the profile's key (the enciphered
// login ID in hexadecimal digits) often starts with one.
bool IsXmlName(const std::string& name) {
  if (name.empty()) return false;
  const auto first = static_cast<unsigned char>(name.front());
  if (first == '-' || first == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || byte == '_' || byte == '-' || byte == '.' || byte == ':';
  });
}

// Every name in the tree is one the writer can write back; the parser's own keys for
// attributes, comments and text are not names.
bool HasOnlyXmlNames(const boost::property_tree::ptree& tree) {
  for (const auto& [key, child] : tree) {
    if (key == "<xmlcomment>" || key == "<xmltext>") continue;
    if (key != "<xmlattr>" && !IsXmlName(key)) return false;
    if (!HasOnlyXmlNames(child)) return false;
  }
  return true;
}

bool ValidPath(const std::string& path) {
  if (path.empty() || path.front() == '\\' || path.back() == '\\') return false;
  return path.find("\\\\") == std::string::npos;
}

}  // namespace

bool LayoutTree::Parse(std::string_view bytes) {
  if (NestingDepth(bytes) > kMaxDepth) return false;
  std::istringstream stream{std::string(bytes)};
  boost::property_tree::ptree parsed;
  try {
    boost::property_tree::read_xml(stream, parsed, 0);
  } catch (const boost::property_tree::ptree_error&) {
    return false;
  }
  if (!HasOnlyXmlNames(parsed)) return false;
  tree_.swap(parsed);
  return true;
}

std::string LayoutTree::Serialize() const {
  std::ostringstream stream;
  boost::property_tree::write_xml(stream, tree_, boost::property_tree::xml_writer_make_settings<std::string>(' ', 0));
  return stream.str();
}

bool LayoutTree::HasKey(const std::string& path) const {
  return ValidPath(path) && tree_.get_child_optional(Path(path, '\\')).has_value();
}

bool LayoutTree::SetValue(const std::string& path, const std::string& value) {
  if (!ValidPath(path)) return false;
  tree_.put(Path(path, '\\'), value);
  return true;
}

std::optional<std::string> LayoutTree::GetValue(const std::string& path) const {
  if (!ValidPath(path)) return std::nullopt;
  const auto node = tree_.get_child_optional(Path(path, '\\'));
  if (!node) return std::nullopt;
  return node->data();
}

bool LayoutTree::RenameKey(const std::string& parent, const std::string& name, const std::string& new_name) {
  if (!ValidPath(parent) || !IsXmlName(new_name)) return false;
  const auto node = tree_.get_child_optional(Path(parent, '\\'));
  if (!node) return false;
  boost::property_tree::ptree& keys = *node;
  const auto found = keys.find(name);
  if (found == keys.not_found() || keys.find(new_name) != keys.not_found()) return false;
  boost::property_tree::ptree moved;
  moved.swap(found->second);
  keys.erase(keys.to_iterator(found));
  keys.push_back({new_name, std::move(moved)});
  return true;
}

}  // namespace torvi
