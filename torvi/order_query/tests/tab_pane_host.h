// What the auto-reverse and statistics pane tests share: the docking frame that hosts their
// tab panes, a reply handed to a handle's callback as the API thread hands it (with its
// closure run as the UI thread runs it), and the pictures.

#ifndef TORVI_ORDER_QUERY_TESTS_TAB_PANE_HOST_H_
#define TORVI_ORDER_QUERY_TESTS_TAB_PANE_HOST_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/afxcontrolbars.h"
#include "mfc/frame_wnd_ex.h"
#include "torviapi/api_trait.h"
#include "win32/types.h"

namespace order_query_testing {

class DockingFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create);
  DECLARE_MESSAGE_MAP()
};

// Creates the tab pane's window in the frame and docks it there as a host does; whether its
// window was made.
bool DockTabPane(CFrameWndEx& frame, CDockablePane& pane, const CRect& place, UINT id);

// Runs the handle's callback and then its closure; whether the callback threw an API error.
bool DeliverReply(const boost::shared_ptr<CAPITrait>& handle);

// Until the GRID queue ran what was queued and the window took its rows.
void SettleGrid();

// Writes the window's picture to the test's temporary folder, and also to the folder
// TORVI_TEST_PICTURES names, where a person keeps the pictures to look at.
void WritePicture(HWND window, const std::string& name);

}  // namespace order_query_testing

#endif  // TORVI_ORDER_QUERY_TESTS_TAB_PANE_HOST_H_
