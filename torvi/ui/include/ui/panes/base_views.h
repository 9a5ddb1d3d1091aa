// The view bases of the pane libraries: CView, CTabView, CFormView and CTreeView joined
// with the life-cycle hooks (ui/panes/base_reg_and_req.h). Each reloads the texts of its
// child controls by control ID when the language message arrives (ui/panes/
// lang_text_reload.h); CBaseView also repaints its list views then. All but CBaseTreeView
// pass the font message to SetFont. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_BASE_VIEWS_H_
#define TORVI_UI_INCLUDE_UI_PANES_BASE_VIEWS_H_

#include "mfc/ctrl_view.h"
#include "mfc/scroll_view.h"
#include "mfc/tab_view.h"
#include "mfc/view.h"
#include "ui/panes/base_reg_and_req.h"
#include "ui/panes/lang_text_reload.h"

class CBaseView : public CView, public CBaseRegAndReq {
  DECLARE_DYNCREATE(CBaseView)

 public:
  ~CBaseView() override;

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CView::SetFont;
  void OnDraw(CDC*) override {}
  // A derived view re-reads the preferences it depends on.
  virtual void OnCustomerSettingChange() {}

 protected:
  CBaseView();

  CLangTextReload m_langTexts;

  DECLARE_MESSAGE_MAP()
};

class CBaseTabView : public CTabView, public CBaseRegAndReq {
  DECLARE_DYNCREATE(CBaseTabView)

 public:
  CBaseTabView();
  ~CBaseTabView() override;

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CTabView::SetFont;

 protected:
  CLangTextReload m_langTexts;

  DECLARE_MESSAGE_MAP()
};

class CBaseFormView : public CFormView, public CBaseRegAndReq {
  DECLARE_DYNCREATE(CBaseFormView)

 public:
  explicit CBaseFormView(UINT nIDTemplate);
  ~CBaseFormView() override;

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CFormView::SetFont;
  virtual void OnCustomerSettingChange() {}

 protected:
  // For dynamic creation: a form without a template until a derived class names one.
  CBaseFormView();

  CLangTextReload m_langTexts;

  DECLARE_MESSAGE_MAP()
};

class CBaseTreeView : public CTreeView, public CBaseRegAndReq {
  DECLARE_DYNCREATE(CBaseTreeView)

 public:
  ~CBaseTreeView() override;

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CTreeView::SetFont;
  void OnDraw(CDC*) override {}

 protected:
  CBaseTreeView();

  CLangTextReload m_langTexts;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_BASE_VIEWS_H_
