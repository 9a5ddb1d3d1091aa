// The library's dialog templates and its place in the resource chain, taken when the
// library is loaded so that CDialog finds its templates by number like the program's own.
#include <iterator>

#include "mfc/resource_handle.h"
#include "shared_controls/search_account_popup_list.h"
#include "shared_controls/today_order_list_popup.h"
#include "win32/listview.h"
#include "win32/module.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace {

constexpr TorviDialogControl kChoicePopupControls[] = {
    {TDK_CONTROL, IDC_TODAY_ORDER_LIST, nullptr, 0, 15, 53, 83,
     LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSCROLL, 0,
     u"SysListView32"},
    {TDK_PUSHBUTTON, 1, u"▲", 0, 0, 53, 14, 0, 0, nullptr, WS_VISIBLE},
    {TDK_PUSHBUTTON, 2, u"▼", 0, 98, 53, 14, 0, 0, nullptr, WS_VISIBLE},
};

constexpr DWORD kAccountListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// The account search list with a search box of its own, and the one the edit drops down.
constexpr TorviDialogControl kAccountSearchControls[] = {
    {TDK_EDITTEXT, 11001, nullptr, 2, 2, 176, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {TDK_CONTROL, IDC_SEARCH_ACCOUNT_LIST, nullptr, 2, 16, 176, 90, kAccountListStyle, 0, u"SysListView32"},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_PREV, u"< Prev", 2, 108, 40, 12, 0, 0, nullptr, WS_VISIBLE},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_NEXT, u"Next >", 138, 108, 40, 12, 0, 0, nullptr, WS_VISIBLE},
};
constexpr TorviDialogControl kAccountPopupControls[] = {
    {TDK_CONTROL, IDC_SEARCH_ACCOUNT_LIST, nullptr, 0, 0, 180, 90, kAccountListStyle, 0, u"SysListView32"},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_PREV, u"<& Prev", 2, 92, 40, 12, 0, 0, nullptr, WS_VISIBLE},
    {TDK_PUSHBUTTON, IDC_SEARCH_ACCOUNT_NEXT, u"&Next >", 138, 92, 40, 12, 0, 0, nullptr, WS_VISIBLE},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = IDD_SEARCH_ACCOUNT_LIST, .style = WS_POPUP | WS_BORDER, .cx = 180, .cy = 122,
     .fontName = u"Arial", .pointSize = 8, TORVI_RESOURCE_ITEMS(kAccountSearchControls)},
    {.id = IDD_SEARCH_ACCOUNT_POPUP, .style = WS_CHILD, .cx = 180, .cy = 106,
     .fontName = u"Arial", .pointSize = 8, TORVI_RESOURCE_ITEMS(kAccountPopupControls)},
    {.id = IDD_TODAY_ORDER_LIST_POPUP, .style = WS_POPUP | WS_BORDER, .cx = 54, .cy = 112,
     .fontName = u"Arial", .pointSize = 8, TORVI_RESOURCE_ITEMS(kChoicePopupControls)},
};

class ResourceChainMembership {
 public:
  ResourceChainMembership() {
    if (AfxInitExtensionModule(module_, GetModuleHandleW(u"SharedControlModule"))) {
      new CDynLinkLibrary(module_);
    }
  }
  ~ResourceChainMembership() { AfxTermExtensionModule(module_); }

 private:
  AFX_EXTENSION_MODULE module_{};
};

const ResourceChainMembership g_membership;

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
