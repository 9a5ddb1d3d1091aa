#include "oxedit/ox_edit.h"

#include <algorithm>

#include "oxedit/mask_text.h"
#include "win32/input.h"
#include "win32/message_box.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNCREATE(COXEdit, CEdit)

namespace {

constexpr WCHAR kCtrlX = 0x18;
constexpr WCHAR kCtrlV = 0x16;
constexpr WCHAR kCtrlZ = 0x1A;

bool ShiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }
bool ControlDown() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

std::u16string View(LPCWSTR text) { return text != nullptr ? std::u16string(text) : std::u16string(); }

}  // namespace

COXEdit::COXEdit() { SetMask(u"#"); }

COXEdit::~COXEdit() = default;

BOOL COXEdit::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y,
                       int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  m_bCreating = TRUE;
  const BOOL created = CEdit::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight,
                                       hWndParent, nIDorHMenu, lpParam);
  m_bCreating = FALSE;
  if (!created) return FALSE;
  if (!m_bInitialized && !InitControl()) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

void COXEdit::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  // During creation the window is not made yet; CreateEx sets it up afterwards.
  if (!m_bCreating && !m_bInitialized) InitControl();
}

BOOL COXEdit::InitControl() {
  CString text;
  GetWindowText(text);
  EmptyData(TRUE);
  SetInputData(text.GetString(), 0);
  m_bInitialized = TRUE;
  return TRUE;
}

BOOL COXEdit::SetMask(LPCWSTR lpszMask) {
  std::u16string left, right;
  if (!oxedit::SplitMask(View(lpszMask), left, right)) return FALSE;
  DeleteContents();
  m_strMask = lpszMask;
  m_maskLeft = left;
  m_maskRight = right;
  m_leftLiterals = left;
  m_rightLiterals = right;
  Validate();
  Update(0);
  return TRUE;
}

CString COXEdit::GetMask() const { return m_strMask; }
CString COXEdit::GetLeftLiterals() const { return CString(m_leftLiterals.c_str()); }
CString COXEdit::GetRightLiterals() const { return CString(m_rightLiterals.c_str()); }

CString COXEdit::GetFormattedText() const { return CString((m_leftLiterals + m_inputData + m_rightLiterals).c_str()); }

CString COXEdit::GetInputData() const { return CString(m_inputData.c_str()); }

BOOL COXEdit::SetInputData(LPCWSTR lpszText, int nPos) {
  if (nPos < 0 || nPos > static_cast<int>(m_inputData.size())) return FALSE;
  oxedit::EnterText(m_inputData, static_cast<size_t>(nPos), View(lpszText), m_bInsertMode != FALSE);
  Validate();
  Update(-1);
  return TRUE;
}

void COXEdit::EmptyData(BOOL bOnlyInput) {
  if (bOnlyInput) {
    m_inputData.clear();
  } else {
    DeleteContents();
  }
  Update(0);
}

void COXEdit::DeleteContents() {
  m_leftLiterals.clear();
  m_rightLiterals.clear();
  m_inputData.clear();
}

void COXEdit::ValidationError() { MessageBeep(MB_ICONWARNING); }

int COXEdit::ValidateInput() { return 0; }

int COXEdit::Validate() {
  const int change = ValidateInput();
  const UINT limit = m_hWnd != nullptr ? GetLimitText() : 0;
  if (limit > 0 && m_inputData.size() > limit) {
    m_inputData = m_lastPassedInput;
    // What the derived edit took from the refused input (a number's value) follows too.
    ValidateInput();
  }
  m_lastPassedInput = m_inputData;
  return change;
}

int COXEdit::LPtoRP(int nIndex) const {
  if (nIndex < 0 || nIndex > static_cast<int>(m_inputData.size())) return -1;
  return nIndex + static_cast<int>(m_leftLiterals.size());
}

int COXEdit::RPtoLP(int nPos) const {
  return IsInputPosition(nPos) ? nPos - static_cast<int>(m_leftLiterals.size()) : -1;
}

namespace {

oxedit::InputSpan SpanOf(const std::u16string& left, const std::u16string& input) {
  return {static_cast<int>(left.size()), static_cast<int>(input.size())};
}

}  // namespace

BOOL COXEdit::IsInputPosition(int nPos) const { return SpanOf(m_leftLiterals, m_inputData).IsInputPosition(nPos); }

BOOL COXEdit::IsInputData(int nPos) const { return SpanOf(m_leftLiterals, m_inputData).IsInputData(nPos); }

int COXEdit::GetNextInputLocation(int nPos) const {
  return SpanOf(m_leftLiterals, m_inputData).NextInputLocation(nPos);
}

int COXEdit::GetPreviousInputLocation(int nPos) const {
  return SpanOf(m_leftLiterals, m_inputData).PreviousInputLocation(nPos);
}

int COXEdit::DeleteRange(int& nStart, int& nEnd) {
  int removed = 0;
  for (int pos = nEnd - 1; pos >= nStart; --pos) {
    if (!IsInputData(pos)) continue;
    m_inputData.erase(static_cast<size_t>(pos) - m_leftLiterals.size(), 1);
    ++removed;
  }
  if (removed > 0) Validate();
  nEnd = nStart;
  return removed;
}

int COXEdit::InsertAt(int nPos, WCHAR ch) {
  if (!IsInputPosition(nPos)) nPos = GetNextInputLocation(nPos + 1);
  m_inputData.insert(static_cast<size_t>(RPtoLP(nPos)), 1, ch);
  return nPos + 1 + Validate();
}

int COXEdit::SetAt(int nPos, WCHAR ch) {
  if (!IsInputData(nPos)) nPos = GetNextInputLocation(nPos + 1);
  if (!IsInputData(nPos)) return -1;
  m_inputData[static_cast<size_t>(RPtoLP(nPos))] = ch;
  return nPos + 1 + Validate();
}

void COXEdit::Update(int nCaret) {
  if (m_hWnd == nullptr) return;
  ++m_nSetTextDepth;
  SetWindowText(GetFormattedText());
  --m_nSetTextDepth;
  SetModify(TRUE);
  if (nCaret >= 0) MoveCaret(GetNextInputLocation(nCaret));
}

int COXEdit::Caret() const {
  int start = 0, end = 0;
  GetSel(start, end);
  return end;
}

void COXEdit::MoveCaret(int nPos) { SetSel(nPos, nPos); }

LRESULT COXEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool editable = (GetStyle() & ES_READONLY) == 0;
  switch (message) {
    case WM_SETTEXT:
      if (m_nSetTextDepth > 0) break;
      // Text from outside is input; the literals stay.
      m_inputData.clear();
      SetInputData(reinterpret_cast<LPCWSTR>(lParam), 0);
      return TRUE;
    case WM_CHAR:
      if (!editable) break;
      OnCharTyped(static_cast<WCHAR>(wParam));
      return 0;
    case WM_KEYDOWN:
      if (!editable) break;
      if (OnKey(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_LBUTTONDOWN: {
      const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
      int start = 0, end = 0;
      GetSel(start, end);
      if (start == end && !IsInputPosition(end)) MoveCaret(GetNextInputLocation(end));
      return result;
    }
    case WM_CUT:
      if (!editable) break;
      CEdit::WindowProc(WM_COPY, 0, 0);
      [[fallthrough]];
    case WM_CLEAR: {
      if (!editable) break;
      int start = 0, end = 0;
      GetSel(start, end);
      if (DeleteRange(start, end) > 0) Update(start);
      return 0;
    }
    case WM_PASTE: {
      if (!editable) break;
      int start = 0, end = 0;
      GetSel(start, end);
      CEdit::WindowProc(message, wParam, lParam);
      AfterPaste(start);
      return 0;
    }
    default:
      break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}

void COXEdit::OnCharTyped(WCHAR ch) {
  switch (ch) {
    case kCtrlV:
      SendMessage(WM_PASTE);
      return;
    case kCtrlX:
      SendMessage(WM_CUT);
      return;
    case kCtrlZ:
      return;  // the control's own undo knows nothing of the mask
    case u'\b':
      OnBackspace();
      return;
    default:
      break;
  }
  if (ch < 0x20) {
    CEdit::WindowProc(WM_CHAR, ch, 0);
    return;
  }
  if ((GetStyle() & ES_NUMBER) && (ch < u'0' || ch > u'9')) {
    ValidationError();
    return;
  }
  int start = 0, end = 0;
  GetSel(start, end);
  int result = -1;
  if (start != end) {
    int from = std::min(start, end), to = std::max(start, end);
    if (DeleteRange(from, to) == 0) {
      ValidationError();
      MoveCaret(GetNextInputLocation(from));
      return;
    }
    start = from;
    result = InsertAt(from, ch);
  } else {
    int pos = end;
    if (!IsInputPosition(pos)) {
      ValidationError();
      pos = GetNextInputLocation(pos);
    }
    start = pos;
    result = m_bInsertMode ? InsertAt(pos, ch) : SetAt(pos, ch);
  }
  if (result < 0) {
    ValidationError();
    Update(start);
    return;
  }
  Update(result);
}

void COXEdit::OnBackspace() {
  int start = 0, end = 0;
  GetSel(start, end);
  if (start != end) {
    int from = std::min(start, end), to = std::max(start, end);
    if (DeleteRange(from, to) > 0) {
      Update(from);
      return;
    }
    end = std::min(start, end);
  }
  for (int pos = end; pos > 0; --pos) {
    int from = pos - 1, to = pos;
    if (DeleteRange(from, to) > 0) {
      Update(from);
      return;
    }
  }
}

void COXEdit::OnDeleteKey() {
  int start = 0, end = 0;
  GetSel(start, end);
  int from = std::min(start, end);
  int to = start == end ? from + 1 : std::max(start, end);
  const int length = GetWindowTextLength();
  while (from < length) {
    int s = from, e = to;
    if (DeleteRange(s, e) > 0) {
      Update(s);
      return;
    }
    ++from;
    ++to;
  }
}

BOOL COXEdit::OnKey(UINT nChar) {
  const bool shift = ShiftDown();
  switch (nChar) {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      CEdit::WindowProc(WM_KEYDOWN, nChar, 0);
      if (shift) return TRUE;
      const int caret = Caret();
      const bool back = nChar == VK_END || nChar == VK_LEFT || nChar == VK_UP;
      MoveCaret(back ? GetPreviousInputLocation(caret) : GetNextInputLocation(caret));
      return TRUE;
    }
    case VK_INSERT:
      if (shift) {
        SendMessage(WM_PASTE);
      } else if (ControlDown()) {
        SendMessage(WM_COPY);
      } else {
        m_bInsertMode = !m_bInsertMode;
      }
      return TRUE;
    case VK_DELETE:
      if (shift) {
        SendMessage(WM_CUT);
      } else {
        OnDeleteKey();
      }
      return TRUE;
    default:
      // Characters arrive through WM_CHAR; the control's own editing keys would bypass
      // the mask.
      return TRUE;
  }
}

void COXEdit::AfterPaste(int nSelStart) {
  CString whole;
  GetWindowText(whole);
  const std::u16string text = oxedit::WithoutLiterals(whole.GetString(), m_leftLiterals, m_rightLiterals);
  m_inputData.clear();
  SetInputData(text.c_str(), 0);
  MoveCaret(GetNextInputLocation(nSelStart));
}
