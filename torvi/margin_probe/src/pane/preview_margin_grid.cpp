#include "margin_probe/preview_margin_grid.h"

#include <algorithm>
#include <string>

#include "common_api/account_balance_collection.h"
#include "margin_probe/preview_margin_control.h"
#include "margin_probe/preview_margin_pane.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/ole_drag_drop.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/global_memory.h"
#include "win32/listview.h"

namespace {

constexpr CLIPFORMAT kTextFormat = 1;

}  // namespace

void CPreviewMarginGrid::OnCreateStyle() {
  CGridListCtrlEx::OnCreateStyle();
  RegisterDropTarget();
}

bool CPreviewMarginGrid::OnDropExternal(COleDataObject* pDataObject, DROPEFFECT, CPoint) {
  if (pDataObject != nullptr && pDataObject->IsDataAvailable(kTextFormat)) {
    if (HGLOBAL memory = pDataObject->GetGlobalData(kTextFormat)) {
      const auto* chars = static_cast<const char16_t*>(GlobalLock(memory));
      if (chars != nullptr) {
        // Never past the block, whether or not its text is terminated.
        const size_t most = GlobalSize(memory) / sizeof(char16_t);
        size_t length = 0;
        while (length < most && chars[length] != 0) ++length;
        const CString text(std::u16string(chars, length).c_str());
        GlobalUnlock(memory);
        if (m_pControl != nullptr) m_pControl->InsertSymbol(text);
      }
      GlobalFree(memory);
      return true;
    }
  }
  if (m_pControl != nullptr) m_pControl->InsertSelectedPositions();
  return true;
}

void CAccountBalanceGrid::Setup(int font_size) {
  SetCellMargin(1.2);
  SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  SetRowColor(RGB(190, 168, 109), RGB(228, 219, 194));
  InsertHiddenLabelColumn();
  CClientDC dc(this);
  const int pixels = dc.GetDeviceCaps(LOGPIXELSY);
  for (int column = 1; column <= kColumnCount; ++column) {
    const bool label = column % 2 == 1;
    auto* trait = CGridColumnTraitText::CreateInstance();
    LOGFONTW font{};
    font.lfHeight = -MulDiv(label ? 10 : 9, pixels, 80);
    font.lfWeight = label ? FW_BOLD : FW_NORMAL;
    const std::u16string face = label ? u"Arial" : u"Microsoft Sans Serif";
    face.copy(font.lfFaceName, face.size());
    trait->SetFont(&font);
    InsertColumnTrait(column, u"", label ? LVCFMT_RIGHT : LVCFMT_LEFT, -1, column - 1, trait);
  }
  for (int row = 0; row < kRowCount; ++row) InsertItem(row, u"");
  CreateViewListFont(font_size);
}

void CAccountBalanceGrid::SetLabels(int column, const CString& labels) {
  int position = 0;
  for (int row = 0; row < kRowCount; ++row) {
    const CString label = labels.Tokenize(u"|", position);
    SetItemText(row, column, label);
    if (label.IsEmpty()) break;
  }
}

void CAccountBalanceGrid::Fill(const CAccountBalanceCollection& balances) {
  const CString left[kRowCount] = {balances.GetTotalBuyingPowerStr(),   balances.GetTotalNetAssetValueStr(),
                                   balances.GetTotalMarginCallStr(),    balances.GetTotalProfitLossStr(),
                                   balances.GetTotalInitialMarginStr(), balances.GetTotalMaintainMarginStr()};
  const CString right[kRowCount] = {balances.GetTotalOpenBalanceStr(), balances.GetTotalCreditLimitStr(),
                                    balances.GetMaxMarginStr(),        balances.GetControlLevelStr(),
                                    balances.GetTotalMarginLevelStr(), balances.GetHandleAEStr()};
  for (int row = 0; row < kRowCount; ++row) {
    SetItemText(row, 2, left[row]);
    SetItemText(row, 4, right[row]);
  }
  FitColumns();
}

// The grid's fit measures the texts in the list's font, but each column draws its cells in a
// font of its own, smaller than the list's: a column fitted so is wider than its texts, and
// the four together are wider than the grid, which cuts the last one off. Each column takes
// instead the width of its widest text as it is drawn, with the room the fit leaves around a
// text; the last one also takes what the others leave of the grid.
void CAccountBalanceGrid::FitColumns() {
  FitAllColumns(TRUE);
  int others = 0;
  int last = 0;
  for (int column = 1; column <= kColumnCount; ++column) {
    const int room = GetColumnWidth(column) - m_MaxColsWidth[static_cast<size_t>(column)];
    const int width = room + WidestDrawnText(column);
    SetColumnWidth(column, width);
    if (column < kColumnCount) others += width;
    last = width;
  }
  // The client area as the narrower columns leave it: without the scroll bars the wider fit
  // had brought.
  CRect client;
  GetClientRect(&client);
  SetColumnWidth(kColumnCount, std::max(last, client.Width() - others));
}

int CAccountBalanceGrid::WidestDrawnText(int column) {
  auto* trait = dynamic_cast<CGridColumnTraitText*>(GetColumnTrait(column));
  CClientDC dc(this);
  int widest = 0;
  for (int row = 0; row < GetItemCount(); ++row) {
    LOGFONTW logfont{};
    GetFont()->GetLogFont(&logfont);
    if (trait != nullptr) trait->UpdateFont(*this, row, column, logfont);
    CFont font;
    font.CreateFontIndirect(&logfont);
    CFont* previous = dc.SelectObject(&font);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(GetItemText(row, column)).cx));
    dc.SelectObject(previous);
  }
  return widest;
}

int CPreviewMarginGridColumnTraitCheckBox::GetImageIndex(CGridListCtrlEx&, const int& nRow) {
  const auto order = m_pPane ? m_pPane->GetPreviewMarginOrder(nRow) : nullptr;
  return order ? (order->IsChecked() ? 1 : 0) : 0;
}

int CPreviewMarginGridColumnTraitAddDelButton::GetImageIndex(CGridListCtrlEx&, const int& nRow) {
  if (m_pPane == nullptr) return 0;
  return m_pPane->IsLastPreviewMarginOrder(nRow) ? 0 : 1;
}

int CPreviewMarginGridColumnTraitBuySellCheckButton::GetButtonState(int nRow) const {
  const auto order = m_pPane ? m_pPane->GetPreviewMarginOrder(nRow) : nullptr;
  return order ? order->GetBuySell() : -1;
}

bool CPreviewMarginGridColumnTraitExpriy::OnClickEditStart(CGridListCtrlEx&, int nRow, int, CPoint) {
  const auto order = m_pPane ? m_pPane->GetPreviewMarginOrder(nRow) : nullptr;
  return order ? order->IsSpecificDateValidity() : true;
}
