// CQuoteBoardDocument: the framework document behind one quote tab. It owns the tab's
// CQuoteBoardModel, finds the tab's views for code that has only the document, and keeps a
// tab status record (account, symbols, title, quantity, confirmation) for hosts that save
// and restore a tab.
//
// Its lock guards the model's maps (the model takes it on every operation), so the UI
// thread, the position handler and the view's refresh pass never see the rows half-changed.
// A host may hold it across several model calls (GetLock, ReleasseLock). UI thread, but
// the lock and the model from any.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_DOCUMENT_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_DOCUMENT_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "mfc/document.h"
#include "quoteboard/quote_board_model.h"
#include "torviapi/ccs.h"

class CQuoteBoardView;
class CView;
struct CRuntimeClass;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

// What the tab's market list pane offers the rest of the tab; the pane's view implements
// it.
class IQuoteListPane {
 public:
  virtual ~IQuoteListPane() = default;
  // Adds a list-view group of the quote grid.
  virtual void AddGroup(int group_id, const CString& header) = 0;
};

// The tab status record.
struct tagStruct {
  CString account;
  // The rows in display order, each "symbol;1" (an underlying) or "symbol;0", joined by ",".
  CString symbols;
  CString title;
  int quantity = 0;
  // 1 when the view's confirmation choice is Yes.
  int confirm = 0;
};

class CQuoteBoardDocument : public CDocument {
  DECLARE_DYNCREATE(CQuoteBoardDocument)

 public:
  CQuoteBoardDocument();
  ~CQuoteBoardDocument() override;

  CQuoteBoardModel& GetModel() { return m_Model; }
  // The first view whose class is, or derives from, `view_class`; null when none.
  CView* GetView(CRuntimeClass* view_class) const;
  // The first quote view, kept once found.
  CQuoteBoardView* GetQuoteBoardView();
  // The first view that is the tab's list pane, kept once found.
  IQuoteListPane* GetListView();

  void GetLock();
  void ReleasseLock();
  CCS* GetLockObject() { return &m_Lock; }

  // Appends the document and its model: the owners of the tab's queued work and pushes.
  void GetVistor(std::vector<void*>& visitors);

  // Fills the record from the quote view (unchanged without one) and answers it.
  tagStruct& GetMarketTabStatus();
  void SetMarketTabStatus(const tagStruct& status);
  // Adds the rows the record's symbols list names; symbols without reference data are
  // skipped.
  void LoadStatus();
  // A symbol detail look-up's answer, handed to the quote view; 0.
  int cbUpdatePropertyBySymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail, int group);

  void Serialize(CArchive& ar) override;

 private:
  CCS m_Lock;
  // The guards GetLock took, newest last; changed only by the thread holding the lock.
  std::vector<std::unique_ptr<CCSAutoLock>> m_vecHeldGuards;
  CQuoteBoardView* m_pQuoteView = nullptr;
  IQuoteListPane* m_pListView = nullptr;
  tagStruct m_TabStatus;
  CQuoteBoardModel m_Model;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_DOCUMENT_H_
