// CTreeSelectionLink: joins a quote view and its splitter frame, so that whoever shows or
// hides the tree column (the view's tree button, the list pane's menu) keeps the view's
// flag, the button and the frame's column in step. Both are null after construction. UI
// thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TREE_SELECTION_LINK_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TREE_SELECTION_LINK_H_

class CQuoteBoardView;
class IQuoteBoardFrame;

class CTreeSelectionLink {
 public:
  CTreeSelectionLink() = default;
  CTreeSelectionLink(const CTreeSelectionLink&) = delete;
  CTreeSelectionLink& operator=(const CTreeSelectionLink&) = delete;

  void SetView(CQuoteBoardView* view) { m_pView = view; }
  void SetFrame(IQuoteBoardFrame* frame) { m_pFrame = frame; }
  // The view's flag; 0 without a view.
  int IsTreeShown() const;
  // The view's button and flag, then the frame's column.
  void ShowTree(bool show);

 private:
  CQuoteBoardView* m_pView = nullptr;
  IQuoteBoardFrame* m_pFrame = nullptr;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TREE_SELECTION_LINK_H_
