// The registration of the drawn common controls (list view, header, tree view, tab
// strip), run once when the library loads. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_COMMON_CONTROL_CLASSES_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_COMMON_CONTROL_CLASSES_H_

namespace win32::internal {

void RegisterHeaderClass();
void RegisterListViewClass();
void RegisterTreeViewClass();
void RegisterTabControlClass();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_COMMON_CONTROL_CLASSES_H_
