// ATL's conversion helpers: CW2A and CA2W convert between UTF-16 and a narrow code page (the
// ANSI code page unless one is named, e.g. CW2A(text, 936)); the T forms are their Unicode-build
// aliases, where TCHAR is WCHAR. An object holds its converted text for its own lifetime, so use
// it within the expression or keep the object. A null input gives a null pointer.

#ifndef PLATFORM_MFC_INCLUDE_MFC_STRING_CONVERSION_H_
#define PLATFORM_MFC_INCLUDE_MFC_STRING_CONVERSION_H_

#include <string>

#include "win32/code_page.h"
#include "win32/types.h"

class CW2A {
 public:
  explicit CW2A(LPCWSTR text, UINT codePage = CP_ACP);
  CW2A(const CW2A&) = delete;
  CW2A& operator=(const CW2A&) = delete;

  operator LPSTR() const { return isNull_ ? nullptr : const_cast<LPSTR>(text_.c_str()); }

 private:
  std::string text_;
  bool isNull_;
};

class CA2W {
 public:
  explicit CA2W(LPCSTR text, UINT codePage = CP_ACP);
  CA2W(const CA2W&) = delete;
  CA2W& operator=(const CA2W&) = delete;

  operator LPWSTR() const { return isNull_ ? nullptr : const_cast<LPWSTR>(text_.c_str()); }

 private:
  std::u16string text_;
  bool isNull_;
};

// A copy of a UTF-16 text; the code page is accepted and not used.
class CW2W {
 public:
  explicit CW2W(LPCWSTR text, UINT codePage = CP_ACP);
  CW2W(const CW2W&) = delete;
  CW2W& operator=(const CW2W&) = delete;

  operator LPWSTR() const { return isNull_ ? nullptr : const_cast<LPWSTR>(text_.c_str()); }

 private:
  std::u16string text_;
  bool isNull_;
};

// The text itself, unconverted.
class CW2CW {
 public:
  explicit CW2CW(LPCWSTR text, UINT codePage = CP_ACP) : text_(text) { (void)codePage; }
  CW2CW(const CW2CW&) = delete;
  CW2CW& operator=(const CW2CW&) = delete;

  operator LPCWSTR() const { return text_; }

 private:
  LPCWSTR text_;
};

using CT2A = CW2A;
using CT2CA = CW2A;
using CA2T = CA2W;
using CA2CT = CA2W;
using CW2T = CW2W;
using CT2W = CW2W;
using CW2CT = CW2CW;
using CT2CW = CW2CW;

#endif  // PLATFORM_MFC_INCLUDE_MFC_STRING_CONVERSION_H_
