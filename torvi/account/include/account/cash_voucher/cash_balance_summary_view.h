// CCashBalanceSummaryView: the top row of the CASH BALANCE tab, the account's cash balances as
// a tree: one row per market (HK futures, stock options, global futures) with its sums in
// its settlement currency and in HKD, and under it one row per currency. It follows the
// context's cash balance of the document's account under a session of its own, replaced at
// each request (InitRegAndReq, a language change), so an answer to an older request or to a
// closed view is dropped. Selecting a row narrows the breakdown below to that market (and
// currency). Template 1062, tree 1233. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_SUMMARY_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_SUMMARY_VIEW_H_

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_balance_summary_tree.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "base/weak_ptr.h"
#include "ui/panes/base_views.h"

class CAccountDocument;
class ContextAPISession;
class MarketAmountCashBalanceContainer;

class CCashBalanceSummaryView : public CBaseFormView, public ICashBalanceSummaryView {
  DECLARE_DYNCREATE(CCashBalanceSummaryView)

 public:
  enum : UINT { kTemplate = 1062, kTree = 1233, kHeadingsText = 1001 };
  enum : UINT { kHkFuturesText = 1462, kStockOptionsText = 1463, kGlobalFuturesText = 1464 };
  using Result = boost::shared_ptr<const MarketAmountCashBalanceContainer>;
  using Deliver = std::function<void(Result)>;
  // Asks for the account's cash balances with its details record (may be null); `deliver`
  // runs on the UI thread with each result while the view and its session live.
  using Request = std::function<void(const std::string& account, const void* details, Deliver deliver)>;

  CCashBalanceSummaryView();
  ~CCashBalanceSummaryView() override;

  void OnInitialUpdate() override;
  void ClearData() override;
  void InitRegAndReq() override;
  void SetLang(int language) override;
  void GetVistors(std::vector<void*>& visitors);

  // A result: the whole tree is built again from it.
  void OnCashBalance(Result container);
  bool HasSelection() const;
  CCashBalanceSummaryTree& GetTree() { return m_wndTree; }
  // Tests answer the request here instead of the context.
  void SetRequestForTesting(Request request) { m_fnRequest = std::move(request); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  CAccountDocument* Document() const;
  CClientCashVoucherCmd* Command() const;
  void InitColumns();
  void LoadColumnHeadings();
  bool HandleACDetails(void* detail);

  CCashBalanceSummaryTree m_wndTree;
  std::unique_ptr<ContextAPISession> m_pSession;
  Result m_pResult;
  Request m_fnRequest;
  std::string m_strAccount;
  bool m_bInitialised = false;
  base::WeakPtrFactory<CCashBalanceSummaryView> m_WeakFactory{this};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_SUMMARY_VIEW_H_
