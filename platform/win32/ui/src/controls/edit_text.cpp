#include "edit_text.h"

#include <algorithm>

namespace win32::internal {
namespace {

bool IsWordChar(char16_t c) {
  if (c < 0x80) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
  }
  // Letters of other scripts (and CJK ideographs) count as word characters.
  return c != 0x3000 && !(c >= 0x2000 && c <= 0x206F) && !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xFF00 && c <= 0xFF0F);
}

char16_t CaseFolded(char16_t c, const EditFilters& filters) {
  if (filters.uppercase && c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  if (filters.lowercase && c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  return c;
}

}  // namespace

std::u16string_view EditText::selected() const {
  return std::u16string_view(text_).substr(selection_start(), selection_end() - selection_start());
}

void EditText::SetText(std::u16string_view text, int format) {
  text_.assign(text);
  formats_.assign(text_.size(), format);
  caret_ = anchor_ = 0;
  has_undo_ = false;
}

size_t EditText::Clamp(size_t position) const {
  position = std::min(position, text_.size());
  // Never between the two halves of a line break.
  if (position > 0 && position < text_.size() && text_[position - 1] == u'\r' && text_[position] == u'\n') {
    --position;
  }
  return position;
}

void EditText::SetSelection(long start, long end) {
  if (start < 0) {
    anchor_ = caret_;
    return;
  }
  const size_t last = text_.size();
  const size_t from = Clamp(static_cast<size_t>(start));
  const size_t to = end < 0 ? last : Clamp(static_cast<size_t>(end));
  anchor_ = from;
  caret_ = to;
}

void EditText::MoveTo(size_t position, bool extend) {
  caret_ = Clamp(position);
  if (!extend) anchor_ = caret_;
}

void EditText::SaveUndo() {
  has_undo_ = true;
  undo_text_ = text_;
  undo_formats_ = formats_;
  undo_caret_ = caret_;
  undo_anchor_ = anchor_;
}

EditText::Change EditText::Replace(std::u16string_view input, size_t limit, const EditFilters& filters,
                                   bool check_number, int format) {
  Change change;
  std::u16string accepted;
  accepted.reserve(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    char16_t c = input[i];
    if (c == u'\r' || c == u'\n') {
      if (!filters.multiline) break;
      // Any of "\r", "\n", "\r\n" becomes one "\r\n".
      if (c == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n') ++i;
      accepted += u"\r\n";
      continue;
    }
    if (check_number && filters.number && (c < u'0' || c > u'9')) {
      change.refused = true;
      return change;
    }
    accepted.push_back(CaseFolded(c, filters));
  }
  const size_t kept = text_.size() - (selection_end() - selection_start());
  const size_t room = limit > kept ? limit - kept : 0;
  if (accepted.size() > room) {
    size_t cut = room;
    // Never keep half of a line break or of a surrogate pair.
    if (cut > 0 && accepted[cut - 1] == u'\r') --cut;
    if (cut > 0 && accepted[cut - 1] >= 0xD800 && accepted[cut - 1] <= 0xDBFF) --cut;
    accepted.resize(cut);
    change.truncated = true;
  }
  if (accepted.empty() && !has_selection()) return change;
  SaveUndo();
  const size_t start = selection_start();
  const size_t removed = selection_end() - start;
  text_.replace(start, removed, accepted);
  formats_.erase(formats_.begin() + static_cast<std::ptrdiff_t>(start),
                 formats_.begin() + static_cast<std::ptrdiff_t>(start + removed));
  formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(start), accepted.size(), format);
  caret_ = anchor_ = start + accepted.size();
  change.changed = true;
  return change;
}

bool EditText::DeleteBackward() {
  if (!has_selection()) {
    if (caret_ == 0) return false;
    size_t from = caret_ - 1;
    if (from > 0 && text_[from] == u'\n' && text_[from - 1] == u'\r') --from;
    if (from > 0 && text_[from] >= 0xDC00 && text_[from] <= 0xDFFF) --from;
    anchor_ = from;
  }
  return Replace({}, text_.size(), {}, false, 0).changed;
}

bool EditText::DeleteForward() {
  if (!has_selection()) {
    if (caret_ >= text_.size()) return false;
    size_t to = caret_ + 1;
    if (text_[caret_] == u'\r' && to < text_.size() && text_[to] == u'\n') ++to;
    if (text_[caret_] >= 0xD800 && text_[caret_] <= 0xDBFF && to < text_.size()) ++to;
    anchor_ = to;
  }
  return Replace({}, text_.size(), {}, false, 0).changed;
}

void EditText::SetFormat(size_t start, size_t end, int format) {
  end = std::min(end, formats_.size());
  for (size_t i = start; i < end; ++i) formats_[i] = format;
}

bool EditText::Undo() {
  if (!has_undo_) return false;
  std::swap(text_, undo_text_);
  std::swap(formats_, undo_formats_);
  std::swap(caret_, undo_caret_);
  std::swap(anchor_, undo_anchor_);
  return true;
}

int EditText::LineCount() const {
  int lines = 1;
  for (size_t i = 0; i + 1 < text_.size(); ++i) {
    if (text_[i] == u'\r' && text_[i + 1] == u'\n') ++lines;
  }
  return lines;
}

int EditText::LineOf(size_t position) const {
  position = std::min(position, text_.size());
  int line = 0;
  for (size_t i = 0; i + 2 <= position; ++i) {
    if (text_[i] == u'\r' && text_[i + 1] == u'\n') ++line;
  }
  return line;
}

size_t EditText::LineStart(int line) const {
  if (line <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i + 1 < text_.size(); ++i) {
    if (text_[i] == u'\r' && text_[i + 1] == u'\n' && ++seen == line) return i + 2;
  }
  return text_.size();
}

size_t EditText::LineLength(int line) const { return Line(line).size(); }

std::u16string_view EditText::Line(int line) const {
  if (line < 0 || line >= LineCount()) return {};
  const size_t start = LineStart(line);
  const size_t end = text_.find(u"\r\n", start);
  return std::u16string_view(text_).substr(start, (end == std::u16string::npos ? text_.size() : end) - start);
}

size_t EditText::WordStart(size_t position) const {
  position = std::min(position, text_.size());
  while (position > 0 && !IsWordChar(text_[position - 1]) && text_[position - 1] != u'\n') {
    --position;
  }
  while (position > 0 && IsWordChar(text_[position - 1])) --position;
  return position;
}

size_t EditText::WordEnd(size_t position) const {
  position = std::min(position, text_.size());
  while (position < text_.size() && IsWordChar(text_[position])) ++position;
  while (position < text_.size() && !IsWordChar(text_[position]) && text_[position] != u'\r') {
    ++position;
  }
  return position;
}

}  // namespace win32::internal
