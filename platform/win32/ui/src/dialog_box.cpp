/*
 * Builds dialogs from templates, runs them modally or modelessly, and supplies the default dialog
 * procedure. CreateDialogIndirectParamW makes the hidden window, its font and its controls, then
 * sends WM_INITDIALOG and shows it if the template asks for that; the modal calls add a disabled
 * owner and a message loop around it. EndDialog only records a result and hides the window, and
 * the loop notices this through DialogEnded. What is known of a dialog sits in g_dialogs, under
 * g_mutex, from creation until WM_NCDESTROY.
 */
#include "win32/dialog_box.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "dialog_navigation.h"
#include "win32/controls.h"
#include "win32/cursor.h"
#include "win32/dialog_message.h"
#include "win32/font.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_loop.h"
#include "win32/monitor.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"
#include "window_state.h"

namespace {

constexpr char16_t kDialogClass[] = u"#32770";
constexpr int kDefaultPointSize = 8;

// What the dialog manager keeps for each dialog it made.
struct DialogState {
  // Average character width in the low word and height in the high word, as MAKELONG packs them.
  LONG base_units = 0;
  // Owned by this entry and deleted on WM_NCDESTROY; null when the template names no font.
  HFONT font = nullptr;
  bool ended = false;
  INT_PTR result = 0;
  // Set by DM_SETDEFID; 0 means none was set, and DefaultButtonId then asks the children.
  int default_id = 0;
};

// Guards g_dialogs. It is not recursive, so it must be released before a window call that can send
// messages: a handler may come back into EndDialog or MapDialogRect, which take it again.
std::mutex g_mutex;
std::map<HWND, DialogState> g_dialogs;
// Handed from the creating call to the dialog's first message.
thread_local DLGPROC t_pending_procedure = nullptr;

// The caller must hold g_mutex, and may use the pointer only while holding it, because
// WM_NCDESTROY erases the entry.
DialogState* StateLocked(HWND dialog) {
  auto it = g_dialogs.find(dialog);
  return it != g_dialogs.end() ? &it->second : nullptr;
}

LONG BaseUnitsOf(HWND dialog) {
  std::lock_guard<std::mutex> lock(g_mutex);
  const DialogState* state = StateLocked(dialog);
  return state ? state->base_units : GetDialogBaseUnits();
}

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
// With base units 6 by 13, a 50 by 14 button becomes 75 by 23 pixels (22.75 rounded). Position and
// size are rounded separately, so equal template sizes give equal pixel sizes wherever the
// controls stand.
RECT DialogUnitsToPixels(LONG base_units, int x, int y, int cx, int cy) {
  const int bx = LOWORD(base_units);
  const int by = HIWORD(base_units);
  const int left = MulDiv(x, bx, 4);
  const int top = MulDiv(y, by, 8);
  return RECT{left, top, left + MulDiv(cx, bx, 4), top + MulDiv(cy, by, 8)};
}

struct KindStyle {
  const char16_t* class_name;
  DWORD style;
};

// Gives the window class and the styles a control kind implies. A kind not listed uses the class
// name of the template item, and if that is null MakeControl fails.
KindStyle StyleOfKind(const TorviDialogControl& control) {
  switch (control.kind) {
    case TDK_LTEXT:
      return {u"STATIC", SS_LEFT | WS_GROUP};
    case TDK_RTEXT:
      return {u"STATIC", SS_RIGHT | WS_GROUP};
    case TDK_CTEXT:
      return {u"STATIC", SS_CENTER | WS_GROUP};
    case TDK_ICON:
      return {u"STATIC", SS_ICON};
    case TDK_BITMAP:
      return {u"STATIC", SS_BITMAP};
    case TDK_PUSHBUTTON:
      return {u"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
    case TDK_DEFPUSHBUTTON:
      return {u"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP};
    case TDK_CHECKBOX:
      return {u"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP};
    case TDK_RADIOBUTTON:
      return {u"BUTTON", BS_AUTORADIOBUTTON};
    case TDK_GROUPBOX:
      return {u"BUTTON", BS_GROUPBOX};
    case TDK_EDITTEXT:
      return {u"EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP};
    case TDK_COMBOBOX:
      return {u"COMBOBOX", WS_TABSTOP};
    case TDK_LISTBOX:
      return {u"LISTBOX", LBS_NOTIFY | WS_BORDER};
    case TDK_SCROLLBAR:
      return {u"SCROLLBAR", 0};
    default:
      return {control.className, 0};
  }
}

// "#123" names resource 123; anything else is shown as text.
LPCWSTR ImageName(const char16_t* text) {
  // A single non-digit after the '#' rejects the whole name, so "#12a" gives null. A lone "#"
  // yields id 0, which as a resource pointer is null too, and the caller loads nothing.
  if (text == nullptr || text[0] != u'#') return nullptr;
  UINT id = 0;
  for (const char16_t* c = text + 1; *c != 0; ++c) {
    if (*c < u'0' || *c > u'9') return nullptr;
    id = id * 10 + static_cast<UINT>(*c - u'0');
  }
  return MAKEINTRESOURCEW(id);
}

// An image that is not named or cannot be loaded leaves the control empty; it does not make the
// dialog fail.
void SetStaticImage(HWND control, HINSTANCE instance, const TorviDialogControl& item) {
  LPCWSTR name = ImageName(item.text);
  if (name == nullptr) return;
  const bool icon = item.kind == TDK_ICON;
  HANDLE image = LoadImageW(instance, name, icon ? IMAGE_ICON : IMAGE_BITMAP, 0, 0, icon ? LR_DEFAULTSIZE : 0);
  if (image != nullptr) {
    SendMessageW(control, STM_SETIMAGE, icon ? IMAGE_ICON : IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
  }
}

bool MakeControl(HWND dialog, HINSTANCE instance, LONG base_units, HFONT font, const TorviDialogControl& item) {
  const KindStyle kind = StyleOfKind(item);
  if (kind.class_name == nullptr) return false;
  // removeStyle is applied last, so a template can take away even what is added here, such as
  // WS_VISIBLE or the WS_TABSTOP of a push button.
  const DWORD style = ((WS_CHILD | WS_VISIBLE | kind.style | item.style) & ~item.removeStyle);
  const RECT rect = DialogUnitsToPixels(base_units, item.x, item.y, item.cx, item.cy);
  const bool image = item.kind == TDK_ICON || item.kind == TDK_BITMAP;
  // For icons and bitmaps the text is a resource name, so it is kept out of the window text and
  // read again by SetStaticImage.
  LPCWSTR text = image || item.text == nullptr ? u"" : item.text;
  // For a child window the menu parameter carries the control id, which GetDlgItem later searches
  // for.
  HWND control = CreateWindowExW(item.exStyle, kind.class_name, text, style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
  if (control == nullptr) return false;
  if (font != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (image) SetStaticImage(control, instance, item);
  return true;
}

HWND FirstTabStop(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if ((style & WS_TABSTOP) != 0 && (style & WS_DISABLED) == 0) return child;
  }
  return nullptr;
}

// The work area of the owner's monitor, or of the primary one without an owner.
RECT WorkAreaOf(HWND owner) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  HMONITOR monitor = owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                      : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  // Without monitor information the work area comes from the system parameter instead.
  if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// DS_CENTER ignores the template position and centres in the work area: a 300 pixel wide dialog on
// one from 0 to 1920 starts at 810. Otherwise the position counts from the owner's client origin,
// or from the screen origin without an owner.
POINT PopupOrigin(HWND owner, const RECT& window, DWORD style, const RECT& work) {
  if ((style & DS_CENTER) != 0) {
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    return POINT{work.left + (work.right - work.left - width) / 2, work.top + (work.bottom - work.top - height) / 2};
  }
  POINT origin{0, 0};
  if (owner != nullptr) ClientToScreen(owner, &origin);
  return POINT{origin.x + window.left, origin.y + window.top};
}

// Switches a push button between default and ordinary look. The button's own dialog code decides
// whether it is one, so a check box or an edit control with this id keeps its style.
void RestyleButton(HWND dialog, int id, bool make_default) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return;
  const LRESULT code = SendMessageW(button, WM_GETDLGCODE, 0, 0);
  if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) return;
  // The type bits must be cleared first, since button types are values in a shared field and not
  // separate flags.
  const LONG style = GetWindowLongW(button, GWL_STYLE) & ~BS_TYPEMASK;
  SendMessageW(button, BM_SETSTYLE, style | (make_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
}

// An id set by DM_SETDEFID wins; otherwise the first child reporting itself as the default push
// button is taken, and 0 means there is none. The lock ends before the children are asked, because
// their procedures run during SendMessageW.
int DefaultButtonId(HWND dialog) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    const DialogState* state = StateLocked(dialog);
    if (state != nullptr && state->default_id != 0) return state->default_id;
  }
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
      return GetDlgCtrlID(child);
    }
  }
  return 0;
}

// For these messages the dialog procedure's return value is itself the answer, for example a brush
// for the WM_CTLCOLOR messages. For others it only says whether the message was handled, and the
// answer lies in DWLP_MSGRESULT.
bool ReturnsDirectly(UINT message) {
  return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG ||
         message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
         message == WM_QUERYDRAGICON;
}

LRESULT CALLBACK DialogClassProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefDlgProcW(dialog, message, wparam, lparam);
}

void EnsureDialogClass() {
  // The static initialiser registers the class once, even when several threads create their first
  // dialog together.
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = &DialogClassProc;
    // Reserves the window slots DWLP_MSGRESULT and DWLP_DLGPROC that DefDlgProcW uses. A class
    // named by a template needs the same extra bytes if its procedure passes messages there.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    // A system colour stands in for a brush as its index plus one, so that index 0 is not taken
    // for a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kDialogClass;
    return RegisterClassExW(&wc);
  }();
  (void)atom;
}

// The module's template, or null with ERROR_RESOURCE_NAME_NOT_FOUND.
const TorviDialogTemplate* TemplateOf(HINSTANCE instance, LPCWSTR name) {
  const TorviDialogTemplate* dialog_template = win32::FindDialogTemplate(instance, name);
  if (dialog_template == nullptr) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return dialog_template;
}

// Goes up to the top-level window: given a child control as parent, the modal code must disable
// the whole window around it, not just that control.
HWND OwnerOf(HWND parent) {
  if (parent == nullptr) return nullptr;
  HWND root = GetAncestor(parent, GA_ROOT);
  return root != nullptr ? root : parent;
}

}  // namespace

// Estimates the character cell from the point size alone, at 96 dots per inch with a line height
// of 1.2 and a width of 6/13 of the height. 8 points give 12.8, rounded to 13, and a width of 6;
// 10 points give 16 and 7. Zero or negative sizes count as the default.
LONG DialogBaseUnitsForPointSize(int point_size) {
  if (point_size <= 0) point_size = kDefaultPointSize;
  const int height = static_cast<int>(std::lround(point_size * 96.0 / 72.0 * 1.2));
  const int width = static_cast<int>(std::lround(height * 6.0 / 13.0));
  return MAKELONG(width, height);
}

LONG GetDialogBaseUnits() { return DialogBaseUnitsForPointSize(kDefaultPointSize); }

// Converts all four edges as coordinates, so right and bottom are not taken as a size: with base
// units 6 by 13, {4, 8, 54, 22} becomes {6, 13, 81, 36}. A window that has no dialog entry uses
// the default base units.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  if (rect == nullptr || !IsWindow(dialog)) return FALSE;
  const LONG units = BaseUnitsOf(dialog);
  *rect = RECT{MulDiv(rect->left, LOWORD(units), 4), MulDiv(rect->top, HIWORD(units), 8),
               MulDiv(rect->right, LOWORD(units), 4), MulDiv(rect->bottom, HIWORD(units), 8)};
  return TRUE;
}

HWND CreateDialogIndirectParamW(HINSTANCE instance, const TorviDialogTemplate* dialog_template, HWND parent,
                                DLGPROC procedure, LPARAM init_param) {
  if (dialog_template == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  EnsureDialogClass();
  const TorviDialogTemplate& t = *dialog_template;
  // The template's point size counts only together with a font name.
  const LONG units = DialogBaseUnitsForPointSize(t.fontName ? t.pointSize : kDefaultPointSize);
  HFONT font = nullptr;
  if (t.fontName != nullptr) {
    // A negative height asks for the character height without internal leading: 8 points become
    // -11.
    font =
        CreateFontW(-MulDiv(t.pointSize, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, t.fontName);
  }
  // The window is created hidden even if the template says visible, so that its controls exist and
  // WM_INITDIALOG has run before it appears.
  const DWORD style = static_cast<DWORD>(t.style) & ~WS_VISIBLE;
  DWORD ex_style = t.exStyle;
  if ((t.style & DS_MODALFRAME) != 0) ex_style |= WS_EX_DLGMODALFRAME;
  if ((t.style & DS_CONTROL) != 0) ex_style |= WS_EX_CONTROLPARENT;
  RECT window = DialogUnitsToPixels(units, t.x, t.y, t.cx, t.cy);
  // The template size describes the client area and its position the outer frame. The rectangle is
  // therefore moved to zero, enlarged by the borders and caption, and only its new size is put
  // back at the saved position.
  const POINT place{window.left, window.top};
  window = RECT{0, 0, window.right - window.left, window.bottom - window.top};
  AdjustWindowRectEx(&window, style, FALSE, ex_style);
  window = RECT{place.x, place.y, place.x + window.right - window.left, place.y + window.bottom - window.top};
  if ((style & WS_CHILD) == 0) {
    // The dialog's window is this thread's to make: a first one is placed on the display.
    win32::internal::ClaimFirstWindowThread();
    const RECT work = WorkAreaOf(OwnerOf(parent));
    POINT origin = PopupOrigin(OwnerOf(parent), window, style, work);
    // The whole dialog inside the work area, its caption first, as the dialog manager
    // places it: placed by its template past an owner's edge it would leave the screen.
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    // The lower bound is applied last and so wins. In a work area from 0 to 1920, a 300 pixel wide
    // dialog wanted at 1800 moves to 1620; one 2000 wide would get -80 and is put at 0, keeping
    // its left edge in view.
    origin.x = std::max<LONG>(std::min<LONG>(origin.x, work.right - width), work.left);
    origin.y = std::max<LONG>(std::min<LONG>(origin.y, work.bottom - height), work.top);
    window = RECT{origin.x, origin.y, origin.x + width, origin.y + height};
  }

  // CreateWindowExW sends its first messages on this thread before it returns, and DefDlgProcW
  // picks the procedure up at WM_NCCREATE.
  t_pending_procedure = procedure;
  HWND dialog = CreateWindowExW(ex_style, t.className ? t.className : kDialogClass, t.caption ? t.caption : u"", style,
                                window.left, window.top, window.right - window.left, window.bottom - window.top, parent,
                                nullptr, instance, reinterpret_cast<LPVOID>(init_param));
  // Cleared again in case creation failed before WM_NCCREATE; a later dialog on this thread could
  // otherwise inherit the procedure.
  t_pending_procedure = nullptr;
  if (dialog == nullptr) {
    // No entry holds the font yet, so WM_NCDESTROY would not delete it.
    if (font != nullptr) DeleteObject(font);
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // From here the entry owns the font, and destroying the window is enough to release both.
    DialogState& state = g_dialogs[dialog];
    state.base_units = units;
    state.font = font;
  }
  if (font != nullptr) SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (std::size_t i = 0; i < t.controlCount; ++i) {
    if (MakeControl(dialog, instance, units, font, t.controls[i])) continue;
    if ((t.style & DS_NOFAILCREATE) != 0) continue;
    // The window goes first and the error is set afterwards, so that messages handled during
    // destruction cannot overwrite the code the caller reads.
    DestroyWindow(dialog);
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  HWND first = FirstTabStop(dialog);
  // The procedure gets the proposed focus control in wparam; a nonzero answer accepts it, and the
  // focus is set below.
  const LRESULT focus = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), init_param);
  // The procedure may have destroyed the dialog while initialising it.
  if (!IsWindow(dialog)) return nullptr;
  if (focus != 0 && first != nullptr) SetFocus(first);
  if ((t.style & WS_VISIBLE) != 0) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM init_param) {
  const TorviDialogTemplate* dialog_template = TemplateOf(instance, name);
  if (dialog_template == nullptr) return nullptr;
  return CreateDialogIndirectParamW(instance, dialog_template, parent, procedure, init_param);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const TorviDialogTemplate* dialog_template, HWND parent,
                                DLGPROC procedure, LPARAM init_param) {
  HWND owner = OwnerOf(parent);
  // Remembers whether this call did the disabling. An owner already disabled, perhaps by another
  // modal dialog, must stay so when this one closes.
  const bool disabled_owner = owner != nullptr && IsWindowEnabled(owner);
  if (disabled_owner) EnableWindow(owner, FALSE);
  HWND dialog = CreateDialogIndirectParamW(instance, dialog_template, owner, procedure, init_param);
  if (dialog == nullptr) {
    if (disabled_owner) EnableWindow(owner, TRUE);
    return -1;
  }
  INT_PTR result = 0;
  // A procedure may call EndDialog during WM_INITDIALOG; then the dialog is neither shown nor
  // given a loop, and its result is returned at once.
  if (!win32::DialogEnded(dialog, &result)) {
    ShowWindow(dialog, SW_SHOW);
    win32::ModalRequest request;
    request.kind = win32::ModalKind::kWindow;
    request.window = dialog;
    request.owner = owner;
    WCHAR title[256] = {};
    GetWindowTextW(dialog, title, 256);
    request.text = title;
    const win32::ModalReply reply = win32::AnnounceModalLoop(request);
    // Goes through EndDialog, so a result given by the reply reaches the caller by the same path
    // as one from the dialog procedure.
    if (reply.action == win32::ModalReply::Action::kEnd) EndDialog(dialog, reply.result);
    // The condition also stores the result as soon as the dialog has ended. A dialog destroyed
    // without EndDialog stops the loop as well and leaves the result at 0.
    const bool ended = win32::RunModalLoop(
        dialog, [dialog, &result] { return !IsWindow(dialog) || win32::DialogEnded(dialog, &result); },
        win32::ModalKind::kWindow);
    if (!ended) result = 0;
  }
  // The owner is enabled before the dialog is destroyed, because a disabled window cannot be
  // activated and activation could pass to some other window.
  if (disabled_owner) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM init_param) {
  const TorviDialogTemplate* dialog_template = TemplateOf(instance, name);
  if (dialog_template == nullptr) return -1;
  return DialogBoxIndirectParamW(instance, dialog_template, parent, procedure, init_param);
}

// Does not destroy the window: the modal call does that after its loop, while a modeless dialog is
// merely hidden.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    DialogState* state = StateLocked(dialog);
    if (state == nullptr) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    state->ended = true;
    state->result = result;
  }
  ShowWindow(dialog, SW_HIDE);
  // Wakes a loop that waits in GetMessage.
  PostMessageW(dialog, WM_NULL, 0, 0);
  return TRUE;
}

namespace win32 {

// Leaves *result untouched unless the dialog has ended. The entry disappears with the window, so
// the result must be read before DestroyWindow.
bool DialogEnded(HWND dialog, INT_PTR* result) {
  std::lock_guard<std::mutex> lock(g_mutex);
  const DialogState* state = StateLocked(dialog);
  if (state == nullptr || !state->ended) return false;
  if (result != nullptr) *result = state->result;
  return true;
}

}  // namespace win32

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // The first message that can store the procedure; messages arriving earlier get default
  // handling.
  if (message == WM_NCCREATE && t_pending_procedure != nullptr) {
    SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(t_pending_procedure));
    t_pending_procedure = nullptr;
  }
  auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
  if (procedure != nullptr) {
    // Cleared for each message, so a procedure that returns TRUE without setting a result answers
    // 0 and not the value left by an earlier message.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
    const INT_PTR handled = procedure(dialog, message, wparam, lparam);
    // FALSE from WM_INITDIALOG means the procedure placed the focus itself.
    if (message == WM_INITDIALOG) return handled;
    // The procedure may have destroyed the dialog, and its window slots can then no longer be
    // read; the plain return value is used instead.
    if (handled != 0 && IsWindow(dialog)) {
      return ReturnsDirectly(message) ? handled : GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
    }
    if (handled != 0) return handled;
  }
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CLOSE: {
      // Closing acts as a click on Cancel: a disabled Cancel button blocks it, while a dialog
      // without one still gets IDCANCEL, with a null control handle. Ending the dialog is left to
      // whoever handles that command.
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (cancel != nullptr && !IsWindowEnabled(cancel)) return 0;
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_NEXTDLGCTL:
      win32::internal::MoveDialogFocus(dialog, wparam, lparam);
      return 0;
    case DM_GETDEFID: {
      const int id = DefaultButtonId(dialog);
      // The id is in the low word and DC_HASDEFID in the high word, so 0 plainly means no default
      // button.
      return id != 0 ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID: {
      // Must be read before the new id is stored, since DefaultButtonId would then return the new
      // one and the old button would keep its default look.
      const int old_id = DefaultButtonId(dialog);
      {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (DialogState* state = StateLocked(dialog)) state->default_id = static_cast<int>(wparam);
      }
      if (old_id != static_cast<int>(wparam)) RestyleButton(dialog, old_id, false);
      RestyleButton(dialog, static_cast<int>(wparam), true);
      return TRUE;
    }
    // The controls are gone by this message, so none still draws with the font. Erasing the entry
    // also keeps a reused window handle from finding old state.
    case WM_NCDESTROY: {
      HFONT font = nullptr;
      {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_dialogs.find(dialog);
        if (it != g_dialogs.end()) {
          font = it->second.font;
          g_dialogs.erase(it);
        }
      }
      const LRESULT result = DefWindowProcW(dialog, message, wparam, lparam);
      if (font != nullptr) DeleteObject(font);
      return result;
    }
    default:
      return DefWindowProcW(dialog, message, wparam, lparam);
  }
}
