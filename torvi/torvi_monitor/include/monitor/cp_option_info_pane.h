// CCPOptionInfoPane: the client option position pane for the broker's staff (command 32916,
// template 413). The user picks one of the percentages the server offers; the upper view
// then lists every client account's total short call and short put options value at it,
// and selecting an account lists that account's option trades at the same percentage in
// the lower view. F5 (accelerator table 414, command 32868) asks the summary again. The pane
// takes no pushes and keeps no settings beyond its base's; a stored workspace makes it by
// class name. UI thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_INFO_PANE_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_INFO_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "mfc/splitter.h"
#include "ui/panes/rc_pane_dialog.h"

class CCPOptionDetailView;
class CCPOptionInfoMediator;
class CCPOptionSummaryView;
class CFrameWnd;

class CCPOptionInfoPane : public CRCPaneDialog {
  DECLARE_SERIAL(CCPOptionInfoPane)

 public:
  static constexpr UINT kTemplateId = 413;
  static constexpr UINT kAcceleratorId = 414;
  static constexpr UINT kPercentageBox = 1163;
  static constexpr UINT kPercentageLabel = 1168;
  static constexpr UINT kViewArea = 1169;
  static constexpr UINT kRefreshCommand = 32868;

  CCPOptionInfoPane();
  ~CCPOptionInfoPane() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The fraction of the chosen percentage; 0 when none is chosen.
  double GetSelectedPercentage();
  bool HasPercentageSelected();
  // The server's percentages as the combo box's items, none chosen.
  void OnPercentageList(boost::shared_ptr<std::vector<double>> percentages);

  CCPOptionInfoMediator& GetMediator() { return *m_pMediator; }
  CComboBox& GetPercentageBox() { return m_wndPercentage; }
  CCPOptionSummaryView* GetSummaryView() const;
  CCPOptionDetailView* GetDetailView() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnSelchangePercentage();
  void OnRefresh();

  DECLARE_MESSAGE_MAP()

 private:
  CFrameWnd* m_pFrame = nullptr;
  CSplitterWnd m_wndSplitter;
  std::unique_ptr<CCPOptionInfoMediator> m_pMediator;
  CComboBox m_wndPercentage;
  HACCEL m_hAccel = nullptr;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_INFO_PANE_H_
