// CQuoteTabsMainFrame: the inner MDI frame that fills a quote board or an option chain dock
// pane. Its MDI children, one a tab, are shown as the tabs of one tab group (CTorviTabCtrl,
// type 1, whose "+" asks for a new tab while fewer than 5 are open), each with its document
// and view of the frame's template; close buttons show on the tabs only while two or more
// are open. A derived frame makes and names its tabs' documents and opens them here. UI
// thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_TABS_MAIN_FRAME_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_TABS_MAIN_FRAME_H_

#include <memory>

#include "quoteboard/quoteboard_exports.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"

class CQuoteTabsMainFrame : public CMDIFrameWndEx2 {
  DECLARE_DYNAMIC(CQuoteTabsMainFrame)

 public:
  // What a tab is made of, and how the tab strip looks besides its close buttons.
  struct Tabs {
    UINT template_id;
    CRuntimeClass* document;
    CRuntimeClass* frame;
    CRuntimeClass* view;
    bool auto_colour;
    bool document_menu;
  };

  // `resource_id`: the frame's resource ID, which its MDI tab strip takes as its message text.
  CQuoteTabsMainFrame(UINT resource_id, const Tabs& tabs);
  ~CQuoteTabsMainFrame() override;

  QuoteBoardModule::CMultiDocTemplateEx* GetDocTemplate() const { return m_pDocTemplate.get(); }
  // The tab control of the first tab group; null before there is one.
  CMFCTabCtrl* FirstTabGroup() const;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  // The template, made once, and the tab strip without close buttons.
  void PrepareTabs();
  // Opens `document` in a new tab; FALSE, the document deleted, when its frame cannot be made.
  BOOL OpenTab(CDocument* document);
  // A tab closes: the close buttons stay while two or more tabs are left after it.
  void OnTabGoing();
  void EnableTabs(bool close_buttons);

  std::unique_ptr<QuoteBoardModule::CMultiDocTemplateEx> m_pDocTemplate;

 private:
  const Tabs m_Tabs;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_TABS_MAIN_FRAME_H_
