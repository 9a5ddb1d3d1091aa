// In-place editors: a subclass on the editor and its children that ends the edit once.
#include "win32/in_place_editor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_position.h"

namespace win32 {
namespace {

// Window property that leads from the editor, or a subclassed child, to the shared EditorState.
constexpr char16_t kStateProperty[] = u"win32.InPlaceEditor";

// The state of one edit, shared by all windows subclassed for it. CreateInPlaceEditor allocates
// it, and the editor's WM_NCDESTROY deletes it.
struct EditorState {
  HWND editor = nullptr;
  InPlaceEditEnd on_end;
  // Set before the handler runs, so the focus loss caused by ending the edit does not end it a
  // second time.
  bool ended = false;
  // Each subclassed window with the procedure it had.
  std::vector<std::pair<HWND, WNDPROC>> procedures;
};

EditorState* StateOf(HWND window) { return static_cast<EditorState*>(GetPropW(window, kStateProperty)); }

WNDPROC PreviousProcedure(const EditorState& state, HWND window) {
  for (const auto& [subclassed, procedure] : state.procedures) {
    if (subclassed == window) return procedure;
  }
  return nullptr;
}

// Window class names ignore case, so the comparison folds A to Z before comparing.
bool HasClass(HWND window, const char16_t* name) {
  WCHAR buffer[64] = {};
  GetClassNameW(window, buffer, 64);
  std::u16string_view have(buffer);
  std::u16string_view want(name);
  return have.size() == want.size() && std::equal(have.begin(), have.end(), want.begin(), [](char16_t a, char16_t b) {
           auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; };
           return lower(a) == lower(b);
         });
}

// The editor itself, its children and the pop-ups they own (a combo box's list).
bool PartOfEditor(HWND editor, HWND other) {
  // Climbs by parent and, where there is none, by owner. A null `other`, as when the focus leaves
  // for another program, gives false.
  for (HWND walk = other; walk; walk = GetParent(walk) ? GetParent(walk) : GetWindow(walk, GW_OWNER)) {
    if (walk == editor) return true;
  }
  return false;
}

// Keys the open list of a combo box or the open calendar of a date-time control takes.
bool PopupOpen(HWND editor) {
  if (HasClass(editor, WC_COMBOBOXW)) return SendMessageW(editor, CB_GETDROPPEDSTATE, 0, 0) != 0;
  if (HasClass(editor, DATETIMEPICK_CLASSW)) return SendMessageW(editor, DTM_GETMONTHCAL, 0, 0) != 0;
  return false;
}

// The buffer has one unit more than the length for the NUL; the resize to the count really copied
// drops it again.
std::u16string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(got, 0)));
  return text;
}

// Ends the edit once, for whichever of key, focus loss or EndInPlaceEditor comes first. The text
// is read before the handler is called, while the window still exists.
void Finish(EditorState* state, bool accept) {
  if (state->ended) return;
  state->ended = true;
  const HWND editor = state->editor;
  InPlaceEditResult result{accept, TextOf(editor)};
  // The handler may destroy the editor, and this state with it.
  InPlaceEditEnd on_end = state->on_end;
  // From here on `state` may be deleted, so only the local copies are used.
  if (on_end) on_end(editor, result);
  if (IsWindow(editor)) DestroyWindow(editor);
}

// Stands in front of the original procedure of the editor and of each of its children. `previous`
// is looked up by window, since a combo box and the edit inside it have different ones.
LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  EditorState* state = StateOf(window);
  WNDPROC previous = state ? PreviousProcedure(*state, window) : nullptr;
  if (!state || !previous) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_GETDLGCODE: {
      const LRESULT code = CallWindowProcW(previous, window, message, wparam, lparam);
      // Without DLGC_WANTALLKEYS a dialog's message loop would take Return and Escape for its
      // default and cancel buttons, and WM_KEYDOWN would not see them.
      return state->ended ? code : code | DLGC_WANTALLKEYS;
    }
    case WM_KEYDOWN:
      // While a list or calendar is open, Return and Escape belong to it and are passed on to the
      // control; the next press ends the edit.
      if (!state->ended && (wparam == VK_RETURN || wparam == VK_ESCAPE) && !PopupOpen(state->editor)) {
        Finish(state, wparam == VK_RETURN);
        return 0;
      }
      break;
    case WM_CHAR:
      // The character of the key that ended the edit, or would beep in an edit.
      if ((wparam == u'\r' || wparam == u'\n' || wparam == 0x1B) && !PopupOpen(state->editor)) {
        return 0;
      }
      break;
    case WM_KILLFOCUS: {
      // The control handles its own focus loss first, before Finish reads the text and destroys
      // the window.
      const LRESULT result = CallWindowProcW(previous, window, message, wparam, lparam);
      const HWND next = reinterpret_cast<HWND>(wparam);
      // Focus moving within the editor, say from a combo box to its inner edit, keeps the edit
      // going. Moving anywhere else accepts the text.
      if (!state->ended && !PartOfEditor(state->editor, next) && !PopupOpen(state->editor)) {
        Finish(state, true);
      }
      return result;
    }
    // The last message a window gets. Each window takes itself off the list and gets its old
    // procedure back. The editor's own turn comes after its children's, so the state can go with
    // it.
    case WM_NCDESTROY: {
      RemovePropW(window, kStateProperty);
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
      auto& procedures = state->procedures;
      procedures.erase(std::remove_if(procedures.begin(), procedures.end(),
                                      [window](const auto& entry) { return entry.first == window; }),
                       procedures.end());
      if (window == state->editor) {
        // Windows still listed lose the property, so EditorProc finds no state for them instead of
        // a deleted one.
        for (const auto& [child, procedure] : procedures) RemovePropW(child, kStateProperty);
        delete state;
      }
      // `previous` is a local copy and stays usable after the state is deleted.
      return CallWindowProcW(previous, window, message, wparam, lparam);
    }
    default:
      break;
  }
  return CallWindowProcW(previous, window, message, wparam, lparam);
}

void Subclass(EditorState* state, HWND window) {
  SetPropW(window, kStateProperty, state);
  const auto previous =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditorProc)));
  state->procedures.emplace_back(window, previous);
}

BOOL CALLBACK SubclassChild(HWND child, LPARAM lparam) {
  Subclass(reinterpret_cast<EditorState*>(lparam), child);
  return TRUE;
}

}  // namespace

// `rect` is in the parent's client coordinates. If the window cannot be made, the result is null
// and `on_end` is not called.
HWND CreateInPlaceEditor(HWND parent, LPCWSTR window_class, DWORD style, const RECT& rect, HFONT font,
                         InPlaceEditEnd on_end) {
  HWND editor = CreateWindowExW(0, window_class, u"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
  if (!editor) return nullptr;
  if (font) SendMessageW(editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  auto* state = new EditorState;
  state->editor = editor;
  state->on_end = std::move(on_end);
  Subclass(state, editor);
  // Some classes create children of their own, such as a combo box's edit. Those take the focus
  // and the keys, so Return, Escape and focus loss must be caught there as well.
  EnumChildWindows(editor, &SubclassChild, reinterpret_cast<LPARAM>(state));
  // Last, so that the subclass is in place before any key or focus loss arrives.
  SetFocus(editor);
  return editor;
}

// False for a child of the editor and for an edit that has already ended, so a call from inside
// the end handler does nothing.
bool EndInPlaceEditor(HWND editor, bool accept) {
  EditorState* state = IsWindow(editor) ? StateOf(editor) : nullptr;
  if (!state || state->editor != editor || state->ended) return false;
  Finish(state, accept);
  return true;
}

}  // namespace win32
