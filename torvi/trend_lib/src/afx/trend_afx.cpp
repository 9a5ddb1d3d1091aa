#include "trend_lib/trend_afx.h"

#include <algorithm>
#include <atomic>

#include "trend_lib/data/domain.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/store/st_database.h"
#include "win32/sync.h"

namespace {

std::atomic<CStDatabase*> g_installedDB{nullptr};

CStDatabase& OwnDB() {
  static CStDatabase db;
  return db;
}

CTrvMutex& MainStockMutex() {
  static CTrvMutex mutex;
  return mutex;
}

// Copies the message with at most size - 1 units and its terminator; nothing without a buffer.
BOOL Fail(LPWSTR buffer, int size, const char16_t* message) {
  if (buffer == nullptr || size <= 0) return FALSE;
  const CTrvString text(message);
  const int count = std::min(text.GetLength(), size - 1);
  std::copy_n(static_cast<LPCWSTR>(text), count, buffer);
  buffer[count] = 0;
  return FALSE;
}

}  // namespace

CStProfile& AfxGetProfile() {
  static CStProfile profile;
  return profile;
}

CStockContainer& AfxGetStockContainer() {
  static CStockContainer container;
  return container;
}

CStockContainer& AfxGetSListStockContainer() {
  static CStockContainer container;
  return container;
}

CDomainContainer& AfxGetDomainContainer() {
  static CDomainContainer domains;
  return domains;
}

CDomainContainer& AfxGetGroupContainer() {
  static CDomainContainer groups;
  if (groups.GetSize() == 0) groups.AddDomain(u"自选股");
  return groups;
}

void AfxSetDB(CStDatabase* db) { g_installedDB = db; }

CStDatabase& AfxGetDB() {
  CStDatabase* installed = g_installedDB;
  return installed != nullptr ? *installed : OwnDB();
}

CStock& AfxGetStockMain(DWORD market) {
  static CStock shanghai;
  static CStock shenzhen;
  const bool szse = market == TRV_MARKET_SZSE;
  CStock& main = szse ? shenzhen : shanghai;
  if (!main.GetStockInfo().IsValidStock()) {
    main.SetStockCode(szse ? TRV_MARKET_SZSE : TRV_MARKET_SHSE, szse ? u"399001" : u"1A0001");
  }
  return main;
}

BOOL AfxInitializeDB(LPWSTR errorBuffer, int size) {
  if (errorBuffer != nullptr && size > 0) std::fill_n(errorBuffer, size, 0);
  const CTrvString dir = AfxGetProfile().GetWorkDirectory();
  if (!CStDatabase::CreateSelfDB(dir)) {
    return Fail(errorBuffer, size, u"创建数据文件失败，请重新安装本软件，或者与软件供应商联系");
  }
  if (!AfxGetDB().SetRootPath(dir, dbtypeSelfDB)) {
    return Fail(errorBuffer, size, u"初始化数据失败，请重新安装本软件，或者与软件供应商联系");
  }
  const CTrvString qianlong = AfxGetProfile().GetQianlongPath();
  if (!qianlong.IsEmpty() && !AfxGetDB().AddAssistantRootPath(qianlong, dbtypeQianlong)) {
    return Fail(errorBuffer, size, u"读取指定的钱龙数据源失败。");
  }
  return TRUE;
}

BOOL AfxReleaseDB() {
  AfxGetDB().SetRootPath(nullptr, dbtypeUnknown);
  AfxGetDB().RemoveAllAssistant();
  return TRUE;
}

BOOL AfxReloadStockMain() {
  CTrvMutexLock lock(&MainStockMutex());
  AfxReloadStock(AfxGetStockMain(TRV_MARKET_SHSE));
  AfxReloadStock(AfxGetStockMain(TRV_MARKET_SZSE));
  return TRUE;
}

// --- CTrvMutex --------------------------------------------------------------------------------

CTrvMutex::CTrvMutex() : m_hMutex(CreateMutexW(nullptr, FALSE, nullptr)) {}

CTrvMutex::~CTrvMutex() {
  if (m_hMutex != nullptr) CloseHandle(m_hMutex);
}

BOOL CTrvMutex::Lock() { return WaitForSingleObject(m_hMutex, INFINITE) == WAIT_OBJECT_0; }

BOOL CTrvMutex::UnLock() { return ReleaseMutex(m_hMutex); }

CTrvMutexLock::CTrvMutexLock(CTrvMutex* mutex) : m_pMutex(mutex) {
  if (m_pMutex != nullptr) m_pMutex->Lock();
}

CTrvMutexLock::~CTrvMutexLock() {
  if (m_pMutex != nullptr) m_pMutex->UnLock();
}

// --- The block files' mutex ----------------------------------------------------------------------

CTrvMutex& AfxGetBlockFileMutex() {
  static CTrvMutex mutex;
  return mutex;
}
