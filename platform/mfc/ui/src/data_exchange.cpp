#include "mfc/data_exchange.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/logging.h"
#include "mfc/exception.h"
#include "mfc/framework_strings.h"
#include "mfc/win_app.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"

namespace {

using mfc::detail::kIdpParseInt;
using mfc::detail::kIdpParseIntRange;
using mfc::detail::kIdpParseReal;
using mfc::detail::kIdpParseRealRange;
using mfc::detail::kIdpParseStringSize;

CString Message(UINT id, const CString& first = CString(), const CString& second = CString()) {
  CString text = mfc::detail::LoadFrameworkString(id);
  text.Replace(u"%1", first);
  text.Replace(u"%2", second);
  return text;
}

[[noreturn]] void FailWith(CDataExchange* pDX, const CString& text) {
  AfxMessageBox(text.GetString(), MB_ICONEXCLAMATION);
  pDX->Fail();
}

CString ControlText(HWND control) {
  CString text;
  CWnd::FromHandle(control)->GetWindowText(text);
  return text.Trim();
}

template <typename T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, bool is_signed) {
  HWND control = pDX->PrepareEditCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    text.Format(is_signed ? u"%lld" : u"%llu", static_cast<long long>(value));
    ::SetWindowTextW(control, text.GetString());
    return;
  }
  const std::string narrow(CStringA(ControlText(control)).GetString());
  char* end = nullptr;
  errno = 0;
  const long long parsed = is_signed ? std::strtoll(narrow.c_str(), &end, 10)
                                     : static_cast<long long>(std::strtoull(narrow.c_str(), &end, 10));
  const bool negative_unsigned = !is_signed && narrow.find('-') != std::string::npos;
  if (narrow.empty() || end == nullptr || *end != '\0' || errno == ERANGE || negative_unsigned ||
      static_cast<long long>(static_cast<T>(parsed)) != parsed) {
    FailWith(pDX, Message(kIdpParseInt));
  }
  value = static_cast<T>(parsed);
}

template <typename T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits) {
  HWND control = pDX->PrepareEditCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    text.Format(u"%.*g", digits, static_cast<double>(value));
    ::SetWindowTextW(control, text.GetString());
    return;
  }
  const std::string narrow(CStringA(ControlText(control)).GetString());
  char* end = nullptr;
  const double parsed = std::strtod(narrow.c_str(), &end);
  if (narrow.empty() || end == nullptr || *end != '\0') FailWith(pDX, Message(kIdpParseReal));
  value = static_cast<T>(parsed);
}

int RadioIndexOfGroup(HWND first, int* checked) {
  int index = 0;
  *checked = -1;
  for (HWND button = first; button != nullptr; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
    if (button != first && (GetWindowLongW(button, GWL_STYLE) & WS_GROUP) != 0) break;
    if ((::SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0) continue;
    if (::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) *checked = index;
  }
  return index;
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
  if (control == nullptr) {
    LOG(ERROR) << "no data exchange control with ID " << nIDC;
    AfxThrowNotSupportedException();
  }
  m_hWndLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND control = PrepareCtrl(nIDC);
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange exchange(this, bSaveAndValidate);
  try {
    DoDataExchange(&exchange);
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CWnd::FromHandle(control)->GetWindowText(value);
  } else {
    ::SetWindowTextW(control, value.GetString());
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, 15); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, 6); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
  } else {
    ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  HWND first = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    RadioIndexOfGroup(first, &value);
    return;
  }
  int index = 0;
  for (HWND button = first; button != nullptr; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
    if (button != first && (GetWindowLongW(button, GWL_STYLE) & WS_GROUP) != 0) break;
    if ((::SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0) continue;
    ::SendMessageW(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.m_hWnd != nullptr) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (!rControl.SubclassWindow(control)) {
    LOG(ERROR) << "dialog control " << nIDC << " is attached to another object already";
    AfxThrowNotSupportedException();
  }
}

namespace {

void ExchangeIndex(CDataExchange* pDX, int nIDC, int& index, UINT get_message, UINT set_message) {
  HWND control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    index = static_cast<int>(::SendMessageW(control, get_message, 0, 0));
  } else {
    ::SendMessageW(control, set_message, static_cast<WPARAM>(index), 0);
  }
}

}  // namespace

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  ExchangeIndex(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

namespace {

void ExchangeComboString(CDataExchange* pDX, int nIDC, CString& value, UINT find_message) {
  HWND control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CWnd::FromHandle(control)->GetWindowText(value);
    return;
  }
  const LRESULT found =
      ::SendMessageW(control, find_message, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (found != CB_ERR) {
    ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
  } else {
    // A drop-down list shows only its items; an editable combo shows the text itself.
    ::SetWindowTextW(control, value.GetString());
  }
}

}  // namespace

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  ExchangeComboString(pDX, nIDC, value, CB_FINDSTRING);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  ExchangeComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  ExchangeIndex(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
  HWND control = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    const LRESULT index = ::SendMessageW(control, LB_GETCURSEL, 0, 0);
    value.Empty();
    if (index == LB_ERR) return;
    const LRESULT length = ::SendMessageW(control, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    ::SendMessageW(control, LB_GETTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(value.GetBuffer(static_cast<int>(length) + 1)));
    value.ReleaseBuffer();
    return;
  }
  const LRESULT found =
      ::SendMessageW(control, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  ::SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (!pDX->m_bSaveAndValidate) {
    if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl) {
      ::SendMessageW(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
    return;
  }
  if (value.GetLength() <= nChars) return;
  CString limit;
  limit.Format(u"%d", nChars);
  FailWith(pDX, Message(kIdpParseStringSize, limit));
}

namespace {

template <typename T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char16_t* format, UINT id) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString low;
  CString high;
  low.Format(format, minVal);
  high.Format(format, maxVal);
  FailWith(pDX, Message(id, low, high));
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  CheckRange(pDX, value, minVal, maxVal, u"%d", kIdpParseIntRange);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  CheckRange(pDX, value, minVal, maxVal, u"%u", kIdpParseIntRange);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  CheckRange(pDX, value, minVal, maxVal, u"%ld", kIdpParseIntRange);
}
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  CheckRange(pDX, value, minVal, maxVal, u"%g", kIdpParseRealRange);
}
