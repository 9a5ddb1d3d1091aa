// The text of an edit control and what editing does to it: the selection, the limit,
// the character filters, one level of undo and the hard lines ("\r\n"). No window: the
// edit and rich edit controls drive it and draw it.
//
// Positions are UTF-16 indexes from 0 to size(). Every character carries a format index
// (0 for plain edits; the rich edit's character formats otherwise), kept in step with the
// text through every change and undo.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_EDIT_TEXT_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_EDIT_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win32::internal {

struct EditFilters {
  bool multiline = false;
  bool uppercase = false;
  bool lowercase = false;
  // Only the digits 0-9 may be entered.
  bool number = false;
};

class EditText {
 public:
  struct Change {
    // The text changed.
    bool changed = false;
    // Some of the input did not fit the limit and was dropped.
    bool truncated = false;
    // The input was refused by a filter (ES_NUMBER).
    bool refused = false;
  };

  const std::u16string& text() const { return text_; }
  size_t size() const { return text_.size(); }
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }
  size_t selection_start() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t selection_end() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool has_selection() const { return caret_ != anchor_; }
  std::u16string_view selected() const;
  int format_at(size_t position) const { return formats_[position]; }
  const std::vector<int>& formats() const { return formats_; }

  // Replaces everything (caret at 0, undo forgotten); characters take `format`.
  void SetText(std::u16string_view text, int format = 0);
  // EM_SETSEL: a negative start removes the selection (caret kept), a negative end (or
  // one past the text) means the end; the caret goes to `end`.
  void SetSelection(long start, long end);
  // Caret to `position` (clamped, never inside a "\r\n"), extending the selection or not.
  void MoveTo(size_t position, bool extend);

  // Replaces the selection with `input` as typed, pasted or given with EM_REPLACESEL:
  // filtered (case, and digits when `check_number`), newlines kept only in multi-line text,
  // cut so that the text holds at most `limit` characters. The caret ends after it.
  Change Replace(std::u16string_view input, size_t limit, const EditFilters& filters, bool check_number, int format);
  // Backspace / Delete: the selection, else the character (or "\r\n") before / after.
  bool DeleteBackward();
  bool DeleteForward();

  // Sets the format of [start, end).
  void SetFormat(size_t start, size_t end, int format);

  bool CanUndo() const { return has_undo_; }
  // Swaps back to the text before the last change (undoing an undo redoes it).
  bool Undo();
  void ForgetUndo() { has_undo_ = false; }

  int LineCount() const;
  // The line that holds `position`.
  int LineOf(size_t position) const;
  size_t LineStart(int line) const;
  size_t LineLength(int line) const;
  std::u16string_view Line(int line) const;

  // Word edges for double clicks and Ctrl+arrows: words are runs of letters and digits.
  size_t WordStart(size_t position) const;
  size_t WordEnd(size_t position) const;

 private:
  void SaveUndo();
  size_t Clamp(size_t position) const;

  std::u16string text_;
  std::vector<int> formats_;
  size_t caret_ = 0;
  size_t anchor_ = 0;

  bool has_undo_ = false;
  std::u16string undo_text_;
  std::vector<int> undo_formats_;
  size_t undo_caret_ = 0;
  size_t undo_anchor_ = 0;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_EDIT_TEXT_H_
