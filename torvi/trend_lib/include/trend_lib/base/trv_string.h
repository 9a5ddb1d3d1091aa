// CTrvString: the library's string of UTF-16 code units, one pointer wide, with a shared,
// reference-counted buffer that is copied only before a write. It is passed by value across
// the library's interface.
//
// Buffers are sized exactly, with no growth reserve; every empty string points at one
// shared empty record that is never written. Reference counts change atomically, so two
// threads may each hold strings that share one buffer; one string object must not be used
// by two threads at once.
//
// Narrow text comes in by two routes that stay apart: a `const char*` alone is GBK (code
// page 936), the terminal's narrow text; with a byte count it is the ANSI code page. A single
// `char` is widened by sign extension (0xB0 becomes 0xFFB0), not by a code page.
// Casing, white space and collation follow the C runtime's "C" locale.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_STRING_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_STRING_H_

#include <cstdarg>
#include <string_view>

#include "win32/types.h"

struct CTrvStringData;

class CTrvString {
 public:
  CTrvString();
  CTrvString(const CTrvString& src);
  // A null pointer, or a value not above 0xFFFF (a resource number), gives an empty string.
  CTrvString(LPCWSTR text);
  CTrvString(LPCWSTR text, int count);
  CTrvString(WCHAR ch, int repeat = 1);
  CTrvString(const char* gbk);
  CTrvString(const unsigned char* gbk);
  CTrvString(const char* ansi, int bytes);
  ~CTrvString();

  CTrvString& operator=(const CTrvString& src);
  CTrvString& operator=(LPCWSTR text);
  CTrvString& operator=(const char* gbk);
  CTrvString& operator=(const unsigned char* gbk);
  CTrvString& operator=(WCHAR ch);
  CTrvString& operator=(char ch);

  CTrvString& operator+=(const CTrvString& text);
  CTrvString& operator+=(LPCWSTR text);
  CTrvString& operator+=(WCHAR ch);
  CTrvString& operator+=(char ch);

  friend CTrvString operator+(const CTrvString& a, const CTrvString& b);
  friend CTrvString operator+(const CTrvString& a, LPCWSTR b);
  friend CTrvString operator+(LPCWSTR a, const CTrvString& b);
  friend CTrvString operator+(const CTrvString& a, WCHAR b);
  friend CTrvString operator+(WCHAR a, const CTrvString& b);
  friend CTrvString operator+(const CTrvString& a, char b);
  friend CTrvString operator+(char a, const CTrvString& b);

  int GetLength() const;
  int GetAllocLength() const;
  bool IsEmpty() const { return GetLength() == 0; }
  // i must lie in [0, length).
  WCHAR GetAt(int i) const { return m_pchData[i]; }
  WCHAR operator[](int i) const { return m_pchData[i]; }
  void SetAt(int i, WCHAR ch);
  operator LPCWSTR() const { return m_pchData; }
  std::u16string_view View() const { return {m_pchData, static_cast<std::size_t>(GetLength())}; }
  void Empty();

  // Unit by unit as unsigned values: -1, 0 or 1.
  int Compare(LPCWSTR text) const;
  int CompareNoCase(LPCWSTR text) const;
  int Collate(LPCWSTR text) const;

  // Positions are code-unit indexes; -1 means not found. start must not be negative.
  int Find(WCHAR ch) const { return Find(ch, 0); }
  int Find(WCHAR ch, int start) const;
  int Find(LPCWSTR sub) const { return Find(sub, 0); }
  int Find(LPCWSTR sub, int start) const;
  int ReverseFind(WCHAR ch) const;
  int FindOneOf(LPCWSTR set) const;

  // A result that is the whole string shares its buffer.
  CTrvString Mid(int first) const;
  CTrvString Mid(int first, int count) const;
  CTrvString Left(int count) const;
  CTrvString Right(int count) const;
  CTrvString SpanIncluding(LPCWSTR set) const;
  CTrvString SpanExcluding(LPCWSTR set) const;

  void MakeUpper();
  void MakeLower();
  void MakeReverse();
  int Replace(WCHAR oldCh, WCHAR newCh);
  int Replace(LPCWSTR oldText, LPCWSTR newText);
  int Remove(WCHAR ch);
  int Insert(int index, WCHAR ch);
  int Insert(int index, LPCWSTR text);
  // Returns the length before the deletion.
  int Delete(int index, int count = 1);
  void TrimLeft();
  void TrimLeft(WCHAR target);
  void TrimLeft(LPCWSTR targets);
  void TrimRight();
  void TrimRight(WCHAR target);
  void TrimRight(LPCWSTR targets);

  LPWSTR GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);
  LPWSTR GetBufferSetLength(int newLength);
  void FreeExtra();
  // A locked buffer is never shared: copies of the string get their own characters.
  LPWSTR LockBuffer();
  void UnlockBuffer();

  // Microsoft's printf rules: %s takes a wide string, %S a narrow one.
  void Format(LPCWSTR format, ...);
  void FormatV(LPCWSTR format, va_list args);
  // The library has no string resources: the string becomes empty.
  void Format(UINT formatId, ...);
  // No string resources: returns 0 and leaves the string as it is.
  BOOL LoadStringW(UINT id);

 protected:
  void Init();
  void AllocBuffer(int length);
  void Release();
  static void Release(CTrvStringData* data);
  void FreeData(CTrvStringData* data);
  void CopyBeforeWrite();
  void AllocBeforeWrite(int length);
  void AllocCopy(CTrvString& dest, int copyLen, int copyIndex, int extraLen) const;
  void AssignCopy(int length, LPCWSTR text);
  void ConcatCopy(int len1, LPCWSTR text1, int len2, LPCWSTR text2);
  void ConcatInPlace(int length, LPCWSTR text);
  static int SafeStrlen(LPCWSTR text);
  static int MB2WC(LPCSTR src, int srcBytes, LPWSTR dst, int dstCount);
  CTrvStringData* GetData() const;

 private:
  void AssignGbk(const char* gbk);
  void AssignAnsi(const char* ansi, int bytes);
  CTrvString Extract(int first, int count) const;

  LPWSTR m_pchData;
};

bool operator==(const CTrvString& a, const CTrvString& b);
bool operator==(const CTrvString& a, LPCWSTR b);
bool operator<(const CTrvString& a, const CTrvString& b);

// Pointer checks of the base library; on this platform only a null pointer fails.
BOOL Trv_IsValidString(LPCWSTR p, int maxChars = -1);
BOOL Trv_IsValidAddress(const void* p, UINT bytes, BOOL writable = TRUE);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_STRING_H_
