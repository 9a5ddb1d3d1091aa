// CMMStatsPane: the live market-making statistics list, the first tab of the statistics tab
// pane. At start it asks which account and symbol pairs have market-making exchange
// requests, subscribes to each pair's statistics push through its model, and refreshes the
// list one second after a push, at most once a second while pushes go on. Filters and
// sorts run on the UI thread at each refresh. Only a tab pane creates it. UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_PANE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_PANE_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/docking/pane_dialog.h"
#include "order_query/mm_stats_mode.h"
#include "order_query/order_history_list_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CMMStatsPane : public CPaneDialog {
  DECLARE_DYNAMIC(CMMStatsPane)

 public:
  enum : UINT { kTemplate = 7090, kList = 7091, kHeadingsText = 7092, kRefreshTimer = 1 };
  using Rows = CMMStatsMode::Rows;

  CMMStatsPane();
  ~CMMStatsPane() override;

  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle);
  using CPaneDialog::Create;

  void SetLang(int language);
  void OnCustomSettingChange();
  // The grid's owners and the model, for the safe close.
  void GetVistors(std::vector<void*>& visitors);

  // The model's handlers.
  void OnSnapshot(boost::shared_ptr<Rows> rows);
  void OnChanged();
  void OnReady();

  const CMMStatsMode::Pairs& GetPairsForTesting() const { return m_Pairs; }
  CMMStatsMode& GetModelForTesting() { return *m_pMode; }
  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CMMStatsListMode& GetListModeForTesting() { return m_ListMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  LRESULT OnSetLang(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void OnExchangeRequests(const CMMStatsMode::Pairs& pairs);

  CMultipurposeGridListCtrl m_wndList;
  CMMStatsListMode m_ListMode;
  std::unique_ptr<CMMStatsMode> m_pMode;
  boost::shared_ptr<Rows> m_pSnapshot;
  CMMStatsMode::Pairs m_Pairs;
  bool m_bRefreshPending = false;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_PANE_H_
