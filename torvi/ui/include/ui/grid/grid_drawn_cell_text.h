// The text of the cell a grid is custom-drawing. A trait and the colour rule it asks both
// read the cell's text while it is drawn; for an owner-data grid each read is a request to
// the grid's owner. While a cell is being drawn its text is fetched once, at the first read,
// and every later read of that cell in the same drawing gets the same text; a read of any
// other cell, or outside a drawing, fetches as GetItemText does. Each thread draws its own
// windows, so each keeps its own cell.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_DRAWN_CELL_TEXT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_DRAWN_CELL_TEXT_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CDC;

class CGridListCtrlEx;

CString DrawnCellText(CGridListCtrlEx& owner, int nRow, int nCol);

// The header format (HDF_*) of column `nCol` of the grid: while the grid paints, as its
// header gave it when the paint started, read once for all the paint's cells; outside a
// paint, or for a column the header had not then, asked of the header (0 without one).
int DrawnColumnFormat(CGridListCtrlEx& owner, int nCol);

// The grid's column count: while it paints, the count its header had when the paint started;
// otherwise the header's own.
int DrawnColumnCount(const CGridListCtrlEx& owner);

// The list's background colour: while the grid paints, as it was when the paint started.
COLORREF DrawnBkColor(CGridListCtrlEx& owner);

// The width of a space in the font selected into `dc`: while the grid paints, measured once
// for each font the paint's cells draw in.
int DrawnSpaceWidth(CGridListCtrlEx& owner, CDC& dc);

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_DRAWN_CELL_TEXT_H_
