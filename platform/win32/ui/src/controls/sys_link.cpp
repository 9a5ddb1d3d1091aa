// "SysLink": text with <a> links that report clicks and Enter to the parent.
#include <algorithm>
#include <string>
#include <vector>

#include "../text_convert.h"
#include "control.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "win32/commctrl.h"
#include "win32/cursor.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Splits marked-up text into the characters to show and a list of links, each a stretch of those
// characters given by start and length. Parse runs when the window is created and whenever its
// text is set, so link indexes and states hold only until the next text. Painting and hit-testing
// both go through InLink to learn which link a character belongs to, and lay everything out on one
// line. Mouse and keyboard end in Report, which tells the parent about an enabled link.
struct Link {
  size_t start = 0;
  size_t length = 0;
  std::u16string id;
  std::u16string url;
  UINT state = LIS_ENABLED;
};

struct Markup {
  std::u16string shown;
  std::vector<Link> links;
};

POINT PointOf(LPARAM lparam) { return {static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))}; }

// Folds ASCII letters only, which is enough for tag and attribute names.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c; }

// Only the text is folded, so tag must be passed in lower case.
bool StartsWithTag(std::u16string_view text, size_t at, std::u16string_view tag) {
  if (at + tag.size() > text.size()) return false;
  for (size_t i = 0; i < tag.size(); ++i) {
    if (Lower(text[at + i]) != tag[i]) return false;
  }
  return true;
}

// The value of `name="..."` (or 'single' quotes) inside an opening tag.
std::u16string Attribute(std::u16string_view tag, std::u16string_view name) {
  // Tries each place where the name occurs. One not followed by an equals sign and a quote is
  // passed over and the search goes on, but a value whose closing quote is missing ends it with an
  // empty result.
  for (size_t at = 0; at + name.size() < tag.size(); ++at) {
    if (!StartsWithTag(tag, at, name)) continue;
    size_t i = at + name.size();
    while (i < tag.size() && tag[i] == u' ') ++i;
    if (i >= tag.size() || tag[i] != u'=') continue;
    ++i;
    while (i < tag.size() && tag[i] == u' ') ++i;
    if (i >= tag.size() || (tag[i] != u'"' && tag[i] != u'\'')) continue;
    const char16_t quote = tag[i];
    const size_t end = tag.find(quote, i + 1);
    if (end == std::u16string_view::npos) return {};
    return std::u16string(tag.substr(i + 1, end - i - 1));
  }
  return {};
}

// Text outside a well-formed <a ...>...</a> stays as written, tags included.
Markup Parse(std::u16string_view text) {
  Markup markup;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'<' && (StartsWithTag(text, i, u"<a>") || StartsWithTag(text, i, u"<a "))) {
      const size_t open_end = text.find(u'>', i);
      // Looks for the closing tag by stepping from one opening angle bracket to the next. Other
      // tags inside a link are stepped over and stay in its shown text.
      size_t close = open_end == std::u16string_view::npos ? open_end : open_end + 1;
      while (close != std::u16string_view::npos && close < text.size() && !StartsWithTag(text, close, u"</a>")) {
        close = text.find(u'<', close + 1);
      }
      // Without a closing tag this fails, and the opening bracket is copied below as an ordinary
      // character.
      if (open_end != std::u16string_view::npos && close != std::u16string_view::npos && close < text.size()) {
        const std::u16string_view tag = text.substr(i, open_end - i);
        Link link;
        // Counted in shown characters, not in the source text. With "Go " before a link around
        // "here", start is 3 and length is 4.
        link.start = markup.shown.size();
        link.length = close - open_end - 1;
        link.id = Attribute(tag, u"id");
        link.url = Attribute(tag, u"href");
        markup.shown += text.substr(open_end + 1, link.length);
        markup.links.push_back(std::move(link));
        // Skips the four characters of the closing tag.
        i = close + 4;
        continue;
      }
    }
    markup.shown.push_back(text[i]);
    ++i;
  }
  return markup;
}

void CopyInto(std::u16string_view text, WCHAR* out, size_t size) {
  // size must be at least 1, as one place is kept for the terminator. Longer text is cut: "abcdef"
  // into 4 places becomes "abc".
  const size_t n = std::min(text.size(), size - 1);
  std::copy_n(text.data(), n, out);
  out[n] = u'\0';
}

class SysLink : public Control {
 public:
  using Control::Control;
  ~SysLink() override {
    if (underlined_) DeleteObject(underlined_);
  }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_NCCREATE: {
        // The default handling comes first, because Parse reads the text back through Text().
        const LRESULT result = Default(message, wparam, lparam);
        markup_ = Parse(Text());
        return result;
      }
      case WM_SETTEXT: {
        const LRESULT result = Default(message, wparam, lparam);
        markup_ = Parse(Text());
        // The old index may lie beyond the new list of links.
        focus_ = 0;
        return result;
      }
      case WM_SETFONT:
        // The underlined font is derived from the control's font, so it is dropped here and
        // LinkFont builds it again from the new one when next needed.
        if (underlined_) DeleteObject(underlined_);
        underlined_ = nullptr;
        return Default(message, wparam, lparam);
      case WM_GETDLGCODE: {
        // Enter on a link is the link's, not the dialog's default button's.
        const auto* msg = reinterpret_cast<const MSG*>(lparam);
        // The dialog may ask without a particular message, in which case lparam is null.
        const bool enter = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
        const bool take = enter && !markup_.links.empty() && !(style() & LWS_IGNORERETURN);
        return DLGC_WANTCHARS | (take ? DLGC_WANTMESSAGE : 0);
      }
      case WM_SETCURSOR: {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(window(), &at);
        if (LinkAt(at) >= 0) {
          SetCursor(LoadCursorW(nullptr, IDC_HAND));
          // TRUE ends the handling, so the default does not put the class cursor back.
          return TRUE;
        }
        return Default(message, wparam, lparam);
      }
      case WM_LBUTTONDOWN: {
        const int link = LinkAt(PointOf(lparam));
        // Remembered, -1 included, so that the release counts as a click only on the link where
        // the press began.
        pressed_ = link;
        if (link >= 0) {
          focus_ = link;
          if (GetFocus() != window()) SetFocus(window());
        }
        return 0;
      }
      case WM_LBUTTONUP: {
        const int link = LinkAt(PointOf(lparam));
        if (link >= 0 && link == pressed_) Report(NM_CLICK, link);
        pressed_ = -1;
        return 0;
      }
      case WM_KEYDOWN:
        if (markup_.links.empty()) return 0;
        if ((wparam == VK_RETURN && !(style() & LWS_IGNORERETURN)) || wparam == VK_SPACE) {
          Report(NM_RETURN, focus_);
        }
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        focused_ = message == WM_SETFOCUS;
        Redraw();
        return 0;
      case LM_HITTEST: {
        auto* hit = reinterpret_cast<LHITTESTINFO*>(lparam);
        if (!hit) return FALSE;
        const int link = LinkAt(hit->pt);
        if (link < 0) return FALSE;
        Fill(link, &hit->item);
        return TRUE;
      }
      case LM_GETITEM: {
        auto* item = reinterpret_cast<LITEM*>(lparam);
        // LIF_ITEMINDEX is required because the index is the only way a link is looked up here.
        // Once found, the item's fields are all filled, whatever else the mask asks for.
        if (!item || !(item->mask & LIF_ITEMINDEX) || item->iLink < 0 ||
            item->iLink >= static_cast<int>(markup_.links.size())) {
          return FALSE;
        }
        Fill(item->iLink, item);
        return TRUE;
      }
      case LM_SETITEM: {
        const auto* item = reinterpret_cast<const LITEM*>(lparam);
        if (!item || !(item->mask & LIF_ITEMINDEX) || item->iLink < 0 ||
            item->iLink >= static_cast<int>(markup_.links.size())) {
          return FALSE;
        }
        Link& link = markup_.links[static_cast<size_t>(item->iLink)];
        if (item->mask & LIF_STATE) {
          // Changes only the bits named in stateMask. With stateMask LIS_ENABLED and state 0 the
          // link is disabled, and Report then stays silent for it.
          link.state = (link.state & ~item->stateMask) | (item->state & item->stateMask);
        }
        if (item->mask & LIF_ITEMID) link.id = item->szID;
        if (item->mask & LIF_URL) link.url = item->szUrl;
        Redraw();
        return TRUE;
      }
      // One line's height, as Paint never wraps the text.
      case LM_GETIDEALHEIGHT:
        return LineHeight(Font());
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  // Made on first use and kept, since Edges asks for it for each character within a link.
  HFONT LinkFont() {
    if (!underlined_) {
      LOGFONTW lf{};
      GetObjectW(Font(), sizeof(lf), &lf);
      lf.lfUnderline = 1;
      underlined_ = CreateFontIndirectW(&lf);
    }
    return underlined_;
  }

  // The x where each character of the shown text ends.
  std::vector<int> Edges() {
    std::vector<int> edges(markup_.shown.size());
    int x = 0;
    for (size_t i = 0; i < markup_.shown.size(); ++i) {
      // Each character is measured in the font of its own part. Widths of 7 and 8 give edges 7 and
      // 15, so x = 7 already belongs to the second character.
      x += MeasureText(InLink(i) >= 0 ? LinkFont() : Font(), std::u16string_view(markup_.shown).substr(i, 1)).cx;
      edges[i] = x;
    }
    return edges;
  }

  int InLink(size_t position) const {
    for (size_t l = 0; l < markup_.links.size(); ++l) {
      const Link& link = markup_.links[l];
      // The end is exclusive: start 3 and length 4 cover positions 3 to 6. A link with no text
      // contains no position.
      if (position >= link.start && position < link.start + link.length) {
        return static_cast<int>(l);
      }
    }
    return -1;
  }

  // Answers the link's index, or -1 for plain text and for points outside the line of text.
  int LinkAt(POINT at) {
    if (at.y < 0 || at.y >= LineHeight(Font())) return -1;
    const std::vector<int> edges = Edges();
    for (size_t i = 0; i < edges.size(); ++i) {
      if (at.x < edges[i]) return at.x >= 0 ? InLink(i) : -1;
    }
    return -1;
  }

  void Fill(int index, LITEM* item) const {
    const Link& link = markup_.links[static_cast<size_t>(index)];
    item->iLink = index;
    // LIS_FOCUSED is worked out at each call and not stored, so it shows only while the control
    // has the keyboard focus.
    item->state = link.state | (focused_ && index == focus_ ? LIS_FOCUSED : 0);
    CopyInto(link.id, item->szID, MAX_LINKID_TEXT);
    CopyInto(link.url, item->szUrl, L_MAX_URL_LENGTH);
  }

  void Report(UINT code, int index) {
    // Needed for callers that pass a remembered index, such as focus_, which is 0 even when there
    // are no links.
    if (index < 0 || index >= static_cast<int>(markup_.links.size())) return;
    Link& link = markup_.links[static_cast<size_t>(index)];
    if (!(link.state & LIS_ENABLED)) return;
    NMLINK notice{};
    notice.item.mask = LIF_ITEMINDEX | LIF_STATE | LIF_ITEMID | LIF_URL;
    Fill(index, &notice.item);
    // hdr is the first member of NMLINK, so the parent can read the whole notice from the header's
    // address. The notice lives on the stack and is valid only during the call.
    Notify(code, &notice.hdr);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    HBRUSH background = ColourBrush(WM_CTLCOLORSTATIC, dc);
    // Read after ColourBrush, which gives the parent its chance to set the colour, and before any
    // text is drawn.
    const COLORREF text_colour = GetTextColor(dc);
    if (background && !(style() & LWS_TRANSPARENT)) FillRect(dc, &client, background);
    const bool enabled = IsWindowEnabled(window()) != FALSE;
    int x = 0;
    size_t from = 0;
    while (from < markup_.shown.size()) {
      const int link = InLink(from);
      // Gathers neighbouring characters of the same link, or of none, into one run. "Go here!"
      // with a link on "here" gives runs 0 to 3, 3 to 7 and 7 to 8; two links side by side stay
      // apart because their indexes differ.
      size_t to = from + 1;
      while (to < markup_.shown.size() && InLink(to) == link) ++to;
      const std::u16string_view run = std::u16string_view(markup_.shown).substr(from, to - from);
      HFONT font = link >= 0 ? LinkFont() : Font();
      const int width = MeasureText(font, run).cx;
      const COLORREF colour = !enabled    ? GetSysColor(COLOR_GRAYTEXT)
                              : link >= 0 ? GetSysColor(COLOR_HOTLIGHT)
                                          : text_colour;
      DrawControlText(dc, font, run, {x, 0, x + width, client.bottom}, DT_SINGLELINE | DT_NOPREFIX, colour);
      if (link >= 0 && focused_ && link == focus_) {
        RECT focus{x, 0, x + width, LineHeight(font)};
        DrawFocusRect(dc, &focus);
      }
      x += width;
      from = to;
    }
  }

  Markup markup_;
  // Owned by the control, which deletes it on a font change and in the destructor; null until a
  // link is first measured or drawn.
  HFONT underlined_ = nullptr;
  // The link that Enter and Space act on. A press on a link moves it, and new text sets it back to
  // the first.
  int focus_ = 0;
  int pressed_ = -1;
  bool focused_ = false;
};

}  // namespace

// Registered without CS_DBLCLKS, so the second press of a double click arrives as another
// WM_LBUTTONDOWN and can count as a click of its own.
void RegisterLinkClass() { RegisterSystemClass(WC_LINK, &ControlProc<SysLink>, 0, nullptr, 0); }

}  // namespace win32::internal
