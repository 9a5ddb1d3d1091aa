/*
 * Shows documents as MDI children in tab groups, using the document, frame and view classes given
 * in m_Tabs. PrepareTabs must run before OpenTab, since it makes the template that OpenTab relies
 * on. Close buttons start off and are switched again as tabs come and go.
 */
#include "quoteboard/quote_tabs_main_frame.h"

#include "shared_controls/torvi_tab_ctrl.h"

IMPLEMENT_DYNAMIC(CQuoteTabsMainFrame, CMDIFrameWndEx2)

CQuoteTabsMainFrame::CQuoteTabsMainFrame(UINT resource_id, const Tabs& tabs)
    : CMDIFrameWndEx2(resource_id, CTorviTabCtrl::TAB_ADD_BUTTON), m_Tabs(tabs) {}

CQuoteTabsMainFrame::~CQuoteTabsMainFrame() = default;

BOOL CQuoteTabsMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~WS_BORDER;
  return CMDIFrameWndEx2::PreCreateWindow(cs);
}

void CQuoteTabsMainFrame::PrepareTabs() {
  // Made only once, so a repeated call keeps the template that open documents belong to.
  if (!m_pDocTemplate) {
    m_pDocTemplate = std::make_unique<QuoteBoardModule::CMultiDocTemplateEx>(m_Tabs.template_id, m_Tabs.document,
                                                                             m_Tabs.frame, m_Tabs.view);
  }
  EnableTabs(false);
}

void CQuoteTabsMainFrame::EnableTabs(bool close_buttons) {
  CMDITabInfo tabs;
  tabs.m_style = CMFCTabCtrl::STYLE_3D;
  tabs.m_bTabIcons = TRUE;
  tabs.m_bAutoColor = m_Tabs.auto_colour ? TRUE : FALSE;
  tabs.m_bDocumentMenu = m_Tabs.document_menu ? TRUE : FALSE;
  tabs.m_bTabCloseButton = close_buttons ? TRUE : FALSE;
  tabs.m_bActiveTabCloseButton = close_buttons ? TRUE : FALSE;
  EnableMDITabbedGroups(TRUE, tabs);
}

// Null until a tab group exists, so callers test it; further groups are not looked at.
CMFCTabCtrl* CQuoteTabsMainFrame::FirstTabGroup() const {
  const CObList& groups = GetMDITabGroups();
  return groups.IsEmpty() ? nullptr : static_cast<CMFCTabCtrl*>(groups.GetHead());
}

// Takes over the document. After FALSE it has been deleted, and the caller must not use it again.
BOOL CQuoteTabsMainFrame::OpenTab(CDocument* document) {
  CCreateContext context;
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = m_pDocTemplate.get();
  context.m_pNewViewClass = m_Tabs.view;
  auto* frame = dynamic_cast<CFrameWnd*>(m_Tabs.frame->CreateObject());
  if (frame == nullptr || !frame->LoadFrame(m_Tabs.template_id, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this, &context)) {
    // A frame that failed to load has deleted itself.
    delete document;
    return FALSE;
  }
  m_pDocTemplate->InitialUpdateFrame(frame, document, TRUE);
  CMFCTabCtrl* group = FirstTabGroup();
  // The new tab is already counted, so the second tab is the one that brings the close buttons.
  if (group != nullptr && group->GetTabsNum() > 1) EnableTabs(true);
  RecalcLayout();
  return TRUE;
}

void CQuoteTabsMainFrame::OnTabGoing() {
  CMFCTabCtrl* group = FirstTabGroup();
  // The cast gives null for a missing group as well as for another kind of tab control.
  if (auto* tabs = dynamic_cast<CTorviTabCtrl*>(group)) tabs->ClearOldData();
  // Three tabs in the group keep the close buttons and two lose them.
  EnableTabs(group != nullptr && group->GetTabsNum() > 2);
}
