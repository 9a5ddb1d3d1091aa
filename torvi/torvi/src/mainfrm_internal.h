// What the main frame's source files share: the signed-on account, the screen, the
// program's own resources while a box is shown, the pane creation styles.

#ifndef TORVI_TORVI_SRC_MAINFRM_INTERNAL_H_
#define TORVI_TORVI_SRC_MAINFRM_INTERNAL_H_

#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "mfc/resource_handle.h"
#include "win32/types.h"

class CObject;
struct PaneClassHooks;

namespace torvi::frame {

// The creation styles of the panes: pane dialogs, dockable panes (window, tab and pane
// style), and dockable panes restored from the stored list.
inline constexpr UINT kPaneDialogStyle = 0x46004141;
inline constexpr DWORD kDockablePaneStyle = 0x56008201;
inline constexpr DWORD kRestoredDockablePaneStyle = 0x46008201;
inline constexpr DWORD kDockablePaneTabStyle = 0x20;
inline constexpr DWORD kDockablePaneBarStyle = 0xF;
// The rectangle a dockable pane is created with before it floats.
inline const CRect kDockablePaneRect(0, 0, 200, 200);

// The signed-on account ID, wide.
CString SignedOnAccount();
CSize ScreenSize();

// Whether a pane library's kind of pane can be made: its class or its maker is known.
bool IsAvailable(const PaneClassHooks& kind);
// A new object of the kind, not yet a window; null when it cannot be made.
CObject* MakePaneObject(const PaneClassHooks& kind);

// The program's own resources while a box of the program is shown.
class ProgramResources {
 public:
  ProgramResources() : previous_(AfxGetResourceHandle()) { AfxSetResourceHandle(AfxGetInstanceHandle()); }
  ~ProgramResources() { AfxSetResourceHandle(previous_); }
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

 private:
  HINSTANCE previous_;
};

}  // namespace torvi::frame

#endif  // TORVI_TORVI_SRC_MAINFRM_INTERNAL_H_
