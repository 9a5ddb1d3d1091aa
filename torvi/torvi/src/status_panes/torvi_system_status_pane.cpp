/*
 * Shows the server, version and database that each service reports, in a dockable pane. Creating
 * the dialog sends a single request, and its reply fills the list; nothing here asks again. The
 * callback holds a bare pointer to the pane, so m_pSession, which the request refers to weakly,
 * ties the request to the pane's life and is dropped in OnDestroy.
 */
#include "torvi/status_panes/torvi_system_status_pane.h"

#include <iterator>
#include <string>

#include "base/bind.h"
#include "base/location.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "status_panes/status_list.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/system_status.h"
#include "ui/panes/popup_frames.h"
#include "win32/code_page.h"
#include "win32/listview.h"

namespace {

constexpr UINT kSystemStatusHeadings = 44668;
constexpr torvi::StatusColumn kSystemStatusColumns[] = {
    {u"Server", LVCFMT_LEFT}, {u"Version", LVCFMT_LEFT}, {u"DB", LVCFMT_LEFT}};

// A service's text as the thread's code page has it.
CString ServiceText(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_THREAD_ACP).c_str()); }

}  // namespace

IMPLEMENT_SERIAL(TorviSystemStatusPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(TorviSystemStatusPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_INITDIALOG, &TorviSystemStatusPane::OnInitDialog)
END_MESSAGE_MAP()

TorviSystemStatusPane::TorviSystemStatusPane() = default;

TorviSystemStatusPane::~TorviSystemStatusPane() = default;

void TorviSystemStatusPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_list);
}

int TorviSystemStatusPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  // MFC builds the frame from this class when the pane floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT TorviSystemStatusPane::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  torvi::SetUpStatusList(m_list, kSystemStatusColumns);
  UpdateHeadings();
  // The session must exist before the request, which takes a weak pointer to it. The list is
  // already set up at this point, so the reply finds its columns in place.
  m_pSession = std::make_unique<ContextAPISession>();
  ContextAPI::Get()->RequestSystemStatus(
      m_pSession->AsWeakPtr(), FROM_HERE,
      base::Bind(&TorviSystemStatusPane::OnSystemStatusReply, base::Unretained(this)));
  return 1;
}

void TorviSystemStatusPane::OnDestroy() {
  // No answer reaches the pane from here on.
  m_pSession.reset();
  CRCPaneDialog::OnDestroy();
}

void TorviSystemStatusPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  // The rows hold the services' own texts, which are not translated, so only the headings change.
  if (m_list.GetSafeHwnd() != nullptr) UpdateHeadings();
}

void TorviSystemStatusPane::OnSystemStatusReply(boost::shared_ptr<const Statuses> statuses) {
  // Without a list window the reply is dropped.
  if (m_list.GetSafeHwnd() == nullptr) return;
  m_list.SetRedraw(FALSE);
  m_list.DeleteAllItems();
  // A null reply still empties the list, and drawing is turned on again below in either case.
  if (statuses) {
    int index = 0;
    for (const boost::shared_ptr<SystemStatus>& status : *statuses) {
      // Null entries take no row number: for A, null, B the rows are 0 and 1, without a gap.
      if (!status) continue;
      const int row = m_list.InsertItem(index++, u"");
      if (row < 0) continue;
      m_list.SetItemText(row, 1, ServiceText(status->server()));
      m_list.SetItemText(row, 2, ServiceText(status->version()));
      m_list.SetItemText(row, 3, ServiceText(status->database()));
    }
  }
  m_list.SetRedraw(TRUE);
  m_list.FitAllColumns(TRUE);
}

void TorviSystemStatusPane::UpdateHeadings() {
  torvi::SetStatusListHeadings(m_list, kSystemStatusHeadings, static_cast<int>(std::size(kSystemStatusColumns)));
}
