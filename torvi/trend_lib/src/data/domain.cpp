#include "trend_lib/data/domain.h"

#include <algorithm>
#include <cstring>

#include "base/trv_locks.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/trend_afx.h"

namespace {

constexpr LONG kMaxDomainFile = 268435456;
constexpr DWORD kFxjMagic = 0xFF5100A5;
constexpr UINT kFxjRecord = 12;

bool SameText(LPCWSTR a, LPCWSTR b) { return CTrvString(a).CompareNoCase(b) == 0; }

int IndexOfCode(const CTrvStringArray& codes, LPCWSTR code) {
  for (int i = 0; i < codes.GetSize(); ++i) {
    if (SameText(codes[i], code)) return i;
  }
  return -1;
}

// The line and CR LF; false when the file took less.
bool WriteLine(CTrvFile& file, const CTrvString& text) {
  const UINT bytes = static_cast<UINT>(text.GetLength() * sizeof(WCHAR));
  return file.Write(static_cast<LPCWSTR>(text), bytes) == bytes && file.Write(u"\r\n", 4) == 4;
}

}  // namespace

// --- CDomain ----------------------------------------------------------------------------------

CDomain::CDomain(const CDomain& src) : CTrvStringArray() { *this = src; }

CDomain& CDomain::operator=(const CDomain& src) {
  if (this == &src) return *this;
  Copy(src);
  m_strName = src.m_strName;
  return *this;
}

BOOL CDomain::AddStock(LPCWSTR code) {
  if (code == nullptr || code[0] == 0 || IndexOfCode(*this, code) >= 0) return FALSE;
  Add(code);
  return TRUE;
}

BOOL CDomain::AddStockSort(LPCWSTR code) {
  if (code == nullptr || code[0] == 0 || IndexOfCode(*this, code) >= 0) return FALSE;
  int at = 0;
  while (at < GetSize() && ElementAt(at).CompareNoCase(code) <= 0) ++at;
  InsertAt(at, code);
  return TRUE;
}

BOOL CDomain::RemoveStock(LPCWSTR code) {
  if (code == nullptr || code[0] == 0) return FALSE;
  const int at = IndexOfCode(*this, code);
  if (at < 0) return FALSE;
  RemoveAt(at);
  return TRUE;
}

int CDomain::AddFxjDomain(LPCWSTR file) {
  CTrvFile in;
  if (file == nullptr || !in.Open(file, CTrvFile::modeRead)) return 0;
  DWORD magic = 0;
  if (in.Read(&magic, sizeof magic) != sizeof magic || magic != kFxjMagic) return 0;
  BYTE record[kFxjRecord];
  while (in.Read(record, kFxjRecord) == kFxjRecord) {
    if (record[8] != 0) continue;
    char text[7] = {};
    std::memcpy(text, record + 2, 6);
    CTrvString code(text);
    if (code.GetLength() == 4) code = CTrvString(u"00") + code;
    if (code.GetLength() == 6) AddStock(code);
  }
  return GetSize();
}

// --- CDomainContainer -------------------------------------------------------------------------

CDomainContainer::CDomainContainer(const CDomainContainer& src) : CTrvArray() { Copy(src); }

CDomainContainer& CDomainContainer::operator=(const CDomainContainer& src) {
  Copy(src);
  return *this;
}

CDomainContainer::~CDomainContainer() { RemoveAll(); }

int CDomainContainer::Find(LPCWSTR name) {
  if (name == nullptr || name[0] == 0) return -1;
  for (int i = 0; i < GetSize(); ++i) {
    if (SameText(ElementAt(i).m_strName, name)) return i;
  }
  return -1;
}

int CDomainContainer::AddDomain(LPCWSTR name) {
  if (name == nullptr || name[0] == 0) return -1;
  CDomain domain;
  domain.m_strName = name;
  return AddDomain(domain);
}

int CDomainContainer::AddDomain(CDomain& domain) {
  if (domain.m_strName.IsEmpty() || Find(domain.m_strName) >= 0) return -1;
  return Add(domain);
}

int CDomainContainer::AddDomainReplace(CDomain& domain) {
  if (domain.m_strName.IsEmpty()) return -1;
  const int at = Find(domain.m_strName);
  if (at < 0) return Add(domain);
  ElementAt(at) = domain;
  return at;
}

int CDomainContainer::AddDomainReplace(CDomainContainer& container) {
  int taken = 0;
  for (int i = 0; i < container.GetSize(); ++i) {
    if (AddDomainReplace(container.ElementAt(i)) >= 0) ++taken;
  }
  return taken;
}

BOOL CDomainContainer::RemoveDomain(LPCWSTR name) {
  const int at = Find(name);
  if (at < 0) return FALSE;
  RemoveAt(at);
  return TRUE;
}

BOOL CDomainContainer::AddDomainStock(LPCWSTR name, LPCWSTR code) {
  const int at = Find(name);
  return at >= 0 && code != nullptr && ElementAt(at).AddStock(code);
}

BOOL CDomainContainer::AddDomainStock(LPCWSTR name, CTrvStringArray& codes) {
  const int at = Find(name);
  if (at < 0) return FALSE;
  for (int i = 0; i < codes.GetSize(); ++i) ElementAt(at).AddStock(codes[i]);
  return TRUE;
}

BOOL CDomainContainer::RemoveDomainStock(LPCWSTR name, LPCWSTR code) {
  const int at = Find(name);
  return at >= 0 && ElementAt(at).RemoveStock(code);
}

BOOL CDomainContainer::RemoveDomainStockAll(LPCWSTR name) {
  const int at = Find(name);
  if (at < 0) return FALSE;
  ElementAt(at).RemoveAll();
  return TRUE;
}

BOOL CDomainContainer::GetDomainStocks(LPCWSTR name, CTrvStringArray& codes) {
  const int at = Find(name);
  if (at < 0) return FALSE;
  codes.Copy(ElementAt(at));
  return TRUE;
}

BOOL CDomainContainer::GetDomains(CTrvStringArray& names) {
  names.SetSize(0, GetSize());
  for (int i = 0; i < GetSize(); ++i) names.Add(ElementAt(i).m_strName);
  return TRUE;
}

BOOL CDomainContainer::GetAllDomainInfo(CStockContainer* container, DWORD date) {
  if (container == nullptr) return FALSE;
  trv::ContainerLock lock(*container);
  DWORD latest = 0xFFFFFFFF;
  AfxGetStockContainer().GetLatestTechDate(&latest);
  for (int i = 0; i < GetSize(); ++i) {
    CDomain& domain = ElementAt(i);
    CStockContainer members;
    members.RetrieveSpecify(domain);
    if (date != 0xFFFFFFFF && date != latest) {
      for (int k = 0; k < members.GetSize(); ++k) {
        members.ElementAt(k).StatBaseIndex(date);
        members.ElementAt(k).StatTechIndex(date);
      }
    }
    members.SetAverage();
    CStockInfo average = members.GetAverage();
    average.SetStockName(domain.m_strName);
    average.SetStockShortName(domain.m_strName);
    container->Add(average);
  }
  container->SetMap();
  container->SetAverage();
  return TRUE;
}

BOOL CDomainContainer::Load(LPCWSTR file) {
  if (file == nullptr || file[0] == 0) return FALSE;
  CTrvFile in;
  if (!in.Open(file, CTrvFile::modeRead)) return FALSE;
  const LONG length = in.GetLength();
  if (length <= 0 || length > kMaxDomainFile) return FALSE;
  SetSize(0, length >= 6000 ? 20 : length / 300);
  CDomain block;
  CTrvString line;
  while (in.ReadString(line)) {
    const int end = line.FindOneOf(u"\r\n");
    if (end >= 0) line = line.Left(end);
    line.TrimLeft();
    line.TrimRight();
    if (line.IsEmpty()) {
      if (!block.m_strName.IsEmpty()) AddDomain(block);
      block = CDomain();
    } else if (block.m_strName.IsEmpty()) {
      block.m_strName = line;
    } else {
      block.AddStock(line);
    }
  }
  if (!block.m_strName.IsEmpty()) Add(block);
  return TRUE;
}

BOOL CDomainContainer::Store(LPCWSTR file) {
  if (file == nullptr || file[0] == 0) return FALSE;
  CTrvFile out;
  if (!out.Open(file, CTrvFile::modeCreate | CTrvFile::modeWrite)) return FALSE;
  // A disk that takes less than all is a failure, not a stored file.
  bool complete = true;
  for (int i = 0; i < GetSize(); ++i) {
    const CDomain& domain = ElementAt(i);
    complete = complete && WriteLine(out, domain.m_strName);
    for (int k = 0; k < domain.GetSize(); ++k) {
      if (!domain[k].IsEmpty()) complete = complete && WriteLine(out, domain[k]);
    }
    complete = complete && WriteLine(out, CTrvString());
  }
  out.Close();
  return complete;
}
