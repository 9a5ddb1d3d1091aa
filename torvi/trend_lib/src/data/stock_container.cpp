/*
 * Holds a list of stocks with an index from code to position, a cursor, a sort order and a cache
 * of column values. The main container is filled by Load; others copy their selection out of it
 * through RetrieveFromStatic, then have their index and averages made anew. Positions tie the
 * parts together: whatever moves or replaces entries must also bring m_map, m_auidSort and the
 * cached values into line. Most work runs under the container's own lock, and methods call one
 * another while holding it.
 */
#include "trend_lib/data/stock_container.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "base/trv_locks.h"
#include "data/variant_compare.h"
#include "trend_lib/data/domain.h"
#include "trend_lib/data/variant.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/trend_afx.h"
#include "win32/sync.h"
#include "win32/tchar.h"

namespace {

// Stands for no fixed day; OnDataChanged replaces it with the latest day of the index in the main
// container.
constexpr DWORD kLatestDay = 0xFFFFFFFF;

// One cached column value of a stock. The noValue flag lets the cache also remember that a column
// has nothing to show.
struct SavedValue {
  UINT variantId;
  double value;
  BOOL noValue;
};
using SavedValues = std::vector<SavedValue>;

// The map stores pointers, so the position travels as one. It is not an address and must not be
// dereferenced; IndexOf turns it back.
void* IndexValue(int index) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(index)); }

// The test of a retrieval kind (RetrieveKinds 1 and 6-16).
bool Passes(int kind, const CStockInfo& info) {
  const LONG type = info.GetType();
  switch (kind) {
    case CStockContainer::typeIndex:
      return type == CStockInfo::typeshIndex || type == CStockInfo::typeszIndex;
    case CStockContainer::typeA:
      // Funds can carry an A-share type and are left out here, while typeClassShaa and
      // typeClassSzna go by the type alone and keep them.
      return (type == CStockInfo::typeshA || type == CStockInfo::typeszA) && !info.IsFund();
    case CStockContainer::typeBond:
      return type == CStockInfo::typeshBond || type == CStockInfo::typeszBond;
    case CStockContainer::typeFund:
      return info.IsFund();
    case CStockContainer::typeClassShaa:
      return type == CStockInfo::typeshA;
    case CStockContainer::typeClassShab:
      return type == CStockInfo::typeshB;
    case CStockContainer::typeClassSzna:
      return type == CStockInfo::typeszA;
    case CStockContainer::typeClassSznb:
      return type == CStockInfo::typeszB;
    case CStockContainer::typeClassShabond:
      return type == CStockInfo::typeshBond;
    case CStockContainer::typeClassSznbond:
      return type == CStockInfo::typeszBond;
    case CStockContainer::typeClassSzn7:
      return type == CStockInfo::typeszKind7;
    case CStockContainer::typeRight:
      return type == CStockInfo::typeshRight || type == CStockInfo::typeszRight;
    default:
      return false;
  }
}

// A cleared entry carrying only a code, as the cursor gives for a code it does not hold.
CStockInfo PendingEntry(const CTrvString& code) {
  CStockInfo info;
  // Copies at most 15 characters and writes no terminator, relying on the cleared entry for it.
  std::copy_n(static_cast<LPCWSTR>(code), std::min(code.GetLength(), 15), info.m_szCode);
  info.m_dwMarket = TRV_MARKET_WNKU;
  return info;
}

}  // namespace

// Hands the container to SortFunction, whose two-pointer signature has no room for it. One pointer
// serves all containers, and Sort sets it.
CStockContainer* CStockContainer::m_pSortContainer = nullptr;

CStockContainer::CStockContainer()
    : m_nSortVariantID(-1),
      m_bSortAscend(FALSE),
      m_nCurrentType(typeNone),
      m_dwDate(kLatestDay),
      m_nCurrentStock(-1),
      m_map(10),
      m_hMutex(CreateMutexW(nullptr, FALSE, nullptr)) {}

// The process-wide containers end at exit, when no mutex can be taken any more: nothing here
// locks, and the entries go with the array.
CStockContainer::~CStockContainer() {
  FreeSavedValues();
  CloseHandle(m_hMutex);
}

void CStockContainer::FreeSavedValues() {
  // The array holds untyped pointers, so each is cast back for the vector's destructor to run.
  // Stocks without cached values have null here, which delete accepts.
  for (int i = 0; i < m_aptrSaveValueArray.GetSize(); ++i) delete static_cast<SavedValues*>(m_aptrSaveValueArray[i]);
  m_aptrSaveValueArray.RemoveAll();
}

// A Win32 mutex may be taken again by the thread that owns it, which is what lets locked methods
// here call each other. Each Lock that succeeds needs its own UnLock.
BOOL CStockContainer::Lock() { return WaitForSingleObject(m_hMutex, INFINITE) == WAIT_OBJECT_0; }

BOOL CStockContainer::UnLock() { return ReleaseMutex(m_hMutex); }

void CStockContainer::SetSize(int newSize, int growBy) {
  trv::ContainerLock lock(*this);
  CTrvArray::SetSize(newSize, growBy);
}

int CStockContainer::Add(CStockInfo& info) {
  trv::ContainerLock lock(*this);
  const int index = CTrvArray::Add(info);
  // The code is read from the stored entry, not from the argument. If a code is added twice, the
  // index points to the later entry.
  m_map.SetAt(ElementAt(index).GetStockCode(), IndexValue(index));
  return index;
}

// Returns -1 for a null, empty or unknown code. It takes no lock itself, so callers hold it. The
// range check matters because SetSize can shrink the array without touching m_map.
int CStockContainer::IndexOf(LPCWSTR code) {
  void* value = nullptr;
  if (code == nullptr || code[0] == 0 || !m_map.Lookup(code, value)) return -1;
  const auto index = reinterpret_cast<std::intptr_t>(value);
  return index >= 0 && index < GetSize() ? static_cast<int>(index) : -1;
}

BOOL CStockContainer::GetStockInfo(LPCWSTR code, CStockInfo* out, int* outIndex) {
  trv::ContainerLock lock(*this);
  const int index = IndexOf(code);
  if (index < 0) return FALSE;
  // Handing out a copy keeps the result usable after the lock is released.
  if (out != nullptr) *out = ElementAt(index);
  if (outIndex != nullptr) *outIndex = index;
  return TRUE;
}

// The ids -1 and -2 name the two averages. The result is a reference that outlives the lock, so it
// holds only until the array changes.
CStockInfo& CStockContainer::GetStockInfoByID(int i) {
  trv::ContainerLock lock(*this);
  if (i == -1) return m_infoAverage;
  if (i == -2) return m_infoWeightAverage;
  if (i < 0 || i >= GetSize()) {
    // Cleared on each use, because a caller may have written into the shared entry through an
    // earlier reference.
    m_infoNull.Clear();
    return m_infoNull;
  }
  return ElementAt(i);
}

CStockInfo& CStockContainer::GetStockInfoByIDSort(int i) {
  trv::ContainerLock lock(*this);
  // A sort order whose length differs from the array's is ignored, and the id then counts as a
  // plain position.
  if (i == -1 || i == -2 || m_auidSort.GetSize() != GetSize()) return GetStockInfoByID(i);
  // The -3 is simply an id out of range, which leads to the cleared null entry.
  if (i < 0 || i >= GetSize() || m_auidSort[i] >= static_cast<DWORD>(GetSize())) return GetStockInfoByID(-3);
  return ElementAt(static_cast<int>(m_auidSort[i]));
}

// --- the cursor -------------------------------------------------------------------------------

BOOL CStockContainer::SetCurrentStock(int index) {
  trv::ContainerLock lock(*this);
  // A bad position leaves the cursor where it was, unlike an unknown code in the overload below.
  if (index < 0 || index >= GetSize()) return FALSE;
  m_nCurrentStock = index;
  return TRUE;
}

BOOL CStockContainer::SetCurrentStock(LPCWSTR code) {
  trv::ContainerLock lock(*this);
  const int index = IndexOf(code);
  if (index >= 0) return SetCurrentStock(index);
  m_nCurrentStock = -1;
  // The code is remembered though no entry has it, so GetCurrentStock can still answer with a bare
  // entry carrying it.
  m_strCurrentStockCode = code;
  return FALSE;
}

BOOL CStockContainer::GetCurrentStock(CStockInfo* out) {
  trv::ContainerLock lock(*this);
  // The position is tested against the present size, since the array may have shrunk after the
  // cursor was set.
  if (m_nCurrentStock >= 0 && m_nCurrentStock < GetSize()) {
    if (out != nullptr) *out = ElementAt(m_nCurrentStock);
    return TRUE;
  }
  if (m_strCurrentStockCode.IsEmpty()) return FALSE;
  if (out != nullptr) *out = PendingEntry(m_strCurrentStockCode);
  return TRUE;
}

BOOL CStockContainer::GetNextStock(CStockInfo* out) { return Step(1, out); }

BOOL CStockContainer::GetPrevStock(CStockInfo* out) { return Step(-1, out); }

// Moves the cursor one place in sort order if there is a full one, otherwise in array order.
// Without a current stock it starts at the first entry going forward and at the last going back.
BOOL CStockContainer::Step(int direction, CStockInfo* out) {
  trv::ContainerLock lock(*this);
  const int count = GetSize();
  if (count == 0) return FALSE;
  const int current = m_nCurrentStock >= 0 && m_nCurrentStock < count ? m_nCurrentStock : -1;
  const int first = direction > 0 ? 0 : count - 1;
  int target = -1;
  if (m_auidSort.GetSize() == count) {
    int position = first;
    if (current != -1) {
      int at = 0;
      while (at < count && m_auidSort[at] != static_cast<DWORD>(current)) ++at;
      // A current stock absent from the sort order gives -1, and the step fails below.
      position = at < count ? at + direction : -1;
    }
    if (position >= 0 && position < count) target = static_cast<int>(m_auidSort[position]);
  } else {
    target = current == -1 ? first : current + direction;
  }
  if (target < 0 || target >= count) {
    // Running off the end drops the cursor, so the next call starts over. With 3 stocks and the
    // cursor on 2, a step forward returns FALSE and the one after it gives 0.
    m_nCurrentStock = -1;
    return FALSE;
  }
  m_nCurrentStock = target;
  if (out != nullptr) *out = ElementAt(target);
  return TRUE;
}

BOOL CStockContainer::GetCurrentType(int* kind, CTrvString* groupName, DWORD* date) {
  trv::ContainerLock lock(*this);
  if (kind != nullptr) *kind = m_nCurrentType;
  if (groupName != nullptr) *groupName = m_strCurrentDomain;
  if (date != nullptr) *date = m_dwDate;
  return TRUE;
}

// --- the index's days -------------------------------------------------------------------------

BOOL CStockContainer::GetPioneerTechDate(DWORD* date) {
  trv::ContainerLock lock(*this);
  // The daily bars of this index serve as the list of trading days; its first bar is the earliest
  // day known.
  const int index = IndexOf(u"1A0001");
  if (index < 0 || ElementAt(index).m_kdata.GetSize() == 0) return FALSE;
  if (date != nullptr) *date = ElementAt(index).m_kdata.GetDate(0);
  return TRUE;
}

BOOL CStockContainer::GetLatestTechDate(DWORD* date) {
  trv::ContainerLock lock(*this);
  const int index = IndexOf(u"1A0001");
  if (index < 0) return FALSE;
  const CKData& days = ElementAt(index).m_kdata;
  if (days.GetSize() == 0) return FALSE;
  if (date != nullptr) *date = days.GetDate(days.GetSize() - 1);
  return TRUE;
}

BOOL CStockContainer::GetTechDateArray(CTrvDWordArray& dates) {
  trv::ContainerLock lock(*this);
  const int index = IndexOf(u"1A0001");
  const int days = index < 0 ? 0 : ElementAt(index).m_kdata.GetSize();
  // Emptied before the index is looked for, so a failed call leaves no old dates behind. An index
  // without bars gives TRUE and no dates, where the two methods above return FALSE.
  dates.SetSize(0, days + 10);
  if (index < 0) return FALSE;
  for (int i = 0; i < days; ++i) dates.Add(ElementAt(index).m_kdata.GetDate(i));
  return TRUE;
}

// --- filling ----------------------------------------------------------------------------------

BOOL CStockContainer::Load(CStDatabase* db, PROGRESS_CALLBACK, void*, int progressStart, int progressEnd) {
  trv::ContainerLock lock(*this);
  if (progressEnd < progressStart || db == nullptr) return FALSE;
  Clear();
  db->LoadCodetable(*this);
  // The index is made between the two loads, so that codes can be looked up while the base table
  // is read.
  SetMap();
  db->LoadBasetable(*this);
  m_dwDate = kLatestDay;
  m_nCurrentType = typeAll;
  // Comes last, as the statistics need both the code table and the base table in place.
  OnDataChanged();
  return TRUE;
}

BOOL CStockContainer::ReloadBase(CStDatabase* db) {
  trv::ContainerLock lock(*this);
  if (GetSize() == 0 || db == nullptr) return Load(nullptr, nullptr, nullptr, 0, 10000);
  db->LoadBasetable(*this);
  OnDataChanged();
  return TRUE;
}

// Recomputes the statistics of each entry for the container's day and then the averages over them,
// so SetAverage has to come after the loop.
BOOL CStockContainer::OnDataChanged() {
  trv::ContainerLock lock(*this);
  DWORD date = m_dwDate;
  // The day comes from the main container, because a selection need not hold the index itself.
  if (date == kLatestDay) AfxGetStockContainer().GetLatestTechDate(&date);
  for (int i = 0; i < GetSize(); ++i) {
    ElementAt(i).StatBaseIndex(date);
    ElementAt(i).StatTechIndex(date);
  }
  return SetAverage();
}

BOOL CStockContainer::SetMap() {
  trv::ContainerLock lock(*this);
  m_map.RemoveAll();
  if (GetSize() == 0) return TRUE;
  // Sized at twice the entries plus 10, so 1000 stocks get 2010 slots and chains stay short. It
  // follows RemoveAll, so the table is resized while empty.
  m_map.InitHashTable(static_cast<UINT>(GetSize()) * 2 + 10);
  for (int i = 0; i < GetSize(); ++i) m_map.SetAt(ElementAt(i).GetStockCode(), IndexValue(i));
  return TRUE;
}

void CStockContainer::AddPassing(int kind) {
  CStockContainer& main = AfxGetStockContainer();
  // The main container is locked for the whole walk, so that its entries cannot move between the
  // test and the copy.
  trv::ContainerLock mainLock(main);
  SetSize(0, main.GetSize());
  for (int i = 0; i < main.GetSize(); ++i) {
    if (Passes(kind, main.ElementAt(i))) Add(main.ElementAt(i));
  }
}

// Fills the container with the stocks of one kind, copied from the main container. What it held
// before is gone even when the kind is refused, in which case it stays empty with typeNone.
BOOL CStockContainer::RetrieveFromStatic(int kind, LPCWSTR groupName, CStrategy*, DWORD date) {
  trv::ContainerLock lock(*this);
  Clear();
  if (kind == typeNone) {
    m_nCurrentType = typeNone;
    return TRUE;
  }
  if (kind < typeIndex || kind > typeMax) return FALSE;
  m_nCurrentType = kind;
  m_dwDate = date;
  CStockContainer& main = AfxGetStockContainer();
  const CTrvString name(groupName);
  switch (kind) {
    case typeStrategy:
      // A strategy's stock list comes with the strategy model; none can be given yet.
      break;
    case typeGroup:
    case typeDomain: {
      CDomainContainer& domains = kind == typeGroup ? AfxGetGroupContainer() : AfxGetDomainContainer();
      // An empty name asks for the groups themselves as entries; that call fills the container and
      // its result is returned directly, without the steps below.
      if (name.IsEmpty()) return domains.GetAllDomainInfo(this, date);
      CTrvStringArray codes;
      domains.GetDomainStocks(name, codes);
      RetrieveSpecify(codes);
      // Set after the fill, since Clear emptied it at the start.
      m_strCurrentDomain = name;
      break;
    }
    case typeAll: {
      trv::ContainerLock mainLock(main);
      CopyData(main);
      break;
    }
    default:
      AddPassing(kind);
      break;
  }
  SetMap();
  DWORD mainDate = kLatestDay;
  main.GetCurrentType(nullptr, nullptr, &mainDate);
  // Entries copied from the main container carry statistics for its day. For the same day only the
  // averages are missing; for another one all entries are computed again.
  return m_dwDate == mainDate ? SetAverage() : OnDataChanged();
}

BOOL CStockContainer::ReRetrieveFromStatic(CStrategy* strategy, BOOL upToDate) {
  trv::ContainerLock lock(*this);
  int kind = typeNone;
  CTrvString name;
  DWORD date = kLatestDay;
  // The name is taken as a copy, because RetrieveFromStatic empties m_strCurrentDomain before it
  // reads the name it was given.
  GetCurrentType(&kind, &name, &date);
  return RetrieveFromStatic(kind, name, strategy, upToDate ? kLatestDay : date);
}

BOOL CStockContainer::RetrieveSpecify(CTrvStringArray& codes) {
  trv::ContainerLock lock(*this);
  // Entries of the stocks held before would otherwise still be found by their codes.
  ClearVariantSaveValue();
  m_map.RemoveAll();
  SetSize(0, codes.GetSize());
  CStockContainer& main = AfxGetStockContainer();
  for (int i = 0; i < codes.GetSize(); ++i) {
    CStockInfo info;
    // Codes the main container does not know are skipped, so the result can be shorter than the
    // list; the order of the rest is kept.
    if (main.GetStockInfo(codes[i], &info, nullptr)) Add(info);
  }
  return TRUE;
}

BOOL CStockContainer::Clear() {
  trv::ContainerLock lock(*this);
  // Goes before RemoveAll, as the cached values are matched to entries by position.
  ClearVariantSaveValue();
  m_nCurrentType = typeNone;
  m_strCurrentDomain.Empty();
  m_dwDate = kLatestDay;
  RemoveAll();
  m_map.RemoveAll();
  m_infoAverage.Clear();
  m_infoWeightAverage.Clear();
  m_auidSort.RemoveAll();
  return TRUE;
}

// Copies the entries alone. The index and the averages are left to the caller, as
// RetrieveFromStatic does with SetMap and its last step.
BOOL CStockContainer::CopyData(CStockContainer& other) {
  trv::ContainerLock lock(*this);
  if (&other == this) return TRUE;
  SetSize(other.GetSize());
  for (int i = 0; i < other.GetSize(); ++i) ElementAt(i) = other.ElementAt(i);
  return TRUE;
}

// --- sorting ----------------------------------------------------------------------------------

void CStockContainer::Reorder(const std::vector<int>& order) {
  // Here order[i] is the old position of the entry that belongs at i, and order must be a
  // permutation of all positions. With {2, 0, 1}, A B C becomes C A B: A is set aside, C moves to
  // 0, B to 2, and A fills place 1.
  const int count = GetSize();
  // The cached values move with their stocks only if there is one slot per entry; an array not yet
  // made is left alone.
  const bool withValues = m_aptrSaveValueArray.GetSize() == count;
  std::vector<bool> placed(static_cast<std::size_t>(count), false);
  // Each cycle of the permutation moves its entries once, through one spare entry.
  for (int start = 0; start < count; ++start) {
    if (placed[start] || order[start] == start) continue;
    CStockInfo spare = std::move(ElementAt(start));
    void* spareValues = withValues ? m_aptrSaveValueArray[start] : nullptr;
    int at = start;
    while (order[at] != start) {
      ElementAt(at) = std::move(ElementAt(order[at]));
      if (withValues) m_aptrSaveValueArray[at] = m_aptrSaveValueArray[order[at]];
      placed[at] = true;
      at = order[at];
    }
    ElementAt(at) = std::move(spare);
    if (withValues) m_aptrSaveValueArray[at] = spareValues;
    placed[at] = true;
  }
}

// Reorders the entries themselves, not a list of positions, so positions kept by callers refer to
// other stocks afterwards.
BOOL CStockContainer::Sort(int variantId, BOOL ascending) {
  trv::ContainerLock lock(*this);
  // Its positions refer to the old places and would point to the wrong stocks.
  m_auidSort.RemoveAll();
  m_nSortVariantID = variantId;
  m_bSortAscend = ascending;
  m_pSortContainer = this;
  const UINT id = static_cast<UINT>(variantId);
  const int count = GetSize();
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Multiplying the result by -1 turns the order round, while equal entries still give 0 and so
  // compare as not less both ways, as std::sort requires.
  const int direction = ascending ? 1 : -1;
  if (trv::IsNumberVariant(id)) {
    // Each stock's value is taken once; the sort compares them as AfxCompareVariantValue does.
    std::vector<trv::VariantKey> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) keys[i].has = AfxGetVariantValue(id, ElementAt(i), &keys[i].value, this);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return trv::CompareVariantKeys(id, keys[a], keys[b]) * direction < 0; });
  } else {
    // Columns that are not numbers are compared directly on the entries, which stay in place until
    // Reorder.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return trv::CompareVariantFields(id, ElementAt(a), ElementAt(b)) * direction < 0; });
  }
  Reorder(order);
  // The same codes at new places: in an index that holds them all, with a table sized for
  // them, each is set again where it is; any other index is made anew.
  if (m_map.GetCount() != count || m_map.GetHashTableSize() < static_cast<UINT>(count)) return SetMap();
  for (int i = 0; i < count; ++i) m_map.SetAt(ElementAt(i).GetStockCode(), IndexValue(i));
  return TRUE;
}

// Compares two entries by the column and direction of the container last sorted, for callers that
// can pass only two pointers. A null entry counts as the smaller one.
int CStockContainer::SortFunction(const void* a, const void* b) {
  if (b == nullptr) return 1;
  if (a == nullptr) return -1;
  CStockContainer* container = m_pSortContainer;
  if (container == nullptr) return 1;
  const int c = AfxCompareVariantValue(static_cast<UINT>(container->m_nSortVariantID),
                                       *static_cast<CStockInfo*>(const_cast<void*>(a)),
                                       *static_cast<CStockInfo*>(const_cast<void*>(b)), container);
  if (container->m_bSortAscend) return c;
  // Turned by sign instead of negated, since negating the smallest int would overflow.
  return c < 0 ? 1 : (c > 0 ? -1 : 0);
}

// Takes its column and container as arguments, so it does not depend on the last Sort; the
// direction is always ascending.
int CStockContainer::StockInfoCompareFunc(const void* a, const void* b, CStockContainer* container, int variantId) {
  if (b == nullptr) return 1;
  if (a == nullptr) return -1;
  return AfxCompareVariantValue(static_cast<UINT>(variantId), *static_cast<CStockInfo*>(const_cast<void*>(a)),
                                *static_cast<CStockInfo*>(const_cast<void*>(b)), container);
}

void CStockContainer::SetSortID(CTrvDWordArray& order) {
  trv::ContainerLock lock(*this);
  // Takes effect only while its length equals the number of stocks, which GetStockInfoByIDSort and
  // Step check before using it.
  m_auidSort.Copy(order);
}

// Picks the best stocks of one type by repeated passes, one per result, and gives their positions.
// Values 3, 7, 5 with a count of 2 descending give positions 1 and 2. Nothing is moved, and
// m_auidSort is not touched.
BOOL CStockContainer::GetMultiSortIDArray(CTrvDWordArray& out, LONG stockType, UINT variantId, BOOL ascending,
                                          int count) {
  trv::ContainerLock lock(*this);
  out.RemoveAll();
  if (count < 1 || variantId < 1 || variantId > SLH_MAX) return FALSE;
  std::vector<bool> taken(static_cast<std::size_t>(GetSize()), false);
  for (int round = 0; round < count; ++round) {
    int candidate = -1;
    double best = 0;
    for (int i = 0; i < GetSize(); ++i) {
      if (taken[i] || ElementAt(i).GetType() != stockType) continue;
      double value = 0;
      // Stocks without a value for the column are passed over and cannot rank, so fewer than count
      // results may come back.
      if (!AfxGetVariantValue(variantId, ElementAt(i), &value, this)) continue;
      // The strict comparison leaves a tie to the lower position.
      if (candidate == -1 || (ascending ? value < best : value > best)) {
        candidate = i;
        best = value;
      }
    }
    // No stock is left to pick, so later rounds would find none either.
    if (candidate == -1) break;
    taken[candidate] = true;
    out.Add(static_cast<DWORD>(candidate));
  }
  return TRUE;
}

// --- the cache of user-column values ----------------------------------------------------------

BOOL CStockContainer::SetVariantSaveValue(double value, UINT variantId, CStockInfo& info, BOOL noValue) {
  trv::ContainerLock lock(*this);
  const int index = IndexOf(info.GetStockCode());
  if (index < 0) return FALSE;
  // The slots are made on first use, one per stock at that moment. A stock added afterwards has no
  // slot and is refused below until the cache is cleared.
  if (m_aptrSaveValueArray.GetSize() == 0) m_aptrSaveValueArray.SetSize(GetSize());
  if (index >= m_aptrSaveValueArray.GetSize()) return FALSE;
  // A reference to the slot itself, so that the new vector is kept in the array, which owns it
  // until FreeSavedValues.
  auto*& values = reinterpret_cast<SavedValues*&>(m_aptrSaveValueArray[index]);
  if (values == nullptr) values = new SavedValues;
  for (SavedValue& saved : *values) {
    if (saved.variantId != variantId) continue;
    saved.value = value;
    saved.noValue = noValue;
    return TRUE;
  }
  values->push_back({variantId, value, noValue});
  return TRUE;
}

// TRUE means that an entry was found, not that there is a value: callers have to look at noValue
// as well. FALSE tells them that nothing is cached for this stock and column.
BOOL CStockContainer::GetVariantSaveValue(double* value, UINT variantId, CStockInfo& info, BOOL* noValue) {
  trv::ContainerLock lock(*this);
  const int index = IndexOf(info.GetStockCode());
  if (index < 0 || index >= m_aptrSaveValueArray.GetSize() || m_aptrSaveValueArray[index] == nullptr) return FALSE;
  for (const SavedValue& saved : *static_cast<SavedValues*>(m_aptrSaveValueArray[index])) {
    if (saved.variantId != variantId) continue;
    if (value != nullptr) *value = saved.value;
    if (noValue != nullptr) *noValue = saved.noValue;
    return TRUE;
  }
  return FALSE;
}

// Leaves the array with no slots, so the next SetVariantSaveValue sizes it for the stocks held
// then.
void CStockContainer::ClearVariantSaveValue() {
  trv::ContainerLock lock(*this);
  FreeSavedValues();
}
