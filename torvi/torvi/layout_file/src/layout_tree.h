// The keys and values of a layout file, held in memory while a layout is saved or loaded:
// each component of a key path one nested element, a value the text of its innermost
// element. Paths are UTF-8 with "\" between components.
//
// A layout file is outside input: bytes that are no well-formed document, or that nest
// deeper than any layout does, are refused and leave the tree as it was.

#ifndef TORVI_TORVI_LAYOUT_FILE_SRC_LAYOUT_TREE_H_
#define TORVI_TORVI_LAYOUT_FILE_SRC_LAYOUT_TREE_H_

#include <optional>
#include <string>
#include <string_view>

#include <boost/property_tree/ptree.hpp>

namespace torvi {

class LayoutTree {
 public:
  // False, the tree unchanged, for bytes that are no layout document.
  bool Parse(std::string_view bytes);
  // The declaration, a line break, then every element on one line.
  std::string Serialize() const;

  // A path with an empty component names nothing: false, nothing stored.
  bool HasKey(const std::string& path) const;
  bool SetValue(const std::string& path, const std::string& value);
  std::optional<std::string> GetValue(const std::string& path) const;
  // Gives the key `name` under `parent` the name `new_name`, with all it holds; false when
  // there is no such key, or `new_name` is no name the file can hold or is taken.
  bool RenameKey(const std::string& parent, const std::string& name, const std::string& new_name);

 private:
  boost::property_tree::ptree tree_;
};

}  // namespace torvi

#endif  // TORVI_TORVI_LAYOUT_FILE_SRC_LAYOUT_TREE_H_
