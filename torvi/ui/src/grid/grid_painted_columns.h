// The header formats a grid reads once at the start of each paint (grid_list_ctrl_ex_draw.cpp).
#pragma once

class CGridListCtrlEx;

// Drops what a grid's paint read, for a grid whose window goes while it paints.
void ForgetPaintedColumns(const CGridListCtrlEx* owner);
