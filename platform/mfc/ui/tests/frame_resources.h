// The resources of the frame tests: a library of their own ("mfc_ui_test_frames",
// loaded by the fixture as the resource handle), so that they need nothing of the test
// program's table.

#ifndef PLATFORM_MFC_UI_TESTS_FRAME_RESOURCES_H_
#define PLATFORM_MFC_UI_TESTS_FRAME_RESOURCES_H_

#include "win32/controls.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace mfc_test {

// The main frame: its title string, menu and accelerators.
inline constexpr UINT kMainFrameResource = 300;
// The order documents' template: its document string, shared menu and accelerators.
inline constexpr UINT kOrdersResource = 310;
// A form of two controls for form views and pane dialogs (WS_CHILD, 120 x 40 units).
inline constexpr UINT kOrderFormDialog = 320;
inline constexpr int kFormLabel = 321;
inline constexpr int kFormEdit = 322;

inline constexpr UINT kViewCommand = 41001;
inline constexpr UINT kDocumentCommand = 41002;
inline constexpr UINT kFrameCommand = 41003;
inline constexpr UINT kShowGridCommand = 41004;
inline constexpr UINT kAppCommand = 41005;
inline constexpr UINT kUnhandledCommand = 41006;

}  // namespace mfc_test

#endif  // PLATFORM_MFC_UI_TESTS_FRAME_RESOURCES_H_
