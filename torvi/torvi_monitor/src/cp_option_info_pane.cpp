/*
 * Hosts a percentage box and a splitter with the summary list above the detail list, and starts
 * the requests that fill them. OnInitDialog sets things up in a fixed order: windows, views,
 * mediator links, reply handlers, first request. From then on a choice in the box or the refresh
 * command goes to the mediator, which clears the lists and sends the request. The box text itself
 * holds the chosen percentage: OnPercentageList writes it and GetSelectedPercentage parses it
 * back.
 */
#include "monitor/cp_option_info_pane.h"

#include <memory>

#include <boost/bind/bind.hpp>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "monitor/cp_option_data.h"
#include "monitor/cp_option_detail_view.h"
#include "monitor/cp_option_info_mediator.h"
#include "monitor/cp_option_summary_view.h"
#include "ui/panes/popup_frames.h"
#include "win32/resource_table.h"

using boost::placeholders::_1;

IMPLEMENT_SERIAL(CCPOptionInfoPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CCPOptionInfoPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CCPOptionInfoPane::OnInitDialog)
  ON_WM_SIZE()
  ON_CBN_SELCHANGE(CCPOptionInfoPane::kPercentageBox, &CCPOptionInfoPane::OnSelchangePercentage)
  ON_COMMAND(CCPOptionInfoPane::kRefreshCommand, &CCPOptionInfoPane::OnRefresh)
END_MESSAGE_MAP()

CCPOptionInfoPane::CCPOptionInfoPane() : m_pMediator(std::make_unique<CCPOptionInfoMediator>()) {}

// The mediator is destroyed here, ahead of the other members and the base class, so its request
// object closes the gate while the pane bound into the percentage callback is still whole.
CCPOptionInfoPane::~CCPOptionInfoPane() {
  if (m_wndPercentage.GetSafeHwnd() != nullptr) m_wndPercentage.DestroyWindow();
  m_pMediator.reset();
  if (m_hAccel != nullptr) ::DestroyAcceleratorTable(m_hAccel);
}

void CCPOptionInfoPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPercentageBox, m_wndPercentage);
}

int CCPOptionInfoPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// A step that fails ends the set-up early. The mediator then has no pane and no views, so refresh,
// language and font changes pass through it without effect.
LRESULT CCPOptionInfoPane::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  m_hAccel = ::LoadAcceleratorsW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(kAcceleratorId));
  CRect area;
  if (CWnd* placeholder = GetDlgItem(kViewArea)) {
    // The placeholder marks where the frame goes. Its rectangle comes in screen coordinates and
    // has to be converted, as a child window is placed relative to its parent.
    placeholder->GetWindowRect(&area);
    ScreenToClient(&area);
  }
  // A CFrameWnd deletes itself when its window is destroyed and also when Create fails, so the
  // pane keeps a plain pointer, never deletes it and only clears it after a failure.
  m_pFrame = new CFrameWnd;
  if (!m_pFrame->Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, area, this)) {
    m_pFrame = nullptr;
    return 0;
  }
  if (!m_wndSplitter.CreateStatic(m_pFrame, 2, 1, WS_CHILD | WS_VISIBLE, 0xE900)) return 0;
  // In an area 300 high the summary starts with 150; the last row takes what is left, so the size
  // given for the detail view does not matter.
  m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CCPOptionSummaryView), CSize(area.Width(), area.Height() / 2), nullptr);
  m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CCPOptionDetailView), CSize(0, 0), nullptr);
  CCPOptionSummaryView* summary = GetSummaryView();
  CCPOptionDetailView* detail = GetDetailView();
  // Without both views the pane asks for nothing and stays empty.
  if (summary == nullptr || detail == nullptr) return 0;
  // CreateView does not trigger the initial update, so it is called here. It builds the columns
  // and the text function, which must exist before a reply can fill a list.
  summary->OnInitialUpdate();
  detail->OnInitialUpdate();
  m_pMediator->SetPane(this);
  m_pMediator->SetSummaryView(summary);
  summary->SetMediator(m_pMediator.get());
  m_pMediator->SetDetailView(detail);
  detail->SetMediator(m_pMediator.get());
  // Comes after SetMediator, since a view without a mediator registers nothing.
  summary->RegisterReplyHandler();
  detail->RegisterReplyHandler();
  // Set before the request is sent: the callback is copied when the reply comes in, and an empty
  // one would lose the percentages.
  m_pMediator->SetPercentageReplyHandler(boost::bind(&CCPOptionInfoPane::OnPercentageList, this, _1));
  m_pMediator->RequestPercentageList();
  CConfigData* config = CConfigData::GetInstance();
  // Comes after the views are linked, because the mediator skips language and font until it knows
  // both.
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return 0;
}

// Gives null when the splitter has no window or the pane is of another class, which OnInitDialog
// takes as a failed set-up.
CCPOptionSummaryView* CCPOptionInfoPane::GetSummaryView() const {
  if (m_wndSplitter.GetSafeHwnd() == nullptr) return nullptr;
  return dynamic_cast<CCPOptionSummaryView*>(m_wndSplitter.GetPane(0, 0));
}

CCPOptionDetailView* CCPOptionInfoPane::GetDetailView() const {
  if (m_wndSplitter.GetSafeHwnd() == nullptr) return nullptr;
  return dynamic_cast<CCPOptionDetailView*>(m_wndSplitter.GetPane(1, 0));
}

// Returns 0 for a missing box, for no selection and for unreadable text as well as for a real 0%;
// HasPercentageSelected rules out the first two.
double CCPOptionInfoPane::GetSelectedPercentage() {
  if (m_wndPercentage.GetSafeHwnd() == nullptr) return 0;
  const int selected = m_wndPercentage.GetCurSel();
  if (selected < 0) return 0;
  CString text;
  m_wndPercentage.GetLBText(selected, text);
  return PercentageFromText(text);
}

bool CCPOptionInfoPane::HasPercentageSelected() {
  return m_wndPercentage.GetSafeHwnd() != nullptr && m_wndPercentage.GetCurSel() >= 0;
}

// ResetContent also drops the selection, so after a new list nothing is requested until the user
// picks a percentage.
void CCPOptionInfoPane::OnPercentageList(boost::shared_ptr<std::vector<double>> percentages) {
  if (!percentages || m_wndPercentage.GetSafeHwnd() == nullptr) return;
  m_wndPercentage.ResetContent();
  for (double percentage : *percentages) m_wndPercentage.AddString(PercentageText(percentage));
}

void CCPOptionInfoPane::OnSelchangePercentage() {
  if (!HasPercentageSelected()) return;
  m_pMediator->OnPercentageChanged(GetSelectedPercentage());
}

void CCPOptionInfoPane::OnRefresh() { m_pMediator->Refresh(); }

void CCPOptionInfoPane::GetVistors(std::vector<void*>& visitors) { m_pMediator->GetVistors(visitors); }

void CCPOptionInfoPane::OnCustomerSettingChange() { m_pMediator->OnCustomerSettingChange(); }

void CCPOptionInfoPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  m_pMediator->SetLang();
}

void CCPOptionInfoPane::SetFont(int size) { m_pMediator->SetFont(size); }

// A size message can come before OnInitDialog has made the frame, hence the checks. With the
// placeholder starting at 40 and a client height of 300, the frame becomes 260 high and takes the
// full width; SWP_NOMOVE makes the two zeros count for nothing.
void CCPOptionInfoPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  CRect area;
  if (CWnd* placeholder = GetDlgItem(kViewArea)) {
    placeholder->GetWindowRect(&area);
    ScreenToClient(&area);
  }
  m_pFrame->SetWindowPos(nullptr, 0, 0, cx, cy - area.top, SWP_NOMOVE | SWP_NOZORDER);
  if (m_wndSplitter.GetSafeHwnd() != nullptr) m_wndSplitter.RecalcLayout();
}

// The pane's own accelerators come first, and a key found among them goes no further. The rest
// goes straight to CDockablePane, so an override in CRCPaneDialog would not run.
BOOL CCPOptionInfoPane::PreTranslateMessage(MSG* pMsg) {
  if (m_hAccel != nullptr && ::TranslateAccelerator(GetSafeHwnd(), m_hAccel, pMsg)) return TRUE;
  return CDockablePane::PreTranslateMessage(pMsg);
}
