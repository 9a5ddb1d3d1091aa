// The simplified Chinese texts of the user interface (locale 2052). A text missing here
// comes from the program's English table.
#include "lang_table.h"

namespace {
constexpr TorviStringTableEntry kStrings[] = {
#include "zh_CN/all_texts.inc"
};
}  // namespace

TORVI_LANGUAGE_LIBRARY(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), kStrings);
