// The traditional Chinese texts of the user interface (locale 1028). A text missing here
// comes from the program's English table.
#include "lang_table.h"

namespace {
constexpr TorviStringTableEntry kStrings[] = {
#include "zh_TW/all_texts.inc"
};
}  // namespace

TORVI_LANGUAGE_LIBRARY(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), kStrings);
