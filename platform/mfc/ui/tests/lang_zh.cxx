// A simplified Chinese language library in miniature: strings and the sample dialog.
#include "mfc/ribbon/ribbon_strings.h"
#include "mfc/windows_manager_strings.h"
#include "sample_dialog.h"
#include "win32/locale.h"
#include "win32/string_table.h"

namespace {

// The texts are written as escapes, so the source stays plain ASCII. Captions with a mnemonic
// carry it as a Latin letter in brackets, such as (&A), because the Chinese words have no letter
// to underline. The windows dialog test compares its caption with the same two characters as
// AFX_IDS_WINDOWS_CAPTION here.
constexpr TorviStringTableEntry kStrings[] = {
    {mfc_test::kGreetingString, u"\u6570\u91CF"},
    {AFX_IDS_RIBBON_MINIMIZE, u"\u6700\u5C0F\u5316\u529F\u80FD\u533A"},
    {AFX_IDS_WINDOWS_CAPTION, u"\u7A97\u53E3"},
    {AFX_IDS_WINDOWS_ACTIVATE, u"\u6FC0\u6D3B(&A)"},
    {AFX_IDS_WINDOWS_OK, u"\u786E\u5B9A"},
    {AFX_IDS_WINDOWS_SAVE, u"\u4FDD\u5B58(&S)"},
    {AFX_IDS_WINDOWS_CLOSE, u"\u5173\u95ED\u7A97\u53E3(&C)"},
    {AFX_IDS_WINDOWS_HELP, u"\u5E2E\u52A9(&H)"},
    {AFX_IDS_WINDOWS_LIST, u"\u9009\u62E9\u7A97\u53E3(&S)\uFF1A"},
};

constexpr TorviDialogControl kControls[] =
    MFC_TEST_SAMPLE_CONTROLS(u"\u59D4\u6258\u6570\u91CF", u"\u6570\u91CF\uFF1A", u"\u786E\u8BA4", u"\u53D6\u6D88");
constexpr TorviDialogTemplate kDialogs[] = {MFC_TEST_SAMPLE_TEMPLATE(u"\u6570\u91CF", kControls)};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), kStrings);
// The dialog is registered under the same language id as the strings; dialogCount has to grow with
// kDialogs.
TORVI_DEFINE_RESOURCE_TABLE(.language = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), .dialogs = kDialogs,
                            .dialogCount = 1);
