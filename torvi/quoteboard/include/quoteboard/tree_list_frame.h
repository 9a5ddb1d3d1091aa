// CTreeListFrame: the splitter frame below a quote view's or an option chain view's form:
// a tree column on the left and a list column on the right, each a view of its own class
// joined to the tab's document through the creation context, the tree column hidden and
// shown on request. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TREE_LIST_FRAME_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TREE_LIST_FRAME_H_

#include "mfc/frame_wnd.h"
#include "ui/panes/split_child_frame.h"

class CTreeListFrame : public CFrameWnd {
  DECLARE_DYNAMIC(CTreeListFrame)

 public:
  // The views of the two columns and their first sizes.
  struct Columns {
    CRuntimeClass* tree;
    SIZE tree_size;
    CRuntimeClass* list;
    SIZE list_size;
  };

  explicit CTreeListFrame(const Columns& columns);

  CSHSplitter& GetSplitter() { return m_Splitter; }
  // The view of a column; null before the splitter has its window.
  CWnd* TreeColumnView() const;
  CWnd* ListColumnView() const;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

 protected:
  void ShowTreeColumn(bool show);

  CSHSplitter m_Splitter;

 private:
  const Columns m_Columns;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TREE_LIST_FRAME_H_
