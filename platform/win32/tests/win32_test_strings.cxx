// A language library in miniature, loaded by name by the module tests: a simplified
// Chinese string table in no particular order, and one exported function.
#include "win32/locale.h"
#include "win32/string_table.h"

namespace {

constexpr TorviStringTableEntry kStrings[] = {
    {3252, u"\u4FE1\u7528\u68C0\u67E5"},
    {1001, u"Hello from the library"},
    {1002, u""},
    {1003, u"\U0001F600 smile"},
    {47006, u"7"},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), kStrings);

extern "C" __attribute__((visibility("default"))) int win32_test_strings_answer() { return 42; }
