// The library's dialog templates and its place in the resource chain, taken when the
// library is loaded so that CDialog finds its templates by number like the program's own.
#include <iterator>

#include "mfc/resource_handle.h"
#include "shared_controls/search_account_popup_list.h"
#include "shared_controls/today_order_list_popup.h"
#include "win32/listview.h"
#include "win32/module.h"
#include "win32/resource_table.h"
#include "win32/treeview.h"
#include "win32/window.h"

namespace {

// The controls stack without overlap, in dialog units: the up button covers 0 to 14, the list 15
// to 98 and the down button 98 to 112, which is the full height of the template that uses them. A
// change to one height has to be carried into the others.
constexpr TorviDialogControl kChoicePopupControls[] = {
    {TDK_CONTROL, IDC_TODAY_ORDER_LIST, nullptr, 0, 15, 53, 83,
     LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSCROLL, 0, u"SysListView32"},
    {TDK_PUSHBUTTON, 1, u"▲", 0, 0, 53, 14, 0, 0, nullptr, WS_VISIBLE},
    {TDK_PUSHBUTTON, 2, u"▼", 0, 98, 53, 14, 0, 0, nullptr, WS_VISIBLE},
};

// Both account lists share this style. LVS_SHOWSELALWAYS keeps the marked row visible while the
// focus is elsewhere, as it is while someone types in an edit above the list.
constexpr DWORD kAccountListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// The account search list with a search box of its own, and the one the edit drops down.
constexpr TorviDialogControl kAccountSearchControls[] = {
    {TDK_EDITTEXT, 11001, nullptr, 2, 2, 176, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {TDK_CONTROL, IDC_SEARCH_ACCOUNT_LIST, nullptr, 2, 16, 176, 90, kAccountListStyle, 0, u"SysListView32"},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_PREV, u"< Prev", 2, 108, 40, 12, 0, 0, nullptr, WS_VISIBLE},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_NEXT, u"Next >", 138, 108, 40, 12, 0, 0, nullptr, WS_VISIBLE},
};
// The list and the two paging buttons carry the same ids as in the search dialog above, so one id
// finds the same control in either template. There is no edit box here, so the list starts at the
// top edge.
constexpr TorviDialogControl kAccountPopupControls[] = {
    {TDK_CONTROL, IDC_SEARCH_ACCOUNT_LIST, nullptr, 0, 0, 180, 90, kAccountListStyle, 0, u"SysListView32"},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_PREV, u"<& Prev", 2, 92, 40, 12, 0, 0, nullptr, WS_VISIBLE},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_NEXT, u"&Next >", 138, 92, 40, 12, 0, 0, nullptr, WS_VISIBLE},
};

// The one-line symbol bar and the symbol selector with its tree.
constexpr TorviDialogControl kSymbolBarControls[] = {
    {TDK_EDITTEXT, 11011, nullptr, 44, 3, 109, 12, ES_AUTOHSCROLL},
    {TDK_DEFPUSHBUTTON, 11009, u"&Confirm", 158, 3, 44, 13},
    {TDK_PUSHBUTTON, 11010, u"Sy&mbol", 4, 3, 38, 12},
};
constexpr TorviDialogControl kSymbolSelectorControls[] = {
    {TDK_EDITTEXT, 11015, nullptr, 2, 164, 98, 15, ES_AUTOHSCROLL},
    {TDK_CONTROL, 11014, nullptr, 1, 16, 206, 147,
     TVS_HASLINES | TVS_LINESATROOT | TVS_SINGLEEXPAND | WS_BORDER | WS_TABSTOP, 0, u"SysTreeView32"},
    {TDK_PUSHBUTTON, 11016, u"&OK", 103, 164, 50, 15},
    {TDK_PUSHBUTTON, 11017, u"&CANCEL", 155, 164, 50, 15},
    {TDK_LTEXT, 11018, u"SELECT THE SYMBOL", 5, 2, 196, 12},
};

// The WS_CHILD template needs a parent window to be created in, while the WS_POPUP ones stand on
// their own.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = 11008,
     .style = WS_POPUP | WS_SYSMENU,
     .cx = 207,
     .cy = 18,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kSymbolBarControls)},
    {.id = 11013,
     .style = WS_POPUP | WS_BORDER | WS_SYSMENU,
     .cx = 208,
     .cy = 182,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kSymbolSelectorControls)},
    {.id = IDD_SEARCH_ACCOUNT_LIST,
     .style = WS_POPUP | WS_BORDER,
     .cx = 180,
     .cy = 122,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAccountSearchControls)},
    {.id = IDD_SEARCH_ACCOUNT_POPUP,
     .style = WS_CHILD,
     .cx = 180,
     .cy = 106,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAccountPopupControls)},
    {.id = IDD_TODAY_ORDER_LIST_POPUP,
     .style = WS_POPUP | WS_BORDER,
     .cx = 54,
     .cy = 112,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kChoicePopupControls)},
};

class ResourceChainMembership {
 public:
  // The CDynLinkLibrary is not kept here because MFC links it into its own list, and
  // AfxTermExtensionModule deletes it again. If the initialisation reports failure, the library
  // does not join the chain.
  ResourceChainMembership() {
    if (AfxInitExtensionModule(module_, GetModuleHandleW(u"SharedControlModule"))) {
      new CDynLinkLibrary(module_);
    }
  }
  ~ResourceChainMembership() { AfxTermExtensionModule(module_); }

 private:
  // Must start zeroed and live as long as the chain entry, since MFC records the module's state in
  // it.
  AFX_EXTENSION_MODULE module_{};
};

// Nothing reads this object. It exists for its constructor and destructor, which run as the
// library is loaded and unloaded, so it must not be dropped as unused.
const ResourceChainMembership g_membership;

}  // namespace

// The count is taken from the array, so a dialog added to kDialogs is registered without another
// edit.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
