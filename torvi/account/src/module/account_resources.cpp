// The account library's own English texts, found by number like the program's.
#include "win32/locale.h"
#include "win32/string_table.h"

namespace {

constexpr TorviStringTableEntry kStrings[] = {
#include "module/account_texts.inc"
#include "module/today_orders_texts.inc"
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
