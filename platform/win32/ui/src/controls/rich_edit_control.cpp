// "RichEdit20W": an edit whose characters carry colour, weight and style.
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "../text_convert.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "edit_control.h"
#include "win32/brush.h"
#include "win32/clipboard.h"
#include "win32/controls.h"
#include "win32/cursor.h"
#include "win32/dc.h"
#include "win32/dialog_message.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/message_queue.h"
#include "win32/richedit.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window.h"

namespace win32::internal {
namespace {

// Twips per pixel at the fixed 96 dots per inch.
constexpr LONG kTwipsPerPixel = 15;

// One distinct look. The text holds an index into formats_ for each character, and comparing all
// fields lets IndexOf reuse an entry. Height is in twips. The weight and the CFE_BOLD bit both
// express boldness, so code that changes one has to update the other.
struct RichFormat {
  DWORD effects = CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR;
  COLORREF colour = 0;
  COLORREF back = 0;
  LONG height = 0;
  LONG offset = 0;
  WORD weight = FW_NORMAL;
  BYTE charset = DEFAULT_CHARSET;
  BYTE pitch = 0;
  std::u16string face;

  bool operator==(const RichFormat&) const = default;
};

// The effects a caller switches one by one. The two automatic-colour bits are left out because
// Apply changes them together with their colours.
constexpr DWORD kEffectBits = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED | CFE_LINK;

class RichEditControl : public EditControl {
 public:
  explicit RichEditControl(HWND window) : EditControl(window) {}
  ~RichEditControl() override {
    // The control owns the fonts FontOf made and the solid brush from Background; the system brush
    // is not stored here and must not be deleted.
    for (auto& [index, font] : fonts_) DeleteObject(font);
    if (background_brush_) DeleteObject(background_brush_);
  }

 protected:
  bool NotifiesSetText() const override { return true; }

  void NotifyChange() override {
    if (event_mask_ & ENM_UPDATE) Command(EN_UPDATE);
    // The parent may destroy the control while handling EN_UPDATE, so nothing is drawn or sent
    // after that unless it is still alive. EN_CHANGE goes out last, after the redraw is requested.
    if (!alive()) return;
    Redraw();
    if (event_mask_ & ENM_CHANGE) Command(EN_CHANGE);
  }

  void NotifySelection() override {
    // A format chosen at the caret for the next typing is dropped here, even when the range turns
    // out to be the one reported before.
    pending_.reset();
    const auto start = static_cast<LONG>(text().selection_start());
    const auto end = static_cast<LONG>(text().selection_end());
    if (start == reported_.cpMin && end == reported_.cpMax) return;
    // Stored before the mask is tested and before the parent is told. Moves made while
    // ENM_SELCHANGE is off are therefore not reported later, and a nested call with the same range
    // stops at the comparison above.
    reported_ = {start, end};
    if (!(event_mask_ & ENM_SELCHANGE)) return;
    SELCHANGE change{};
    change.chrg = reported_;
    change.seltyp = start == end ? SEL_EMPTY : SEL_TEXT;
    Notify(EN_SELCHANGE, &change.nmhdr);
  }

  // The index new text takes: the pending format if there is one, else that of the character
  // before the selection's start. At the very start it follows the first character, and empty text
  // uses entry 0, the default.
  int InsertFormat() const override {
    if (pending_) return *pending_;
    const size_t caret = text().selection_start();
    if (caret > 0) return text().format_at(caret - 1);
    if (text().size() > 0) return text().format_at(0);
    return 0;
  }

  // Gives the right edge of each character, measured from the start of the line. Each run is
  // measured with its own font and shifted by the width of the runs before it: edges 7 and 14
  // followed by a run 9 wide give 7, 14, 23.
  std::vector<int> Extents(std::u16string_view line, size_t line_start) const override {
    std::vector<int> extents(line.size());
    HDC dc = GetDC(nullptr);
    int x = 0;
    ForEachRun(line.size(), line_start, [&](size_t from, size_t to, int format) {
      HGDIOBJ old = SelectObject(dc, FontOf(format));
      SIZE size{};
      std::vector<int> part(to - from);
      GetTextExtentExPointW(dc, line.data() + from, static_cast<int>(to - from), 0, nullptr, part.data(), &size);
      for (size_t i = 0; i < part.size(); ++i) extents[from + i] = x + part[i];
      x += part.empty() ? 0 : part.back();
      // The cached font must not stay selected in the device context, because a selected font
      // can't be deleted later.
      SelectObject(dc, old);
    });
    ReleaseDC(nullptr, dc);
    return extents;
  }

  // Draws characters from up to to of the line, with x as the place of the first one. The whole
  // line is measured so that the pieces fall on the same positions as in Extents.
  void DrawRun(HDC dc, std::u16string_view shown, size_t from, size_t to, int x, int y, size_t line_start,
               bool selected, COLORREF text_colour) override {
    if (from >= to) return;
    const std::vector<int> extents = Extents(shown, line_start);
    // Steps back from x to where the line itself begins. With from 2, an edge of 14 before it and
    // x 50, the origin is 36; a piece starting after edge 23 is then drawn at 59.
    const int base = x - (from == 0 ? 0 : extents[from - 1]);
    ForEachRun(shown.size(), line_start, [&](size_t a, size_t b, int format) {
      // Runs cover the whole line, so each is cut to the requested part and skipped when nothing
      // remains.
      a = std::max(a, from);
      b = std::min(b, to);
      if (a >= b) return;
      const RichFormat& f = formats_[static_cast<size_t>(format)];
      HGDIOBJ old = SelectObject(dc, FontOf(format));
      const bool back = !(f.effects & CFE_AUTOBACKCOLOR);
      // The cell behind the text is filled for a selection or for a run with its own back colour;
      // otherwise the control's background shows through.
      SetBkMode(dc, selected || back ? OPAQUE : TRANSPARENT);
      SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : f.back);
      SetTextColor(dc, selected                      ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                       : (f.effects & CFE_AUTOCOLOR) ? text_colour
                                                     : f.colour);
      TextOutW(dc, base + (a == 0 ? 0 : extents[a - 1]), y, shown.data() + a, static_cast<int>(b - a));
      SelectObject(dc, old);
    });
  }

  HBRUSH Background(HDC dc) override {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (system_background_) return GetSysColorBrush(COLOR_WINDOW);
    // Made on first use and kept; EM_SETBKGNDCOLOR drops it when the colour changes.
    if (!background_brush_) background_brush_ = CreateSolidBrush(background_);
    return background_brush_;
  }

  // Returns true when the message is dealt with and result holds its answer; false passes it on,
  // sometimes after this class has updated its own state.
  bool HandleMore(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override {
    switch (message) {
      case WM_NCCREATE:
        // Entry 0 becomes the format of the control's font before there is text that refers to it.
        formats_.assign(1, DefaultFormat());
        return false;
      case WM_SETFONT:
        // Characters that use entry 0 follow the new font, while those with other entries keep
        // their own format. Cached fonts have to go because they were built from the old entry and
        // the old base font.
        formats_[0] = FontFormat(reinterpret_cast<HFONT>(wparam));
        ForgetFonts();
        return false;
      // All keys are claimed for a multiline control alone, so in a single-line one the dialog can
      // still act on keys such as Enter.
      case WM_GETDLGCODE:
        *result = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (multiline() ? DLGC_WANTALLKEYS : 0);
        return true;
      case EM_EXSETSEL: {
        const auto* range = reinterpret_cast<const CHARRANGE*>(lparam);
        if (!range) return true;
        // The pair 0 and -1 asks for the whole text and is passed on as such; another negative end
        // is raised to 0.
        const bool all = range->cpMin == 0 && range->cpMax == -1;
        text().SetSelection(range->cpMin, all ? -1 : std::max(range->cpMax, LONG{0}));
        AfterSelectionMoved();
        *result = static_cast<LRESULT>(text().selection_end());
        return true;
      }
      case EM_EXGETSEL:
        if (auto* range = reinterpret_cast<CHARRANGE*>(lparam)) {
          range->cpMin = static_cast<LONG>(text().selection_start());
          range->cpMax = static_cast<LONG>(text().selection_end());
        }
        *result = 0;
        return true;
      case EM_EXLIMITTEXT:
        // Hands the limit to the plain edit message, with 0 turned into 64000.
        SendMessageW(window(), EM_LIMITTEXT, lparam ? static_cast<WPARAM>(lparam) : 64000, 0);
        *result = 0;
        return true;
      case EM_EXLINEFROMCHAR:
        *result = text().LineOf(static_cast<size_t>(std::max<LPARAM>(lparam, 0)));
        return true;
      case EM_SETCHARFORMAT:
        *result = SetCharFormat(static_cast<UINT>(wparam), lparam);
        return true;
      case EM_GETCHARFORMAT:
        *result = GetCharFormat(static_cast<UINT>(wparam), lparam);
        return true;
      // The result is the colour in force before the call, so it is worked out before the members
      // change. A nonzero wparam selects the system window colour, whatever lparam holds.
      case EM_SETBKGNDCOLOR: {
        *result = static_cast<LRESULT>(system_background_ ? GetSysColor(COLOR_WINDOW) : background_);
        system_background_ = wparam != 0;
        background_ = static_cast<COLORREF>(lparam);
        if (background_brush_) DeleteObject(background_brush_);
        background_brush_ = nullptr;
        Redraw();
        return true;
      }
      case EM_SETEVENTMASK:
        *result = static_cast<LRESULT>(event_mask_);
        event_mask_ = static_cast<DWORD>(lparam);
        return true;
      case EM_GETEVENTMASK:
        *result = static_cast<LRESULT>(event_mask_);
        return true;
      case EM_GETSELTEXT: {
        // The message carries no buffer size, so the caller must provide room for the selection
        // and a terminator. With a null buffer just the length is returned.
        auto* buffer = reinterpret_cast<LPWSTR>(lparam);
        const std::u16string_view chosen = text().selected();
        if (buffer) {
          std::copy(chosen.begin(), chosen.end(), buffer);
          buffer[chosen.size()] = u'\0';
        }
        *result = static_cast<LRESULT>(chosen.size());
        return true;
      }
      case EM_GETTEXTRANGE: {
        auto* range = reinterpret_cast<TEXTRANGEW*>(lparam);
        *result = 0;
        if (!range || !range->lpstrText) return true;
        const size_t size = text().size();
        // Both ends are forced into the text, and a negative cpMax means its end. With 10
        // characters, 8 to 20 copies 2; 5 to 3 gives an empty string. The buffer needs one more
        // place for the terminator.
        const size_t from = std::min<size_t>(static_cast<size_t>(std::max<LONG>(range->chrg.cpMin, 0)), size);
        const size_t to =
            range->chrg.cpMax < 0 ? size : std::clamp<size_t>(static_cast<size_t>(range->chrg.cpMax), from, size);
        std::copy(text().text().begin() + static_cast<std::ptrdiff_t>(from),
                  text().text().begin() + static_cast<std::ptrdiff_t>(to), range->lpstrText);
        range->lpstrText[to - from] = u'\0';
        *result = static_cast<LRESULT>(to - from);
        return true;
      }
      case EM_SETOPTIONS:
        *result = SetOptions(static_cast<UINT>(wparam), static_cast<DWORD>(lparam));
        return true;
      case EM_GETOPTIONS:
        *result = Options();
        return true;
      case EM_GETTEXTLENGTHEX:
        *result = static_cast<LRESULT>(text().size());
        return true;
      case EM_HIDESELECTION:
        *result = 0;
        return true;
      case EM_CANPASTE:
        *result = IsClipboardFormatAvailable(CF_UNICODETEXT);
        return true;
      default:
        return false;
    }
  }

 private:
  // The options that are window styles show the style; the others are kept.
  static constexpr DWORD kStyleOptions =
      ECO_AUTOVSCROLL | ECO_AUTOHSCROLL | ECO_NOHIDESEL | ECO_READONLY | ECO_WANTRETURN;

  // Style-backed options are read from the window style, so a style changed elsewhere shows up
  // here; options_ holds the remaining bits.
  DWORD Options() const { return (options_ & ~kStyleOptions) | (style() & kStyleOptions); }

  // Works on the combined value, then splits it again between options_ and the window style. An
  // unknown operation changes nothing and returns 0. The result is read back after the change.
  LRESULT SetOptions(UINT operation, DWORD bits) {
    DWORD options = Options();
    switch (operation) {
      case ECOOP_SET:
        options = bits;
        break;
      case ECOOP_OR:
        options |= bits;
        break;
      case ECOOP_AND:
        options &= bits;
        break;
      case ECOOP_XOR:
        options ^= bits;
        break;
      default:
        return 0;
    }
    options_ = options & ~kStyleOptions;
    SetWindowLongW(window(), GWL_STYLE, static_cast<LONG>((style() & ~kStyleOptions) | (options & kStyleOptions)));
    Redraw();
    return static_cast<LRESULT>(Options());
  }

  // Describes a font as a character format; a null handle stands for the control's current font.
  RichFormat FontFormat(HFONT font) const {
    LOGFONTW lf{};
    GetObjectW(font ? font : Font(), sizeof(lf), &lf);
    RichFormat f;
    // The sign of lfHeight is dropped, so 16 and -16 both become 240 twips.
    f.height = std::abs(lf.lfHeight) * kTwipsPerPixel;
    f.weight = static_cast<WORD>(lf.lfWeight ? lf.lfWeight : FW_NORMAL);
    if (f.weight >= FW_BOLD) f.effects |= CFE_BOLD;
    if (lf.lfItalic) f.effects |= CFE_ITALIC;
    if (lf.lfUnderline) f.effects |= CFE_UNDERLINE;
    f.charset = lf.lfCharSet;
    f.pitch = lf.lfPitchAndFamily;
    f.face = lf.lfFaceName;
    return f;
  }

  RichFormat DefaultFormat() const { return FontFormat(nullptr); }

  // Finds an equal format or appends a new one. Appending may move the table, so a reference into
  // formats_ must not be held across this call.
  int IndexOf(const RichFormat& format) {
    auto found = std::find(formats_.begin(), formats_.end(), format);
    if (found != formats_.end()) return static_cast<int>(found - formats_.begin());
    formats_.push_back(format);
    return static_cast<int>(formats_.size() - 1);
  }

  // Returns a copy of f with just the fields the mask names replaced. Taking f by value lets
  // callers pass a table entry and then store the result through IndexOf.
  static RichFormat Apply(RichFormat f, const CHARFORMAT2W& cf, bool extended) {
    const DWORD mask = cf.dwMask;
    const DWORD bits = mask & kEffectBits;
    // Mask and effect bits share values, so the mask selects directly. With bold and italic in the
    // mask and just italic in the effects, bold is cleared, italic is set and underline stays.
    f.effects = (f.effects & ~bits) | (cf.dwEffects & bits);
    if (mask & CFM_BOLD) f.weight = (cf.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    if (mask & CFM_COLOR) {
      f.effects = (f.effects & ~CFE_AUTOCOLOR) | (cf.dwEffects & CFE_AUTOCOLOR);
      f.colour = cf.crTextColor;
    }
    if (mask & CFM_SIZE && cf.yHeight > 0) f.height = cf.yHeight;
    if (mask & CFM_OFFSET) f.offset = cf.yOffset;
    if (mask & CFM_CHARSET) f.charset = cf.bCharSet;
    if (mask & CFM_FACE) {
      f.face.assign(cf.szFaceName, std::find(cf.szFaceName, cf.szFaceName + LF_FACESIZE, u'\0'));
      f.pitch = cf.bPitchAndFamily;
    }
    // The smaller record has no weight or back colour, so those mask bits are ignored for it.
    if (!extended) return f;
    // Comes after the CFM_BOLD step, so an explicit weight wins when both are given, and the bold
    // bit is set again to match it.
    if (mask & CFM_WEIGHT && cf.wWeight) {
      f.weight = cf.wWeight;
      f.effects = (f.weight >= FW_BOLD) ? (f.effects | CFE_BOLD) : (f.effects & ~CFE_BOLD);
    }
    if (mask & CFM_BACKCOLOR) {
      f.effects = (f.effects & ~CFE_AUTOBACKCOLOR) | (cf.dwEffects & CFE_AUTOBACKCOLOR);
      f.back = cf.crBackColor;
    }
    return f;
  }

  // Reads the caller's record of either size into a CHARFORMAT2W; false for another size.
  static bool ReadRecord(LPARAM lparam, CHARFORMAT2W* out, bool* extended) {
    // The caller must fill in cbSize, since it alone tells the two records apart. The output is
    // zeroed first, which leaves the extra fields zero for the smaller one.
    const auto* header = reinterpret_cast<const CHARFORMATW*>(lparam);
    if (!header) return false;
    *out = {};
    if (header->cbSize == sizeof(CHARFORMAT2W)) {
      std::memcpy(out, header, sizeof(CHARFORMAT2W));
      *extended = true;
      return true;
    }
    if (header->cbSize == sizeof(CHARFORMATW)) {
      std::memcpy(out, header, sizeof(CHARFORMATW));
      *extended = false;
      return true;
    }
    return false;
  }

  LRESULT SetCharFormat(UINT scope, LPARAM lparam) {
    CHARFORMAT2W cf;
    bool extended = false;
    if (!ReadRecord(lparam, &cf, &extended)) return FALSE;
    // SCF_DEFAULT is zero and can't be tested as a bit, so it is compared whole. It edits entry 0
    // in place, which also changes the characters that use it.
    if (scope & SCF_ALL || scope == SCF_DEFAULT) {
      if (scope == SCF_DEFAULT) {
        formats_[0] = Apply(formats_[0], cf, extended);
        ForgetFonts();
      }
      if (scope & SCF_ALL) Reformat(0, text().size(), cf, extended);
      Redraw();
      return TRUE;
    }
    size_t start = text().selection_start();
    size_t end = text().selection_end();
    // Widens a bare caret to the word around it. If that finds no word the range stays empty, and
    // the format is kept for the next typing. Starting from InsertFormat lets such calls add up:
    // bold and then italic gives both.
    if (scope & SCF_WORD && start == end) {
      start = text().WordStart(start);
      end = text().WordEnd(end);
    }
    if (start == end) {
      // Formats what is typed next at the caret.
      pending_ = IndexOf(Apply(formats_[static_cast<size_t>(InsertFormat())], cf, extended));
      return TRUE;
    }
    Reformat(start, end, cf, extended);
    Redraw();
    return TRUE;
  }

  void Reformat(size_t start, size_t end, const CHARFORMAT2W& cf, bool extended) {
    // Maps each old index to its new one, so a format is worked out once however many characters
    // share it. Characters keep their differences: making mixed text bold leaves its colours
    // alone.
    std::map<int, int> mapped;
    for (size_t i = start; i < end; ++i) {
      const int old_index = text().format_at(i);
      auto found = mapped.find(old_index);
      if (found == mapped.end()) {
        found = mapped.emplace(old_index, IndexOf(Apply(formats_[static_cast<size_t>(old_index)], cf, extended))).first;
      }
      text().SetFormat(i, i + 1, found->second);
    }
  }

  // Reports the format of the first selected character, with a mask of the attributes found to
  // agree over the selection. With a bare caret it describes what typing would use, and for
  // SCF_DEFAULT entry 0.
  LRESULT GetCharFormat(UINT scope, LPARAM lparam) {
    auto* header = reinterpret_cast<CHARFORMATW*>(lparam);
    CHARFORMAT2W cf;
    bool extended = false;
    if (!ReadRecord(lparam, &cf, &extended)) return 0;
    size_t start = text().selection_start();
    size_t end = text().selection_end();
    const bool whole = scope == SCF_DEFAULT || start == end;
    const RichFormat& first = formats_[static_cast<size_t>(scope == SCF_DEFAULT ? 0
                                                           : whole              ? InsertFormat()
                                                                                : text().format_at(start))];
    DWORD mask =
        CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET | (extended ? CFM_WEIGHT | CFM_BACKCOLOR : 0);
    if (!whole) {
      for (size_t i = start + 1; i < end; ++i) {
        const RichFormat& f = formats_[static_cast<size_t>(text().format_at(i))];
        // An effect that differs leaves the mask: if part of the selection is bold, CFM_BOLD is
        // cleared while the other effects stay.
        mask &= ~((f.effects ^ first.effects) & kEffectBits);
        // The automatic bit counts as part of the colour, because automatic text and text with a
        // fixed colour differ even when the stored values match.
        if (f.colour != first.colour || (f.effects ^ first.effects) & CFE_AUTOCOLOR) {
          mask &= ~CFM_COLOR;
        }
        if (f.height != first.height) mask &= ~CFM_SIZE;
        if (f.face != first.face) mask &= ~CFM_FACE;
        if (f.weight != first.weight) mask &= ~CFM_WEIGHT;
        if (f.back != first.back || (f.effects ^ first.effects) & CFE_AUTOBACKCOLOR) {
          mask &= ~CFM_BACKCOLOR;
        }
      }
    }
    cf.dwMask = mask;
    cf.dwEffects = first.effects;
    cf.yHeight = first.height;
    cf.yOffset = first.offset;
    // Automatic text has no meaningful stored colour, so the window text colour it is drawn with
    // is reported.
    cf.crTextColor = (first.effects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : first.colour;
    cf.bCharSet = first.charset;
    cf.bPitchAndFamily = first.pitch;
    // Clearing the whole array first guarantees a terminator, as at most LF_FACESIZE - 1
    // characters are copied over it.
    std::fill(std::begin(cf.szFaceName), std::end(cf.szFaceName), u'\0');
    std::copy_n(first.face.begin(), std::min<size_t>(first.face.size(), LF_FACESIZE - 1), cf.szFaceName);
    cf.wWeight = first.weight;
    cf.crBackColor = first.back;
    // Copies back just as much as the caller's record holds. cf still carries the caller's cbSize
    // from ReadRecord.
    std::memcpy(header, &cf, extended ? sizeof(CHARFORMAT2W) : sizeof(CHARFORMATW));
    return static_cast<LRESULT>(mask);
  }

  // Calls run(from, to, format) for each longest stretch of one format. Positions count from the
  // start of the line, while line_start locates the line in the text. Formats 0 0 3 3 3 give (0,
  // 2, 0) and (2, 5, 3); an empty line gives no call.
  template <typename F>
  void ForEachRun(size_t length, size_t line_start, F&& run) const {
    size_t from = 0;
    while (from < length) {
      const int format = text().format_at(line_start + from);
      size_t to = from + 1;
      while (to < length && text().format_at(line_start + to) == format) ++to;
      run(from, to, format);
      from = to;
    }
  }

  // Builds the font for a format once and keeps it under the format's index. The control's own
  // font supplies the fields that a format doesn't set.
  HFONT FontOf(int format) const {
    auto found = fonts_.find(format);
    if (found != fonts_.end()) return found->second;
    const RichFormat& f = formats_[static_cast<size_t>(format)];
    LOGFONTW lf{};
    GetObjectW(Font(), sizeof(lf), &lf);
    // Rounds twips to the nearest pixel: 220 gives 227 / 15 = 15. The negative sign asks for
    // character height rather than cell height.
    lf.lfHeight = -static_cast<LONG>((f.height + kTwipsPerPixel / 2) / kTwipsPerPixel);
    lf.lfWeight = f.weight;
    lf.lfItalic = (f.effects & CFE_ITALIC) ? 1 : 0;
    // Links are drawn underlined even without the underline effect.
    lf.lfUnderline = (f.effects & (CFE_UNDERLINE | CFE_LINK)) ? 1 : 0;
    lf.lfStrikeOut = (f.effects & CFE_STRIKEOUT) ? 1 : 0;
    lf.lfCharSet = f.charset;
    std::fill(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), u'\0');
    std::copy_n(f.face.begin(), std::min<size_t>(f.face.size(), LF_FACESIZE - 1), lf.lfFaceName);
    HFONT font = CreateFontIndirectW(&lf);
    fonts_[format] = font;
    return font;
  }

  // Must follow a change to entry 0 or to the control's font, or FontOf would go on returning
  // fonts made from the old values.
  void ForgetFonts() {
    for (auto& [index, font] : fonts_) DeleteObject(font);
    fonts_.clear();
  }

  // Entry 0 is the default format and is there from construction. Later entries are appended and
  // not removed, so the indexes held by the text stay valid.
  std::vector<RichFormat> formats_{RichFormat{}};
  // Mutable because measuring is const yet may have to create a font.
  mutable std::map<int, HFONT> fonts_;
  std::optional<int> pending_;
  CHARRANGE reported_{0, 0};
  DWORD event_mask_ = ENM_NONE;
  DWORD options_ = 0;
  bool system_background_ = true;
  COLORREF background_ = 0;
  HBRUSH background_brush_ = nullptr;
};

}  // namespace

void RegisterRichEditClass() {
  RegisterSystemClass(RICHEDIT_CLASSW, &ControlProc<RichEditControl>, CS_DBLCLKS, IDC_IBEAM, 0);
}

}  // namespace win32::internal
