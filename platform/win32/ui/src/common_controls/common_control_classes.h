// The registration of the drawn common controls (list view, header, tree view, tab
// strip), run once when the library loads. Private to win32_ui.
#pragma once

namespace win32::internal {

void RegisterHeaderClass();
void RegisterListViewClass();
void RegisterTreeViewClass();
void RegisterTabControlClass();

}  // namespace win32::internal
