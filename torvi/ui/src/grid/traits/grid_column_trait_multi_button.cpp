/*
 * Draws clickable images in grid cells. The multi-button trait lays small images side by side and
 * runs the command stored under the index of the one clicked; painting and hit testing share
 * ButtonRect, so they agree on the places. The image-button trait centres a single image, chosen
 * by row, and posts a message to the grid's parent instead. Neither opens an editor window, and
 * both create their image list on the first AddButton.
 */
#include "ui/grid/traits/grid_column_trait_multi_button.h"

#include "base/logging.h"
#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/system_metrics.h"

namespace {

constexpr int kButtonSize = 11;
// The pitch exceeds the size by 2, which is the gap between neighbours.
constexpr int kButtonPitch = 13;

// A cell at left 100, top 20 and height 21 puts button 2 at left 100 + 26 = 126 and top 20 + 5 =
// 25, ending at 137 and 36.
CRect ButtonRect(const CRect& cell, int index) {
  const int left = cell.left + kButtonPitch * index;
  const int top = cell.top + (cell.Height() - kButtonSize) / 2;
  return CRect(left, top, left + kButtonSize, top + kButtonSize);
}

}  // namespace

// --- CGridColumnTraitMultiButton ------------------------------------------------------------

void CGridColumnTraitMultiButton::EnsureImageList() {
  if (m_ImageList.GetSafeHandle() == nullptr) {
    m_ImageList.Create(kButtonSize, kButtonSize, ILC_COLOR16 | ILC_MASK, 0, 0);
  }
}

void CGridColumnTraitMultiButton::AddButton(HICON hIcon, boost::shared_ptr<CGridColumnButtonCommand> command) {
  EnsureImageList();
  // The count before the add is the index the new image will get, so the command has to be stored
  // first.
  m_Commands[m_ImageList.GetImageCount()] = command;
  if (hIcon != nullptr) m_ImageList.Add(hIcon);
}

void CGridColumnTraitMultiButton::AddButton(CBitmap* pBitmap, boost::shared_ptr<CGridColumnButtonCommand> command) {
  EnsureImageList();
  m_Commands[m_ImageList.GetImageCount()] = command;
  // Black pixels of the bitmap become the transparent part of the image.
  if (pBitmap != nullptr && pBitmap->m_hObject != nullptr) m_ImageList.Add(pBitmap, RGB(0, 0, 0));
}

bool CGridColumnTraitMultiButton::IsDrawButtonImage(int /*nRow*/) const { return true; }

// Gives the index of the button under the point, or -1 for a gap, a row without buttons or a trait
// without images.
int CGridColumnTraitMultiButton::ImageHitTest(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) {
  if (!IsDrawButtonImage(nRow) || m_ImageList.GetSafeHandle() == nullptr) return -1;
  const CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  for (int i = 0; i < m_ImageList.GetImageCount(); ++i) {
    if (ButtonRect(cell, i).PtInRect(pt)) return i;
  }
  return -1;
}

void CGridColumnTraitMultiButton::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  // Leaves the result untouched, so the list draws such a cell itself.
  if (!IsDrawButtonImage(nRow)) return;
  const CRect cell = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  grid_traits::DrawOffScreen(*grid_traits::DcOf(pLVCD), cell, grid_traits::RowBackground(owner, nRow),
                             [&](CDC& memory) {
                               if (m_ImageList.GetSafeHandle() == nullptr) return;
                               // The memory DC starts at the cell's corner, so the layout is
                               // computed from 0,0 rather than from the cell's place in the list.
                               const CRect origin(0, 0, cell.Width(), cell.Height());
                               for (int i = 0; i < m_ImageList.GetImageCount(); ++i) {
                                 m_ImageList.Draw(&memory, i, ButtonRect(origin, i).TopLeft(), ILD_NORMAL);
                               }
                             });
  *pResult |= CDRF_SKIPDEFAULT;
}

// The command runs here, during the click itself. False is returned in every case, so the click
// does not go on to an edit. A miss gives -1, which is no image index and so finds no command.
bool CGridColumnTraitMultiButton::OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) {
  const int button = ImageHitTest(owner, nRow, nCol, pt);
  const auto found = m_Commands.find(button);
  if (found != m_Commands.end() && found->second) found->second->Execute(owner, nRow);
  return false;
}

// --- CGridColumnTraitImageButton ------------------------------------------------------------

void CGridColumnTraitImageButton::SetImageSize(const int& nWidth, const int& nHeight) {
  DCHECK(m_ImageList.GetSafeHandle() == nullptr) << "the image size is set before the first button";
  // An image list keeps the size it was created with, and drawing centres by these two fields, so
  // they may not change once it exists.
  if (m_ImageList.GetSafeHandle() != nullptr) return;
  m_nImageWidth = nWidth;
  m_nImageHeight = nHeight;
}

void CGridColumnTraitImageButton::EnsureImageList() {
  if (m_ImageList.GetSafeHandle() == nullptr) {
    m_ImageList.Create(m_nImageWidth, m_nImageHeight, ILC_COLOR32 | ILC_MASK, 0, 0);
  }
}

void CGridColumnTraitImageButton::AddButton(HICON hIcon) {
  EnsureImageList();
  if (hIcon != nullptr) m_ImageList.Add(hIcon);
}

void CGridColumnTraitImageButton::AddButton(CBitmap* pBitmap) {
  EnsureImageList();
  if (pBitmap != nullptr && pBitmap->m_hObject != nullptr) m_ImageList.Add(pBitmap, RGB(0, 0, 0));
}

// The last row gets image 1 and the others image 0: with 10 rows, row 9 gets 1. A list of exactly
// one image uses 0 for the last row too.
int CGridColumnTraitImageButton::GetImageIndex(CGridListCtrlEx& owner, const int& nRow) {
  const int images = m_ImageList.GetSafeHandle() != nullptr ? m_ImageList.GetImageCount() : 0;
  return images != 1 && nRow + 1 == owner.GetItemCount() ? 1 : 0;
}

void CGridColumnTraitImageButton::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  const CRect cell = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  // Default drawing is skipped for this cell, so the selection colour has to be filled in here.
  const COLORREF back =
      owner.IsRowSelected(nRow) ? GetSysColor(COLOR_HIGHLIGHT) : grid_traits::RowBackground(owner, nRow);
  const int image = GetImageIndex(owner, nRow);
  grid_traits::DrawOffScreen(*grid_traits::DcOf(pLVCD), cell, back, [&](CDC& memory) {
    // GetImageIndex can answer 1 while the list is empty; the cell then shows its background only.
    if (m_ImageList.GetSafeHandle() == nullptr || image >= m_ImageList.GetImageCount()) return;
    // A 16 pixel image in a cell 40 wide starts at (40 - 16) / 2 = 12.
    m_ImageList.Draw(&memory, image, CPoint((cell.Width() - m_nImageWidth) / 2, (cell.Height() - m_nImageHeight) / 2),
                     ILD_IMAGE);
  });
  *pResult |= CDRF_SKIPDEFAULT;
}

CWnd* CGridColumnTraitImageButton::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (CWnd* parent = owner.GetParent()) {
    // The column goes in the high word and the low 16 bits of the row in the low word: column 3,
    // row 5 is 0x00030005. Being posted, it is handled after this call returns.
    parent->PostMessage(WM_GRID_IMAGE_BUTTON_CLICKED, static_cast<WPARAM>(owner.GetDlgCtrlID()),
                        static_cast<LPARAM>((static_cast<DWORD>(nCol) << 16) | (nRow & 0xFFFF)));
  }
  return nullptr;
}

// The same image for each row, the last one included.
int CGridColumnTraitImageDelButton::GetImageIndex(CGridListCtrlEx& /*owner*/, const int& /*nRow*/) { return 0; }
