/*
 * Gives four kinds of view a common answer to language messages, and all but the tree view one to
 * font messages too. Each SetLang ignores its argument and passes the view to its m_langTexts,
 * which reloads the texts of the child controls.
 */
#include "ui/panes/base_views.h"

#include "mfc/message_map.h"

// Views are created at run time from their class, so each needs a constructor without arguments.
IMPLEMENT_DYNCREATE(CBaseView, CView)
IMPLEMENT_DYNCREATE(CBaseTabView, CTabView)
IMPLEMENT_DYNCREATE(CBaseFormView, CFormView)
IMPLEMENT_DYNCREATE(CBaseTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CBaseView, CView)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CBaseTabView, CTabView)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CBaseFormView, CFormView)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

// A tree view hears of font changes only through its derived class.
BEGIN_MESSAGE_MAP(CBaseTreeView, CTreeView)
  ON_PANE_LANG_MESSAGE()
END_MESSAGE_MAP()

CBaseView::CBaseView() = default;
CBaseView::~CBaseView() = default;
// List views repaint so that their headings follow the language.
void CBaseView::SetLang(int) { m_langTexts.Reload(this, CLangTextReload::kRepaintLists); }

CBaseTabView::CBaseTabView() = default;
CBaseTabView::~CBaseTabView() = default;
void CBaseTabView::SetLang(int) { m_langTexts.Reload(this); }

// Template 0 is only a placeholder that lets the class be created without arguments; the other
// constructor takes a real number.
CBaseFormView::CBaseFormView() : CFormView(0u) {}
CBaseFormView::CBaseFormView(UINT nIDTemplate) : CFormView(nIDTemplate) {}
CBaseFormView::~CBaseFormView() = default;
void CBaseFormView::SetLang(int) { m_langTexts.Reload(this); }

CBaseTreeView::CBaseTreeView() = default;
CBaseTreeView::~CBaseTreeView() = default;
void CBaseTreeView::SetLang(int) { m_langTexts.Reload(this); }
