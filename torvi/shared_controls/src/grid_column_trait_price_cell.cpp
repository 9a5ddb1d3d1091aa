#include "shared_controls/grid_column_trait_price_cell.h"

#include <cfloat>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "order_cell_support.h"
#include "torviapi/context/symbol_detail.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/price_text_drawing.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"

namespace {

constexpr COLORREF kSide0 = RGB(153, 204, 255);
constexpr COLORREF kSide1 = RGB(255, 192, 203);
constexpr COLORREF kPriceBlue = RGB(0, 0, 255);

bool PickListPreferred() { return CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0; }

}  // namespace

CGridColumnTraitPriceCell::CGridColumnTraitPriceCell(void* owner, SideCallback side, TickCallback tick,
                                                     RowTestCallback rowTest, int edit, int columnFlag)
    : m_Side(side), m_RowTest(rowTest), m_Tick(tick), m_pOwner(owner), m_nEdit(edit), m_nColumnFlag(columnFlag) {}

CGridColumnTraitPriceCell::~CGridColumnTraitPriceCell() {
  if (m_pPickList != nullptr && m_pPickList->GetSafeHwnd() != nullptr) {
    m_pPickList->DestroyWindow();
  }
}

CGridColumnTraitPriceCell* CGridColumnTraitPriceCell::CreateInstance(void* owner, SideCallback side, TickCallback tick,
                                                                     RowTestCallback rowTest, int edit,
                                                                     int columnFlag) {
  return new CGridColumnTraitPriceCell(owner, side, tick, rowTest, edit, columnFlag);
}

bool CGridColumnTraitPriceCell::OnClickEditStart(CGridListCtrlEx& /*owner*/, int /*nRow*/, int /*nCol*/,
                                                 CPoint /*pt*/) {
  return m_nEdit != 0 && PickListPreferred();
}

void CGridColumnTraitPriceCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  if (!PickListPreferred()) {
    CGridColumnTraitNormalPriceCell::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  const int nRow = grid_traits::RowOf(pLVCD);
  int side = -1;
  if (m_Side != nullptr) {
    double price = 0.0;
    side = m_Side(nRow, m_nColumnFlag != 0 ? pLVCD->iSubItem : -1, price, m_pOwner);
    if (side == -1) {
      CGridColumnTraitNormalPriceCell::OnCustomDraw(owner, pLVCD, pResult);
      return;
    }
  }
  CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  const bool current = nRow == m_nCurrentRow;
  COLORREF previousText = CLR_INVALID;
  if (current) {
    previousText = dc.SetTextColor(grid_traits::kWhite);
    dc.FillSolidRect(&rect, kPriceBlue);
  } else if (side == 0 || side == 1) {
    dc.FillSolidRect(&rect, side == 0 ? kSide0 : kSide1);
  }
  DrawPriceText(&dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
  if (previousText != CLR_INVALID) dc.SetTextColor(previousText);
  if (current) {
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameDark, grid_traits::kFrameLight);
  } else {
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
  }
  *pResult = CDRF_SKIPDEFAULT;
}

CWnd* CGridColumnTraitPriceCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (m_nEdit == 0 || !PickListPreferred()) return nullptr;
  int side = -1;
  double price = DBL_MAX;
  if (m_Side != nullptr) {
    side = m_Side(nRow, nCol, price, m_pOwner);
    if (side == -1 || price == DBL_MAX) return nullptr;
  }
  if (m_RowTest != nullptr && m_RowTest(nRow, m_pOwner)) return nullptr;
  m_nCurrentRow = nRow;
  order_cells::InvalidateCell(owner, nRow, nCol);
  int decimals = 2;
  int ticksPerPoint = 100;
  double tickPrice = 1.0;
  if (m_Tick != nullptr) m_Tick(m_pOwner, nRow, decimals, ticksPerPoint, tickPrice);
  order_cells::SendEditBegin(owner, nRow);
  const CString symbolText = owner.GetItemText(nRow, kSymbolColumn);
  const std::string symbol = win32::WideToMultiByte(symbolText.GetString(), CP_THREAD_ACP);
  const auto record = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!record) return nullptr;
  SymbolDetail detail;
  detail.LoadFromRecord(*record);
  if (m_pPickList == nullptr) {
    auto made = std::make_unique<CListPopup>();
    if (!made->Create(CListPopup::kTemplate, nullptr)) return nullptr;
    made->SetParentPtr(owner.GetSafeHwnd());
    made->SetCurPushPtr(&m_nCurrentRow);
    m_pPickList = std::move(made);
  }
  CListPopup& pickList = *m_pPickList;
  pickList.IsSwapSymobl(detail.IsSpreads());
  pickList.SetDecAndTickPerPoint(decimals, ticksPerPoint);
  pickList.SetTickPrice(tickPrice);
  if (pickList.IsWindowVisible()) pickList.ShowWindow(SW_HIDE);
  pickList.SetColors(side == 0 ? kSide0 : kSide1);
  pickList.SetCell(nRow, nCol);
  pickList.SetValueType(owner.GetItemText(nRow, nCol), 0);
  CRect window;
  pickList.GetWindowRect(&window);
  CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  owner.ClientToScreen(&cell);
  pickList.SetWindowPos(nullptr, cell.left - window.Width(), cell.top - kAboveCell, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return &pickList;
}
