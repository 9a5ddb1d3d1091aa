/*
 * Shows an image in a cell and steps to the next one of a fixed cycle when the icon is clicked.
 * The cycle is kept as two parallel vectors, image indexes and their texts. OnEditBegin opens no
 * editor window: it works out the next image and reports it to the grid's side as an end-of-edit
 * notice.
 */
#include "ui/grid/traits/grid_column_trait_image.h"

#include <algorithm>

#include "grid/editors/editor_ending.h"
#include "mfc/image_list.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/gdi_icon.h"

CGridColumnTraitImage::CGridColumnTraitImage() { editNeedsCell = 0; }

CGridColumnTraitImage::CGridColumnTraitImage(int nImageFirst, int nImageCount) {
  editNeedsCell = 0;
  // First 3 and count 2 add images 3 and 4; a count of 0 adds none.
  for (int image = nImageFirst; image < nImageFirst + nImageCount; ++image) AddImageIndex(image);
}

void CGridColumnTraitImage::AddImageIndex(int nImageIdx) { AddImageIndex(nImageIdx, CString()); }

void CGridColumnTraitImage::AddImageIndex(int nImageIdx, const CString& text) {
  // Both vectors grow together, since a position found in one is used to index the other.
  m_ImageIndexes.push_back(nImageIdx);
  m_ImageTexts.push_back(text);
}

// An image not yet in the cycle is appended to it, not ignored.
void CGridColumnTraitImage::SetImageText(int nImageIdx, const CString& text) {
  const auto found = std::find(m_ImageIndexes.begin(), m_ImageIndexes.end(), nImageIdx);
  if (found == m_ImageIndexes.end()) {
    AddImageIndex(nImageIdx, text);
    return;
  }
  m_ImageTexts[static_cast<size_t>(found - m_ImageIndexes.begin())] = text;
}

int CGridColumnTraitImage::AppendStateImages(CGridListCtrlEx& owner, CImageList& imageList) {
  if (imageList.GetSafeHandle() == nullptr) imageList.Create(16, 16, ILC_COLOR16 | ILC_MASK, 1, 0);
  bool switchedOn = false;
  // The list view makes its own checkbox images when this style is turned on, so it is switched on
  // just long enough to copy them.
  if (owner.GetImageList(LVSIL_STATE) == nullptr && !(owner.GetExtendedStyle() & LVS_EX_CHECKBOXES)) {
    owner.SetExtendedStyle(owner.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    switchedOn = true;
  }
  int first = -1;
  if (CImageList* states = owner.GetImageList(LVSIL_STATE)) {
    for (int state = 0; state < 2; ++state) {
      HICON icon = states->ExtractIcon(state);
      const int index = imageList.Add(icon);
      // The index of the first copy is returned: with 5 images already in the list the copies are
      // 5 and 6 and the result is 5. It stays -1 without a state list.
      if (first < 0) first = index;
      DestroyIcon(icon);
    }
  }
  if (switchedOn) owner.SetExtendedStyle(owner.GetExtendedStyle() & ~LVS_EX_CHECKBOXES);
  return first;
}

bool CGridColumnTraitImage::OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) {
  CRect icon;
  return owner.GetCellRect(nRow, nCol, LVIR_ICON, icon) && icon.PtInRect(pt);
}

CWnd* CGridColumnTraitImage::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  // The position comes from the last message fetched, so an edit begun with the mouse away from
  // the icon changes nothing.
  CPoint point(static_cast<LPARAM>(GetMessagePos()));
  owner.ScreenToClient(&point);
  CRect icon;
  if (!owner.GetCellRect(nRow, nCol, LVIR_ICON, icon) || !icon.PtInRect(point)) return nullptr;
  const auto found = std::find(m_ImageIndexes.begin(), m_ImageIndexes.end(), owner.GetCellImage(nRow, nCol));
  if (found == m_ImageIndexes.end()) return nullptr;
  const size_t current = static_cast<size_t>(found - m_ImageIndexes.begin());
  // Wraps at the end: for images 4, 5, 6 a cell showing 6 has current 2 and next 0, which is image
  // 4.
  const size_t next = (current + 1) % m_ImageIndexes.size();

  CString text = m_ImageTexts[next];
  LVITEMW item{};
  item.iItem = nRow;
  item.iSubItem = nCol;
  item.mask = LVIF_IMAGE;
  item.iImage = m_ImageIndexes[next];
  // The text is sent only if it differs, so a cycle without texts leaves the cell's text alone.
  if (m_ImageTexts[next] != m_ImageTexts[current]) {
    item.mask |= LVIF_TEXT;
    item.pszText = text.GetBuffer();
    item.cchTextMax = text.GetLength();
  }
  grid_editors::SendEndEditNotice(owner, static_cast<UINT_PTR>(owner.GetDlgCtrlID()), item);
  return nullptr;
}
