// IQuoteBoardFrame: what a quote view needs of the splitter frame below its control row,
// whose left column holds the market tree and whose right column holds the market list pane
// with the quote grid. The frame classes come with the quote board's windows; until then
// the view makes its frame through the factory set here, and the tests set their own.
// UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_FRAME_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_FRAME_H_

#include <boost/function.hpp>

#include "mfc/geometry.h"
#include "win32/types.h"

class CQuoteBoardList;
class CTreeSelectionLink;
class CWnd;
struct CCreateContext;

class IQuoteBoardFrame {
 public:
  virtual ~IQuoteBoardFrame() = default;

  // Makes the frame's window, named "Frame", a visible child of `view` over `rect`; its
  // panes are made from `context` and so join the view's document.
  virtual BOOL CreateFrame(CWnd* view, const CRect& rect, CCreateContext* context) = 0;
  // The frame's window; null before CreateFrame and after it was destroyed.
  virtual CWnd* GetFrameWnd() = 0;
  // The list pane's quote grid; null until the panes exist.
  virtual CQuoteBoardList* GetQuoteGrid() = 0;
  // Hands the link on to the list pane, whose menu shows and hides the tree too.
  virtual void SetTreeSelectionLink(CTreeSelectionLink* link) = 0;
  // Shows or hides the tree column.
  virtual void ShowSplitPane(BOOL show) = 0;
  virtual void RecalcLayout() = 0;
  // While a symbol is dragged out of the tree, picks it as a double click would (the tree
  // pane adds it to the tab); false when no drag is in progress.
  virtual bool PickDraggedTreeSymbol() = 0;
};

// The maker of every new quote view's frame; the quote board windows set it, as do tests.
using QuoteBoardFrameFactory = boost::function<IQuoteBoardFrame*()>;
void SetQuoteBoardFrameFactory(QuoteBoardFrameFactory factory);
// A new frame from the factory; null while none is set.
IQuoteBoardFrame* MakeQuoteBoardFrame();

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_FRAME_H_
