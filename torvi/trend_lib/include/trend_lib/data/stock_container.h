// CStockContainer: the stocks the library works on, as CStockInfo values with an index by
// code, a cursor on the current stock, an optional display order, a cache of user-column
// values, and two synthetic entries, the plain average "AVR" and the share-weighted average
// "WAVR" of the member stocks (indexes and bonds left out).
//
// Every operation but GetAverage and GetWeightAverage holds the container's mutex for its
// whole run; the mutex is re-entrant for its owner. A container that reads another (the main
// container, AfxGetStockContainer) takes that one's mutex inside its own: this container
// first, then the main one. References handed out stay valid only until the container
// changes; callers keep them stable with Lock() and UnLock(). Sort on two containers at once
// is not supported: the sort's comparison reads one process-wide container.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_CONTAINER_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_CONTAINER_H_

#include <vector>

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_map.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/store/st_store.h"

class CStDatabase;
class CStrategy;

class CStockContainer : public CTrvArray<CStockInfo, CStockInfo&> {
 public:
  // What RetrieveFromStatic fills the container with.
  enum RetrieveKinds {
    typeNone = 0,
    typeIndex = 1,  // types 16 and 32
    typeStrategy = 2,
    typeGroup = 3,
    typeDomain = 4,
    typeAll = 5,  // a copy of the main container
    typeA = 6,    // types 17 and 33, not funds
    typeBond = 7,
    typeFund = 8,
    typeClassShaa = 9,
    typeClassShab = 10,
    typeClassSzna = 11,
    typeClassSznb = 12,
    typeClassShabond = 13,
    typeClassSznbond = 14,
    typeClassSzn7 = 15,
    typeRight = 16,
    typeMax = 16,
  };

  CStockContainer();
  CStockContainer(const CStockContainer&) = delete;
  CStockContainer& operator=(const CStockContainer&) = delete;
  ~CStockContainer() override;

  BOOL Lock();
  BOOL UnLock();

  void SetSize(int newSize, int growBy = -1) override;
  // Appends a copy and indexes its code; the new index.
  int Add(CStockInfo& info) override;

  BOOL GetStockInfo(LPCWSTR code, CStockInfo* out, int* outIndex);
  // -1 AVR, -2 WAVR, an index outside the array a cleared entry.
  CStockInfo& GetStockInfoByID(int i);
  // As GetStockInfoByID, in the display order while that covers every stock.
  CStockInfo& GetStockInfoByIDSort(int i);
  CStockInfo& GetAverage() { return m_infoAverage; }
  CStockInfo& GetWeightAverage() { return m_infoWeightAverage; }

  BOOL SetCurrentStock(int index);
  // A code that is not here is kept as pending: GetCurrentStock then gives an entry of it.
  BOOL SetCurrentStock(LPCWSTR code);
  BOOL GetCurrentStock(CStockInfo* out);
  // 0 past either end, with no current stock left; the next call starts at the other end.
  BOOL GetNextStock(CStockInfo* out);
  BOOL GetPrevStock(CStockInfo* out);
  BOOL GetCurrentType(int* kind, CTrvString* groupName, DWORD* date);

  // The days of the day bars the entry of the index "1A0001" carries.
  BOOL GetPioneerTechDate(DWORD* date);
  BOOL GetLatestTechDate(DWORD* date);
  BOOL GetTechDateArray(CTrvDWordArray& dates);

  // Fills the container from the data source; the progress arguments are not used.
  BOOL Load(CStDatabase* db, PROGRESS_CALLBACK progress, void* cookie, int progressStart, int progressEnd);
  BOOL ReloadBase(CStDatabase* db);
  // Every entry's figures for the statistics date, then the averages.
  BOOL OnDataChanged();
  // Rebuilds the code index; a repeated code maps to its last entry.
  BOOL SetMap();
  BOOL SetAverage(PROGRESS_CALLBACK progress = nullptr, void* cookie = nullptr, int progressStart = 0,
                  int progressEnd = 10000);

  // Empties the container and fills it with one kind (RetrieveKinds) of the main
  // container's stocks; 0 for a kind outside 0-16. Kinds 3 and 4 with an empty name give one
  // average entry per group or sector. The strategy is read for kind 2 only.
  BOOL RetrieveFromStatic(int kind, LPCWSTR groupName, CStrategy* strategy, DWORD date);
  BOOL ReRetrieveFromStatic(CStrategy* strategy, BOOL upToDate);
  // The codes the main container knows, in the list's order.
  BOOL RetrieveSpecify(CTrvStringArray& codes);

  // Empties everything but the cursor and the pending code.
  BOOL Clear();
  // The other's entries; the code index is left to SetMap.
  BOOL CopyData(CStockContainer& other);
  // Orders the entries by a column (AfxCompareVariantValue); the code index and the cached
  // values follow them, and the display order is dropped.
  BOOL Sort(int variantId, BOOL ascending);
  // The comparisons of sorting by the sort container's column, qsort style.
  static int SortFunction(const void* a, const void* b);
  static int StockInfoCompareFunc(const void* a, const void* b, CStockContainer* container, int variantId);
  void SetSortID(CTrvDWordArray& order);
  // The indexes of the best `count` stocks of a type by a built-in column.
  BOOL GetMultiSortIDArray(CTrvDWordArray& out, LONG stockType, UINT variantId, BOOL ascending, int count);

  // The cache of user-column values, by the stock's code; flag 1 is a value found missing.
  BOOL SetVariantSaveValue(double value, UINT variantId, CStockInfo& info, BOOL noValue);
  BOOL GetVariantSaveValue(double* value, UINT variantId, CStockInfo& info, BOOL* noValue);
  void ClearVariantSaveValue();

  static CStockContainer* m_pSortContainer;

 protected:
  void FreeSavedValues();
  // The cursor one place on (1) or back (-1), in the display order while it covers all.
  BOOL Step(int direction, CStockInfo* out);
  // The index the code index gives, or -1.
  int IndexOf(LPCWSTR code);
  // Adds the main container's stocks that pass the test of a retrieval kind.
  void AddPassing(int kind);
  // Position i takes the entry, and the cached values, that old index order[i] held.
  void Reorder(const std::vector<int>& order);

  int m_nSortVariantID;
  BOOL m_bSortAscend;
  int m_nCurrentType;
  DWORD m_dwDate;
  CTrvString m_strCurrentDomain;
  int m_nCurrentStock;
  CTrvString m_strCurrentStockCode;
  CStockInfo m_infoAverage;
  CStockInfo m_infoWeightAverage;
  CStockInfo m_infoNull;
  CTrvMapStringToPtr m_map;
  CTrvPtrArray m_aptrSaveValueArray;
  CTrvDWordArray m_auidSort;
  HANDLE m_hMutex;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_STOCK_CONTAINER_H_
