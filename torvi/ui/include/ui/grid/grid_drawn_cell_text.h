// The text of the cell a grid is custom-drawing. A trait and the colour rule it asks both
// read the cell's text while it is drawn; for an owner-data grid each read is a request to
// the grid's owner. While a cell is being drawn its text is fetched once, at the first read,
// and every later read of that cell in the same drawing gets the same text; a read of any
// other cell, or outside a drawing, fetches as GetItemText does. Each thread draws its own
// windows, so each keeps its own cell.
#pragma once

#include "mfc/c_string.h"

class CGridListCtrlEx;

CString DrawnCellText(CGridListCtrlEx& owner, int nRow, int nCol);
