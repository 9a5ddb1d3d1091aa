// TorviSystemStatusPane: the server services with the version each runs and the database it
// uses, as the context API reports them. No command of the frame makes it: a stored pane list
// that names its run-time class brings it back, or the pane factory makes it by that class
// (ID kPaneId). It asks once, when it is initialised; each answer, on the UI thread, replaces
// the rows, and an answer for a pane that has gone is dropped with its session. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_STATUS_PANES_TORVI_SYSTEM_STATUS_PANE_H_
#define TORVI_TORVI_INCLUDE_TORVI_STATUS_PANES_TORVI_SYSTEM_STATUS_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/panes/rc_pane_dialog.h"

class ContextAPISession;
class SystemStatus;

class TorviSystemStatusPane : public CRCPaneDialog {
  DECLARE_SERIAL(TorviSystemStatusPane)

 public:
  using Statuses = std::vector<boost::shared_ptr<SystemStatus>>;

  static constexpr UINT kTemplateId = 428;
  static constexpr UINT kList = 1235;
  // The control ID and caption text the frame gives the pane.
  static constexpr UINT kPaneId = 32927;
  static constexpr int kIcon = 71;

  TorviSystemStatusPane();
  ~TorviSystemStatusPane() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void SetLang(int language) override;

  // The rows as the list shows them: server, version, database.
  CGridListCtrlEx& GetList() { return m_list; }
  // The context API's answer: its records, in order, become the rows.
  void OnSystemStatusReply(boost::shared_ptr<const Statuses> statuses);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateHeadings();

  CGridListCtrlEx m_list;
  std::unique_ptr<ContextAPISession> m_pSession;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_STATUS_PANES_TORVI_SYSTEM_STATUS_PANE_H_
