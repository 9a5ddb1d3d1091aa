/*
 * Shows the state of the server connections in a dockable pane, one row for each reported server.
 * A status callback copies the reported types and states into m_statusRows, and RefreshList
 * rebuilds the whole list from them. Addresses and translated texts are looked up during the
 * rebuild, so a language change can redraw from the kept rows without a new report. The callback
 * is registered once the list is ready and cut off when the window is destroyed.
 */
#include "torvi/status_panes/server_connect_status_pane.h"

#include <string>
#include <utility>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/server_connect_status.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/cfg_manager.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "status_panes/status_list.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/panes/popup_frames.h"
#include "win32/listview.h"
#include "win32/message_queue.h"

namespace {

constexpr UINT kCaption = 32926;
constexpr UINT kHeadings = 44661;
// Indexed by the server type in AddStatusRow, so the order of the texts must follow the type
// values.
constexpr UINT kServerNames[] = {44662, 44663, 44664};
constexpr UINT kConnectedText = 44665;
constexpr UINT kDisconnectedText = 44666;
// Asks the pane, once it has its frame, to name it.
constexpr UINT WM_UPDATE_CAPTION = WM_APP + 0x42;

constexpr torvi::StatusColumn kColumns[] = {
    {u"Server", LVCFMT_LEFT}, {u"Host", LVCFMT_LEFT}, {u"Port", LVCFMT_CENTER}, {u"Status", LVCFMT_LEFT}};

// A type that matches none of the three leaves host and port as the caller set them.
void ServerOf(int type, std::u16string& host, unsigned& port) {
  const CCommData* cache = CCommData::GetInstance();
  if (type == ServerConnectStatus::SERVER_TRADE) cache->GetTradeSrvinfo(host, port);
  if (type == ServerConnectStatus::SERVER_DATA_FEED) cache->GetDfSrvinfo(host, port);
  if (type == ServerConnectStatus::SERVER_MARKET_DATA) cache->GetMdSrvinfo(host, port);
}

}  // namespace

IMPLEMENT_SERIAL(ServerConnectStatusPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(ServerConnectStatusPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_MESSAGE(WM_INITDIALOG, &ServerConnectStatusPane::OnInitDialog)
  ON_MESSAGE(WM_UPDATE_CAPTION, &ServerConnectStatusPane::OnUpdateCaption)
END_MESSAGE_MAP()

ServerConnectStatusPane::ServerConnectStatusPane() = default;

ServerConnectStatusPane::~ServerConnectStatusPane() = default;

void ServerConnectStatusPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_list);
}

int ServerConnectStatusPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  // MFC builds the frame from this class when the pane floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionNoResizeableSizeFrameWnd));
  return 0;
}

LRESULT ServerConnectStatusPane::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  torvi::SetUpStatusList(m_list, kColumns);
  UpdateHeadings();
  // A pane that goes before the message arrives gets none.
  PostMessage(WM_UPDATE_CAPTION);
  // Registered after the list has its columns, so that a status that arrives at once finds them.
  // The callback captures the bare pane pointer, which makes m_connection necessary for ending it.
  m_connection = UITorviApiDelegate::GetInstance()->GetServerConnectStatus()->RegisterStatusCallback(
      [this](ServerConnectStatus* status) { OnStatusChanged(status); });
  return 1;
}

void ServerConnectStatusPane::OnDestroy() {
  // Disconnected before the base class handles the destruction, as a later status would otherwise
  // call into a pane that is going away.
  m_connection.disconnect();
  CRCPaneDialog::OnDestroy();
}

// The message can arrive before m_list has a window, or with a zero size; in both cases the list
// is left alone.
void ServerConnectStatusPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // The frame cannot be resized and its border takes more than the template allows for: the
  // list fills what the pane shows, so that its last row and its right edge are not cut off.
  if (m_list.GetSafeHwnd() != nullptr && cx > 0 && cy > 0) m_list.MoveWindow(0, 0, cx, cy);
}

void ServerConnectStatusPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  // Without a window there is nothing to translate; OnInitDialog loads the caption and headings
  // later.
  if (m_list.GetSafeHwnd() == nullptr) return;
  // The caption, the headings and the state texts in the rows all come from language texts, so all
  // three are rebuilt.
  OnUpdateCaption(0, 0);
  UpdateHeadings();
  RefreshList();
}

// Runs after creation and again on a language change. A run also posts kPaneOpened whenever there
// is a main window.
LRESULT ServerConnectStatusPane::OnUpdateCaption(WPARAM, LPARAM) {
  // The pane's name, then the server the sign-on chose.
  CString caption = CLangTextReload::LoadText(kCaption);
  caption += u" --- ";
  caption += CCfgManager::Instance()->GetNetWorkInfo().ServerName;
  SetWindowText(caption);
  // The parent keeps a title of its own, so the text is set on both windows.
  if (CWnd* frame = GetParent()) frame->SetWindowText(caption);
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_PANE_NOTIFY, kPaneOpened, 0);
  return 0;
}

// The pairs are copied out, so nothing of the status object is needed after the callback. A null
// status gives no rows and empties the list.
void ServerConnectStatusPane::OnStatusChanged(ServerConnectStatus* status) {
  std::vector<std::pair<int, int>> rows;
  if (status != nullptr) {
    for (const auto& entry : status->GetServerStatusList()) rows.emplace_back(entry.type, entry.status);
  }
  ShowStatusRows(std::move(rows));
}

void ServerConnectStatusPane::ShowStatusRows(std::vector<std::pair<int, int>> rows) {
  m_statusRows = std::move(rows);
  RefreshList();
}

void ServerConnectStatusPane::RefreshList() {
  // The rows are already in m_statusRows, so a report that comes without a list window is kept for
  // the next refresh.
  if (m_list.GetSafeHwnd() == nullptr) return;
  // Drawing stays off while the rows are replaced, which avoids flicker; it has to be turned on
  // again before the columns are fitted to the result.
  m_list.SetRedraw(FALSE);
  m_list.DeleteAllItems();
  for (const auto& [type, status] : m_statusRows) AddStatusRow(type, status);
  m_list.SetRedraw(TRUE);
  m_list.FitAllColumns(TRUE);
}

void ServerConnectStatusPane::AddStatusRow(int type, int status) {
  // The row goes in before the type is checked, so an unknown type shows as an empty row. The
  // check also guards the index into kServerNames.
  const int row = m_list.InsertItem(m_list.GetItemCount(), u"");
  if (row < 0 || type < 0 || type >= static_cast<int>(std::size(kServerNames))) return;
  std::u16string host;
  unsigned port = 0;
  ServerOf(type, host, port);
  CString port_text;
  port_text.Format(u"%u", port);
  // Column 0 is the hidden label column, so the visible texts begin at 1.
  m_list.SetItemText(row, 1, CLangTextReload::LoadText(kServerNames[type]));
  m_list.SetItemText(row, 2, CString(host.c_str()));
  m_list.SetItemText(row, 3, port_text);
  // Status 0 means connected; any other value is shown as disconnected.
  m_list.SetItemText(row, 4, CLangTextReload::LoadText(status == 0 ? kConnectedText : kDisconnectedText));
}

void ServerConnectStatusPane::UpdateHeadings() {
  torvi::SetStatusListHeadings(m_list, kHeadings, static_cast<int>(std::size(kColumns)));
}
