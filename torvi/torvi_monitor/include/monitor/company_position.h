// CCompanyPosition: the broker's own open positions of the day (template 30175), summed up
// in a tree for the markets HKF and NHK: under NHK the symbol's market group, then the
// category, the product class, for options the expiry month and the call or put side, and
// the symbol. Every level shows the sums of its children: the previous day's long, short
// and net, today's long and short, the running totals and their net, and two long/short
// ratio bars. One COMPANY_POSITION_QUERYVALUE per market fills it, at opening and on F5;
// F5 does nothing while a refresh is outstanding. Nodes the user opened stay open across a
// refresh while their key still exists. Only the answer to the last request of each market
// is shown. The workspace restore makes the pane by class name. UI thread; the reply
// handler runs on the API thread and only builds rows.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_COMPANY_POSITION_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_COMPANY_POSITION_H_

#include <map>
#include <set>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "monitor/company_position_tree.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
struct tagCOMPANY_POSITION_QUERYVALUE_RSP;

// One row of an answer, as the tree takes it.
class CompanyPositionData {
 public:
  CString m_strSymbol;
  CompanyPositionTotals m_Totals;
  // "YYYY-MM" of the expiry date; empty without one.
  CString m_strExpiry;
  CString m_strClass;
  // 1 futures, 2 options.
  int m_nSymbolType = 0;
  // 0 index, 1 stock.
  int m_nStockFlag = 0;
  // Non-zero call, zero put.
  int m_nCallFlag = 0;
  // NHK only: the symbol's market from its details.
  CString m_strGroup;
};
using CompanyPositionRows = std::vector<boost::shared_ptr<CompanyPositionData>>;

class CCompanyPosition : public CRCPaneDialog {
  DECLARE_SERIAL(CCompanyPosition)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = boost::function<void(const Handle&)>;
  using KeyMap = std::map<CString, CTreeListItem*>;
  using TextMap = std::map<CTreeListItem*, CString>;
  using TotalsMap = std::map<CTreeListItem*, CompanyPositionTotals>;

  enum : UINT {
    kTemplateId = 30175,
    kTree = 32130,
  };

  struct Group {
    CString name;
    CTreeListItem* node = nullptr;
    KeyMap keys;
  };

  CCompanyPosition();
  ~CCompanyPosition() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  void ClearData() override {}
  void InitRegAndReq() override {}
  void UnRegAndReq() override {}
  void ChangeFont() override {}
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Empties the tree and asks both markets again; nothing while a refresh is outstanding.
  void Refresh();
  // API thread: the rows of the answer to request `number` of the market, for the UI thread.
  void OnResponse(const Handle& handle, bool hkf, int number, Closure* out);
  // The rows of a market into the tree.
  void UpdateMarket(bool hkf, const CompanyPositionRows& rows);

  // The category a row is shown under; empty: the row is not shown.
  static CString CategoryOf(bool hkf, int symbolType, int stockFlag);
  // The rows of an answer (API thread: the class and symbol look-ups of the data cache).
  static CompanyPositionRows LoadRows(const tagCOMPANY_POSITION_QUERYVALUE_RSP& reply, bool hkf);

  CCompanyPositionTree& GetTree() { return m_Tree; }
  bool IsBusy() const { return m_bBusy; }
  CTreeListItem* GetMarketNode(bool hkf) const { return hkf ? m_pHKFNode : m_pNHKNode; }
  const std::set<CString>& GetExpandedKeys() const { return m_setExpanded; }
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  void SetUpTree();
  // The ratio columns at their fixed width, the others at their headings' and texts'.
  void FitColumns();
  void ClearTree();
  void SendRequests();
  void SendRequest(bool hkf);
  // A market's answer has come, with rows or without.
  void MarketAnswered(bool hkf, int number);
  void InsertRow(bool hkf, const CompanyPositionData& row);
  CTreeListItem* Step(KeyMap& keys, TextMap& texts, TotalsMap& totals, const CString& key, const CString& text,
                      CTreeListItem* parent, CTreeListItem* place, const CompanyPositionTotals& values);
  void SetCellTexts(TotalsMap& totals, CTreeListItem* market);
  void SetChildColours(CTreeListItem* parent);
  // The key the open-node set knows a node by; empty for a node of neither market.
  CString ExpandedKeyOf(CTreeListItem* node) const;
  void ReopenNodes(bool hkf);

  CCompanyPositionTree m_Tree;
  KeyMap m_mapHKFKeys;
  TextMap m_mapHKFTexts;
  TotalsMap m_mapHKFTotals;
  std::map<CString, Group> m_mapNHKGroups;
  TextMap m_mapNHKTexts;
  TotalsMap m_mapNHKTotals;
  bool m_bBusy = false;
  CTreeListItem* m_pHKFNode = nullptr;
  CTreeListItem* m_pNHKNode = nullptr;
  std::set<CString> m_setExpanded;
  // The number of the last request of each market, and whether its answer is still due.
  int m_nRequests = 0;
  int m_nHKFRequest = 0;
  int m_nNHKRequest = 0;
  bool m_bHKFPending = false;
  bool m_bNHKPending = false;
  Sender m_Sender;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_COMPANY_POSITION_H_
