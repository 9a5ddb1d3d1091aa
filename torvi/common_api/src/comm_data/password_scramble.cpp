#include "comm_data/password_scramble.h"

#include <cstdlib>

#include "common_api/comm_data.h"
#include "win32/com.h"
#include "win32/format.h"
#include "win32/tchar.h"

namespace common_api {

namespace {

constexpr int kGuidDigits = 32;

bool IsCapital(TCHAR c) { return c >= u'A' && c <= u'Z'; }

// The GUID's 32 digits, or "_" when no GUID can be made.
CString GuidText() {
  GUID guid;
  if (CoCreateGuid(&guid) != S_OK) return CString(u"_");
  CString text;
  text.Format(u"%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", guid.Data1, guid.Data2, guid.Data3, guid.Data4[0],
              guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return text;
}

}  // namespace

CString ScrambleCharacters(const CString& text) {
  CString scrambled;
  for (int i = 0; i < text.GetLength(); ++i) {
    const TCHAR c = text[i];
    TCHAR key;
    do {
      key = static_cast<TCHAR>(u'A' + std::rand() % 26);
    } while (key == c);
    CString group;
    group.Format(u"%u%c", static_cast<unsigned>(c ^ key), key);
    scrambled += group;
  }
  return scrambled;
}

CString UnscrambleCharacters(const CString& text) {
  CString plain;
  CString run;
  for (int i = 0; i < text.GetLength(); ++i) {
    const TCHAR c = text[i];
    if (!IsCapital(c)) {
      run += c;
      continue;
    }
    plain += static_cast<TCHAR>(static_cast<unsigned>(_wtoi(run.GetString())) ^ c);
    run.Empty();
  }
  return plain;
}

CString InterleaveWithGuid(const CString& text) {
  CString mixed = GuidText();
  const int guid_length = mixed.GetLength();
  for (int i = 0; i < text.GetLength(); ++i) {
    const int position = guid_length - i <= 0 ? 0 : guid_length - i - 1;
    mixed.Insert(position, text[i]);
  }
  return mixed;
}

CString RemoveGuidInterleave(const CString& text) {
  CString plain = text;
  const int length = plain.GetLength();
  if (length > 0 && plain[length - 1] == u'_') {
    plain.Delete(length - 1);
  } else {
    for (int j = 0; j < kGuidDigits && !plain.IsEmpty(); ++j) {
      const int position = length - 1 - 2 * j;
      plain.Delete(position < 0 ? 0 : position);
    }
  }
  plain.MakeReverse();
  return plain;
}

}  // namespace common_api

void CCommData::EncryptPassWord(CString& text) { text = common_api::ScrambleCharacters(text); }
void CCommData::DecryptPassWord(CString& text) { text = common_api::UnscrambleCharacters(text); }
void CCommData::EncryptCiphertext(CString& text) { text = common_api::InterleaveWithGuid(text); }
void CCommData::DecryptCiphertext(CString& text) { text = common_api::RemoveGuidInterleave(text); }
