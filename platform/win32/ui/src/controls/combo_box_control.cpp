// "ComboBox": a field (an inner "Edit", or the chosen item) over a list ("ComboLBox"),
// always shown (CBS_SIMPLE) or dropped down as a pop-up window.
#include <algorithm>

#include "../text_convert.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "edit_control.h"
#include "list_box_control.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Child identifiers. The pop-up list gets none, since a pop-up has no child id, so the first
// serves CBS_SIMPLE alone.
constexpr int kListId = 1000;
constexpr int kEditId = 1001;

// The list's selection is the choice; the combo keeps no copy beyond `reported_`, the index the
// program already knows of. Notices go out with SendMessageW, so the parent's handler runs before
// Command returns and may refill, close or destroy the combo. Code that goes on after a notice
// therefore tests alive() before it uses the window again.
class ComboBoxControl : public Control, public ListOwner {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  // The selection and the field change before the notice, so a CBN_SELCHANGE handler reads the new
  // choice from both. With CBS_SIMPLE the final Close does nothing, because `dropped_` is never
  // set for that kind.
  void OnListPicked(int index) override {
    list()->Select(index);
    ShowChosen();
    if (!ReportChoice()) return;
    Close(true);
  }
  void OnListDismissed() override { Close(false); }
  // A press in the always-shown list sends the focus to the edit, so typing goes on there. A
  // dropped list leaves the focus where it is.
  void OnListPressed() override {
    if (drops()) return;
    HWND focus_to = edit_ ? edit_ : window();
    if (GetFocus() != focus_to) SetFocus(focus_to);
  }

 private:
  // The low two bits of the style are one number, not two flags: CBS_SIMPLE is 1, CBS_DROPDOWN 2,
  // CBS_DROPDOWNLIST 3. Both tests below are by exclusion, so a style with 0 there behaves as
  // CBS_DROPDOWN.
  DWORD kind() const { return style() & 3; }
  bool has_edit() const { return kind() != CBS_DROPDOWNLIST; }
  bool drops() const { return kind() != CBS_SIMPLE; }
  ListBoxControl* list() const { return ControlOf<ListBoxControl>(list_); }

  // CBN_SELCHANGE when the choice differs from the one last reported or set by the
  // program (the open list follows the pointer without reporting). False when the
  // handler destroyed the combo.
  bool ReportChoice() {
    ListBoxControl* l = list();
    const int now = l ? l->selection() : -1;
    if (now == reported_) return true;
    // Stored before the notice goes out, so a nested call from the handler finds nothing new. With
    // 2 reported and 4 selected, one CBN_SELCHANGE is sent; a second call compares 4 with 4 and
    // sends none.
    reported_ = now;
    Command(CBN_SELCHANGE);
    return alive();
  }

  // A height set through CB_SETITEMHEIGHT wins over the font's, also after a later font change.
  // Without one, a line height of 16 gives a field of 24.
  int FieldHeight() const { return field_height_ > 0 ? field_height_ : LineHeight(Font()) + 8; }
  RECT FieldRect() const {
    RECT client;
    GetClientRect(window(), &client);
    // With CBS_SIMPLE the client area also holds the list, so the field is just its top strip.
    return {0, 0, client.right, std::min<LONG>(client.bottom, FieldHeight())};
  }
  RECT ButtonRect() const {
    if (!drops()) return {0, 0, 0, 0};
    const RECT field = FieldRect();
    // In a field of 120 by 24 with scroll bars 17 wide, the button is {101, 2, 118, 22}, and
    // ItemRect ends one pixel before it: {3, 3, 100, 21}.
    return {field.right - GetSystemMetrics(SM_CXVSCROLL) - 2, 2, field.right - 2, field.bottom - 2};
  }
  RECT ItemRect() const {
    const RECT field = FieldRect();
    const RECT button = ButtonRect();
    return {3, 3, drops() ? button.left - 1 : field.right - 3, field.bottom - 3};
  }

  void Create(const CREATESTRUCTW& create) {
    // Taken from the creation height before KeepFieldHeight shrinks the window: made 200 tall with
    // a field of 24, the combo keeps 176 for the open list.
    drop_height_ = std::max(create.cy - FieldHeight(), 0);
    const DWORD s = static_cast<DWORD>(create.style);
    DWORD list_style = WS_VSCROLL | LBS_NOTIFY | LBS_COMBOBOX | LBS_NOINTEGRALHEIGHT | ((s & CBS_SORT) ? LBS_SORT : 0) |
                       ((s & CBS_HASSTRINGS) ? LBS_HASSTRINGS : 0);
    HINSTANCE instance = create.hInstance;
    // The pop-up is made hidden, and its 10 by 10 size has no effect, as Drop places and sizes it
    // at each opening. The other kind's list is a visible child below the field.
    if (drops()) {
      // The open list is never activated: the keyboard stays in the field while it shows.
      list_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, WC_COMBOLBOXW, u"",
                              WS_POPUP | WS_BORDER | list_style, 0, 0, 10, 10, window(), nullptr, instance, nullptr);
    } else {
      list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_COMBOLBOXW, u"", WS_CHILD | WS_VISIBLE | list_style, 0,
                              FieldHeight(), create.cx, std::max(create.cy - FieldHeight(), 0), window(),
                              reinterpret_cast<HMENU>(static_cast<LONG_PTR>(kListId)), instance, nullptr);
    }
    // The list holds a plain pointer to this object from here on; WM_DESTROY takes it back.
    if (ListBoxControl* l = list()) l->SetOwner(this);
    if (has_edit()) {
      // For CBS_DROPDOWNLIST `edit_` stays null, and the rest of the class tests that handle to
      // tell whether the text lives in an edit or in the chosen item.
      const RECT item = ItemRect();
      DWORD edit_style = WS_CHILD | WS_VISIBLE | ES_LEFT;
      if (s & CBS_AUTOHSCROLL) edit_style |= ES_AUTOHSCROLL;
      if (s & CBS_UPPERCASE) edit_style |= ES_UPPERCASE;
      if (s & CBS_LOWERCASE) edit_style |= ES_LOWERCASE;
      edit_ = CreateWindowExW(0, WC_EDITW, u"", edit_style, item.left, item.top, item.right - item.left,
                              item.bottom - item.top, window(), reinterpret_cast<HMENU>(static_cast<LONG_PTR>(kEditId)),
                              instance, nullptr);
      if (auto* e = ControlOf<EditControl>(edit_)) e->SetCombo(window());
    }
  }

  void Layout() {
    if (edit_) {
      const RECT item = ItemRect();
      MoveWindow(edit_, item.left, item.top, item.right - item.left, item.bottom - item.top, TRUE);
    }
    if (!drops() && list_) {
      RECT client;
      GetClientRect(window(), &client);
      // The list gets what the field leaves over, and no height at all when the window is shorter
      // than the field.
      MoveWindow(list_, 0, FieldHeight(), client.right, std::max<LONG>(client.bottom - FieldHeight(), 0), TRUE);
    }
    Redraw();
  }

  // The drop-down kinds are as tall as their field; the height they were made with is
  // the open list's.
  void KeepFieldHeight() {
    if (!drops()) return;
    RECT rect;
    GetWindowRect(window(), &rect);
    if (rect.bottom - rect.top == FieldHeight()) return;
    // This comes back as WM_WINDOWPOSCHANGING. The height asked for equals FieldHeight there, so
    // the handler leaves `drop_height_` alone.
    SetWindowPos(window(), nullptr, 0, 0, rect.right - rect.left, FieldHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  std::u16string ChosenText() const {
    ListBoxControl* l = list();
    // No selection and a chosen item with empty text both give an empty string.
    if (!l || l->selection() < 0) return {};
    return l->TextAt(l->selection());
  }

  // The field follows the list's selection.
  void ShowChosen() {
    if (edit_) {
      const std::u16string text = ChosenText();
      // The combo's own writing is not the user's editing.
      writing_edit_ = true;
      // Notices the edit sends during this call reach OnEditCommand while the flag is up. Unmuted,
      // EN_CHANGE would look the text up again and, with two items of the same text, could move
      // the choice from the picked one to the other.
      SetWindowTextW(edit_, text.c_str());
      writing_edit_ = false;
      // From 0 to -1 is the whole text, so the next typed character replaces it.
      SendMessageW(edit_, EM_SETSEL, 0, -1);
    }
    Redraw();
  }

  void Drop() {
    if (!drops() || dropped_ || !list_) return;
    // Sent before anything is measured, so that a handler can fill the list now and the count
    // below includes its items.
    Command(CBN_DROPDOWN);
    if (!alive()) return;
    RECT field;
    GetWindowRect(window(), &field);
    ListBoxControl* l = list();
    // An empty list still opens one row high.
    const int items = std::max(1, l ? l->count() : 1);
    const int item_height = l ? l->item_height() : LineHeight(Font()) + 2;
    // With rows of 16 and a `drop_height_` of 100, 3 items give 48 + 2 = 50 and 20 items give 100
    // + 2 = 102. A `drop_height_` of 0 still shows one row, 16 + 2 = 18. The 2 leaves room for the
    // border.
    const int height = std::max(item_height, std::min(items * item_height, drop_height_)) + 2;
    const int width = std::max<int>(dropped_width_, field.right - field.left);
    // The field's rectangle is in screen coordinates, which is what a pop-up is placed by.
    // SWP_NOACTIVATE leaves the activation and the keyboard as they are.
    SetWindowPos(list_, HWND_TOPMOST, field.left, field.bottom, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (l && l->selection() >= 0) l->EnsureVisible(l->selection());
    dropped_ = true;
    // With the capture, the list also gets the mouse messages for points outside its own window.
    SetCapture(list_);
    Redraw();
  }

  // Closes the open list: `chosen` after a pick or Enter (CBN_SELENDOK), else
  // CBN_SELENDCANCEL; then CBN_CLOSEUP.
  void Close(bool chosen) {
    if (!dropped_) return;
    // While this notice is handled the list still counts as dropped, so CB_GETDROPPEDSTATE answers
    // TRUE.
    Command(chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!alive()) return;
    // Cleared before the capture is released and the list hidden: if either leads back into Close,
    // the test at the top ends that call and no notice is sent twice.
    dropped_ = false;
    // The capture may have passed to another window meanwhile, and that one must keep it.
    if (GetCapture() == list_) ReleaseCapture();
    ShowWindow(list_, SW_HIDE);
    Redraw();
    // Last on purpose: the handler may destroy the combo, and nothing here touches it afterwards.
    Command(CBN_CLOSEUP);
  }

  // A key that moves the choice: arrows and pages, as the list moves.
  void MoveChoice(UINT key) {
    ListBoxControl* l = list();
    if (!l || l->count() == 0) return;
    const int from = l->selection();
    int to = from;
    switch (key) {
      case VK_UP:
        // With nothing chosen `from` is -1. Up then takes the first item, and Down reaches the
        // same one as -1 + 1 = 0.
        to = from < 0 ? 0 : from - 1;
        break;
      case VK_DOWN:
        to = from + 1;
        break;
      case VK_PRIOR:
        to = from - 8;
        break;
      case VK_NEXT:
        to = from + 8;
        break;
      case VK_HOME:
        to = 0;
        break;
      case VK_END:
        to = l->count() - 1;
        break;
      default:
        return;
    }
    // Page steps may overshoot: from 3, Page Up gives -5 and becomes 0; from 5 of 10 items, Page
    // Down gives 13 and becomes 9. The empty list was turned away above, since clamp needs an
    // upper bound of at least 0.
    to = std::clamp(to, 0, l->count() - 1);
    // At either end the key changes nothing, so the field is not rewritten and no notice is sent.
    if (to == from) return;
    l->Select(to);
    ShowChosen();
    ReportChoice();
  }

  LRESULT OnKey(UINT message, UINT key) {
    const bool alt = message == WM_SYSKEYDOWN;
    // F4, Alt+Down and Alt+Up all toggle the list, and closing it this way accepts the choice as
    // Enter does. For CBS_SIMPLE both branches return without effect.
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
      dropped_ ? Close(true) : Drop();
      return 0;
    }
    if (alt) return Default(message, key, 0);
    if (dropped_ && key == VK_RETURN) {
      Close(true);
      return 0;
    }
    if (dropped_ && key == VK_ESCAPE) {
      Close(false);
      return 0;
    }
    if (key == VK_RETURN || key == VK_ESCAPE) return 0;
    MoveChoice(key);
    return 0;
  }

  // Typing a character in a drop-down list chooses the next item that begins with it.
  void OnChar(WCHAR c) {
    // Backspace, Tab, Enter and Escape arrive as characters below 0x20 and are no item's first
    // letter. Where there is an edit, typing belongs to it.
    if (has_edit() || c < 0x20) return;
    ListBoxControl* l = list();
    if (!l) return;
    const WCHAR typed[1] = {c};
    // Searching on from the current selection lets a repeated key step through the matches: in
    // Ada, Bea, Bob, the first B chooses 1 and the second chooses 2. Getting the same index back
    // means there is no other match.
    const int index = l->Find(std::u16string_view(typed, 1), l->selection(), false);
    if (index < 0 || index == l->selection()) return;
    l->Select(index);
    ShowChosen();
    ReportChoice();
  }

  // The inner edit's notices, as the combo's.
  void OnEditCommand(WORD code) {
    // Just the two text notices are muted; focus notices that arrive during a write still count.
    if (writing_edit_ && (code == EN_CHANGE || code == EN_UPDATE)) return;
    switch (code) {
      case EN_CHANGE: {
        ListBoxControl* l = list();
        if (l) {
          // Text() sends WM_GETTEXT to the combo itself, and Handle passes it on to the edit.
          const std::u16string text = Text();
          // While open the list follows what is typed; closed, the choice is the item
          // with exactly that text.
          const int index = text.empty() ? -1 : l->Find(text, -1, !dropped_);
          // With items Red and Green, typing "Gr" in a closed combo has no exact match and clears
          // the choice, while in an open one it selects Green. Going on to "Gx" while open finds
          // nothing and leaves Green selected.
          if (index >= 0 || !dropped_) l->Select(index);
          // A choice made by typing is announced by CBN_EDITCHANGE, so it is marked as known and
          // no CBN_SELCHANGE follows for it.
          reported_ = l->selection();
        }
        Command(CBN_EDITCHANGE);
        break;
      }
      case EN_UPDATE:
        Command(CBN_EDITUPDATE);
        break;
      case EN_SETFOCUS:
        OnFocus(true, GetFocus());
        break;
      case EN_KILLFOCUS: {
        // GetFocus would still name the edit here, which is inside the combo, and OnFocus would
        // then ignore the loss.
        auto* e = ControlOf<EditControl>(edit_);
        OnFocus(false, e != nullptr ? e->FocusGoingTo() : GetFocus());
        break;
      }
      default:
        break;
    }
  }

  // `focus`: the window that has the focus, or, when it is being lost, the one it goes to
  // (WM_KILLFOCUS comes while the focus is still here).
  void OnFocus(bool gained, HWND focus) {
    // Focus moving between the combo and its children is no change for the parent. When the combo
    // hands its focus to the edit, WM_KILLFOCUS names the edit and is dropped here, and
    // EN_SETFOCUS then brings the one CBN_SETFOCUS.
    const bool inside = focus == window() || (focus && IsChild(window(), focus));
    if (gained) {
      if (focused_) return;
      focused_ = true;
      Redraw();
      Command(CBN_SETFOCUS);
      return;
    }
    if (inside || !focused_) return;
    // Cleared before Close sends its notices, so a further loss during them cannot report a second
    // CBN_KILLFOCUS. The parent hears CBN_SELENDCANCEL, CBN_CLOSEUP, then CBN_KILLFOCUS.
    focused_ = false;
    if (dropped_) Close(false);
    if (!alive()) return;
    Redraw();
    Command(CBN_KILLFOCUS);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    const RECT field = FieldRect();
    // Asked for before the text colour is read, since the parent may set that colour in `dc` while
    // it answers.
    HBRUSH parent_brush = ColourBrush(has_edit() ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, dc);
    const COLORREF text_colour = IsWindowEnabled(window()) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    RECT inner = field;
    FillRect(dc, &inner, has_edit() ? parent_brush : GetSysColorBrush(COLOR_WINDOW));
    DrawEdge(dc, &inner, EDGE_SUNKEN, BF_RECT);
    if (drops()) {
      DrawArrowButton(dc, ButtonRect(), ArrowDirection::kDown, dropped_, IsWindowEnabled(window()) != FALSE);
    }
    if (has_edit()) return;
    RECT item = ItemRect();
    // While the list is open it shows the selection itself, so the field drops its highlight and
    // focus frame.
    const bool highlight = focused_ && !dropped_;
    if (highlight) FillRect(dc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
    RECT text = item;
    text.left += 2;
    DrawControlText(dc, Font(), ChosenText(), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                    highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
    if (highlight) DrawFocusRect(dc, &item);
  }

  LRESULT ForwardToList(UINT message, WPARAM wparam, LPARAM lparam) {
    // CB_ERR and LB_ERR are both -1, so the list's answer can be returned as the combo's.
    return list_ ? SendMessageW(list_, message, wparam, lparam) : CB_ERR;
  }

  HWND edit_ = nullptr;
  HWND list_ = nullptr;
  bool dropped_ = false;
  bool focused_ = false;
  // Most the open list's rows may take, in pixels, without the field.
  int drop_height_ = 0;
  // Least width of the open list; 0 leaves it as wide as the combo.
  int dropped_width_ = 0;
  // 0 until the program sets a height; FieldHeight then goes by the font.
  int field_height_ = 0;
  // Index last reported or set by the program, -1 for none.
  int reported_ = -1;
  bool writing_edit_ = false;
};

// The combo messages that are the list's own, one for one.
UINT ListMessageFor(UINT message) {
  switch (message) {
    case CB_ADDSTRING:
      return LB_ADDSTRING;
    case CB_INSERTSTRING:
      return LB_INSERTSTRING;
    case CB_DELETESTRING:
      return LB_DELETESTRING;
    case CB_GETCOUNT:
      return LB_GETCOUNT;
    case CB_GETCURSEL:
      return LB_GETCURSEL;
    case CB_GETLBTEXT:
      return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
      return LB_GETTEXTLEN;
    case CB_FINDSTRING:
      return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
      return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA:
      return LB_GETITEMDATA;
    case CB_SETITEMDATA:
      return LB_SETITEMDATA;
    case CB_GETTOPINDEX:
      return LB_GETTOPINDEX;
    case CB_SETTOPINDEX:
      return LB_SETTOPINDEX;
    case CB_INITSTORAGE:
      return LB_INITSTORAGE;
    default:
      return 0;
  }
}

LRESULT ComboBoxControl::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const UINT list_message = ListMessageFor(message)) {
    const LRESULT result = ForwardToList(list_message, wparam, lparam);
    // The deleted item may be the one whose text the field paints. An edit holds its own text and
    // needs no repaint.
    if (message == CB_DELETESTRING && result != CB_ERR && !edit_) Redraw();
    return result;
  }
  switch (message) {
    case WM_NCCREATE:
      // The scroll bars of the style are the list's, not the field's.
      SetWindowLongW(window(), GWL_STYLE, static_cast<LONG>(style() & ~(WS_VSCROLL | WS_HSCROLL)));
      return Default(message, wparam, lparam);
    case WM_CREATE:
      Create(*reinterpret_cast<const CREATESTRUCTW*>(lparam));
      KeepFieldHeight();
      return 0;
    case WM_DESTROY:
      // The list lets go of this object first, so its own teardown cannot call back here. The
      // pop-up must be destroyed by hand; a child list goes with its parent. With `list_` null,
      // forwarded messages answer CB_ERR.
      if (ListBoxControl* l = list()) l->SetOwner(nullptr);
      if (list_ && drops()) DestroyWindow(list_);
      list_ = nullptr;
      return Default(message, wparam, lparam);
    case WM_WINDOWPOSCHANGING: {
      // As the system's drop-down combos: a new height is the open list's, and the window
      // stays as tall as its field.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      // With a field of 24, a request for 150 stores 126 for the list and lets the window have 24.
      // Under SWP_NOSIZE `cy` means nothing and must not be stored.
      if (drops() && !(pos->flags & SWP_NOSIZE) && pos->cy != FieldHeight()) {
        drop_height_ = std::max(pos->cy - FieldHeight(), 0);
        pos->cy = FieldHeight();
      }
      return Default(message, wparam, lparam);
    }
    case WM_SIZE:
      Layout();
      return Default(message, wparam, lparam);
    case WM_SETFONT:
      // The font has to be stored first, because FieldHeight reads it back through WM_GETFONT.
      Default(message, wparam, lparam);
      if (edit_) SendMessageW(edit_, WM_SETFONT, wparam, lparam);
      if (list_) SendMessageW(list_, WM_SETFONT, wparam, lparam);
      KeepFieldHeight();
      // Needed even after KeepFieldHeight: if the height did not change, no WM_SIZE comes to lay
      // out the parts.
      Layout();
      return 0;
    case WM_ENABLE:
      if (edit_) EnableWindow(edit_, wparam != 0);
      if (list_) EnableWindow(list_, wparam != 0);
      Redraw();
      return 0;
    case WM_SETTEXT: {
      Default(message, wparam, lparam);
      if (edit_) {
        // Text set in code is not the user's editing: no CBN_EDITCHANGE, so a handler of it
        // may set the text itself.
        writing_edit_ = true;
        const LRESULT result = SendMessageW(edit_, WM_SETTEXT, wparam, lparam);
        writing_edit_ = false;
        return result;
      }
      // Without an edit the text can only be that of an item. An exact match is chosen without a
      // notice; otherwise the choice stays and the answer is CB_ERR.
      ListBoxControl* l = list();
      const int index = l ? l->Find(View(reinterpret_cast<LPCWSTR>(lparam)), -1, true) : -1;
      if (index < 0) return CB_ERR;
      l->Select(index);
      reported_ = index;
      Redraw();
      return TRUE;
    }
    case WM_GETTEXT:
      if (edit_) return SendMessageW(edit_, WM_GETTEXT, wparam, lparam);
      return CopyOut(ChosenText(), reinterpret_cast<LPWSTR>(lparam), static_cast<int>(wparam));
    case WM_GETTEXTLENGTH:
      if (edit_) return SendMessageW(edit_, WM_GETTEXTLENGTH, 0, 0);
      return static_cast<LRESULT>(ChosenText().size());
    case WM_COMMAND:
      // Menu and accelerator commands carry a null `lparam`, which would equal a null `edit_`; the
      // second test keeps them out.
      if (reinterpret_cast<HWND>(lparam) == edit_ && edit_) {
        OnEditCommand(HIWORD(wparam));
        return 0;
      }
      return Default(message, wparam, lparam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // The parent colours the combo's parts as the combo's.
      if (HWND to = parent()) return SendMessageW(to, message, wparam, reinterpret_cast<LPARAM>(window()));
      return Default(message, wparam, lparam);
    case WM_GETDLGCODE:
      // While the list is open, Enter and Escape must reach OnKey instead of pressing a dialog's
      // default or cancel button. Closed, they are left to the dialog.
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (dropped_ ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
      if (edit_) {
        SetFocus(edit_);
        return 0;
      }
      OnFocus(true, GetFocus());
      return 0;
    case WM_KILLFOCUS:
      OnFocus(false, reinterpret_cast<HWND>(wparam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const POINT at{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
      const RECT button = ButtonRect();
      // Focus comes before the list opens, and is not taken from an edit that already has it. The
      // focus notices run the parent's code, hence the alive() test next.
      if (GetFocus() != window() && !(edit_ && GetFocus() == edit_)) SetFocus(window());
      if (!alive()) return 0;
      if (!drops()) return 0;
      // A drop-down list opens from anywhere on its field; one with an edit from its button.
      if (!has_edit() || PtInRect(&button, at)) dropped_ ? Close(true) : Drop();
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return OnKey(message, static_cast<UINT>(wparam));
    case WM_CHAR:
      OnChar(static_cast<WCHAR>(wparam));
      return 0;
    case WM_MOUSEWHEEL:
      // One message moves the choice by one item, whatever the size of its delta.
      if (!dropped_) MoveChoice(GET_WHEEL_DELTA_WPARAM(wparam) > 0 ? VK_UP : VK_DOWN);
      return 0;
    case CB_SETCURSEL: {
      ListBoxControl* l = list();
      if (!l) return CB_ERR;
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      l->Select(index);
      // Read back from the list, so it holds what Select made of an index out of range. An index
      // of -1 answers CB_ERR.
      reported_ = l->selection();
      ShowChosen();
      return index >= 0 && index < l->count() ? index : CB_ERR;
    }
    case CB_SELECTSTRING: {
      ListBoxControl* l = list();
      if (!l) return CB_ERR;
      // A match on the beginning of the item, searched from the index in `wparam`, unlike
      // WM_SETTEXT, which wants the whole text.
      const int index =
          l->Find(View(reinterpret_cast<LPCWSTR>(lparam)), static_cast<int>(static_cast<INT_PTR>(wparam)), false);
      if (index < 0) return CB_ERR;
      l->Select(index);
      reported_ = index;
      ShowChosen();
      return index;
    }
    case CB_RESETCONTENT:
      ForwardToList(LB_RESETCONTENT, 0, 0);
      // Without this, picking item 0 of a refilled list would go unreported when 0 had been the
      // last index known.
      reported_ = -1;
      if (edit_) {
        writing_edit_ = true;
        SetWindowTextW(edit_, u"");
        writing_edit_ = false;
      }
      Redraw();
      return CB_OKAY;
    case CB_SHOWDROPDOWN:
      wparam ? Drop() : Close(false);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return dropped_;
    case CB_SETDROPPEDWIDTH:
      // Stored as given; Drop and the queries take the larger of it and the window's width.
      dropped_width_ = static_cast<int>(wparam);
      return dropped_width_;
    case CB_GETDROPPEDWIDTH: {
      RECT rect;
      GetWindowRect(window(), &rect);
      return std::max<LONG>(dropped_width_, rect.right - rect.left);
    }
    case CB_GETDROPPEDCONTROLRECT: {
      if (!lparam) return CB_ERR;
      RECT rect;
      GetWindowRect(window(), &rect);
      rect.right = rect.left + static_cast<LONG>(std::max<LONG>(dropped_width_, rect.right - rect.left));
      // Uses the full list height kept for opening, even where Drop would show a shorter list for
      // few items.
      rect.bottom = rect.top + FieldHeight() + drop_height_;
      *reinterpret_cast<RECT*>(lparam) = rect;
      return TRUE;
    }
    case CB_SETITEMHEIGHT:
      if (static_cast<INT_PTR>(wparam) == -1) {
        // An index of -1 means the field. The 6 is ItemRect's margin of 3 above and below: 18
        // gives a field of 24 with 18 left for the text, and CB_GETITEMHEIGHT subtracts it again.
        field_height_ = static_cast<int>(lparam) + 6;
        KeepFieldHeight();
        Layout();
      } else {
        ForwardToList(LB_SETITEMHEIGHT, 0, lparam);
      }
      return 0;
    case CB_GETITEMHEIGHT:
      if (static_cast<INT_PTR>(wparam) == -1) return FieldHeight() - 6;
      return ForwardToList(LB_GETITEMHEIGHT, 0, 0);
    case CB_LIMITTEXT:
      if (!edit_) return FALSE;
      SendMessageW(edit_, EM_LIMITTEXT, wparam, 0);
      return TRUE;
    case CB_SETEDITSEL:
      if (!edit_) return CB_ERR;
      // The halves are sign-extended so that -1 survives: 0 and 0xFFFF become 0 and -1, the whole
      // text, where 65535 would be an ordinary position.
      SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lparam))),
                   static_cast<SHORT>(HIWORD(lparam)));
      return TRUE;
    case CB_GETEDITSEL:
      if (!edit_) return CB_ERR;
      return SendMessageW(edit_, EM_GETSEL, wparam, lparam);
    case CB_GETCOMBOBOXINFO: {
      auto* info = reinterpret_cast<COMBOBOXINFO*>(lparam);
      if (!info || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
      info->rcItem = ItemRect();
      info->rcButton = ButtonRect();
      info->stateButton = !drops() ? STATE_SYSTEM_INVISIBLE : dropped_ ? STATE_SYSTEM_PRESSED : 0;
      info->hwndCombo = window();
      info->hwndItem = edit_;
      info->hwndList = list_;
      return TRUE;
    }
    default:
      return Default(message, wparam, lparam);
  }
}

}  // namespace

void RegisterComboBoxClass() {
  // CS_DBLCLKS turns a quick second press into WM_LBUTTONDBLCLK, which Handle treats as another
  // press.
  RegisterSystemClass(WC_COMBOBOXW, &ControlProc<ComboBoxControl>, CS_DBLCLKS, nullptr, 0);
}

}  // namespace win32::internal

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
  // The message handler makes the same test for programs that send the message directly, but the
  // last error is set here alone.
  if (!info || info->cbSize != sizeof(COMBOBOXINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return static_cast<BOOL>(SendMessageW(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(info)));
}
