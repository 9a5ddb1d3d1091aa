// Sizes shared by the tree-list's layout, painting and input. Private to the kit.

#ifndef PLATFORM_KITS_TREELIST_SRC_TREE_LIST_GEOMETRY_H_
#define PLATFORM_KITS_TREELIST_SRC_TREE_LIST_GEOMETRY_H_

namespace treelist {

// Indentation per level, and the room of the expand button in it.
constexpr int kIndent = 16;
constexpr int kButtonSide = 9;
// Between a cell's edges and its text.
constexpr int kTextMargin = 4;
// Header height beyond the font's line.
constexpr int kHeaderPadding = 8;
// Row height beyond the font's line, when no item height is set.
constexpr int kRowPadding = 4;
constexpr int kWheelRows = 3;

}  // namespace treelist

#endif  // PLATFORM_KITS_TREELIST_SRC_TREE_LIST_GEOMETRY_H_
