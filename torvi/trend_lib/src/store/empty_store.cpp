/*
 * SetRoot zeroes the path buffer the stores inherit before copying the cut text, so a terminator
 * always remains; a null root becomes an empty path.
 */
#include "store/empty_store.h"

#include <algorithm>
#include <string_view>

void CEmptyStore::SetRoot(LPCWSTR root, bool withSeparator) {
  std::fill(std::begin(m_szRootPath), std::end(m_szRootPath), 0);
  std::u16string text(root == nullptr ? u"" : root);
  // A closing forward slash counts as a separator too.
  if (withSeparator && !text.empty() && text.back() != u'\\' && text.back() != u'/') text += u'\\';
  text = text.substr(0, 1023);
  std::copy(text.begin(), text.end(), m_szRootPath);
}

CShenglong::CShenglong(LPCWSTR root) {
  m_bIsOK = TRUE;
  SetRoot(root, false);
}

bool CShenglong::AcceptsRoot(LPCWSTR) { return false; }
