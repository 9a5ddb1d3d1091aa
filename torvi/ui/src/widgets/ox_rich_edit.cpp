/*
 * Runs a rich edit whose window text is always put together from left literals, input and right
 * literals, with m_inputData as the source and the window as its copy. WindowProc catches typing,
 * deleting, pasting and outside text; the change is made to m_inputData through InsertAt, SetAt,
 * DeleteRange or SetInputData, and Update writes the window anew and places the caret. Validate
 * sits between the change and Update where text is entered: it lets a derived edit rewrite the
 * input and holds it to the control's text limit. Positions count through the whole window text,
 * indexes through the input alone, and LPtoRP and RPtoLP convert between them.
 */
#include "ui/widgets/ox_rich_edit.h"

#include <algorithm>
#include <vector>

#include "mfc/message_map.h"
#include "oxedit/mask_text.h"
#include "win32/input.h"
#include "win32/message_box.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNCREATE(COXRichEdit, CRichEditCtrl)

BEGIN_MESSAGE_MAP(COXRichEdit, CRichEditCtrl)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kToolId = 1;

// The high bit tells whether the key is down at this moment.
bool ShiftDown() { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }
bool ControlDown() { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }

// Turns a null pointer into an empty text, so callers may pass either.
std::u16string View(LPCWSTR text) { return text != nullptr ? std::u16string(text) : std::u16string(); }

// One brush for every masked rich edit, made again in the colour of each call.
HBRUSH g_backgroundBrush = nullptr;

}  // namespace

COXRichEdit::COXRichEdit()
    : m_clrText(GetSysColor(COLOR_WINDOWTEXT)),
      m_clrBack(GetSysColor(COLOR_WINDOW)),
      m_clrReadOnlyBack(GetSysColor(COLOR_BTNFACE)),
      m_clrReadOnlyText(GetSysColor(COLOR_GRAYTEXT)) {
  // Virtual calls made from here reach this class's own versions, and with no window yet Update
  // does nothing.
  SetMask(u"#");
}

COXRichEdit::~COXRichEdit() = default;

BOOL COXRichEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // PreSubclassWindow also runs while Create is still making the window. The flag holds
  // InitControl back until the window is complete; a control that is subclassed, not created, is
  // set up from PreSubclassWindow instead.
  m_bCreating = TRUE;
  const BOOL created = CRichEditCtrl::Create(dwStyle, rect, pParentWnd, nID);
  m_bCreating = FALSE;
  if (!created) return FALSE;
  return m_bInitialized || InitControl();
}

void COXRichEdit::PreSubclassWindow() {
  CRichEditCtrl::PreSubclassWindow();
  if (!m_bCreating && !m_bInitialized) InitControl();
}

BOOL COXRichEdit::InitControl() {
  // Goes before the text is entered, so that a derived edit reads it with the locale's settings.
  GetLocaleSettings();
  if (m_ToolTip.GetSafeHwnd() == nullptr && m_ToolTip.Create(this)) {
    CRect client;
    GetClientRect(&client);
    m_ToolTip.AddTool(this, m_strToolTipText, &client, kToolId);
  }
  SaveFont();
  CString text;
  // Read before EmptyData, which rewrites the window without it. Text that a subclassed control
  // already had becomes the first input.
  GetWindowText(text);
  EmptyData(FALSE);
  // The mask set before the window existed keeps its literals.
  m_leftLiterals = m_maskLeft;
  m_rightLiterals = m_maskRight;
  SetInputData(text.GetString(), 0);
  m_bInitialized = TRUE;
  return TRUE;
}

// --- Mask ---------------------------------------------------------------------------------

BOOL COXRichEdit::SetMask(LPCWSTR lpszMask) {
  const std::u16string mask = View(lpszMask);
  // The "#" marks where the input goes, so a mask without one is refused.
  if (mask.find(u'#') == std::u16string::npos) return FALSE;
  std::u16string left;
  std::u16string right;
  if (!oxedit::SplitMask(mask, left, right)) {
    const CString previous = m_strMask;
    // Puts the previous mask in force again. The nested call cannot go on without end: the stored
    // mask was split successfully before, or it is empty and fails the test for "#".
    SetMask(previous);
    return FALSE;
  }
  DeleteContents();
  m_strMask = lpszMask;
  // Two copies are kept: the mask's own parts, from which InitControl restores the literals, and
  // the literals in use, which a derived edit may extend with a sign or a currency name.
  m_maskLeft = left;
  m_maskRight = right;
  m_leftLiterals = left;
  m_rightLiterals = right;
  Validate();
  Update(0);
  return TRUE;
}

CString COXRichEdit::GetFormattedText() const {
  return CString((m_leftLiterals + m_inputData + m_rightLiterals).c_str());
}

CString COXRichEdit::GetInputData() const { return CString(m_inputData.c_str()); }

BOOL COXRichEdit::SetInputData(LPCWSTR lpszText, int nPos) {
  // nPos is an index into the input, not a position in the window text; the place behind the last
  // character is allowed.
  if (nPos < 0 || nPos > static_cast<int>(m_inputData.size())) return FALSE;
  oxedit::EnterText(m_inputData, static_cast<size_t>(nPos), View(lpszText), m_bInsertMode != FALSE);
  Validate();
  Update(-1);
  return TRUE;
}

void COXRichEdit::EmptyData(BOOL bOnlyInput) {
  // Neither branch touches m_lastPassedInput, so if the text entered next is over the limit,
  // Validate can still bring back what was there before the emptying.
  if (bOnlyInput) {
    m_inputData.clear();
  } else {
    DeleteContents();
  }
  Update(0);
}

void COXRichEdit::DeleteContents() {
  m_leftLiterals.clear();
  m_rightLiterals.clear();
  m_inputData.clear();
}

void COXRichEdit::ValidationError() { MessageBeep(MB_ICONWARNING); }

BOOL COXRichEdit::GetLocaleSettings() { return TRUE; }

int COXRichEdit::ValidateInput() { return 0; }

void COXRichEdit::UpdateMask() {}

int COXRichEdit::Validate() {
  // The limit is checked after this call because a derived edit may lengthen the input, and
  // literals do not count towards it. With a limit of 5, "1,234" passes; one more digit makes
  // "12,345", and "1,234" comes back.
  const int change = ValidateInput();
  const UINT limit = m_hWnd != nullptr ? static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)) : 0;
  if (limit > 0 && m_inputData.size() > limit) {
    m_inputData = m_lastPassedInput;
    // What a derived edit read from the refused input (a number's value) follows too.
    ValidateInput();
  }
  m_lastPassedInput = m_inputData;
  return change;
}

// --- Positions ----------------------------------------------------------------------------

int COXRichEdit::LPtoRP(int nIndex) const {
  // An index equal to the length is valid and means the place behind the last character. With "$"
  // as left literal, index 0 is position 1.
  if (nIndex < 0 || nIndex > static_cast<int>(m_inputData.size())) return -1;
  return nIndex + static_cast<int>(m_leftLiterals.size());
}

int COXRichEdit::RPtoLP(int nPos) const {
  return IsInputPosition(nPos) ? nPos - static_cast<int>(m_leftLiterals.size()) : -1;
}

oxedit::InputSpan COXRichEdit::Span() const {
  // Built afresh on each call, so the position rules follow the present lengths of literals and
  // input.
  return {static_cast<int>(m_leftLiterals.size()), static_cast<int>(m_inputData.size())};
}

BOOL COXRichEdit::IsInputPosition(int nPos) const { return Span().IsInputPosition(nPos); }

BOOL COXRichEdit::IsInputData(int nPos) const { return Span().IsInputData(nPos); }

int COXRichEdit::GetNextInputLocation(int nPos) const { return Span().NextInputLocation(nPos); }

int COXRichEdit::GetPreviousInputLocation(int nPos) const { return Span().PreviousInputLocation(nPos); }

void COXRichEdit::UpdateInsertionPointForward(int nPos) { MoveCaret(GetNextInputLocation(nPos)); }

void COXRichEdit::UpdateInsertionPointBackward(int nPos) { MoveCaret(GetPreviousInputLocation(nPos)); }

int COXRichEdit::Caret() const {
  long start = 0;
  long end = 0;
  GetSel(start, end);
  // With a selection this is its end, not the place where it was started.
  return static_cast<int>(end);
}

void COXRichEdit::MoveCaret(int nPos) { SetSel(nPos, nPos); }

// --- Editing ------------------------------------------------------------------------------

int COXRichEdit::DeleteRange(int& nStart, int& nEnd) {
  const int left = static_cast<int>(m_leftLiterals.size());
  const auto at = [this, left](int pos) { return m_inputData[static_cast<size_t>(pos - left)]; };
  std::vector<int> removed;
  // Collected from the back, so front() is the highest position and back() the lowest. The erasing
  // below relies on that order: removing a later character does not move an earlier one.
  for (int pos = nEnd - 1; pos >= nStart; --pos) {
    if (IsInputData(pos)) removed.push_back(pos);
  }
  if (removed.empty()) return 0;
  // A line break goes as a whole.
  if (at(removed.back()) == u'\r' && IsInputData(nEnd) && at(nEnd) == u'\n') {
    removed.insert(removed.begin(), nEnd);
  }
  if (at(removed.front()) == u'\n' && IsInputData(nStart - 1) && at(nStart - 1) == u'\r') {
    // The other half of the same rule: Backspace behind the "\n" also takes the "\r", and nStart,
    // which the caller uses for the caret, moves back with it.
    removed.push_back(nStart - 1);
    --nStart;
  }
  for (int pos : removed) m_inputData.erase(static_cast<size_t>(pos - left), 1);
  Update(-1);
  return static_cast<int>(removed.size());
}

int COXRichEdit::InsertAt(int nPos, WCHAR ch) {
  // A position among the literals is moved on to the next place for input, so RPtoLP below has a
  // valid index.
  if (!IsInputPosition(nPos)) nPos = GetNextInputLocation(nPos + 1);
  m_inputData.insert(static_cast<size_t>(RPtoLP(nPos)), 1, ch);
  const int change = Validate();
  Update(-1);
  // Behind the new character, plus whatever the validation added or took away.
  return nPos + 1 + change;
}

int COXRichEdit::SetAt(int nPos, WCHAR ch) {
  if (!IsInputData(nPos)) nPos = GetNextInputLocation(nPos + 1);
  // Overwriting needs a character to replace. If there is none at or after the position, -1 makes
  // OnCharTyped sound the error.
  if (!IsInputData(nPos)) return -1;
  m_inputData[static_cast<size_t>(RPtoLP(nPos))] = ch;
  const int change = Validate();
  Update(-1);
  return nPos + 1 + change;
}

void COXRichEdit::Update(int nPos) {
  if (m_hWnd == nullptr) return;
  // SetWindowText comes back to WindowProc as WM_SETTEXT. The depth tells it that this text is
  // already formatted; without it the literals would be entered as input and Update would be
  // called again.
  ++m_nSetTextDepth;
  SetWindowText(GetFormattedText());
  --m_nSetTextDepth;
  SendMessage(EM_SETMODIFY, TRUE);
  ApplyColors();
  // A negative nPos leaves the caret to the caller; otherwise it goes to a place for input, never
  // onto the literals.
  if (nPos >= 0) MoveCaret(GetNextInputLocation(nPos));
}

// --- Colours, font, tooltip ---------------------------------------------------------------

COLORREF COXRichEdit::CurrentTextColor() const {
  // Being disabled outranks being read-only, and both outrank the program's colour; ApplyColors
  // and CtlColor choose the background in the same order.
  if (!IsWindowEnabled()) return GetSysColor(COLOR_GRAYTEXT);
  if (!Editable()) return m_clrReadOnlyText;
  return m_clrText;
}

void COXRichEdit::ApplyColors() {
  if (m_hWnd == nullptr) return;
  const COLORREF back = !IsWindowEnabled() ? GetSysColor(COLOR_BTNFACE) : !Editable() ? m_clrReadOnlyBack : m_clrBack;
  SetBackgroundColor(FALSE, back);
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_COLOR;
  format.crTextColor = CurrentTextColor();
  // Colours the text that is there; the default format set next covers text that arrives later.
  SendMessage(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  SetDefaultCharFormat(format);
}

void COXRichEdit::SetTextColor(COLORREF color, BOOL bRedraw) {
  if (color == m_clrText) return;
  m_clrText = color;
  ApplyColors();
  if (bRedraw && m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void COXRichEdit::SetBkColor(COLORREF color, BOOL bRedraw) {
  if (color == m_clrBack) return;
  m_clrBack = color;
  ApplyColors();
  if (bRedraw && m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

HBRUSH COXRichEdit::CtlColor(CDC* pDC, UINT /*nCtlColor*/) {
  COLORREF back = m_clrBack;
  if (!IsWindowEnabled()) {
    back = GetSysColor(COLOR_BTNFACE);
  } else if (!Editable()) {
    back = m_clrReadOnlyBack;
  }
  pDC->SetTextColor(CurrentTextColor());
  pDC->SetBkColor(back);
  if (m_Font.m_hObject != nullptr) pDC->SelectObject(&m_Font);
  // The brush stays owned here and not by the caller. It lives until the next call from one of
  // these edits, which deletes it before making another.
  if (g_backgroundBrush != nullptr) DeleteObject(g_backgroundBrush);
  g_backgroundBrush = CreateSolidBrush(back);
  return g_backgroundBrush;
}

BOOL COXRichEdit::SaveFont() {
  HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW logfont{};
  // Read before the old m_Font is deleted, so a failure keeps the previous copy. m_Font is a font
  // of its own and does not depend on the handle the control uses.
  if (GetObjectW(font, sizeof(logfont), &logfont) == 0) return FALSE;
  m_Font.DeleteObject();
  return m_Font.CreateFontIndirect(&logfont);
}

BOOL COXRichEdit::SetToolTipText(LPCWSTR lpszText) {
  // Before the tooltip window exists the text is neither shown nor kept.
  if (m_ToolTip.GetSafeHwnd() == nullptr) return FALSE;
  m_strToolTipText = lpszText != nullptr ? lpszText : u"";
  m_ToolTip.UpdateTipText(m_strToolTipText, this, kToolId);
  return TRUE;
}

BOOL COXRichEdit::NotifyParent(UINT code) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return FALSE;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
  return TRUE;
}

BOOL COXRichEdit::PreTranslateMessage(MSG* pMsg) {
  if (m_ToolTip.GetSafeHwnd() != nullptr) {
    m_ToolTip.Activate(TRUE);
    // The tooltip sees the mouse only through the messages passed to it here.
    m_ToolTip.RelayEvent(pMsg);
  }
  return CRichEditCtrl::PreTranslateMessage(pMsg);
}

// --- Messages -----------------------------------------------------------------------------

LRESULT COXRichEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      // At depth 0 the text comes from outside and is taken as input. Otherwise it is Update's
      // own, and the parent is told here of the change; m_bNotify can hold back EN_CHANGE but not
      // EN_UPDATE.
      if (m_nSetTextDepth == 0) {
        OnSetText(reinterpret_cast<LPCWSTR>(lParam));
        return TRUE;
      }
      const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
      NotifyParent(EN_UPDATE);
      if (m_bNotify) NotifyParent(EN_CHANGE);
      return result;
    }
    case WM_CHAR:
      if (!Editable()) break;
      OnCharTyped(static_cast<WCHAR>(wParam));
      return 0;
    case WM_KEYDOWN:
      if (!Editable()) break;
      if (OnKey(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_LBUTTONDOWN: {
      const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
      long start = 0;
      long end = 0;
      GetSel(start, end);
      // A click among the literals puts the caret at the start of the input. A selection is left
      // as it is, even where it covers literals.
      if (start == end && !IsInputPosition(static_cast<int>(end))) MoveCaret(LPtoRP(0));
      return result;
    }
    case WM_SETFOCUS: {
      const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
      long start = 0;
      long end = 0;
      GetSel(start, end);
      // Undoes the selection of the whole text on entering the field, unless highlighting was
      // asked for.
      if (!m_bHighlightOnSetFocus && start == 0 && end == GetTextLength()) MoveCaret(LPtoRP(0));
      return result;
    }
    case WM_CUT:
    case WM_CLEAR: {
      if (!Editable()) break;
      long start = 0;
      long end = 0;
      // The selection is read before the control cuts, because the cut changes it. DeleteRange
      // then repeats the cut on the input, and Update restores literals that the control took out
      // of the window.
      GetSel(start, end);
      CRichEditCtrl::WindowProc(message, wParam, lParam);
      int from = static_cast<int>(std::min(start, end));
      int to = static_cast<int>(std::max(start, end));
      DeleteRange(from, to);
      Update(from);
      return 0;
    }
    case WM_PASTE: {
      if (!Editable()) break;
      long start = 0;
      long end = 0;
      GetSel(start, end);
      CRichEditCtrl::WindowProc(message, wParam, lParam);
      AfterPaste(static_cast<int>(std::min(start, end)));
      return 0;
    }
    case WM_SIZE: {
      const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
      if (m_ToolTip.GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        m_ToolTip.SetToolRect(this, kToolId, &client);
        m_ToolTip.UpdateTipText(m_strToolTipText, this, kToolId);
      }
      return result;
    }
    case WM_DESTROY:
      if (m_ToolTip.GetSafeHwnd() != nullptr) {
        // Done while the edit still has its handle, by which the tool is registered.
        m_ToolTip.DelTool(this, kToolId);
        m_ToolTip.DestroyWindow();
      }
      break;
    case WM_SETTINGCHANGE: {
      const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
      // Taken out before the settings change, since a derived edit reads its input with the
      // separators in force.
      const CString input = GetInputData();
      GetLocaleSettings();
      EmptyData(TRUE);
      SetInputData(input.GetString(), 0);
      return result;
    }
    case WM_SETFONT: {
      const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
      // Runs after the control has taken the font, because SaveFont asks the control for it.
      SaveFont();
      return result;
    }
    case WM_ENABLE:
    case EM_SETREADONLY: {
      // Disabled and read-only controls draw in their own colours.
      const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
      ApplyColors();
      return result;
    }
    default:
      break;
  }
  return CRichEditCtrl::WindowProc(message, wParam, lParam);
}

void COXRichEdit::OnSetText(LPCWSTR text) {
  // Text from outside is input, entered without EN_CHANGE; the literals stay.
  const BOOL notify = m_bNotify;
  m_bNotify = FALSE;
  m_inputData.clear();
  SetInputData(text, 0);
  m_bNotify = notify;
}

void COXRichEdit::OnCharTyped(WCHAR ch) {
  const DWORD style = GetStyle();
  const bool multiline = (style & ES_MULTILINE) != 0;
  // "\n" needs a multiline edit, "\r" the ES_WANTRETURN style as well. Other control characters,
  // such as the 0x03 of Ctrl+C, go to the control.
  const bool enter = (ch == u'\n' && multiline) || (ch == u'\r' && multiline && (style & ES_WANTRETURN));
  if (ch == u'\b') {
    OnBackspace();
    return;
  }
  if (!enter && (ch < 0x20 || ch == u'\r' || ch == u'\n')) {
    CRichEditCtrl::WindowProc(WM_CHAR, ch, 0);
    return;
  }
  if ((style & ES_NUMBER) && !enter && (ch < u'0' || ch > u'9')) {
    CRichEditCtrl::WindowProc(WM_CHAR, ch, 0);
    return;
  }
  long selStart = 0;
  long selEnd = 0;
  GetSel(selStart, selEnd);
  int pos = static_cast<int>(std::min(selStart, selEnd));
  const int oldCaret = pos;
  bool overwrite = !m_bInsertMode;
  if (selStart != selEnd) {
    int to = static_cast<int>(std::max(selStart, selEnd));
    // Nothing removed means that the selection covered no input, and the typed character is
    // refused.
    if (DeleteRange(pos, to) == 0) {
      ValidationError();
      MoveCaret(GetNextInputLocation(pos));
      return;
    }
    // The selection has made room already. With "23" selected in "1234", typing 9 gives "194";
    // overwriting as well would also take the 4.
    overwrite = false;
  } else if (!IsInputPosition(pos)) {
    ValidationError();
    pos = GetNextInputLocation(pos);
    // The caret stood among the literals: the error sounds, but the character is still entered at
    // the next place for input.
    MoveCaret(pos);
  }
  const auto enterOne = [this, overwrite](int at, WCHAR typed) {
    return overwrite ? SetAt(at, typed) : InsertAt(at, typed);
  };
  int result = -1;
  if (enter) {
    result = enterOne(pos, u'\r');
    // A line break is stored as two characters, and the second follows only if the first was
    // accepted.
    if (result >= 0) result = enterOne(result, u'\n');
  } else {
    result = enterOne(pos, ch);
  }
  if (result < 0) {
    ValidationError();
    Update(oldCaret);
    return;
  }
  Update(result);
}

void COXRichEdit::OnBackspace() {
  long selStart = 0;
  long selEnd = 0;
  GetSel(selStart, selEnd);
  int from = static_cast<int>(std::min(selStart, selEnd));
  if (selStart != selEnd) {
    int to = static_cast<int>(std::max(selStart, selEnd));
    if (DeleteRange(from, to) > 0) {
      Update(from);
      return;
    }
  }
  // Walks left until a character goes, stepping over literals and separators. In "1,234" with the
  // caret behind the comma, the comma yields nothing and the 1 is deleted. DeleteRange may move
  // start, and the caret follows it.
  for (int pos = from; pos > 0; --pos) {
    int start = pos - 1;
    int end = pos;
    if (DeleteRange(start, end) > 0) {
      Update(start);
      return;
    }
  }
}

void COXRichEdit::OnDeleteKey() {
  long selStart = 0;
  long selEnd = 0;
  GetSel(selStart, selEnd);
  int from = static_cast<int>(std::min(selStart, selEnd));
  int to = selStart == selEnd ? from + 1 : static_cast<int>(std::max(selStart, selEnd));
  const int last = LPtoRP(static_cast<int>(m_inputData.size()));
  // The range slides right as a whole until something in it can be deleted or the end of the input
  // is reached. In "1,234" with the caret before the comma, the 2 goes.
  for (; from < last; ++from, ++to) {
    int start = from;
    int end = to;
    if (DeleteRange(start, end) > 0) {
      Update(start);
      return;
    }
  }
}

BOOL COXRichEdit::OnKey(UINT nChar) {
  const bool shift = ShiftDown();
  switch (nChar) {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      // The control moves the caret first, and the result is then corrected to a place for input.
      // With Shift down the selection is left as the control made it.
      CRichEditCtrl::WindowProc(WM_KEYDOWN, nChar, 0);
      if (shift) return TRUE;
      const int caret = Caret();
      if (nChar == VK_HOME || nChar == VK_END) {
        if (IsInputPosition(caret)) return TRUE;
        MoveCaret(nChar == VK_END ? GetPreviousInputLocation(caret) : GetNextInputLocation(caret));
        return TRUE;
      }
      const bool back = nChar == VK_LEFT || nChar == VK_UP;
      MoveCaret(back ? GetPreviousInputLocation(caret) : GetNextInputLocation(caret));
      return TRUE;
    }
    case VK_INSERT:
      // Shift+Insert and Ctrl+Insert are clipboard keys, as is Shift+Delete below, so FALSE hands
      // them to the control.
      if (shift || ControlDown()) return FALSE;
      m_bInsertMode = !m_bInsertMode;
      return TRUE;
    case VK_DELETE:
      if (shift) return FALSE;
      OnDeleteKey();
      return TRUE;
    default:
      // Characters arrive through WM_CHAR; the control's own editing keys would bypass the
      // mask.
      return TRUE;
  }
}

void COXRichEdit::AfterPaste(int nSelStart) {
  // The literals are cut off the pasted text whether a selection was replaced or not:
  // otherwise a paste at the caret would enter them as input.
  CString whole;
  GetWindowText(whole);
  // With "$" as left literal, pasting 5 behind "$12" leaves "$125" in the window, and "125" is
  // entered. The window must be read before EmptyData rewrites it.
  const std::u16string text = oxedit::WithoutLiterals(whole.GetString(), m_leftLiterals, m_rightLiterals);
  EmptyData(TRUE);
  SetInputData(text.c_str(), 0);
  // The caret goes to where the paste began, not behind the pasted text.
  MoveCaret(GetNextInputLocation(nSelStart));
}
