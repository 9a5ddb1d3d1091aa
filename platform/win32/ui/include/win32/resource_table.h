// How a module (the program or a shared library) carries its user-interface resources:
// dialog templates, menus, accelerator tables, bitmaps, icons and cursors. Strings travel
// in the module's string table (win32/string_table.h).
//
// A module's resources are one C table exported under the symbol "torvi_resource_table",
// written with designated initialisers at namespace scope in one source file of the
// module (a program links with "-Wl,--export-dynamic-symbol=torvi_resource_table", as for
// its string table):
//
//   constexpr TorviDialogControl kLimitControls[] = {
//       {TDK_LTEXT, 11795, u"Client Limit Setting - Margin Limit", 7, 7, 120, 10},
//       {TDK_EDITTEXT, 11801, nullptr, 60, 22, 60, 12, ES_AUTOHSCROLL},
//       {TDK_DEFPUSHBUTTON, IDOK, u"OK", 20, 90, 45, 14},
//       {TDK_CONTROL, 11620, nullptr, 107, 26, 10, 14, UDS_ARROWKEYS, 0, u"msctls_updown32"},
//   };
//   constexpr TorviDialogTemplate kDialogs[] = {
//       {.id = 11794, .style = WS_POPUP | WS_CAPTION | WS_SYSMENU, .cx = 135, .cy = 110,
//        .caption = u"Client Limit", .fontName = u"Arial", .pointSize = 10,
//        TORVI_RESOURCE_ITEMS(kLimitControls)},
//   };
//   constexpr TorviMenuItem kMenuItems[] = {
//       {0, MF_POPUP, 0, u"&File"},
//       {1, MF_STRING, 40001, u"&Open"},
//       {1, MF_SEPARATOR},
//       {0, MF_POPUP, 0, u"&View"},
//       {1, MF_STRING | MF_CHECKED, 40004, u"&Grid"},
//   };
//   constexpr TorviMenuResource kMenus[] = {{30010, kMenuItems, std::size(kMenuItems)}};
//   constexpr TorviImageResource kImages[] = {
//       {.type = IMAGE_BITMAP, .id = 1102, .file = "res\\flag.png"},
//   };
//   TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs),
//                               .menus = kMenus, .menuCount = std::size(kMenus),
//                               .images = kImages, .imageCount = std::size(kImages));
//
// A dialog template is the dialog's place and size in dialog units, caption, style, font
// and its controls in tab order; a control is its kind (the resource script's control
// statements, or TDK_CONTROL with a class name), ID, text, place and size in dialog units
// and styles. Every control gets WS_CHILD | WS_VISIBLE, then its kind's own styles, then
// `style`; `removeStyle` takes bits away again (the script's NOT). A menu is a flat list in
// which an MF_POPUP item opens a sub-menu made of the items one level deeper that follow
// it. Pictures are the bytes of a PNG, BMP, ICO or packed DIB, either in the module
// (`data`) or in a file named relative to the program folder (`file`, "\" or "/").
//
// Resources are found by integer ID (MAKEINTRESOURCE) and, for pictures, also by name.
// A missing table simply has no resources. Any thread may look resources up.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_RESOURCE_TABLE_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_RESOURCE_TABLE_H_

#include <cstddef>

#include "win32/message.h"
#include "win32/types.h"

// The kinds of dialog controls, as resource scripts write them.
#define TDK_CONTROL 0u        // className and style as given
#define TDK_LTEXT 1u          // STATIC, SS_LEFT | WS_GROUP
#define TDK_RTEXT 2u          // STATIC, SS_RIGHT | WS_GROUP
#define TDK_CTEXT 3u          // STATIC, SS_CENTER | WS_GROUP
#define TDK_ICON 4u           // STATIC, SS_ICON; text "#<id>" names the icon resource
#define TDK_PUSHBUTTON 5u     // BUTTON, BS_PUSHBUTTON | WS_TABSTOP
#define TDK_DEFPUSHBUTTON 6u  // BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP
#define TDK_CHECKBOX 7u       // BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP
#define TDK_RADIOBUTTON 8u    // BUTTON, BS_AUTORADIOBUTTON
#define TDK_GROUPBOX 9u       // BUTTON, BS_GROUPBOX
#define TDK_EDITTEXT 10u      // EDIT, ES_LEFT | WS_BORDER | WS_TABSTOP
#define TDK_COMBOBOX 11u      // COMBOBOX, WS_TABSTOP (the CBS_ kind goes in style)
#define TDK_LISTBOX 12u       // LISTBOX, LBS_NOTIFY | WS_BORDER
#define TDK_SCROLLBAR 13u     // SCROLLBAR
#define TDK_BITMAP 14u        // STATIC, SS_BITMAP; text "#<id>" names the bitmap resource

// Dialog styles of the template.
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_SETFOREGROUND 0x200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

// Accelerator flags (ACCEL::fVirt).
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// Resource types, for FindResource.
#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_ACCELERATOR MAKEINTRESOURCEW(9)
#define RT_RCDATA MAKEINTRESOURCEW(10)
// A toolbar: WORD version (1), width, height, count, then the count command IDs (0 for a
// separator), as resource compilers write it; its bitmap has the same ID.
#define RT_TOOLBAR MAKEINTRESOURCEW(241)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

#ifndef MAKEINTRESOURCEW
#define IS_INTRESOURCE(r) ((reinterpret_cast<ULONG_PTR>(r) >> 16) == 0)
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#endif

extern "C" {

// Every member has a default, so tables name only what they need.
struct TorviDialogControl {
  UINT kind = 0;
  int id = 0;
  const char16_t* text = nullptr;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  const char16_t* className = nullptr;  // TDK_CONTROL only
  DWORD removeStyle = 0;
};

struct TorviDialogTemplate {
  UINT id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  const char16_t* caption = nullptr;
  // With a font name DS_SETFONT is implied: the dialog and its controls use it, and it
  // gives the dialog units their size.
  const char16_t* fontName = nullptr;
  WORD pointSize = 0;
  const TorviDialogControl* controls = nullptr;
  std::size_t controlCount = 0;
  // A window class of the program's own instead of the dialog class; null for the latter.
  const char16_t* className = nullptr;
};

struct TorviMenuItem {
  BYTE depth = 0;
  UINT flags = 0;  // MF_STRING, MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, ...
  UINT id = 0;
  const char16_t* text = nullptr;
};

struct TorviMenuResource {
  UINT id = 0;
  const TorviMenuItem* items = nullptr;
  std::size_t count = 0;
};

struct ACCEL {
  BYTE fVirt = 0;
  WORD key = 0;
  WORD cmd = 0;
};
using LPACCEL = ACCEL*;

struct TorviAcceleratorResource {
  UINT id = 0;
  const ACCEL* entries = nullptr;
  std::size_t count = 0;
};

struct TorviImageResource {
  UINT type = 0;                   // IMAGE_BITMAP, IMAGE_ICON or IMAGE_CURSOR
  UINT id = 0;                     // 0 when the resource is known by name only
  const char16_t* name = nullptr;  // may be null
  const char* file = nullptr;      // relative to the program folder; or null, then data/size
  const void* data = nullptr;
  std::size_t size = 0;
};

// A resource of any other type: a named type ("DATA") or a numbered one (RT_RCDATA's
// 10), with bytes in the module or in a file relative to the program folder.
struct TorviCustomResource {
  const char16_t* type = nullptr;  // or null, with typeId
  UINT typeId = 0;
  UINT id = 0;                     // 0 when the resource is known by name only
  const char16_t* name = nullptr;  // may be null
  const char* file = nullptr;      // or null, then data/size
  const void* data = nullptr;
  std::size_t size = 0;
};

struct TorviResourceTable {
  LANGID language = 0;
  const TorviDialogTemplate* dialogs = nullptr;
  std::size_t dialogCount = 0;
  const TorviMenuResource* menus = nullptr;
  std::size_t menuCount = 0;
  const TorviAcceleratorResource* accelerators = nullptr;
  std::size_t acceleratorCount = 0;
  const TorviImageResource* images = nullptr;
  std::size_t imageCount = 0;
  const TorviCustomResource* customs = nullptr;
  std::size_t customCount = 0;
};

}  // extern "C"

#define TORVI_RESOURCE_TABLE_SYMBOL "torvi_resource_table"

// `.controls = list, .controlCount = std::size(list)` for a template's control table.
#define TORVI_RESOURCE_ITEMS(list) .controls = (list), .controlCount = sizeof(list) / sizeof((list)[0])

#define TORVI_DEFINE_RESOURCE_TABLE(...) \
  extern "C"                             \
      __attribute__((visibility("default"))) constinit const TorviResourceTable torvi_resource_table = {__VA_ARGS__}

namespace win32 {

// The resource table of `module` (null: the program), or null when it has none or the
// handle is not a module.
const TorviResourceTable* FindResourceTable(HINSTANCE module);
// Dialog template `name` (MAKEINTRESOURCE id) of the module, or null.
const TorviDialogTemplate* FindDialogTemplate(HINSTANCE module, LPCWSTR name);
const TorviMenuResource* FindMenuResource(HINSTANCE module, LPCWSTR name);
const TorviAcceleratorResource* FindAcceleratorResource(HINSTANCE module, LPCWSTR name);
// A picture of `type` (IMAGE_BITMAP, IMAGE_ICON, IMAGE_CURSOR; any picture serves as an
// icon or a cursor, only a bitmap as a bitmap) by id or name; the bytes stay valid while the module
// is loaded (a file is read once and kept). False when the module has no such picture.
bool FindImageResource(HINSTANCE module, LPCWSTR name, UINT type, const void** data, std::size_t* size);

}  // namespace win32

// The module's resource of the type and name: RT_DIALOG, RT_MENU, RT_ACCELERATOR,
// RT_BITMAP, RT_ICON / RT_GROUP_ICON, RT_CURSOR / RT_GROUP_CURSOR, or a custom type by its
// name (any case, "DATA") or number. Names and named types may also be written "#<id>".
// Null with ERROR_RESOURCE_NAME_NOT_FOUND (ERROR_RESOURCE_TYPE_NOT_FOUND when the module
// has no resource of a custom type at all). The handle stays valid while the module is
// loaded; LoadResource and LockResource then give its bytes (a dialog, menu or accelerator
// resource: the table entry itself), SizeofResource their size.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
inline HRSRC FindResource(HMODULE module, LPCWSTR name, LPCWSTR type) { return FindResourceW(module, name, type); }
// Null for a null handle (ERROR_INVALID_HANDLE).
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
// 0 for a null handle.
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Resources are never freed by their users: FALSE, as on Windows.
BOOL FreeResource(HGLOBAL data);

// The system's predefined icons, for LoadIcon with a null instance: pictures of our own
// (a window, a red disc with a cross, a blue disc with "?" or "i", a yellow triangle with
// "!", a shield) at the system's icon size, one shared handle each.
#define IDI_APPLICATION MAKEINTRESOURCEW(32512)
#define IDI_HAND MAKEINTRESOURCEW(32513)
#define IDI_QUESTION MAKEINTRESOURCEW(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEW(32515)
#define IDI_ASTERISK MAKEINTRESOURCEW(32516)
#define IDI_WINLOGO MAKEINTRESOURCEW(32517)
#define IDI_SHIELD MAKEINTRESOURCEW(32518)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// An icon resource of the module (null: the program; a predefined IDI_ icon is tried
// first then), at the system's icon size. Null with ERROR_RESOURCE_NAME_NOT_FOUND.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
inline HICON LoadIcon(HINSTANCE instance, LPCWSTR name) { return LoadIconW(instance, name); }

// A menu built from the module's menu resource (win32/menu.h calls work on it); the caller
// destroys it. Null with ERROR_RESOURCE_NAME_NOT_FOUND.
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
inline HMENU LoadMenu(HINSTANCE instance, LPCWSTR name) { return LoadMenuW(instance, name); }

// Accelerator tables: made from a module's table or from entries; each handle holds its
// own copy. TranslateAccelerator turns a WM_KEYDOWN / WM_SYSKEYDOWN matching an entry into
// WM_COMMAND (MAKEWPARAM(cmd, 1), 0) sent to `window`, and answers non-zero then.
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
HACCEL CreateAcceleratorTableW(LPACCEL entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to `count` entries (null: answers the number of entries).
int CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int count);
int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG msg);
inline HACCEL LoadAccelerators(HINSTANCE instance, LPCWSTR name) { return LoadAcceleratorsW(instance, name); }
inline HACCEL CreateAcceleratorTable(LPACCEL entries, int count) { return CreateAcceleratorTableW(entries, count); }
inline int TranslateAccelerator(HWND window, HACCEL table, LPMSG msg) {
  return TranslateAcceleratorW(window, table, msg);
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_RESOURCE_TABLE_H_
