// WidgetModule's own resources: its English texts, its dialog templates and its pictures,
// and the library's place in the resource chain, taken when the library is loaded so that
// CDialog, CBitmap and the text look-ups find them by number like the program's own.
#include <iterator>

#include "grid/filters/filter_dialog_templates.h"
#include "mfc/resource_handle.h"
#include "module/widget_module_handle.h"
#include "ui/resource_ids.h"
#include "widgets/widget_dialog_templates.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

#include "widget_pictures.inc"

using namespace widget_ids;

// Each text is found by its number, so the order of the rows carries no meaning. "Options:",
// "Confirm" and "Cancel" also stand in the dialog controls below, as separate copies: a change of
// wording has to be made in both places.
constexpr TorviStringTableEntry kStrings[] = {
    {kDefaultProfileText, u"Default"},
    {kSpecialProfileText, u"Special"},
    {kResetColumnsText, u"Reset Columns"},
    {kColumnProfilesText, u"Column Profiles"},
    {kMultipleColumnsSortingText, u"Multiple Columns Sorting"},
    {kRemoveSortingText, u"Remove Sorting"},
    {kMultipleChoiceText, u"Multiple Choice"},
    {kOptionsText, u"Options:"},
    {kConfirmText, u"Confirm"},
    {kCancelText, u"Cancel"},
    {kPropertyGridConfirmText, u"CONFIRM"},
    {kPropertyGridCancelText, u"CANCEL"},
    {kSelectAllText, u"Select All"},
    {kExportFailedText, u"The file could not be written."},
};

// The four numbers after the text are x, y, width and height in dialog units. The list ends at 11
// + 153 = 164, the buttons start at 167 and end at 181, just inside the dialog's height of 182. A
// taller list therefore needs the buttons and the dialog moved with it. The list shows rows
// without a column header, allows one selected row and keeps it visible when the focus is
// elsewhere.
constexpr TorviDialogControl kMultiSetControls[] = {
    {TDK_DEFPUSHBUTTON, kMultiSetConfirm, u"Confirm", 23, 167, 50, 14},
    {TDK_PUSHBUTTON, kMultiSetCancel, u"Cancel", 97, 167, 50, 14},
    {TDK_CONTROL, kMultiSetList, nullptr, 5, 11, 162, 153,
     LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, u"SysListView32"},
    {TDK_LTEXT, kMultiSetOptionsLabel, u"Options:", 6, 2, 28, 8},
};

// Only the first dialog is written out here; the macros bring in the others from their headers. No
// comma stands between the two macros, so the first has to end with its own.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kMultiSetDialog,
     .style = WS_POPUP | DS_MODALFRAME,
     .cx = 174,
     .cy = 182,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kMultiSetControls)},
    WIDGET_BOX_DIALOG_TEMPLATES FILTER_DIALOG_TEMPLATES,
};

// The size comes from sizeof, so the picture has to be an array whose full type is known here; for
// a pointer it would give the size of the pointer.
#define TORVI_PICTURE(number, picture) \
  { .type = IMAGE_BITMAP, .id = (number), .data = (picture), .size = sizeof(picture) }

// Ties each picture number to its bytes. Every pager button has three pictures, for normal, hot
// and pressed, so a new button of that kind needs three rows.
constexpr TorviImageResource kImages[] = {
    TORVI_PICTURE(kSortUpPicture, kPicture_sort_up),
    TORVI_PICTURE(kSortDownPicture, kPicture_sort_down),
    TORVI_PICTURE(kSortUpLevel1Picture, kPicture_sort_up_1),
    TORVI_PICTURE(kSortUpLevel2Picture, kPicture_sort_up_2),
    TORVI_PICTURE(kSortUpLevel3Picture, kPicture_sort_up_3),
    TORVI_PICTURE(kSortDownLevel1Picture, kPicture_sort_down_1),
    TORVI_PICTURE(kSortDownLevel2Picture, kPicture_sort_down_2),
    TORVI_PICTURE(kSortDownLevel3Picture, kPicture_sort_down_3),
    TORVI_PICTURE(kPagerFirstPicture, kPicture_pager_first_normal),
    TORVI_PICTURE(kPagerFirstHotPicture, kPicture_pager_first_hot),
    TORVI_PICTURE(kPagerFirstPressedPicture, kPicture_pager_first_pressed),
    TORVI_PICTURE(kPagerPreviousPicture, kPicture_pager_previous_normal),
    TORVI_PICTURE(kPagerPreviousHotPicture, kPicture_pager_previous_hot),
    TORVI_PICTURE(kPagerPreviousPressedPicture, kPicture_pager_previous_pressed),
    TORVI_PICTURE(kPagerNextPicture, kPicture_pager_next_normal),
    TORVI_PICTURE(kPagerNextHotPicture, kPicture_pager_next_hot),
    TORVI_PICTURE(kPagerNextPressedPicture, kPicture_pager_next_pressed),
    TORVI_PICTURE(kPagerLastPicture, kPicture_pager_last_normal),
    TORVI_PICTURE(kPagerLastHotPicture, kPicture_pager_last_hot),
    TORVI_PICTURE(kPagerLastPressedPicture, kPicture_pager_last_pressed),
    TORVI_PICTURE(kHeaderFilteredPicture, kPicture_header_filtered),
    TORVI_PICTURE(kAddButtonPicture, kPicture_grid_add_button),
    TORVI_PICTURE(kDeleteButtonPicture, kPicture_grid_delete_button),
};

#undef TORVI_PICTURE

// Joins the chain for the life of the loaded library.
class ResourceChainMembership {
 public:
  // The chain entry is made only when the module was initialised. Constructing CDynLinkLibrary
  // links it into the chain, and no pointer is kept because AfxTermExtensionModule deletes the
  // entries of this module; deleting it here too would free it twice.
  ResourceChainMembership() {
    if (AfxInitExtensionModule(module_, widget_module::ModuleHandle())) {
      new CDynLinkLibrary(module_);
    }
  }
  ~ResourceChainMembership() { AfxTermExtensionModule(module_); }

 private:
  // Starts zeroed, which marks the module as not yet initialised. The same object has to serve
  // both calls, as it carries the module's state from one to the other.
  AFX_EXTENSION_MODULE module_{};
};

// Being a global, it is constructed when the library is loaded and destroyed when it is unloaded.
// The tables above are constexpr and so are ready before it runs.
const ResourceChainMembership g_membership;

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The counts follow the arrays, so a new dialog or picture needs only its row.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .images = kImages,
                            .imageCount = std::size(kImages));
