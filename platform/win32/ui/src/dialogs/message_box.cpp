// MessageBox: text, an icon and the buttons of the MB_ type, sized to the text.
#include "win32/message_box.h"

#include <algorithm>
#include <vector>

#include "../controls/control_drawing.h"
#include "../system_icons.h"
#include "../text_convert.h"
#include "modal_box.h"
#include "win32/brush.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/message_queue.h"
#include "win32/pen.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window.h"
#include "win32/window_paint.h"

namespace win32::internal {
namespace {

// The id is both the button's control id and what MessageBoxW returns for it. The text points to a
// literal, so nothing is owned.
struct Button {
  int id;
  const char16_t* text;
};

// The buttons of each MB_ type, left to right.
std::vector<Button> ButtonsOf(UINT type) {
  // Only the type bits count here. MB_OK and any value not listed get the single OK button.
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, u"&Abort"}, {IDRETRY, u"&Retry"}, {IDIGNORE, u"&Ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, u"&Yes"}, {IDNO, u"&No"}, {IDCANCEL, u"Cancel"}};
    case MB_YESNO:
      return {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, u"&Retry"}, {IDCANCEL, u"Cancel"}};
    case MB_CANCELTRYCONTINUE:
      return {{IDCANCEL, u"Cancel"}, {IDTRYAGAIN, u"&Try Again"}, {IDCONTINUE, u"&Continue"}};
    default:
      return {{IDOK, u"OK"}};
  }
}

// What Escape and the close box give: Cancel where there is one, OK for a box with only
// OK, nothing otherwise.
std::optional<int> EscapeResult(const std::vector<Button>& buttons) {
  for (const Button& b : buttons) {
    if (b.id == IDCANCEL) return IDCANCEL;
  }
  if (buttons.size() == 1 && buttons[0].id == IDOK) return IDOK;
  return std::nullopt;
}

constexpr int kIconSize = 32;
constexpr int kMargin = 12;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 8;
constexpr int kMaxTextWidth = 420;

// The icon of the MB_ICON kind.
void DrawBoxIcon(HDC dc, UINT icon, POINT at) {
  // MB_ICONASTERISK takes this default; the function is only called for a box that has one of the
  // four icons.
  SystemIcon shown = SystemIcon::kInformation;
  switch (icon) {
    case MB_ICONHAND:
      shown = SystemIcon::kError;
      break;
    case MB_ICONEXCLAMATION:
      shown = SystemIcon::kWarning;
      break;
    case MB_ICONQUESTION:
      shown = SystemIcon::kQuestion;
      break;
    default:
      break;
  }
  DrawSystemIcon(dc, shown, at, kIconSize);
}

}  // namespace
}  // namespace win32::internal

using namespace win32::internal;

// Measures the text, sizes the box around it, adds the text and the buttons, and returns the id of
// the button that ended the box. A null caption becomes "Error".
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  const std::u16string body(View(text));
  const std::u16string title = caption ? std::u16string(View(caption)) : u"Error";
  std::vector<Button> buttons = ButtonsOf(type);
  if (type & MB_HELP) buttons.push_back({IDHELP, u"Help"});
  const UINT icon = type & MB_ICONMASK;
  // Any other value in the icon bits draws nothing and takes up no room.
  const bool has_icon =
      icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION || icon == MB_ICONASTERISK;

  // Measured before the box exists, because the box takes its client size when it is constructed.
  const SIZE text_size = MeasureWrapped(body, kMaxTextWidth);
  const int text_left = kMargin + (has_icon ? kIconSize + kMargin : 0);
  // The last button has no gap after it: two buttons take 2 * 88 - 8 = 168 pixels.
  const int row_width = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  const int top_height = std::max<int>(text_size.cy, has_icon ? kIconSize : 0);
  // The wider of the text and the button row decides the width. An icon, a text of 100 by 16 and
  // two buttons give max(56 + 100 + 12, 168 + 24) = 192 across and 12 + 32 + 12 + 24 + 12 = 92
  // down, with the text centred beside the icon at 20.
  const SIZE client{std::max<LONG>(text_left + text_size.cx + kMargin, row_width + 2 * kMargin),
                    kMargin + top_height + kMargin + kButtonHeight + kMargin};
  ModalBox box(owner, title, client);
  // Zero is no button's id, so callers can tell this failure from an answer.
  if (!box.window()) return 0;
  const int text_top = kMargin + (top_height - static_cast<int>(text_size.cy)) / 2;
  box.Add(WC_STATICW, body, SS_LEFT | SS_NOPREFIX,
          {text_left, text_top, text_left + text_size.cx + 2, text_top + text_size.cy}, 0xFFFF);

  // MB_DEFBUTTON2 is 0x100 and gives index 1. A number past the row is held to the last button, so
  // the lookups below stay in range.
  const size_t default_index = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
  int x = (client.cx - row_width) / 2;
  const int y = client.cy - kMargin - kButtonHeight;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const DWORD kind = i == default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // WS_GROUP on the first button alone makes the row one group for the arrow keys.
    box.Add(WC_BUTTONW, buttons[i].text, kind | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
            {x, y, x + kButtonWidth, y + kButtonHeight}, buttons[i].id);
    x += kButtonWidth + kButtonGap;
  }
  // Run gives this button the focus, since no other control is named for it.
  box.SetDefault(buttons[default_index].id);
  // Without an answer for Escape the close box does nothing either.
  const std::optional<int> escape = EscapeResult(buttons);
  HWND help_target = box.owner();
  // box is captured by reference: the handler belongs to its window and is used only while this
  // call lasts.
  box.SetHandler(
      [&box, escape, has_icon, icon, help_target](UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
          const int id = LOWORD(wparam);
          // Help leaves the box open and only notifies the owner's top-level window, if there is
          // one.
          if (id == IDHELP) {
            if (help_target) SendMessageW(help_target, WM_HELP, 0, 0);
          } else if (id == IDCANCEL) {
            if (escape) box.End(*escape);
          } else {
            box.End(id);
          }
          return 0;
        }
        // The icon is painted on the box itself, not by a child control. Without an icon the
        // message goes on to the default painting.
        if (message == WM_PAINT && has_icon) {
          PAINTSTRUCT paint;
          HDC dc = BeginPaint(box.window(), &paint);
          DrawBoxIcon(dc, icon, {kMargin, kMargin});
          EndPaint(box.window(), &paint);
          return 0;
        }
        return std::nullopt;
      });

  win32::ModalRequest request;
  request.kind = win32::ModalKind::kMessageBox;
  request.text = body;
  request.caption = title;
  request.flags = type;
  // A scripted answer must be one of this box's buttons. Help is left out because it never ends
  // the box.
  return static_cast<int>(box.Run(request, [&buttons](INT_PTR answer) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [answer](const Button& b) { return b.id == answer && b.id != IDHELP; });
  }));
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const std::u16string wide_text = FromAnsi(text);
  const std::u16string wide_caption = FromAnsi(caption);
  // A null stays null, so that a missing caption still becomes "Error" and not an empty title.
  return MessageBoxW(owner, text ? wide_text.c_str() : nullptr, caption ? wide_caption.c_str() : nullptr, type);
}

// The language argument has no effect.
int MessageBoxExW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type, WORD) {
  return MessageBoxW(owner, text, caption, type);
}
