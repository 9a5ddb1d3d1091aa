// The header formats a grid reads once at the start of each paint (grid_list_ctrl_ex_draw.cpp).

#ifndef TORVI_UI_SRC_GRID_GRID_PAINTED_COLUMNS_H_
#define TORVI_UI_SRC_GRID_GRID_PAINTED_COLUMNS_H_

class CGridListCtrlEx;

// Drops what a grid's paint read, for a grid whose window goes while it paints.
void ForgetPaintedColumns(const CGridListCtrlEx* owner);

#endif  // TORVI_UI_SRC_GRID_GRID_PAINTED_COLUMNS_H_
