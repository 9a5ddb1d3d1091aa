// ServerConnectStatusPane: the trade, data-feed and market-data servers with their hosts,
// ports and whether each is connected (command 32926). It follows the client session's
// connect-status list, which calls it on the UI thread at once and after every change, for as
// long as the pane lives. On the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_STATUS_PANES_SERVER_CONNECT_STATUS_PANE_H_
#define TORVI_TORVI_INCLUDE_TORVI_STATUS_PANES_SERVER_CONNECT_STATUS_PANE_H_

#include <utility>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/panes/rc_pane_dialog.h"

class ServerConnectStatus;

class ServerConnectStatusPane : public CRCPaneDialog {
  DECLARE_SERIAL(ServerConnectStatusPane)

 public:
  static constexpr UINT kTemplateId = 427;
  static constexpr UINT kList = 1233;

  ServerConnectStatusPane();
  ~ServerConnectStatusPane() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void SetLang(int language) override;

  // The rows as the list shows them: server, host, port, status.
  CGridListCtrlEx& GetList() { return m_list; }
  // The status list's slot: the pairs of `status`, in order, become the rows.
  void OnStatusChanged(ServerConnectStatus* status);
  // (server type, status) pairs, in order, as the rows: a type other than the three servers
  // gives an empty row.
  void ShowStatusRows(std::vector<std::pair<int, int>> rows);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT OnUpdateCaption(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  void RefreshList();
  void AddStatusRow(int type, int status);
  void UpdateHeadings();

  CGridListCtrlEx m_list;
  std::vector<std::pair<int, int>> m_statusRows;
  boost::signals2::scoped_connection m_connection;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_STATUS_PANES_SERVER_CONNECT_STATUS_PANE_H_
