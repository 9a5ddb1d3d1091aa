#include "trend_lib/base/trv_arrays.h"

#include <algorithm>
#include <cstdlib>

template class TrvArrayCore<void*, false>;
template class TrvArrayCore<Object*, false>;
template class TrvArrayCore<DWORD, false>;
template class TrvArrayCore<CTrvString, false>;

int CTrvDWordArray::AddUnique(DWORD value) {
  for (int i = 0; i < m_nSize; ++i) {
    if (m_pData[i] == value) return i;
  }
  return Add(value);
}

void CTrvDWordArray::Sort() { std::sort(m_pData, m_pData + m_nSize); }

BOOL CTrvDWordArray::IsEqualTo(const CTrvDWordArray& other) const {
  return m_nSize == other.m_nSize && std::equal(m_pData, m_pData + m_nSize, other.m_pData);
}

void CTrvDWordArray::Serialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<UINT>(m_nSize);
    ar.Write(m_pData, static_cast<UINT>(m_nSize * sizeof(DWORD)));
    return;
  }
  UINT count = 0;
  ar >> count;
  ReadRaw(ar, count);
}

CTrvStringArray* CTrvStringArray::m_pSortTrvStringArray = nullptr;

namespace {

int CompareIds(const void* a, const void* b) {
  const CTrvStringArray* strings = CTrvStringArray::m_pSortTrvStringArray;
  const DWORD left = *static_cast<const DWORD*>(a);
  const DWORD right = *static_cast<const DWORD*>(b);
  const DWORD size = strings == nullptr ? 0 : static_cast<DWORD>(strings->GetSize());
  if (left >= size || right >= size) return 0;
  return (*strings)[static_cast<int>(left)].Compare((*strings)[static_cast<int>(right)]);
}

}  // namespace

BOOL CTrvStringArray::GetSortIDArray(CTrvDWordArray& ids) {
  ids.SetSize(0, m_nSize + 1);
  for (int i = 0; i < m_nSize; ++i) ids.Add(static_cast<DWORD>(i));
  m_pSortTrvStringArray = this;
  std::qsort(ids.GetData(), static_cast<std::size_t>(ids.GetSize()), sizeof(DWORD), CompareIds);
  m_pSortTrvStringArray = nullptr;
  return TRUE;
}

void CTrvStringArray::Serialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD>(m_nSize));
    for (int i = 0; i < m_nSize; ++i) ar << m_pData[i];
    return;
  }
  const DWORD count = ar.ReadCount();
  // Every stored string takes at least its one-byte length.
  if (!ReadCheckedCount(ar, count, 1)) return;
  SetSize(static_cast<int>(count));
  for (int i = 0; i < m_nSize; ++i) ar >> m_pData[i];
  if (ar.GetLastErrorCode() != 0) FailLoad(ar);
}
