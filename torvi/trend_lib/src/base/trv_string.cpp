/*
 * A string of UTF-16 code units that shares its buffer between copies and takes a private one
 * before an edit. The object points at its characters, and the record with the count and lengths
 * sits directly in front of them, so GetData steps back by one record. Whole texts come in through
 * AssignCopy, appended ones through ConcatInPlace, and methods that edit in place call
 * CopyBeforeWrite or GetBuffer first. A locked buffer is not shared: copying such a string copies
 * its text. Empty strings mostly point at one static record, which must keep its values and is not
 * freed.
 */
#include "trend_lib/base/trv_string.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <string>

#include "base/trv_text_rules.h"
#include "trend_lib/base/trv_object.h"
#include "win32/code_page.h"
#include "win32/format.h"
#include "win32/tchar.h"

// The header in front of a string's characters. A count of 1 or more is the number of strings
// sharing the buffer; -1 marks a locked buffer and the shared empty record.
struct CTrvStringData {
  std::atomic<LONG> nRefs;
  int nDataLength;
  // Room in units, without the terminator, for which AllocBuffer adds one more; nDataLength may
  // therefore equal nAllocLength.
  int nAllocLength;
  WCHAR* data() { return reinterpret_cast<WCHAR*>(this + 1); }
};

namespace {

struct EmptyRecord {
  CTrvStringData header;
  WCHAR terminator;
};
// constinit has the record ready before any static object's constructor runs, so a global
// CTrvString can point at it whatever the order of initialisation.
constinit EmptyRecord g_empty = {{-1, 0, 0}, 0};

CTrvStringData* EmptyData() { return &g_empty.header; }

// The value is sign-extended and no code page is applied: 'A' (0x41) gives 0x0041, and the byte
// 0xE9 gives 0xFFE9.
WCHAR WidenChar(char ch) { return static_cast<WCHAR>(static_cast<short>(static_cast<signed char>(ch))); }

// The set's terminator ends the scan before it is compared, so a zero ch is never found. The set
// must not be null.
bool InSet(LPCWSTR set, WCHAR ch) {
  for (; *set != 0; ++set) {
    if (*set == ch) return true;
  }
  return false;
}

constexpr UINT kGbkCodePage = 936;

}  // namespace

// --- storage --------------------------------------------------------------------------------

CTrvStringData* CTrvString::GetData() const { return reinterpret_cast<CTrvStringData*>(m_pchData) - 1; }

void CTrvString::Init() { m_pchData = EmptyData()->data(); }

// Points the string at a new buffer without releasing the one it held, so the caller must have
// released that one or kept a pointer to it. The length is set to the full size at once, but only
// the terminator is written; the caller fills in the characters.
void CTrvString::AllocBuffer(int length) {
  if (length <= 0) {
    Init();
    return;
  }
  void* memory = Object::operator new(sizeof(CTrvStringData) + (static_cast<std::size_t>(length) + 1) * sizeof(WCHAR));
  auto* data = new (memory) CTrvStringData{1, length, length};
  data->data()[length] = 0;
  m_pchData = data->data();
}

void CTrvString::FreeData(CTrvStringData* data) {
  data->~CTrvStringData();
  Object::operator delete(data);
}

void CTrvString::Release(CTrvStringData* data) {
  if (data == EmptyData()) return;
  // fetch_sub returns the count from before the subtraction. A 1 means this was the last holder,
  // and the -1 of a locked buffer also passes, since it has a single holder. The acquire-release
  // order makes other threads' earlier work on the buffer visible before the block is freed.
  if (data->nRefs.fetch_sub(1, std::memory_order_acq_rel) <= 1) {
    data->~CTrvStringData();
    Object::operator delete(data);
  }
}

void CTrvString::Release() {
  Release(GetData());
  Init();
}

int CTrvString::SafeStrlen(LPCWSTR text) { return text == nullptr ? 0 : static_cast<int>(wcslen(text)); }

// The private copy is made before the shared buffer is let go, so that another holder
// releasing it at the same moment cannot free it under the copy.
void CTrvString::CopyBeforeWrite() {
  CTrvStringData* old = GetData();
  // Both 1 and the -1 of a locked buffer return here, so a locked buffer is edited in place and
  // keeps its address.
  if (old->nRefs.load(std::memory_order_acquire) <= 1) return;
  const LPWSTR oldChars = m_pchData;
  AllocBuffer(old->nDataLength);
  std::memcpy(m_pchData, oldChars, (old->nDataLength + 1) * sizeof(WCHAR));
  Release(old);
}

// Makes room for a new text, not for an edit: if the buffer is shared or too small, the old text
// is dropped. Otherwise the buffer and any lock stay, and the caller has to set nDataLength.
void CTrvString::AllocBeforeWrite(int length) {
  CTrvStringData* data = GetData();
  if (data->nRefs.load(std::memory_order_acquire) > 1 || length > data->nAllocLength) {
    Release();
    AllocBuffer(length);
  }
}

// Replaces the whole text. A length of 0 or less is dealt with before text is looked at, so
// AssignCopy(0, nullptr) is valid. For other lengths, text must have that many readable units;
// zeros among them are copied like the rest.
void CTrvString::AssignCopy(int length, LPCWSTR text) {
  CTrvStringData* data = GetData();
  if (length <= 0) {
    // A locked buffer stays with its string; every other empty string shares the record.
    if (data != EmptyData() && data->nRefs.load(std::memory_order_acquire) < 0) {
      data->nDataLength = 0;
      m_pchData[0] = 0;
    } else {
      Release();
    }
    return;
  }
  if (text >= m_pchData && text <= m_pchData + data->nDataLength) {
    // The source lies in this string's own buffer, which the assignment may free.
    const std::u16string copy(text, static_cast<std::size_t>(length));
    // The copy lies outside this buffer, so the second call does not come back here. Assigning
    // "abcdef" from its own third character with length 4 yields "cdef".
    AssignCopy(length, copy.data());
    return;
  }
  AllocBeforeWrite(length);
  std::memcpy(m_pchData, text, length * sizeof(WCHAR));
  GetData()->nDataLength = length;
  m_pchData[length] = 0;
}

// The pointer in dest is simply replaced, so dest must hold nothing that needs releasing. The
// extraLen units count towards the length but are not filled: copyLen 3 and extraLen 2 give length
// 5 with two units left to write.
void CTrvString::AllocCopy(CTrvString& dest, int copyLen, int copyIndex, int extraLen) const {
  const int newLen = copyLen + extraLen;
  if (newLen == 0) {
    dest.Init();
    return;
  }
  dest.AllocBuffer(newLen);
  std::memcpy(dest.m_pchData, m_pchData + copyIndex, copyLen * sizeof(WCHAR));
}

// Joins the two texts in a new buffer and releases nothing. The + operators call it on a fresh
// result that holds the empty record; ConcatInPlace releases the old buffer itself.
void CTrvString::ConcatCopy(int len1, LPCWSTR text1, int len2, LPCWSTR text2) {
  const int newLen = len1 + len2;
  if (newLen == 0) {
    Init();
    return;
  }
  AllocBuffer(newLen);
  std::memcpy(m_pchData, text1, len1 * sizeof(WCHAR));
  std::memcpy(m_pchData + len1, text2, len2 * sizeof(WCHAR));
}

void CTrvString::ConcatInPlace(int length, LPCWSTR text) {
  if (length <= 0) return;
  CTrvStringData* data = GetData();
  // Growth is exact: adding 2 units to a full buffer of 3 makes one of 5, and the next append
  // moves the text again. The empty record has nAllocLength 0 and always takes this branch, so the
  // append below never writes to it.
  if (data->nRefs.load(std::memory_order_acquire) > 1 || data->nDataLength + length > data->nAllocLength) {
    // The old buffer may be the appended text itself: it is released only after the copy.
    const LPWSTR oldChars = m_pchData;
    ConcatCopy(data->nDataLength, oldChars, length, text);
    Release(data);
    return;
  }
  std::memmove(m_pchData + data->nDataLength, text, length * sizeof(WCHAR));
  data->nDataLength += length;
  m_pchData[data->nDataLength] = 0;
}

// The first call has no output buffer and only measures. A result of 0 means either that nothing
// was converted or that dst is too small, in which case dst is not touched.
int CTrvString::MB2WC(LPCSTR src, int srcBytes, LPWSTR dst, int dstCount) {
  const int needed = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, src, srcBytes, nullptr, 0);
  if (dstCount < needed) return 0;
  const int count = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, src, srcBytes, dst, dstCount);
  // dst holds dstCount + 1 units, so the terminator always fits.
  if (srcBytes > 0) dst[count] = 0;
  return count;
}

void CTrvString::AssignGbk(const char* gbk) {
  if (gbk == nullptr) {
    AssignCopy(0, nullptr);
    return;
  }
  // The code page is fixed here, while AssignAnsi goes by the system's CP_ACP.
  const std::u16string wide = win32::MultiByteToWide(gbk, kGbkCodePage);
  AssignCopy(static_cast<int>(wide.size()), wide.data());
}

void CTrvString::AssignAnsi(const char* ansi, int bytes) {
  Release();
  if (ansi == nullptr || bytes <= 0) return;
  // One unit per input byte is enough room. Four bytes that hold two double-byte characters end
  // with nDataLength 2 and nAllocLength 4.
  AllocBuffer(bytes);
  const int count = MB2WC(ansi, bytes, m_pchData, bytes);
  if (count <= 0) {
    Release();
    return;
  }
  GetData()->nDataLength = count;
  m_pchData[count] = 0;
}

// --- construction -----------------------------------------------------------------------------

CTrvString::CTrvString() { Init(); }

CTrvString::CTrvString(const CTrvString& src) {
  // Sharing needs a count that can be raised. A locked source therefore has its text copied, and
  // for an empty record this string just stays on that record.
  if (src.GetData()->nRefs.load(std::memory_order_acquire) >= 0) {
    m_pchData = src.m_pchData;
    // Relaxed order is enough: src holds a reference throughout, so the buffer cannot go away, and
    // only the count has to be exact.
    GetData()->nRefs.fetch_add(1, std::memory_order_relaxed);
  } else {
    Init();
    AssignCopy(src.GetLength(), src.m_pchData);
  }
}

CTrvString::CTrvString(LPCWSTR text) {
  Init();
  // A value of 16 bits is an integer passed as a pointer, as Win32 does with resource ids, and
  // must not be read as text. Null falls under the same test, and both leave the string empty.
  if (reinterpret_cast<std::uintptr_t>(text) <= 0xFFFF) return;
  AssignCopy(SafeStrlen(text), text);
}

CTrvString::CTrvString(LPCWSTR text, int count) {
  Init();
  if (text == nullptr || count <= 0) return;
  AllocBuffer(count);
  std::memcpy(m_pchData, text, count * sizeof(WCHAR));
}

CTrvString::CTrvString(WCHAR ch, int repeat) {
  Init();
  if (repeat <= 0) return;
  AllocBuffer(repeat);
  std::fill_n(m_pchData, repeat, ch);
}

CTrvString::CTrvString(const char* gbk) {
  Init();
  AssignGbk(gbk);
}

CTrvString::CTrvString(const unsigned char* gbk) {
  Init();
  AssignGbk(reinterpret_cast<const char*>(gbk));
}

CTrvString::CTrvString(const char* ansi, int bytes) {
  Init();
  AssignAnsi(ansi, bytes);
}

CTrvString::~CTrvString() { Release(GetData()); }

CTrvString& CTrvString::operator=(const CTrvString& src) {
  // Equal pointers mean self-assignment or two strings that already share a buffer or the empty
  // record.
  if (m_pchData == src.m_pchData) return *this;
  CTrvStringData* mine = GetData();
  // A locked target keeps its buffer because a caller may hold the address from LockBuffer. The
  // text is copied into it, and the buffer is replaced only if the text does not fit.
  const bool lockedTarget = mine != EmptyData() && mine->nRefs.load(std::memory_order_acquire) < 0;
  if (lockedTarget || src.GetData()->nRefs.load(std::memory_order_acquire) < 0) {
    AssignCopy(src.GetLength(), src.m_pchData);
  } else {
    Release();
    m_pchData = src.m_pchData;
    GetData()->nRefs.fetch_add(1, std::memory_order_relaxed);
  }
  return *this;
}

CTrvString& CTrvString::operator=(LPCWSTR text) {
  AssignCopy(SafeStrlen(text), text);
  return *this;
}

CTrvString& CTrvString::operator=(const char* gbk) {
  AssignGbk(gbk);
  return *this;
}

CTrvString& CTrvString::operator=(const unsigned char* gbk) {
  AssignGbk(reinterpret_cast<const char*>(gbk));
  return *this;
}

CTrvString& CTrvString::operator=(WCHAR ch) {
  AssignCopy(1, &ch);
  return *this;
}

CTrvString& CTrvString::operator=(char ch) { return *this = WidenChar(ch); }

// --- concatenation ----------------------------------------------------------------------------

CTrvString& CTrvString::operator+=(const CTrvString& text) {
  ConcatInPlace(text.GetLength(), text.m_pchData);
  return *this;
}

CTrvString& CTrvString::operator+=(LPCWSTR text) {
  ConcatInPlace(SafeStrlen(text), text);
  return *this;
}

CTrvString& CTrvString::operator+=(WCHAR ch) {
  ConcatInPlace(1, &ch);
  return *this;
}

CTrvString& CTrvString::operator+=(char ch) { return *this += WidenChar(ch); }

CTrvString operator+(const CTrvString& a, const CTrvString& b) {
  CTrvString result;
  result.ConcatCopy(a.GetLength(), a.m_pchData, b.GetLength(), b.m_pchData);
  return result;
}

CTrvString operator+(const CTrvString& a, LPCWSTR b) {
  CTrvString result;
  result.ConcatCopy(a.GetLength(), a.m_pchData, CTrvString::SafeStrlen(b), b);
  return result;
}

CTrvString operator+(LPCWSTR a, const CTrvString& b) {
  CTrvString result;
  result.ConcatCopy(CTrvString::SafeStrlen(a), a, b.GetLength(), b.m_pchData);
  return result;
}

CTrvString operator+(const CTrvString& a, WCHAR b) {
  CTrvString result;
  result.ConcatCopy(a.GetLength(), a.m_pchData, 1, &b);
  return result;
}

CTrvString operator+(WCHAR a, const CTrvString& b) {
  CTrvString result;
  result.ConcatCopy(1, &a, b.GetLength(), b.m_pchData);
  return result;
}

CTrvString operator+(const CTrvString& a, char b) { return a + WidenChar(b); }
CTrvString operator+(char a, const CTrvString& b) { return WidenChar(a) + b; }

// --- access and comparison --------------------------------------------------------------------

int CTrvString::GetLength() const { return GetData()->nDataLength; }
int CTrvString::GetAllocLength() const { return GetData()->nAllocLength; }

void CTrvString::SetAt(int i, WCHAR ch) {
  // The index is not checked: i must be at least 0 and below GetLength().
  CopyBeforeWrite();
  m_pchData[i] = ch;
}

void CTrvString::Empty() {
  if (GetLength() == 0) return;
  if (GetData()->nRefs.load(std::memory_order_acquire) < 0) {
    AssignCopy(0, nullptr);
  } else {
    Release();
  }
}

// Units are compared by number, without locale or case rules, so "Z" (0x5A) sorts before "a"
// (0x61). The walk ends at the first zero and not at GetLength(), so text after an embedded zero
// has no effect.
int CTrvString::Compare(LPCWSTR text) const {
  if (text == nullptr) text = EmptyData()->data();
  const WCHAR* mine = m_pchData;
  for (;; ++mine, ++text) {
    if (*mine != *text) return *mine < *text ? -1 : 1;
    if (*mine == 0) return 0;
  }
}

int CTrvString::CompareNoCase(LPCWSTR text) const { return _wcsicmp(m_pchData, text); }
int CTrvString::Collate(LPCWSTR text) const { return wcscoll(m_pchData, text); }

bool operator==(const CTrvString& a, const CTrvString& b) { return a.Compare(b) == 0; }
bool operator==(const CTrvString& a, LPCWSTR b) { return a.Compare(b) == 0; }
bool operator<(const CTrvString& a, const CTrvString& b) { return a.Compare(b) < 0; }

// --- search -----------------------------------------------------------------------------------

int CTrvString::Find(WCHAR ch, int start) const {
  const int length = GetLength();
  for (int i = std::max(start, 0); i < length; ++i) {
    if (m_pchData[i] == ch) return i;
  }
  return -1;
}

int CTrvString::Find(LPCWSTR sub, int start) const {
  start = std::max(start, 0);
  const int length = GetLength();
  // An empty or null sub is found at start itself, even at the very end: in "abc", start 3 gives 3
  // and start 4 gives -1.
  if (start > length) return -1;
  const std::u16string_view part = sub == nullptr ? std::u16string_view() : std::u16string_view(sub);
  const std::size_t found = View().find(part, static_cast<std::size_t>(start));
  return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

int CTrvString::ReverseFind(WCHAR ch) const {
  for (int i = GetLength() - 1; i >= 0; --i) {
    if (m_pchData[i] == ch) return i;
  }
  return -1;
}

int CTrvString::FindOneOf(LPCWSTR set) const {
  if (set == nullptr) return -1;
  const int length = GetLength();
  for (int i = 0; i < length; ++i) {
    if (InSet(set, m_pchData[i])) return i;
  }
  return -1;
}

// --- extraction -------------------------------------------------------------------------------

CTrvString CTrvString::Extract(int first, int count) const {
  // The whole string goes back through the copy constructor, which shares the buffer if it can.
  // Callers must have cut first and count to the string's range already.
  if (first == 0 && count == GetLength()) return *this;
  CTrvString result;
  AllocCopy(result, count, first, 0);
  return result;
}

// A first past the end makes the count negative, which the other overload turns into 0: length 5
// and first 7 give -2 and an empty result.
CTrvString CTrvString::Mid(int first) const { return Mid(first, GetLength() - std::max(first, 0)); }

CTrvString CTrvString::Mid(int first, int count) const {
  first = std::max(first, 0);
  count = std::max(count, 0);
  const int length = GetLength();
  if (first > length) return CTrvString();
  // Comparing count with length - first, instead of adding first and count, cannot overflow for a
  // very large count.
  return Extract(first, std::min(count, length - first));
}

CTrvString CTrvString::Left(int count) const { return Extract(0, std::clamp(count, 0, GetLength())); }

CTrvString CTrvString::Right(int count) const {
  const int length = GetLength();
  count = std::clamp(count, 0, length);
  return Extract(length - count, count);
}

// A null set gives an empty result here, but the whole string in SpanExcluding.
CTrvString CTrvString::SpanIncluding(LPCWSTR set) const {
  int n = 0;
  while (set != nullptr && n < GetLength() && InSet(set, m_pchData[n])) ++n;
  return Left(n);
}

CTrvString CTrvString::SpanExcluding(LPCWSTR set) const {
  int n = 0;
  while (n < GetLength() && (set == nullptr || !InSet(set, m_pchData[n]))) ++n;
  return Left(n);
}

// --- modification -----------------------------------------------------------------------------

void CTrvString::MakeUpper() {
  CopyBeforeWrite();
  for (int i = 0; i < GetLength(); ++i) m_pchData[i] = static_cast<WCHAR>(_totupper(m_pchData[i]));
}

void CTrvString::MakeLower() {
  CopyBeforeWrite();
  for (int i = 0; i < GetLength(); ++i) m_pchData[i] = static_cast<WCHAR>(_totlower(m_pchData[i]));
}

void CTrvString::MakeReverse() {
  CopyBeforeWrite();
  std::reverse(m_pchData, m_pchData + GetLength());
}

int CTrvString::Replace(WCHAR oldCh, WCHAR newCh) {
  // Searching before the copy lets a string without oldCh go on sharing its buffer.
  if (oldCh == newCh || Find(oldCh) < 0) return 0;
  CopyBeforeWrite();
  int count = 0;
  for (int i = 0; i < GetLength(); ++i) {
    if (m_pchData[i] == oldCh) {
      m_pchData[i] = newCh;
      ++count;
    }
  }
  return count;
}

int CTrvString::Replace(LPCWSTR oldText, LPCWSTR newText) {
  const int oldLen = SafeStrlen(oldText);
  if (oldLen == 0) return 0;
  const int newLen = SafeStrlen(newText);
  const std::u16string_view from(oldText, oldLen);
  int count = 0;
  // Each search starts behind the last match, so matches do not overlap: "aa" counts twice in
  // "aaaa" and once in "aaa".
  for (std::size_t at = View().find(from); at != std::u16string_view::npos; at = View().find(from, at + oldLen)) {
    ++count;
  }
  if (count == 0) return 0;

  const std::u16string source(View());
  const std::u16string_view to(newText == nullptr ? u"" : newText, newLen);
  std::u16string result;
  // With a shorter newText the product is negative, and the unsigned sum wraps round to the right
  // size: removing "--" from "a--b" reserves 4 - 2 = 2.
  result.reserve(source.size() + count * (newLen - oldLen));
  // The index of the first source unit not yet copied. Replacing "-" by "::" in "a-b-c" finds
  // matches at 1 and 3, sets done to 2 and then 4, and adds the tail "c" after the loop.
  std::size_t done = 0;
  for (std::size_t at = source.find(from); at != std::u16string::npos; at = source.find(from, done)) {
    result.append(source, done, at - done).append(to);
    done = at + oldLen;
  }
  result.append(source, done);
  // The string changes only now, because oldText and newText may point into its buffer.
  AssignCopy(static_cast<int>(result.size()), result.data());
  return count;
}

int CTrvString::Remove(WCHAR ch) {
  CopyBeforeWrite();
  const int length = GetLength();
  WCHAR* end = std::remove(m_pchData, m_pchData + length, ch);
  const int removed = static_cast<int>(m_pchData + length - end);
  // std::remove moves the kept units forward: "banana" without 'a' leaves "bnn", and removed is 3.
  // With nothing removed there is no write, which also protects the shared empty record.
  if (removed > 0) {
    GetData()->nDataLength = length - removed;
    *end = 0;
  }
  return removed;
}

int CTrvString::Insert(int index, WCHAR ch) {
  const WCHAR text[2] = {ch, 0};
  return Insert(index, text);
}

int CTrvString::Insert(int index, LPCWSTR text) {
  const int length = GetLength();
  const int count = SafeStrlen(text);
  if (count == 0) return length;
  index = std::clamp(index, 0, length);
  // The text may point into this string, whose buffer is about to be shifted or replaced.
  const std::u16string inserted(text, static_cast<std::size_t>(count));
  CopyBeforeWrite();
  const int newLength = length + count;
  // An empty string on the shared record has nAllocLength 0, so it gets a buffer of its own here
  // before anything is written.
  if (newLength > GetData()->nAllocLength) {
    CTrvStringData* old = GetData();
    const LPWSTR oldChars = m_pchData;
    AllocBuffer(newLength);
    std::memcpy(m_pchData, oldChars, (length + 1) * sizeof(WCHAR));
    Release(old);
  }
  // The move takes the terminator along: inserting "cd" at 2 into "abef" moves 3 units from 2 to
  // 4, then fills the gap.
  std::memmove(m_pchData + index + count, m_pchData + index, (length - index + 1) * sizeof(WCHAR));
  std::memcpy(m_pchData + index, inserted.data(), count * sizeof(WCHAR));
  GetData()->nDataLength = newLength;
  return newLength;
}

int CTrvString::Delete(int index, int count) {
  const int length = GetLength();
  index = std::max(index, 0);
  if (count <= 0 || index >= length) return length;
  // Delete(4, 10) on "abcdef" is cut to 2 units, and the move shifts only the terminator. The
  // value returned is the length from before the deletion.
  count = std::min(count, length - index);
  CopyBeforeWrite();
  std::memmove(m_pchData + index, m_pchData + index + count, (length - index - count + 1) * sizeof(WCHAR));
  GetData()->nDataLength = length - count;
  return length;
}

namespace {

template <typename Trimmed>
int LeadingRun(const WCHAR* chars, int length, Trimmed trimmed) {
  int n = 0;
  while (n < length && trimmed(chars[n])) ++n;
  return n;
}

// Returns where the trailing run begins: 2 for "ab  " when blanks are trimmed, length if there is
// no run, and 0 if the run is the whole text.
template <typename Trimmed>
int TrailingStart(const WCHAR* chars, int length, Trimmed trimmed) {
  int start = length;
  while (start > 0 && trimmed(chars[start - 1])) --start;
  return start;
}

}  // namespace

void CTrvString::TrimLeft() {
  const int n = LeadingRun(m_pchData, GetLength(), trv::IsSpace);
  // Delete is called only for a run that exists, so a string with nothing to trim keeps sharing
  // its buffer.
  if (n > 0) Delete(0, n);
}

void CTrvString::TrimLeft(WCHAR target) {
  const int n = LeadingRun(m_pchData, GetLength(), [target](WCHAR c) { return c == target; });
  if (n > 0) Delete(0, n);
}

void CTrvString::TrimLeft(LPCWSTR targets) {
  if (targets == nullptr || *targets == 0) return;
  const int n = LeadingRun(m_pchData, GetLength(), [targets](WCHAR c) { return InSet(targets, c); });
  if (n > 0) Delete(0, n);
}

void CTrvString::TrimRight() {
  const int start = TrailingStart(m_pchData, GetLength(), trv::IsSpace);
  if (start < GetLength()) Delete(start, GetLength() - start);
}

void CTrvString::TrimRight(WCHAR target) {
  const int start = TrailingStart(m_pchData, GetLength(), [target](WCHAR c) { return c == target; });
  if (start < GetLength()) Delete(start, GetLength() - start);
}

void CTrvString::TrimRight(LPCWSTR targets) {
  if (targets == nullptr || *targets == 0) return;
  const int start = TrailingStart(m_pchData, GetLength(), [targets](WCHAR c) { return InSet(targets, c); });
  if (start < GetLength()) Delete(start, GetLength() - start);
}

// --- buffer protocol --------------------------------------------------------------------------

LPWSTR CTrvString::GetBuffer(int minLength) {
  // Returns a private buffer with room for minLength units and the text kept. Direct writes do not
  // reach the header, so a caller that changes the length must call ReleaseBuffer. For an empty
  // string and minLength 0 the result can be the shared record, which must not be written to.
  CTrvStringData* data = GetData();
  if (data->nRefs.load(std::memory_order_acquire) > 1 || minLength > data->nAllocLength) {
    const int length = data->nDataLength;
    const LPWSTR oldChars = m_pchData;
    AllocBuffer(std::max(minLength, length));
    if (m_pchData != oldChars) {
      std::memcpy(m_pchData, oldChars, (length + 1) * sizeof(WCHAR));
      // AllocBuffer set the length to the full size, so the text's own is put back: GetBuffer(100)
      // on "abc" leaves room for 100 and length 3.
      GetData()->nDataLength = length;
      Release(data);
    }
  }
  return m_pchData;
}

void CTrvString::ReleaseBuffer(int newLength) {
  CopyBeforeWrite();
  CTrvStringData* data = GetData();
  if (data == EmptyData()) return;
  // A negative length asks for a scan, which goes no further than nAllocLength: "hello" in a
  // buffer for 100 gives 5. A given length is cut to the same bound, so the terminator stays
  // inside the block.
  if (newLength < 0) newLength = static_cast<int>(wcsnlen(m_pchData, data->nAllocLength));
  newLength = std::min(newLength, data->nAllocLength);
  data->nDataLength = newLength;
  m_pchData[newLength] = 0;
}

LPWSTR CTrvString::GetBufferSetLength(int newLength) {
  GetBuffer(newLength);
  if (GetData() != EmptyData()) {
    // A smaller newLength cuts the text; with a larger one, the units behind the old text count
    // but have no defined content until the caller fills them.
    GetData()->nDataLength = std::max(newLength, 0);
    m_pchData[GetData()->nDataLength] = 0;
  }
  return m_pchData;
}

void CTrvString::FreeExtra() {
  CTrvStringData* data = GetData();
  if (data->nAllocLength <= data->nDataLength) return;
  const LPWSTR oldChars = m_pchData;
  AllocBuffer(data->nDataLength);
  std::memcpy(m_pchData, oldChars, data->nDataLength * sizeof(WCHAR));
  Release(data);
}

LPWSTR CTrvString::LockBuffer() {
  const LPWSTR buffer = GetBuffer(0);
  // GetBuffer(0) has already made the buffer private, and that must come first because -1 has no
  // room for a number of holders.
  if (GetData() != EmptyData()) GetData()->nRefs.store(-1, std::memory_order_release);
  return buffer;
}

void CTrvString::UnlockBuffer() {
  // Setting 1 is right only after LockBuffer, as a locked buffer has one holder. On a shared
  // buffer it would wipe out the count.
  if (GetData() != EmptyData()) GetData()->nRefs.store(1, std::memory_order_release);
}

// --- formatting -------------------------------------------------------------------------------

void CTrvString::Format(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CTrvString::FormatV(LPCWSTR format, va_list args) {
  std::u16string out;
  // The result is built apart from the string, so arguments may point to its own text. A null
  // format or a failed conversion empties the string.
  if (format == nullptr || !win32::FormatV(out, format, args)) out.clear();
  AssignCopy(static_cast<int>(out.size()), out.data());
}

void CTrvString::Format(UINT, ...) { Empty(); }

BOOL CTrvString::LoadStringW(UINT) { return FALSE; }

// --- pointer checks ---------------------------------------------------------------------------

BOOL Trv_IsValidString(LPCWSTR p, int) { return p != nullptr; }
BOOL Trv_IsValidAddress(const void* p, UINT, BOOL) { return p != nullptr; }
