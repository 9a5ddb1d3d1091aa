#include "layout_tree.h"

#include <algorithm>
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

}  // namespace torvi
