/*
 * Ties the quote board's model to its views and shares one lock with that model. The two view
 * pointers are looked up on first use and then kept. Tab state leaves through GetMarketTabStatus;
 * on the way back SetMarketTabStatus must come before LoadStatus, which turns the stored symbol
 * text into model rows. GetLock and ReleasseLock work as pairs, one guard for a call, so nested
 * holds unwind in reverse order.
 */
#include "quoteboard/quote_board_document.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "mfc/view.h"
#include "quoteboard/quote_board_view.h"
#include "win32/code_page.h"

IMPLEMENT_DYNCREATE(CQuoteBoardDocument, CDocument)

CQuoteBoardDocument::CQuoteBoardDocument() : m_Model(&m_Lock) {}

CQuoteBoardDocument::~CQuoteBoardDocument() {
  // A host that took the lock and never gave it back leaves it here.
  DCHECK(m_vecHeldGuards.empty());
}

CView* CQuoteBoardDocument::GetView(CRuntimeClass* view_class) const {
  POSITION position = GetFirstViewPosition();
  while (position != nullptr) {
    CView* view = GetNextView(position);
    if (view != nullptr && view_class != nullptr && view->IsKindOf(view_class)) return view;
  }
  return nullptr;
}

CQuoteBoardView* CQuoteBoardDocument::GetQuoteBoardView() {
  if (m_pQuoteView == nullptr) {
    m_pQuoteView = static_cast<CQuoteBoardView*>(GetView(RUNTIME_CLASS(CQuoteBoardView)));
  }
  return m_pQuoteView;
}

IQuoteListPane* CQuoteBoardDocument::GetListView() {
  if (m_pListView == nullptr) {
    POSITION position = GetFirstViewPosition();
    while (position != nullptr && m_pListView == nullptr) {
      // The pane is found by its interface and not by a runtime class, so the first view that
      // implements IQuoteListPane is taken, whatever its class.
      m_pListView = dynamic_cast<IQuoteListPane*>(GetNextView(position));
    }
  }
  return m_pListView;
}

void CQuoteBoardDocument::GetLock() {
  auto guard = std::make_unique<CCSAutoLock>(&m_Lock);
  // Held from here, so the list of guards only changes under the lock.
  m_vecHeldGuards.push_back(std::move(guard));
}

void CQuoteBoardDocument::ReleasseLock() {
  // Called without GetLock first: a programming error, and nothing to leave.
  DCHECK(!m_vecHeldGuards.empty()) << "ReleasseLock without GetLock";
  if (m_vecHeldGuards.empty()) return;
  // The guard leaves the list before it is destroyed: the list changes while the lock is still
  // held, and reset then gives the lock back.
  std::unique_ptr<CCSAutoLock> guard = std::move(m_vecHeldGuards.back());
  m_vecHeldGuards.pop_back();
  guard.reset();
}

void CQuoteBoardDocument::GetVistor(std::vector<void*>& visitors) {
  visitors.push_back(this);
  visitors.push_back(&m_Model);
}

tagStruct& CQuoteBoardDocument::GetMarketTabStatus() {
  CQuoteBoardView* view = GetQuoteBoardView();
  // With no view the last stored status is returned as it stands. The result is a reference to the
  // member, so a later call changes what the caller sees.
  if (view == nullptr) return m_TabStatus;
  m_TabStatus.account = view->GetAccount();
  m_TabStatus.quantity = view->GetQty();
  m_TabStatus.confirm = view->IsConfirm() ? 1 : 0;
  m_TabStatus.title = GetTitle();
  m_TabStatus.symbols = view->BuildSymbolList();
  return m_TabStatus;
}

void CQuoteBoardDocument::SetMarketTabStatus(const tagStruct& status) { m_TabStatus = status; }

void CQuoteBoardDocument::LoadStatus() {
  const std::string list = win32::WideToMultiByte(m_TabStatus.symbols.GetString(), CP_THREAD_ACP);
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    // For "A;1,B;0,C" the items are A;1, B;0 and C. A is added by its code; B and C, whose missing
    // flag reads as 0, need a symbol detail and are skipped without one. An empty item ends the
    // loop.
    const std::string item = list.substr(start, end - start);
    if (item.empty()) break;
    start = end + 1;
    const size_t separator = item.find(';');
    const std::string symbol = item.substr(0, separator);
    const std::string flag = separator == std::string::npos ? std::string() : item.substr(separator + 1);
    if (std::atoi(flag.c_str()) != 0) {
      m_Model.AddSymbolByCode(symbol, -2);
    } else if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
      m_Model.AddSymbol(*detail, -2);
    }
  }
}

int CQuoteBoardDocument::cbUpdatePropertyBySymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail, int group) {
  if (CQuoteBoardView* view = GetQuoteBoardView()) view->OnSymbolDetail(detail, group);
  return 0;
}

void CQuoteBoardDocument::Serialize(CArchive&) {}
