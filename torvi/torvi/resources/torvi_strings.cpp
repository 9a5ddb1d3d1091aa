// The program's own English texts: the defaults of the language libraries' texts of the
// same numbers, and the texts only the program has.
#include "torvi/torvi_resource_ids.h"
#include "win32/locale.h"
#include "win32/string_table.h"

namespace {

constexpr TorviStringTableEntry kStrings[] = {
    {IDR_MAINFRAME, u"TORVI CLIENT"},
    {IDS_ABOUT_CAPTION, u"About TORVI CLIENT"},
    {IDS_OLE_INIT_FAILED, u"OLE 初始化失败。请确保 OLE 库是正确的版本。"},
    {IDS_WINDOWS_MENU_TEXT, u"&Windows..."},
    {IDR_TORVITYPE, u"\nTORVI\nTORVI\n\n\nTORVI.Document\nTORVI.Document"},
    {IDC_ABOUT_PRODUCT, u"TORVI CLIENT"},
    {IDS_CLIENT_ACCOUNT, u"Client Account"},
    {IDS_FRAME_TITLE_FORMAT, u"TORVI - CLIENT Version %s"},
    {IDS_EXIT_QUESTION, u"Are you sure to exit?"},
    {IDS_EXIT_TITLE, u"Exit The System"},
    {IDS_WARNING, u"WARNING"},
    {IDS_CLIENT_VERSION, u"CLIENT VERSION"},
    {IDS_CLIENT_VERSION_FORMAT, u"TORVI CLIENT Version %s"},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
