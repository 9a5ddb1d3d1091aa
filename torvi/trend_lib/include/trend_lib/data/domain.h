// Domains: named lists of stock codes. The library keeps two lists of them, the sectors
// (AfxGetDomainContainer) and the user's groups (AfxGetGroupContainer), each saved as a
// UTF-16LE text file of blocks: the name, its codes, an empty line. Names and codes compare
// without regard to case. No lock: they belong to the thread of the settings profile.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DOMAIN_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DOMAIN_H_

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_string.h"

class CStockContainer;

class CDomain : public CTrvStringArray {
 public:
  CDomain() = default;
  CDomain(const CDomain& src);
  CDomain& operator=(const CDomain& src);

  // 0 for an empty code or one already held.
  BOOL AddStock(LPCWSTR code);
  // As AddStock, before the first code that compares greater.
  BOOL AddStockSort(LPCWSTR code);
  BOOL RemoveStock(LPCWSTR code);
  // Adds the codes of an outside program's sector block file; the number of codes held
  // afterwards, or 0 when the file cannot be read or is of another kind.
  int AddFxjDomain(LPCWSTR file);

  CTrvString m_strName;
};

class CDomainContainer : public CTrvArray<CDomain, CDomain&> {
 public:
  CDomainContainer() = default;
  CDomainContainer(const CDomainContainer& src);
  CDomainContainer& operator=(const CDomainContainer& src);
  ~CDomainContainer() override;

  // The new domain's index; -1 for an empty name or one already held.
  int AddDomain(LPCWSTR name);
  int AddDomain(CDomain& domain);
  // Replaces the domain of the same name, or appends it; its index, -1 for an empty name.
  int AddDomainReplace(CDomain& domain);
  // The number of domains taken.
  int AddDomainReplace(CDomainContainer& container);
  BOOL RemoveDomain(LPCWSTR name);
  BOOL AddDomainStock(LPCWSTR name, LPCWSTR code);
  BOOL AddDomainStock(LPCWSTR name, CTrvStringArray& codes);
  BOOL RemoveDomainStock(LPCWSTR name, LPCWSTR code);
  BOOL RemoveDomainStockAll(LPCWSTR name);
  BOOL GetDomainStocks(LPCWSTR name, CTrvStringArray& codes);
  BOOL GetDomains(CTrvStringArray& names);
  // One average entry per domain, named after it, into the container, whose own averages
  // are then made; 0 for a null container.
  BOOL GetAllDomainInfo(CStockContainer* container, DWORD date);

  // The domain text file; 0 when it cannot be opened or is empty or above 256 MiB.
  BOOL Load(LPCWSTR file);
  BOOL Store(LPCWSTR file);

 protected:
  // The first domain of the name, or -1.
  int Find(LPCWSTR name);
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_DOMAIN_H_
