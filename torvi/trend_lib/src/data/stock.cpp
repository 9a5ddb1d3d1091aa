/*
 * Holds the data of one stock and fills it on demand from the database or the main stock
 * container. PrepareData is the way in: it loads a series when it is empty or a reload is asked
 * for, and returns its size. Weekly and monthly bars are rebuilt from the daily ones when they lag
 * behind. All the series belong to the code in m_stockinfo, so switching to another code clears
 * them first. The base text is a buffer owned here and released through FreeBaseText.
 */
#include "trend_lib/data/stock.h"

#include <algorithm>
#include <new>

#include "trend_lib/data/stock_container.h"
#include "trend_lib/data/variant.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/trend_afx.h"

namespace {

constexpr int kMaxBaseText = 2097152;
// Room for the column summary PrepareBaseInfo writes, and the part its lines may fill.
constexpr int kSummaryRoom = 6330;
constexpr int kSummaryLines = 6320;

}  // namespace

CStock::CStock() : CStock(nullptr) {}

CStock::CStock(CStDatabase* database) : m_pDatabase(database), m_pBaseText(nullptr), m_nBaseTextLen(0) {
  SetKDataTypes();
}

CStock::CStock(CStDatabase* database, DWORD market, LPCWSTR code) : CStock(database) {
  m_stockinfo.SetStockCode(market, code);
}

CStock::~CStock() { Clear(); }

void CStock::SetKDataTypes() {
  m_kdMonth.SetKType(CKData::ktypeMonth);
  m_kdWeek.SetKType(CKData::ktypeWeek);
  m_kdDay.SetKType(CKData::ktypeDay);
  m_kdMin60.SetKType(CKData::ktypeMin60);
  m_kdMin30.SetKType(CKData::ktypeMin30);
  m_kdMin15.SetKType(CKData::ktypeMin15);
  m_kdMin10.SetKType(CKData::ktypeMin10);
  m_kdMin5.SetKType(CKData::ktypeMin5);
  m_kdMin3.SetKType(CKData::ktypeMin3);
  m_kdMin1.SetKType(CKData::ktypeMin1);
}

// The same code leaves everything loaded in place; another one drops it, since the series would
// belong to the wrong stock.
void CStock::SetStockCode(DWORD market, LPCWSTR code) {
  if (m_stockinfo.IsEqualTo(market, code)) return;
  Clear();
  m_stockinfo.SetStockCode(market, code);
}

// Info for the stock already held refreshes m_stockinfo and keeps the loaded series. Null clears
// the object and returns FALSE.
BOOL CStock::SetStockInfo(const CStockInfo* info) {
  if (info == nullptr) {
    Clear();
    return FALSE;
  }
  if (!m_stockinfo.IsEqualTo(info->GetMarket(), info->GetStockCode())) Clear();
  m_stockinfo = *info;
  return m_stockinfo.IsValidStock();
}

CKData& CStock::GetKData(int kType) {
  switch (kType) {
    case CKData::ktypeMin1:
      return m_kdMin1;
    case CKData::ktypeMin3:
      return m_kdMin3;
    case CKData::ktypeMin5:
      return m_kdMin5;
    case CKData::ktypeMin15:
      return m_kdMin15;
    case CKData::ktypeMin30:
      return m_kdMin30;
    case CKData::ktypeMin60:
      return m_kdMin60;
    case CKData::ktypeWeek:
      return m_kdWeek;
    case CKData::ktypeMonth:
      return m_kdMonth;
    case CKData::ktypeMin10:
      return m_kdMin10;
    // An unknown kind gets the daily bars, so callers that must refuse one check the range before
    // calling, as PrepareData does.
    default:
      return m_kdDay;
  }
}

void CStock::FreeBaseText() {
  delete[] m_pBaseText;
  m_pBaseText = nullptr;
  m_nBaseTextLen = 0;
}

// A length out of range leaves the old text untouched, but past that check the old buffer is gone
// even if the allocation fails. Text still needed has to be copied out first. The buffer is zeroed
// and one longer than the length, so it ends in a terminator.
BOOL CStock::AllocBaseTextMem(int length) {
  if (length < 0 || length > kMaxBaseText) return FALSE;
  FreeBaseText();
  m_pBaseText = new (std::nothrow) WCHAR[static_cast<std::size_t>(length) + 1]();
  if (m_pBaseText == nullptr) return FALSE;
  m_nBaseTextLen = length;
  return TRUE;
}

int CStock::PrepareData(int dataType, int kType, BOOL reload) {
  if (m_pDatabase == nullptr) return 0;
  switch (dataType) {
    case dataInfo:
    case dataBase:
      return AfxGetStockContainer().GetStockInfo(m_stockinfo.GetStockCode(), &m_stockinfo, nullptr);
    case dataK:
      if (kType < CKData::ktypeMin1 || kType > CKData::ktypeMonth) return 0;
      // The load runs before ExtractKData, which still checks week and month bars against the days
      // held in memory.
      if (reload || GetKData(kType).GetSize() == 0) m_pDatabase->LoadKData(this, kType);
      return ExtractKData(kType, FALSE);
    case dataDR:
      if (!reload && m_drData.GetSize() > 0) return m_drData.GetSize();
      return m_pDatabase->LoadDRData(this);
    case dataBasetext:
      if (reload || m_pBaseText == nullptr) return m_pDatabase->LoadBaseText(this);
      return m_nBaseTextLen;
    case dataReport:
      if (!reload && m_report.GetSize() > 0) return m_report.GetSize();
      return m_pDatabase->LoadReport(this);
    case dataMinute:
      if (!reload && m_minute.GetSize() > 0) return m_minute.GetSize();
      return m_pDatabase->LoadMinute(this);
    case dataOutline:
      if (!reload && m_outline.GetSize() > 0) return m_outline.GetSize();
      return m_pDatabase->LoadOutline(this);
    default:
      return 0;
  }
}

// Returns the number of bars of a kind, building weeks and months from the days when needed; force
// skips the check of whether they are current.
int CStock::ExtractKData(int kType, BOOL force) {
  if (kType >= CKData::ktypeMin1 && kType <= CKData::ktypeDay) return GetKData(kType).GetSize();
  if (kType != CKData::ktypeWeek && kType != CKData::ktypeMonth) return 0;
  CKData& derived = GetKData(kType);
  if (!force) {
    // Weeks hold about 5 days and months about 18 trading days: fewer bars than that means
    // days arrived that the derived bars do not cover yet.
    const int compared = derived.CompareLatestDate(m_kdDay);
    const int daysPerBar = kType == CKData::ktypeWeek ? 5 : 18;
    // A result of -1 rebuilds and 1 keeps the bars; otherwise the count decides. For 100 days, 20
    // weeks are enough (20 * 5 = 100), while 19 cover only 95 and are rebuilt.
    if (compared != -1 && (compared == 1 || derived.GetSize() * daysPerBar >= m_kdDay.GetSize())) {
      return derived.GetSize();
    }
  }
  return kType == CKData::ktypeWeek ? CKData::DayToWeek(m_kdDay, derived) : CKData::DayToMonth(m_kdDay, derived);
}

// Puts a summary of the columns 1 to 79 in front of the base text. Returns the length of the
// summary alone, or 0 if no buffer could be made.
int CStock::PrepareBaseInfo(BOOL reload) {
  PrepareData(dataBasetext, 0, reload);
  // Copied out because AllocBaseTextMem frees the buffer it lives in.
  const CTrvString old = m_pBaseText != nullptr ? CTrvString(m_pBaseText, m_nBaseTextLen) : CTrvString();
  const int oldLength = old.GetLength();
  if (!AllocBaseTextMem(oldLength + kSummaryRoom)) return 0;

  int length = 0;
  auto append = [this, &length](const CTrvString& text) {
    std::copy_n(static_cast<LPCWSTR>(text), text.GetLength(), m_pBaseText + length);
    length += text.GetLength();
  };
  for (UINT id = 1; id <= 79; ++id) {
    const CTrvString name = AfxGetVariantName(id, TRUE);
    const CTrvString line = name + u": \t" + AfxGetVariantDispString(id, m_stockinfo, nullptr) + u"\r\n";
    // A line that does not fit is left out, yet a shorter one after it may still go in. The lines
    // end at 6319 at most, so the four characters of the blank lines below stay within the 6330
    // reserved.
    if (length + line.GetLength() < kSummaryLines) append(line);
  }
  append(CTrvString(u"\r\n\r\n"));
  if (oldLength + length < m_nBaseTextLen) append(old);
  return length;
}

// Text already here wins; the other stock's is copied only when there is none.
int CStock::MergeBaseText(CStock& other) {
  if (m_pBaseText != nullptr && m_nBaseTextLen > 0) return m_nBaseTextLen;
  if (other.m_pBaseText == nullptr || other.m_nBaseTextLen <= 0) return 0;
  if (!AllocBaseTextMem(other.m_nBaseTextLen)) return 0;
  std::copy_n(other.m_pBaseText, other.m_nBaseTextLen, m_pBaseText);
  return other.m_nBaseTextLen;
}

int CStock::MergeKData(CStock& other, int kType) {
  if (kType < CKData::ktypeMin5 || kType > CKData::ktypeMonth) return 0;
  return GetKData(kType).MergeKData(&other.GetKData(kType));
}

int CStock::MergeDRData(CStock& other) {
  // The longer list replaces the shorter one whole; events are not merged one by one.
  if (m_drData.GetSize() >= other.m_drData.GetSize()) return m_drData.GetSize();
  m_drData = other.m_drData;
  return m_drData.GetSize();
}

int CStock::StoreDRData() { return m_pDatabase != nullptr ? m_pDatabase->StoreDRData(this) : 0; }
int CStock::StoreKData() { return m_pDatabase != nullptr ? m_pDatabase->StoreKData(this) : 0; }

void CStock::Clear() {
  m_stockinfo.Clear();
  FreeBaseText();
  for (CKData* k : {&m_kdMonth, &m_kdWeek, &m_kdDay, &m_kdMin60, &m_kdMin30, &m_kdMin15, &m_kdMin10, &m_kdMin5,
                    &m_kdMin3, &m_kdMin1}) {
    k->Clear();
  }
  // Set again after the clearing, so that each series carries its kind whatever its Clear leaves
  // behind. The database pointer is kept, and the object can be filled again.
  SetKDataTypes();
  m_drData.RemoveAll();
  m_report.RemoveAll();
  m_minute.RemoveAll();
  m_outline.RemoveAll();
}

// Types other than 1 to 3 get 1.0, which leaves a multiplied figure as it is.
double CStock::GetReportFactor(int reportType) {
  switch (reportType) {
    case 1:
      return 4.0;
    case 2:
      return 2.0;
    case 3:
      return 1.333333;
    default:
      return 1.0;
  }
}
