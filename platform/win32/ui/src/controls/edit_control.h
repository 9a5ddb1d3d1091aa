// The "Edit" control's default procedure, and the base the rich edit builds on.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_EDIT_CONTROL_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_EDIT_CONTROL_H_

#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "edit_text.h"

namespace win32::internal {

class EditControl : public Control {
 public:
  explicit EditControl(HWND window);

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  // The edit of a combo box hands the combo its list keys (arrows, pages, F4, Enter,
  // Escape, Alt+arrows).
  void SetCombo(HWND combo) { combo_ = combo; }
  // While EN_KILLFOCUS is reported: the window the focus goes to (null for none).
  HWND FocusGoingTo() const { return focus_going_to_; }

 protected:
  // A change the user made (typing, cut, paste, undo, EM_REPLACESEL): EN_UPDATE, then
  // EN_CHANGE once it is shown.
  virtual void NotifyChange();
  // The selection or caret moved.
  virtual void NotifySelection() {}
  // The format new text takes at the caret.
  virtual int InsertFormat() const { return 0; }
  // The x extent after each character of `line` (as drawn, from the line's left edge).
  virtual std::vector<int> Extents(std::u16string_view line, size_t line_start) const;
  // Draws [from, to) of the text of one line at x; `selected` runs use the highlight.
  virtual void DrawRun(HDC dc, std::u16string_view shown, size_t from, size_t to, int x, int y, size_t line_start,
                       bool selected, COLORREF text_colour);
  virtual HBRUSH Background(HDC dc);
  // Whether WM_SETTEXT reports a change (a single-line edit does, a multi-line one not).
  virtual bool NotifiesSetText() const { return !multiline(); }
  // Messages of the rich edit and of others built on this control; nullopt-like `false`
  // leaves the message to the edit.
  virtual bool HandleMore(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

  EditText& text() { return text_; }
  const EditText& text() const { return text_; }
  EditFilters Filters() const;
  bool multiline() const;
  bool read_only() const;
  void AfterSelectionMoved();
  // Replaces the selection as the user would and notifies.
  EditText::Change UserReplace(std::u16string_view input, bool check_number);
  int line_height() const;

 private:
  LRESULT OnChar(WCHAR c);
  LRESULT OnKeyDown(UINT key);
  void OnMouseDown(LPARAM lparam, bool double_click);
  void Paint(HDC dc) override;
  void PaintLine(HDC dc, int line, int y, COLORREF text_colour, const RECT& area);

  // The text of line `line` as shown (masked for passwords).
  std::u16string Shown(int line) const;
  RECT FormatRect() const;
  // What EM_GETRECT reports.
  RECT ReportedFormatRect() const;
  int AlignOffset(int line_width) const;
  POINT PositionOf(size_t position) const;
  size_t PositionAt(POINT client) const;
  void EnsureCaretVisible();
  void SetText(std::u16string_view text);
  LRESULT SetSel(WPARAM wparam, LPARAM lparam);
  int ResolveLine(WPARAM wparam) const;

  void Copy();
  void Cut();
  void Paste();
  void Clear();
  void DoUndo();
  void UpdateScrollBar();

  EditText text_;
  size_t limit_ = 32767;
  bool limit_set_ = false;
  bool modified_ = false;
  bool focused_ = false;
  bool selecting_ = false;
  WCHAR password_char_ = u'*';
  int left_margin_ = 1;
  int right_margin_ = 1;
  bool format_rect_set_ = false;
  RECT format_rect_{};
  int scroll_x_ = 0;
  int first_line_ = 0;
  HWND combo_ = nullptr;
  HWND focus_going_to_ = nullptr;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_EDIT_CONTROL_H_
