// CQianlong: the store of an outside program's data folder layout ("data\sh\day\600000.day"
// and the code tables "data\shnow.dat", "data\sznow.dat"), with the K-line imports the own
// data folder store inherits: K files of the layout, the Ty exchange file and an outside
// program's K-line export file.
//
// Every file it reads is outside input: counts are bounded by the file's length, text fields
// are decoded as GBK within their bytes, and a code or delivered name becomes part of a path
// only when it cannot leave its folder.

#ifndef TORVI_TREND_LIB_SRC_STORE_QIANLONG_H_
#define TORVI_TREND_LIB_SRC_STORE_QIANLONG_H_

#include <string>

#include "store/empty_store.h"

class CQianlong : public CEmptyStore {
 public:
  static constexpr DWORD kKRecordSize = 40;
  static constexpr DWORD kTyRecordSize = 64;

  explicit CQianlong(LPCWSTR root);

  // Any non-empty root.
  static bool AcceptsRoot(LPCWSTR root);
  // The code table's record layout: 2 (94 bytes), 3 (98 bytes) or 1 (none usable).
  int GetVersion() const { return m_nVersion; }

  int GetDBType() override { return dbtypeQianlong; }
  LPCWSTR GetDBTypeName() override { return u"钱龙"; }
  DWORD GetMaxStockNumber() override;
  int LoadCodetable(CStockContainer& container) override;
  int LoadKDataCache(CStockContainer& container, PROGRESS_CALLBACK callback, void* cookie, int progressStart,
                     int progressEnd) override;
  int LoadBaseText(CStock* stock) override;
  int LoadKData(CStock* stock, int kType) override;
  BOOL InstallCodetbl(LPCWSTR file, LPCWSTR name) override;
  int InstallKData(CKData& kdata, BOOL overwrite) override;
  int InstallKDataTy(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) override;
  int InstallKDataFxj(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) override;
  BOOL InstallBaseText(const char* buffer, int bytes, LPCWSTR name) override;
  BOOL InstallBaseText(LPCWSTR file, LPCWSTR name) override;
  BOOL GetFileName(CTrvString& file, int dataKind, CStockInfo* info, int kType) override;
  int StoreKData(CStock* stock) override;

  // The 40-byte K file record of a bar, and the bar of one (market and code from the stock).
  static std::string EncodeK(const kdata_t& bar);
  static kdata_t DecodeK(const char* record, DWORD market, LPCWSTR code, BOOL isDay);

 protected:
  // The layout's own name of a file; the own data folder store builds on it.
  BOOL GetLayoutFileName(CTrvString& file, int dataKind, CStockInfo* info, int kType);
  CTrvString Root() const { return CTrvString(m_szRootPath); }
  int ReadCodeFile(CStockContainer& container, int start, LPCWSTR file, LPCWSTR shortNames, DWORD market);

  int m_nVersion = 1;
};

#endif  // TORVI_TREND_LIB_SRC_STORE_QIANLONG_H_
