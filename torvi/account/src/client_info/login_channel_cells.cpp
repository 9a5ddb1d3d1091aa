#include "account/client_info/login_channel_cells.h"

#include "grid/traits/trait_drawing.h"
#include "module/account_module.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/gdi_icon.h"
#include "win32/image_loader.h"

void CGridColumnTraitLoginChannelCheckBox::Init(CGridListCtrlEx&, Callback callback) {
  SetImageSize(16, 16);
  const HMODULE module = account::ModuleHandle();
  const UINT icons[] = {kUncheckedIcon, kTickedIcon, kGreyTickIcon, m_nLastIcon};
  for (int state = 0; state < 4; ++state) {
    HICON icon = module != nullptr
                     ? static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(icons[state]), IMAGE_ICON, 16, 16, 0))
                     : nullptr;
    AddButton(icon, [callback, state](int row) {
      if (callback) callback(row, state);
    });
    if (icon != nullptr) ::DestroyIcon(icon);
  }
}

int CGridColumnTraitLoginChannelCheckBox::GetCheckState(int row) const {
  const auto found = m_mapStates.find(row);
  return found != m_mapStates.end() ? found->second : kChannelUnticked;
}

void CGridColumnTraitLoginChannelCheckBox::RemoveRow(int row) {
  std::map<int, int> moved;
  for (const auto& [each, state] : m_mapStates) {
    if (each < row) moved[each] = state;
    if (each > row) moved[each - 1] = state;
  }
  m_mapStates = std::move(moved);
}

void CGridColumnLoginStatusRowColorStrategy::ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text,
                                                           COLORREF&) {
  const CString shown = owner.GetItemText(nRow, nCol);
  if (shown.IsEmpty()) return;
  text = shown == u"ONLINE" ? kOnlineColor : static_cast<COLORREF>(0xFFFFFFFF);
}

void CGridColumnTraitCreatePasswordAddOrEmailCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD,
                                                                LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD) || grid_traits::RowOf(pLVCD) != 0) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_font, dc);
  const bool add = pLVCD->iSubItem == 3;
  const bool pressed = m_nPressedRow == 0 && !m_bDisabled;
  const COLORREF fill = m_bDisabled ? RGB(191, 191, 191)
                        : pressed   ? RGB(0, 0, 255)
                        : add       ? RGB(255, 173, 0)
                                    : RGB(255, 215, 0);
  grid_traits::DrawFilledCell(owner, pLVCD, &m_font, fill, pressed ? RGB(255, 255, 255) : RGB(0, 0, 0), pressed, 2);
  *pResult |= CDRF_SKIPDEFAULT;
}

CWnd* CGridColumnTraitCreatePasswordAddOrEmailCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (nRow != 0) return nullptr;
  m_nPressedRow = 0;
  owner.InvalidateCell(nRow, nCol);
  if (!m_bDisabled) {
    if (CWnd* parent = owner.GetParent()) {
      parent->SendMessage(m_nMessage, 0, MAKELPARAM(static_cast<WORD>(nRow), static_cast<WORD>(nCol)));
    }
  }
  m_nPressedRow = -1;
  if (owner.GetSafeHwnd() != nullptr) owner.InvalidateCell(nRow, nCol);
  return nullptr;
}
