#include "trend_lib/store/st_database.h"

#include <algorithm>
#include <memory>

#include "store/store_kinds.h"
#include "trend_lib/data/stock.h"
#include "win32/file.h"
#include "win32/tchar.h"

namespace {

constexpr int kMaxTempPath = 260;

void CopyText(LPWSTR buffer, int size, const CTrvString& text) {
  if (buffer == nullptr || size <= 0) return;
  const int count = std::min(text.GetLength(), size - 1);
  std::copy_n(static_cast<LPCWSTR>(text), count, buffer);
  buffer[count] = 0;
}

bool HasCode(CStock* stock) { return stock != nullptr && stock->GetStockInfo().IsValidStock(); }

}  // namespace

CStDatabase::CStDatabase() = default;

CStDatabase::~CStDatabase() {
  m_pStore.reset();
  RemoveAllAssistant();
}

BOOL CStDatabase::IsReady() const { return m_pStore != nullptr && m_pStore->IsOK(); }

// --- stores -----------------------------------------------------------------------------------

BOOL CStDatabase::SetRootPath(LPCWSTR root, int type) {
  // The old store goes before the new one opens.
  m_pStore.reset();
  m_pStore.reset(trv::CreateStore(root, type));
  return m_pStore != nullptr;
}

BOOL CStDatabase::IsOK() const { return IsReady(); }

LPCWSTR CStDatabase::GetRootPath() const { return IsReady() ? m_pStore->GetRootPath() : nullptr; }

int CStDatabase::GetDBType() const { return IsReady() ? m_pStore->GetDBType() : dbtypeUnknown; }

LPCWSTR CStDatabase::GetDBTypeName() const { return IsReady() ? m_pStore->GetDBTypeName() : nullptr; }

BOOL CStDatabase::AddAssistantRootPath(LPCWSTR root, int type) {
  IStStore* store = trv::CreateStore(root, type);
  if (store == nullptr) return FALSE;
  m_aptrAssistant.Add(store);
  return TRUE;
}

void CStDatabase::RemoveAssistant(LPCWSTR root) {
  if (root == nullptr || root[0] == 0) return;
  for (int i = m_aptrAssistant.GetSize() - 1; i >= 0; --i) {
    IStStore* store = Assistant(i);
    const LPCWSTR own = store->GetRootPath();
    if (own != nullptr && wcscmp(own, root) == 0) {
      m_aptrAssistant.RemoveAt(i);
      delete store;
    }
  }
}

void CStDatabase::RemoveAllAssistant() {
  for (int i = 0; i < m_aptrAssistant.GetSize(); ++i) delete Assistant(i);
  m_aptrAssistant.RemoveAll();
}

// --- loads with fall-back ---------------------------------------------------------------------

namespace {

// The main store's answer, or the first positive answer of an assistant while it is 0 or less.
template <typename Ask>
int WithFallback(IStStore* main, const CTrvPtrArray& assistants, Ask ask) {
  int answer = ask(main);
  for (int i = 0; answer <= 0 && i < assistants.GetSize(); ++i) {
    answer = ask(static_cast<IStStore*>(assistants[i]));
  }
  return answer;
}

// Each assistant loads into a copy of the stock, which the stock then merges from.
template <typename Load, typename Merge>
int MergeAssistants(int answer, CStock* stock, const CTrvPtrArray& assistants, Load load, Merge merge) {
  for (int i = 0; i < assistants.GetSize(); ++i) {
    CStock other;
    other.SetStockInfo(&stock->GetStockInfo());
    if (load(static_cast<IStStore*>(assistants[i]), &other) > 0) answer = merge(other);
  }
  return answer;
}

}  // namespace

DWORD CStDatabase::GetMaxStockNumber() {
  if (!IsReady()) return 0;
  return static_cast<DWORD>(WithFallback(m_pStore.get(), m_aptrAssistant,
                                         [](IStStore* s) { return static_cast<int>(s->GetMaxStockNumber()); }));
}

int CStDatabase::LoadCodetable(CStockContainer& container) {
  if (!IsReady()) return 0;
  return WithFallback(m_pStore.get(), m_aptrAssistant, [&](IStStore* s) { return s->LoadCodetable(container); });
}

int CStDatabase::LoadKDataCache(CStockContainer& container, PROGRESS_CALLBACK callback, void* cookie, int progressStart,
                                int progressEnd) {
  if (!IsReady()) return 0;
  return WithFallback(m_pStore.get(), m_aptrAssistant, [&](IStStore* s) {
    return s->LoadKDataCache(container, callback, cookie, progressStart, progressEnd);
  });
}

int CStDatabase::LoadReport(CStock* stock) {
  if (!IsReady() || !HasCode(stock)) return 0;
  return WithFallback(m_pStore.get(), m_aptrAssistant, [stock](IStStore* s) { return s->LoadReport(stock); });
}

int CStDatabase::LoadMinute(CStock* stock) {
  if (!IsReady() || !HasCode(stock)) return 0;
  return WithFallback(m_pStore.get(), m_aptrAssistant, [stock](IStStore* s) { return s->LoadMinute(stock); });
}

int CStDatabase::LoadOutline(CStock* stock) {
  if (!IsReady() || !HasCode(stock)) return 0;
  return WithFallback(m_pStore.get(), m_aptrAssistant, [stock](IStStore* s) { return s->LoadOutline(stock); });
}

// --- loads with merge -------------------------------------------------------------------------

int CStDatabase::LoadKData(CStock* stock, int kType) {
  if (!IsReady() || !HasCode(stock)) return 0;
  return MergeAssistants(
      m_pStore->LoadKData(stock, kType), stock, m_aptrAssistant,
      [kType](IStStore* s, CStock* other) { return s->LoadKData(other, kType); },
      [stock, kType](CStock& other) { return stock->MergeKData(other, kType); });
}

int CStDatabase::LoadDRData(CStock* stock) {
  if (!IsReady() || !HasCode(stock)) return 0;
  return MergeAssistants(
      m_pStore->LoadDRData(stock), stock, m_aptrAssistant,
      [](IStStore* s, CStock* other) { return s->LoadDRData(other); },
      [stock](CStock& other) { return stock->MergeDRData(other); });
}

int CStDatabase::LoadBaseText(CStock* stock) {
  if (!IsReady() || !HasCode(stock)) return 0;
  const int answer = m_pStore->LoadBaseText(stock);
  if (answer > 0) return answer;
  return MergeAssistants(
      answer, stock, m_aptrAssistant, [](IStStore* s, CStock* other) { return s->LoadBaseText(other); },
      [stock](CStock& other) { return stock->MergeBaseText(other); });
}

// --- main store only --------------------------------------------------------------------------

int CStDatabase::StoreCodetable(CStockContainer& container) {
  return IsReady() ? m_pStore->StoreCodetable(container) : 0;
}

int CStDatabase::LoadBasetable(CStockContainer& container) {
  return IsReady() ? m_pStore->LoadBasetable(container) : 0;
}

int CStDatabase::StoreBasetable(CStockContainer& container) {
  return IsReady() ? m_pStore->StoreBasetable(container) : 0;
}

int CStDatabase::StoreDRData(CStock* stock) { return IsReady() && HasCode(stock) ? m_pStore->StoreDRData(stock) : 0; }

int CStDatabase::StoreReport(report_t* reports, int count, BOOL allUnderOneKey) {
  return IsReady() ? m_pStore->StoreReport(reports, count, allUnderOneKey) : 0;
}

int CStDatabase::StoreMinute(minute_t* minutes, int count) {
  return IsReady() ? m_pStore->StoreMinute(minutes, count) : 0;
}

int CStDatabase::StoreOutline(outline_t* outlines, int count) {
  return IsReady() ? m_pStore->StoreOutline(outlines, count) : 0;
}

int CStDatabase::StoreKData(CStock* stock) {
  return m_pStore != nullptr && HasCode(stock) ? m_pStore->StoreKData(stock) : 0;
}

int CStDatabase::InstallCodetblBlock(LPCWSTR file, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallCodetblBlock(file, name) : 0;
}

int CStDatabase::InstallCodetblFxjBlock(LPCWSTR file, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallCodetblFxjBlock(file, name) : 0;
}

int CStDatabase::InstallKData(CKData& kdata, BOOL overwrite) {
  return IsReady() ? m_pStore->InstallKData(kdata, overwrite) : 0;
}

int CStDatabase::InstallKDataTy(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) {
  return IsReady() ? m_pStore->InstallKDataTy(file, kType, callback, cookie) : 0;
}

int CStDatabase::InstallKDataFxj(LPCWSTR file, int kType, PROGRESS_CALLBACK callback, void* cookie) {
  return IsReady() ? m_pStore->InstallKDataFxj(file, kType, callback, cookie) : 0;
}

int CStDatabase::InstallDRData(CDRData& drdata) { return IsReady() ? m_pStore->InstallDRData(drdata) : 0; }

int CStDatabase::InstallDRDataRvl(LPCWSTR file, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallDRDataRvl(file, name) : 0;
}

BOOL CStDatabase::InstallDRDataFxj(LPCWSTR file) { return IsReady() ? m_pStore->InstallDRDataFxj(file) : 0; }

BOOL CStDatabase::InstallBasetable(LPCWSTR file, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallBasetable(file, name) : 0;
}

int CStDatabase::InstallBasetableTdx(LPCWSTR file) { return IsReady() ? m_pStore->InstallBasetableTdx(file) : 0; }

int CStDatabase::InstallBasetableFxj(LPCWSTR file) { return IsReady() ? m_pStore->InstallBasetableFxj(file) : 0; }

BOOL CStDatabase::InstallBaseText(const char* buffer, int bytes, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallBaseText(buffer, bytes, name) : 0;
}

BOOL CStDatabase::InstallBaseText(LPCWSTR file, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallBaseText(file, name) : 0;
}

BOOL CStDatabase::InstallNewsText(const char* buffer, int bytes, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallNewsText(buffer, bytes, name) : 0;
}

BOOL CStDatabase::InstallNewsText(LPCWSTR file, LPCWSTR name) {
  return IsReady() ? m_pStore->InstallNewsText(file, name) : 0;
}

// --- paths, kinds and times -------------------------------------------------------------------

int CStDatabase::GetLastErrorMessage(LPWSTR buffer, int size) {
  if (buffer != nullptr && size > 0) buffer[0] = 0;
  return 0;
}

int CStDatabase::GetSelfTempPath(LPWSTR buffer, int size) {
  CopyText(buffer, size, CTrvString());
  const LPCWSTR root = GetRootPath();
  if (root == nullptr || root[0] == 0) return 0;
  const CTrvString temp = CTrvString(root) + u"temp\\";
  // A path cut to the limit would name another folder: refuse it instead.
  if (temp.GetLength() > kMaxTempPath) return 0;
  const DWORD attributes = GetFileAttributesW(temp);
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (!exists && !CreateDirectoryW(temp, nullptr)) return 0;
  CopyText(buffer, size, temp);
  return temp.GetLength();
}

BOOL CStDatabase::CreateSelfDB(LPCWSTR root) {
  // The own data folder's layout, each folder after the one it lies in.
  static constexpr const char16_t* kFolders[] = {
      u"data\\",          u"data\\sh\\",      u"data\\sh\\bas\\", u"data\\sh\\mon\\",
      u"data\\sh\\wek\\", u"data\\sh\\day\\", u"data\\sh\\5mn\\", u"data\\sh\\xdr\\",
      u"data\\sz\\",      u"data\\sz\\bas\\", u"data\\sz\\mon\\", u"data\\sz\\wek\\",
      u"data\\sz\\day\\", u"data\\sz\\5mn\\", u"data\\sz\\xdr\\", u"news\\",
  };
  if (root == nullptr || root[0] == 0) return FALSE;
  CTrvString base(root);
  const WCHAR last = base[base.GetLength() - 1];
  if (last != u'\\' && last != u'/') base += u"\\";
  const DWORD attributes = GetFileAttributesW(base);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return FALSE;
  for (const char16_t* folder : kFolders) {
    const CTrvString path = base + folder;
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(path, nullptr);
  }
  return TRUE;
}

BOOL CStDatabase::IsValidDataType(int type) { return type >= dbtypeSelfDB && type <= dbtypeShenglong; }

int CStDatabase::GetSupportedDataType(CDBType* types, int capacity) {
  if (types == nullptr || capacity < 5) return -1;
  struct Kind {
    DWORD type;
    const char16_t* name;
  } constexpr kKinds[] = {{dbtypeSelfDB, u"Ravlin"}, {dbtypeQianlong, u"钱龙"}};
  for (int i = 0; i < 2; ++i) {
    types[i].dwType = kKinds[i].type;
    CopyText(types[i].szName, 128, CTrvString(kKinds[i].name));
  }
  return 2;
}

CTrvTime CStDatabase::GetTimeInitial() { return CTrvTime(1990, 12, 19, 0, 0, 0); }
