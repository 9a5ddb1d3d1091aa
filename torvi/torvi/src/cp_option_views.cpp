#include "cp_option_views.h"

#include "monitoring_texts.h"
#include "torvi/pane_table.h"
#include "win32/input.h"

namespace cp_option {

void SetUpList(CMultipurposeGridListCtrl& list, CGridParentMode* mode) {
  list.SetMode(mode);
  list.SetCellMargin(1.2);
  list.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  list.InsertHiddenLabelColumn();
}

void LoadHeadings(CMultipurposeGridListCtrl& list, UINT text_id, int columns) {
  torvi::SetColumnHeadings(list, torvi::LanguageText(text_id), columns);
  list.FitAllColumns(TRUE);
}

void ApplyFont(CMultipurposeGridListCtrl& list, int size) {
  list.CreateViewListFont(size);
  list.FitAllColumns(FALSE);
}

bool IsRefreshKey(const MSG& message) { return message.message == WM_KEYDOWN && message.wParam == VK_F5; }

}  // namespace cp_option
