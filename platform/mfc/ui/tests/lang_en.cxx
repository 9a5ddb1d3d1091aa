// An English language library in miniature: strings and the sample dialog.
#include "sample_dialog.h"
#include "win32/locale.h"
#include "win32/string_table.h"

namespace {

constexpr TorviStringTableEntry kStrings[] = {
    {mfc_test::kGreetingString, u"Quantity"},
};

// The macro takes the texts by position, so they must stay in the same order as in the Chinese
// library.
constexpr TorviDialogControl kControls[] = MFC_TEST_SAMPLE_CONTROLS(u"Order quantity", u"Qty :", u"Confirm", u"Cancel");
constexpr TorviDialogTemplate kDialogs[] = {MFC_TEST_SAMPLE_TEMPLATE(u"Quantity", kControls)};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// Uses the same language id as the string table above; dialogCount has to follow the length of
// kDialogs.
TORVI_DEFINE_RESOURCE_TABLE(.language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), .dialogs = kDialogs,
                            .dialogCount = 1);
