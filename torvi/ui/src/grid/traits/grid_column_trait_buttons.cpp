/*
 * Turns grid cells into buttons that are painted by the trait and clicked through OnEditBegin,
 * which runs a handler and returns null because there is no editor window to open. The image
 * button trait keeps a list of pictures with handlers, and GetImageIndex picks the one for a row,
 * both when painting and when clicked. The check box and the add/delete traits fill that list in
 * Init. The buy/sell trait has no pictures: it splits the cell in two halves, and painting and
 * clicking share SplitCell so that the halves agree.
 */
#include "ui/grid/traits/grid_column_trait_buttons.h"

#include "base/logging.h"
#include "grid/traits/trait_drawing.h"
#include "mfc/afxwin.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_image.h"
#include "ui/resource_ids.h"
#include "win32/gdi_icon.h"

namespace {

constexpr COLORREF kBuyFill = RGB(0, 0, 255);
constexpr COLORREF kSellFill = RGB(255, 0, 0);
constexpr COLORREF kIdleFill = RGB(153, 153, 153);
constexpr COLORREF kButtonLight = RGB(240, 240, 240);
constexpr COLORREF kButtonDark = RGB(160, 160, 160);

// GetMessagePos gives the cursor's place when the last message was retrieved, in screen
// coordinates, so it belongs to the click even if the mouse has moved since.
CPoint MouseInGrid(CGridListCtrlEx& owner) {
  CPoint point(static_cast<LPARAM>(GetMessagePos()));
  owner.ScreenToClient(&point);
  return point;
}

}  // namespace

// --- CGridColumnTraitImageButtonEx ------------------------------------------------------

void CGridColumnTraitImageButtonEx::SetImageSize(const int& nWidth, const int& nHeight) {
  // The image list takes its size when the first button creates it, so a later change would not
  // reach it.
  DCHECK(m_Buttons.empty()) << "the image size is set before the first button";
  m_nImageWidth = nWidth;
  m_nImageHeight = nHeight;
}

void CGridColumnTraitImageButtonEx::EnsureImageList() {
  // Created once, on the first button; later buttons add to the same list.
  if (m_ImageList.GetSafeHandle() == nullptr) {
    m_ImageList.Create(m_nImageWidth, m_nImageHeight, ILC_COLOR32 | ILC_MASK, 0, 0);
  }
}

void CGridColumnTraitImageButtonEx::AddButton(HICON hIcon, boost::function<void(int)> handler) {
  EnsureImageList();
  // Without an icon the button is still added, with image -1, so the positions that GetImageIndex
  // refers to don't shift.
  const int image = hIcon != nullptr ? m_ImageList.Add(hIcon) : -1;
  m_Buttons.push_back({image, handler});
}

void CGridColumnTraitImageButtonEx::AddButton(CBitmap* pBitmap, boost::function<void(int)> handler) {
  EnsureImageList();
  // Black is the mask colour: black pixels of the bitmap become transparent. A bitmap that failed
  // to load has a null m_hObject and gets image -1.
  const int image = pBitmap != nullptr && pBitmap->m_hObject != nullptr ? m_ImageList.Add(pBitmap, RGB(0, 0, 0)) : -1;
  m_Buttons.push_back({image, handler});
}

// Button 0 for all rows unless a derived trait overrides this; an index outside the list means the
// row has no button.
int CGridColumnTraitImageButtonEx::GetImageIndex(CGridListCtrlEx& /*owner*/, const int& /*nRow*/) { return 0; }

void CGridColumnTraitImageButtonEx::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  const int button = GetImageIndex(owner, nRow);
  if (button < 0 || button >= GetButtonCount()) return;
  const CRect cell = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  // Without alternating row colours the grid gives no background: the list's own.
  const COLORREF back = grid_traits::RowBackground(owner, nRow);
  const int image = m_Buttons[static_cast<size_t>(button)].image;
  grid_traits::DrawOffScreen(*grid_traits::DcOf(pLVCD), cell, back, [&](CDC& memory) {
    // A button without a picture still gets its background painted.
    if (image < 0) return;
    // Centred, relative to the cell's own corner: a cell 60 wide with an image 16 wide draws at x
    // = (60 - 16) / 2 = 22.
    m_ImageList.Draw(&memory, image, CPoint((cell.Width() - m_nImageWidth) / 2, (cell.Height() - m_nImageHeight) / 2),
                     ILD_IMAGE);
  });
  *pResult |= CDRF_SKIPDEFAULT;
}

CWnd* CGridColumnTraitImageButtonEx::OnEditBegin(CGridListCtrlEx& owner, int nRow, int /*nCol*/) {
  const int button = GetImageIndex(owner, nRow);
  if (button < 0 || button >= GetButtonCount()) return nullptr;
  const auto& handler = m_Buttons[static_cast<size_t>(button)].handler;
  // The handler is that of the button the row shows now, and it gets just the row.
  if (handler) handler(nRow);
  return nullptr;
}

// --- The fixed sets ---------------------------------------------------------------------

void CGridColumnTraitCheckBox::Init(CGridListCtrlEx& owner, boost::function<void(int, int)> handler) {
  CImageList boxes;
  const int first = CGridColumnTraitImage::AppendStateImages(owner, boxes);
  for (int state = 0; state < 2; ++state) {
    HICON icon = first >= 0 ? boxes.ExtractIcon(first + state) : nullptr;
    const int wanted = state == 0 ? 1 : 0;
    AddButton(icon, [handler, wanted](int nRow) {
      if (handler) handler(nRow, wanted);
    });
    // The image list holds a copy of the picture, so the extracted icon is ours to destroy.
    if (icon != nullptr) DestroyIcon(icon);
  }
}

// Add is button 0 and delete is button 1; a derived GetImageIndex relies on this order. The
// bitmaps may go at the end, as the image list has copied them.
void CGridColumnTraitAddDelButton::Init(boost::function<void(int)> add, boost::function<void(int)> del) {
  CBitmap addImage;
  addImage.LoadBitmap(widget_ids::kAddButtonPicture);
  AddButton(&addImage, add);
  CBitmap deleteImage;
  deleteImage.LoadBitmap(widget_ids::kDeleteButtonPicture);
  AddButton(&deleteImage, del);
}

// --- CGridColumnTraitBuySellCheckButton -------------------------------------------------

int CGridColumnTraitBuySellCheckButton::GetButtonState(int /*nRow*/) const { return -1; }

// Both halves have the same width, so an odd pixel is left over: a cell 61 wide gives 0 to 30 and
// 30 to 60, and the last column belongs to neither.
void CGridColumnTraitBuySellCheckButton::SplitCell(const CRect& cell, CRect& buy, CRect& sell) {
  const int half = cell.Width() / 2;
  buy = CRect(cell.left, cell.top, cell.left + half, cell.bottom);
  sell = CRect(cell.left + half, cell.top, cell.left + 2 * half, cell.bottom);
}

void CGridColumnTraitBuySellCheckButton::DrawButton(CDC& dc, const CRect& rect, const CString& text, COLORREF fill,
                                                    bool pressed) {
  dc.FillSolidRect(&rect, fill);
  // Transparent, so the text doesn't paint a box of its own over the fill.
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  COLORREF color = dc.GetTextColor();
  UpdateTextColor(color);
  const COLORREF oldColor = dc.SetTextColor(color);
  CRect place = rect;
  dc.DrawText(text, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetTextColor(oldColor);
  dc.SetBkMode(oldMode);
  grid_traits::Draw3DFrame(dc, rect, pressed ? kButtonDark : kButtonLight, pressed ? kButtonLight : kButtonDark);
}

void CGridColumnTraitBuySellCheckButton::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (grid_traits::IsItemPostPaint(pLVCD)) {
    const int nRow = grid_traits::RowOf(pLVCD);
    const int state = GetButtonState(nRow);
    // State 1 greys BUY and 0 greys SELL; a state outside -1 to 1 draws no buttons for the row.
    if (state >= -1 && state <= 1) {
      CRect buy;
      CRect sell;
      SplitCell(grid_traits::CellRect(owner, nRow, pLVCD->iSubItem), buy, sell);
      CDC& dc = *grid_traits::DcOf(pLVCD);
      DrawButton(dc, buy, u"BUY", state == 1 ? kIdleFill : kBuyFill, state == BUY_SIDE);
      DrawButton(dc, sell, u"SELL", state == 0 ? kIdleFill : kSellFill, state == SELL_SIDE);
    }
  }
  CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
}

CWnd* CGridColumnTraitBuySellCheckButton::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  CRect cell;
  if (!owner.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell)) return nullptr;
  CRect buy;
  CRect sell;
  SplitCell(cell, buy, sell);
  const CPoint point = MouseInGrid(owner);
  int side = -1;
  if (buy.PtInRect(point)) side = BUY_SIDE;
  // PtInRect leaves out the right edge, so the pixel where the halves meet counts as SELL alone.
  if (sell.PtInRect(point)) side = SELL_SIDE;
  if (side != -1 && m_Handler) m_Handler(nRow, side);
  return nullptr;
}
