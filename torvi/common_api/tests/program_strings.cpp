// The test program's own string table, standing in for the terminal's English table: the
// texts the dialog localisation looks up by control ID.
#include "program_strings.h"
#include "win32/locale.h"
#include "win32/string_table.h"

namespace {
constexpr TorviStringTableEntry kStrings[] = {
    {kLabelTextId, u"Account"},         {kButtonTextId, u"Submit"}, {kEditTextId, u"Not for edits"},
    {kColumnsTextId, u"First||Second"}, {kEmptyTextId, u""},
};
}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
