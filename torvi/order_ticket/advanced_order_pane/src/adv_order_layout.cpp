// The advanced order pane's arrangement: the compact layout made once at initialisation,
// the condition panels placed below the "Option" band with the pane growing by their height,
// the date row, the sizes asked of the host, the colours and the zoomed-out (200%) layout.
// Positions are pixels of the pane's client area.
#include <initializer_list>

#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "win32/system_metrics.h"

using namespace adv_order_ids;

namespace {

// The compact layout at 100%.
constexpr int kWidth = 250;
constexpr int kBandTop = 122;
constexpr int kBandHeight = 46;
// 122 + 46 + 5 = 173, five below the band's bottom edge at 168.
constexpr int kLowerTop = kBandTop + kBandHeight + 5;
constexpr int kCaptionWidth = 62;
constexpr int kFieldLeft = 70;
// The keep boxes are 16 wide, so they span 228 to 244 and leave 6 to the pane's right edge.
constexpr int kKeepLeft = kWidth - 22;

// The zoomed-out frame.
constexpr int kZoomedWidth = 396;
constexpr int kZoomedHeight = 305;

// The controls below the band, which move when the pane grows.
constexpr UINT kLowerControls[] = {kConfirmLabel, kConfirmYes,  kConfirmNo,  kInactiveCheck, kTPlusOneCheck,
                                   kConfirmCheck, kResetButton, kSellButton, kBuyButton};

// Decides whether the Open box and the client type list stay in use; where they do, they take a
// row of their own and the buttons stand lower.
bool CompanyTypeThree() { return static_cast<int>(AfxGetCompanyType()) == 3; }

// `rect` on the screen, in the coordinates the frame moves in: its parent's client area for a
// child frame, the screen for a top-level one.
CRect FramePlace(CWnd& frame, CRect rect) {
  if (CWnd* parent = (frame.GetStyle() & WS_CHILD) != 0 ? frame.GetParent() : nullptr) parent->ScreenToClient(&rect);
  return rect;
}

}  // namespace

// Helpers ------------------------------------------------------------------------------------

CRect CADVOrderDlg::ItemRect(UINT id) {
  // Stays (0, 0, 0, 0) when the pane has no such control; callers that need to tell the difference
  // ask GetDlgItem, as MoveItem does.
  CRect rect;
  if (CWnd* item = GetDlgItem(id)) {
    item->GetWindowRect(&rect);
    ScreenToClient(&rect);
  }
  return rect;
}

void CADVOrderDlg::PlaceItem(UINT id, const CRect& rect) {
  if (CWnd* item = GetDlgItem(id)) item->MoveWindow(rect);
}

// Shifts first, then moves only the right and bottom edges by the growth. With (-5, -26, 45, 6)
// the left edge goes 5 left, the right edge 40 right, the top 26 up and the bottom 20 up.
void CADVOrderDlg::MoveItem(UINT id, int dx, int dy, int grow_x, int grow_y) {
  CRect rect = ItemRect(id);
  // An existing control can have an all-zero rectangle too, so both tests are needed to recognise
  // a missing one.
  if (rect.IsRectNull() && GetDlgItem(id) == nullptr) return;
  rect.OffsetRect(dx, dy);
  rect.right += grow_x;
  rect.bottom += grow_y;
  PlaceItem(id, rect);
}

void CADVOrderDlg::ShowItem(UINT id, bool show) {
  if (CWnd* item = GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The window to resize when the pane changes size: the floating mini-frame, the MDI child that
// holds the pane as a tab, or else the pane itself. Callers compare the result with this before
// they size the pane separately.
CWnd* CADVOrderDlg::PaneFrame() {
  if (CPaneFrameWnd* mini = GetParentMiniFrame(TRUE)) return mini;
  if (IsMDITabbed() && GetParent() != nullptr) return GetParent();
  return this;
}

int CADVOrderDlg::TriggerPanelHeight() const { return m_bZoomedOut ? 115 : 60; }

// The initial arrangement ----------------------------------------------------------------------

void CADVOrderDlg::HideClientRow() {
  // The moves below are relative to where the controls stand, so running this a second time would
  // shift everything again. The rows underneath move up into the space of the hidden client row.
  for (UINT id : {kAccountEdit, kClientLabel, kKeepAccount, kAccountName}) ShowItem(id, false);
  if (!CompanyTypeThree()) ShowItem(kClientTypeCombo, false);
  MoveItem(kSymbolButton, 5, -28 + 3);
  MoveItem(kSymbolEdit, 5, -28 + 3, -40);
  MoveItem(kKeepSymbol, 5, -28);
  MoveItem(kPriceLabel, 2, -24);
  MoveItem(kPriceEdit, -5, -26, 45, 6);
  MoveItem(kQtyLabel, 2, -30);
  MoveItem(kQtyEdit, -5, -8, 52, 1);
  MoveItem(kBuyButton, -25, -17, 0, 17);
  MoveItem(kSellButton, -35, -17, 0, 17);
  MoveItem(kKindCombo, 0, 0, -20);
  MoveItem(kOptionGroup, 0, 0, -40);
}

// GTC and DATE move into the place of the hidden FOK radio and TODAY into that of FAK. The old
// rectangles are read before anything moves, because the new places are derived from them.
void CADVOrderDlg::HideValidityExtras() {
  const CRect fok = ItemRect(kFokRadio);
  const CRect fak = ItemRect(kFakRadio);
  ShowItem(kFokRadio, false);
  ShowItem(kFakRadio, false);
  CRect gtc = ItemRect(kGtcRadio);
  CRect date = ItemRect(kDateRadio);
  PlaceItem(kGtcRadio, CRect(fok.TopLeft(), gtc.Size()));
  PlaceItem(kDateRadio, CRect(CPoint(fok.left + gtc.Width() + 4, fok.top), date.Size()));
  PlaceItem(kTodayRadio, CRect(fak.left, fak.top, fak.right + 10, fak.bottom));
  // Read again after the move, since the group box is to end 5 below DATE's new position.
  const CRect moved_date = ItemRect(kDateRadio);
  CRect group = ItemRect(kOptionGroup);
  group.bottom = moved_date.bottom + 5;
  PlaceItem(kOptionGroup, group);
  if (!CompanyTypeThree()) {
    ShowItem(kOpenCheck, false);
    GetDlgItem(kOpenCheck)->EnableWindow(FALSE);
  }
  ShowItem(kFifoCheck, false);
  GetDlgItem(kFifoCheck)->EnableWindow(FALSE);
}

// Works with absolute positions, so the result does not depend on how the controls stood before,
// unlike the relative moves of HideClientRow.
void CADVOrderDlg::ApplyCompactLayout() {
  m_bCompact = true;
  // Symbol row.
  PlaceItem(kSymbolButton, CRect(5, 6, 5 + kCaptionWidth, 30));
  PlaceItem(kKeepSymbol, CRect(kKeepLeft, 10, kKeepLeft + 16, 26));
  PlaceItem(kSymbolEdit, CRect(kFieldLeft, 6, kKeepLeft - 4, 30));
  // Price row, its steps and keep box; AO below it, or for an option (which has no AO) the
  // options value, its caption on one line from the field's left edge.
  PlaceItem(kPriceLabel, CRect(5, 43, 5 + kCaptionWidth, 59));
  PlaceItem(kPriceEdit, CRect(kFieldLeft, 36, kFieldLeft + 122, 66));
  // The two step buttons share the field's height: 36 to 51 for up, 51 to 66 for down. The
  // quantity steps split 90 to 114 at 102 in the same way.
  PlaceItem(kPriceUp, CRect(kFieldLeft + 126, 36, kFieldLeft + 144, 51));
  PlaceItem(kPriceDown, CRect(kFieldLeft + 126, 51, kFieldLeft + 144, 66));
  PlaceItem(kKeepPrice, CRect(kKeepLeft, 43, kKeepLeft + 16, 59));
  PlaceItem(kAOCheck, CRect(kFieldLeft, 68, kFieldLeft + 60, 86));
  PlaceItem(kOptionsValueLabel, CRect(kFieldLeft, 70, kFieldLeft + 96, 86));
  PlaceItem(kOptionsValue, CRect(kFieldLeft + 98, 70, kWidth - 6, 86));
  // Quantity row.
  PlaceItem(kQtyLabel, CRect(5, 95, 5 + kCaptionWidth, 111));
  PlaceItem(kQtyEdit, CRect(kFieldLeft, 90, kFieldLeft + 122, 114));
  PlaceItem(kQtyUp, CRect(kFieldLeft + 126, 90, kFieldLeft + 144, 102));
  PlaceItem(kQtyDown, CRect(kFieldLeft + 126, 102, kFieldLeft + 144, 114));
  PlaceItem(kKeepQty, CRect(kKeepLeft, 95, kKeepLeft + 16, 111));
  // The lower block: the three check boxes where the confirmation choice was, then Reset
  // 15 below Confirm, BUY and SELL beside it.
  for (UINT id : {kConfirmLabel, kConfirmYes, kConfirmNo}) ShowItem(id, false);
  // Hidden, but still given a place: MoveLowerControls shifts them with the rest of the lower
  // block. They overlap the check boxes, so they must not be shown together with them.
  PlaceItem(kConfirmLabel, CRect(5, kLowerTop, 60, kLowerTop + 18));
  PlaceItem(kConfirmYes, CRect(62, kLowerTop, 110, kLowerTop + 18));
  PlaceItem(kConfirmNo, CRect(112, kLowerTop, 160, kLowerTop + 18));
  PlaceItem(kInactiveCheck, CRect(5, kLowerTop, 85, kLowerTop + 18));
  PlaceItem(kTPlusOneCheck, CRect(88, kLowerTop, 150, kLowerTop + 18));
  PlaceItem(kConfirmCheck, CRect(153, kLowerTop, kWidth - 6, kLowerTop + 18));
  PlaceItem(kOpenCheck, CRect(5, kLowerTop + 18, 85, kLowerTop + 36));
  PlaceItem(kClientTypeCombo, CRect(88, kLowerTop + 18, kWidth - 6, kLowerTop + 40));
  const int lower = CompanyTypeThree() ? kLowerTop + 22 : kLowerTop;
  // The lower row starts at 173, which puts the buttons' reference line at 173 + 18 + 15 = 206.
  // With company type three the extra row adds 22 and the line is at 228.
  const int buttons_top = lower + 18 + 15;
  PlaceItem(kResetButton, CRect(5, buttons_top, 5 + kCaptionWidth, buttons_top + 18));
  const int buttons_bottom = buttons_top + 18;
  // (250 - 6 - 70) / 2 - 2 = 85, so BUY spans 70 to 155 and SELL, after a gap of 4, 159 to 244.
  const int button_width = (kWidth - 6 - (kFieldLeft)) / 2 - 2;
  // The side buttons begin 17 above Reset and end level with it, which makes them 35 high against
  // its 18.
  const CRect buy(kFieldLeft, buttons_top - 17, kFieldLeft + button_width, buttons_bottom);
  const CRect sell(buy.right + 4, buttons_top - 17, kWidth - 6, buttons_bottom);
  PlaceItem(kBuyButton, buy);
  PlaceItem(kSellButton, sell);
  // The Esc labels stand where the opposite button is.
  PlaceItem(kCancelSellLabel, buy);
  PlaceItem(kCancelBuyLabel, sell);
  ShowItem(kCancelSellLabel, false);
  ShowItem(kCancelBuyLabel, false);
  // The validity radios are hidden; the date picker is placed from DATE (ShowDateRow).
  PlaceItem(kFokRadio, CRect(10, 134, 48, 150));
  PlaceItem(kFakRadio, CRect(50, 134, 88, 150));
  PlaceItem(kGtcRadio, CRect(90, 134, 128, 150));
  PlaceItem(kTodayRadio, CRect(130, 134, kWidth - 10, 150));
  // Shares FAK's rectangle, which does no harm while both are hidden. ShowDateRow derives the date
  // picker's place from this one and from TODAY's right edge, so moving either moves the picker.
  PlaceItem(kDateRadio, CRect(50, 134, 88, 150));
  // Counts through the ids, so the validity radios must keep consecutive ids with FOK first and
  // DATE last.
  for (UINT id = kFokRadio; id <= kDateRadio; ++id) ShowItem(id, false);
  // The "Option" band with the kind list, the keep-kind box and the validity list; the
  // direction radios below the kind list, shown with the kinds that use them.
  PlaceItem(kOptionGroup, CRect(5, kBandTop, kWidth - 5, kBandTop + kBandHeight));
  // The rebuilt band lies over controls that precede it in the template: beneath them, so
  // that it takes none of their clicks.
  if (CWnd* band = GetDlgItem(kOptionGroup)) {
    ::SetWindowPos(band->GetSafeHwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // For a drop-down combo the height given includes the opened list: 200 here is room for the
  // list, not the height of the closed box.
  PlaceItem(kKindCombo, CRect(10, kBandTop + 16, 128, kBandTop + 216));
  PlaceItem(kKeepKind, CRect(132, kBandTop + 19, 148, kBandTop + 35));
  ShowItem(kKeepKind, true);
  PlaceItem(kValidityCombo, CRect(152, kBandTop + 16, kWidth - 10, kBandTop + 216));
  ShowItem(kValidityCombo, true);
  // The direction radios take 168 to 186, directly under the band, and so cross the lower row at
  // 173 unless that has been moved down.
  PlaceItem(kBuyRadio, CRect(10, kBandTop + kBandHeight, 70, kBandTop + kBandHeight + 18));
  PlaceItem(kSellRadio, CRect(75, kBandTop + kBandHeight, 135, kBandTop + kBandHeight + 18));
  ShowItem(kBuyRadio, false);
  ShowItem(kSellRadio, false);
  ShowItem(kDatePicker, false);
  FillPlainValidityList();
  OnSymbolChanged();
}

void CADVOrderDlg::MakeFonts() {
  // The fonts are made once; creating into a CFont that already holds a handle is an error in MFC.
  if (m_LabelFont.GetSafeHandle() != nullptr) return;
  // CreatePointFont counts in tenths of a point, so 85 is 8.5 points; the 16 given to CreateFont
  // below is a height in logical units.
  m_LabelFont.CreatePointFont(85, u"Arial");
  m_PriceFont.CreatePointFont(115, u"Arial");
  m_NameFont.CreateFont(16, 0, 0, 0, FW_HEAVY, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Calibri");
  m_NormalFont.CreatePointFont(85, u"Arial");
  m_ZoomedFont.CreatePointFont(127, u"Arial");
  CWnd* caption = GetDlgItem(kAccountName);
  CDC* dc = caption != nullptr ? caption->GetDC() : nullptr;
  m_NormalCaptionFont.CreatePointFont(90, u"Arial", dc);
  m_ZoomedCaptionFont.CreatePointFont(130, u"Arial", dc);
  // Released only after both caption fonts are made, since CreatePointFont uses the device context
  // to turn points into logical units.
  if (dc != nullptr) caption->ReleaseDC(dc);
  ApplyFonts(false);
}

// Controls only refer to the font they are given and do not own it, so the fonts are members that
// have to outlive the controls. FALSE suppresses the immediate redraw of each control.
void CADVOrderDlg::ApplyFonts(bool zoomed) {
  CFont& font = zoomed ? m_ZoomedFont : m_LabelFont;
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    if (child->GetParent() != this) continue;
    const UINT id = child->GetDlgCtrlID();
    if (id == kPriceEdit) {
      child->SetFont(zoomed ? &m_ZoomedFont : &m_PriceFont, FALSE);
    } else if (id == kAccountName) {
      child->SetFont(zoomed ? &m_ZoomedCaptionFont : &m_NormalCaptionFont, FALSE);
    } else {
      child->SetFont(&font, FALSE);
    }
  }
}

// Growing and placing --------------------------------------------------------------------------

void CADVOrderDlg::MoveLowerControls(int dy, bool with_labels) {
  for (UINT id : kLowerControls) MoveItem(id, 0, dy);
  // These two take part in the lower block only for company type three; otherwise they are hidden
  // and keep their place.
  if (CompanyTypeThree()) {
    MoveItem(kOpenCheck, 0, dy);
    MoveItem(kClientTypeCombo, 0, dy);
  }
  if (with_labels) {
    MoveItem(kCancelSellLabel, 0, dy);
    MoveItem(kCancelBuyLabel, 0, dy);
  }
}

// A negative dy shrinks the pane by the same steps. The band itself keeps its height here, which
// is why ShowDateRow, which also stretches the band, does these steps on its own.
void CADVOrderDlg::GrowPane(int dy, bool with_labels) {
  if (dy == 0) return;
  GrowFrame(dy);
  MoveLowerControls(dy, with_labels);
  Invalidate();
}

void CADVOrderDlg::GrowFrame(int dy) {
  CWnd* frame = PaneFrame();
  CRect before;
  // The height before the frame moves is what later tells whether the frame has already resized
  // the pane.
  GetWindowRect(&before);
  CRect rect;
  frame->GetWindowRect(&rect);
  rect = FramePlace(*frame, rect);
  rect.bottom += dy;
  frame->MoveWindow(rect);
  // Without a separate frame, the move above has already sized the pane.
  if (frame == this) return;
  // The pane fills its frame. A frame that lays the pane out as it is sized (an MDI child)
  // has grown it already; one that does so later has not, and the pane grows by itself, once.
  CRect pane;
  GetWindowRect(&pane);
  // With dy 60 and a pane 240 high, a height of 300 now means the frame did the work; still 240
  // means the pane must grow here. Growing without this test could add the 60 twice. A pane of
  // zero height is left as it is.
  if (pane.Height() == 0 || pane.Height() != before.Height()) return;
  // MoveWindow takes a child's position in its parent's client coordinates, not the screen's.
  GetParent()->ScreenToClient(&pane);
  pane.bottom += dy;
  MoveWindow(pane);
}

void CADVOrderDlg::PlacePanel(CWnd& panel) {
  const CRect group = ItemRect(kOptionGroup);
  CRect rect;
  panel.GetWindowRect(&rect);
  // A panel keeps its present size unless one of the cases below sets another.
  CSize size = rect.Size();
  // A slot may hold no panel; the null it then yields never equals the address of a real one.
  if (m_bZoomedOut && (&panel == (m_Panels[3] ? m_Panels[3]->GetPanelWindow() : nullptr) ||
                       &panel == (m_Panels[8] ? m_Panels[8]->GetPanelWindow() : nullptr))) {
    size = CSize(355, 100);
  }
  // Derived from the band's present bottom edge, so the band has to be in its final place before a
  // panel is placed.
  int top = group.bottom + 5;
  // The zoomed-out trigger panel is larger and stands 5 units higher.
  if (m_Panels[1] && &panel == m_Panels[1]->GetPanelWindow()) {
    size = m_bZoomedOut ? CSize(360, 95) : m_szTriggerPanel;
    if (m_bZoomedOut) top -= 5;
  }
  panel.SetWindowPos(nullptr, 5, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CADVOrderDlg::ShowDateRow(bool show) {
  // The steps below are relative; without this test a second call with the same value would move
  // everything by 35 again.
  if (show == m_bDateRowShown) return;
  const int dy = show ? 35 : -35;
  m_bDateRowShown = show;
  GrowFrame(dy);
  // Only the bottom edge moves: the band stretches to take in the date picker while its lists stay
  // where they are.
  MoveItem(kOptionGroup, 0, 0, 0, dy);
  MoveLowerControls(dy, true);
  for (int slot = 1; slot <= kLastKind; ++slot) {
    // Shown panels are shifted by hand, keeping their size. Hidden ones are passed over, since
    // PlacePanel works out a position from the band anyway.
    if (m_Panels[slot] && m_PanelShown[slot]) {
      CWnd* panel = m_Panels[slot]->GetPanelWindow();
      CRect placed;
      panel->GetWindowRect(&placed);
      ScreenToClient(&placed);
      placed.OffsetRect(0, dy);
      panel->MoveWindow(placed);
    }
  }
  if (show) {
    const CRect date = ItemRect(kDateRadio);
    const CRect today = ItemRect(kTodayRadio);
    // In the compact layout DATE is at 50 to 88 by 134 to 150 and TODAY ends at 240, so the picker
    // gets 10 to 240 by 175 to 195, inside the band that now reaches down to 203.
    PlaceItem(kDatePicker, CRect(date.left - 40, date.bottom + 25, today.right, date.bottom + 45));
  }
  ShowItem(kDatePicker, show);
  Invalidate();
}

// Sizes asked of the host ------------------------------------------------------------------------

BOOL CADVOrderDlg::OnBeforeFloat(CRect& rect, AFX_DOCK_METHOD dock_method) {
  // Once the window exists, the proposed size is replaced by one that fits the controls, before
  // the base class sees it; the top left corner stays as given. The keep-symbol box marks the
  // right edge, the lower of Reset and BUY the bottom.
  if (GetSafeHwnd() != nullptr) {
    const CRect keep = ItemRect(kKeepSymbol);
    const CRect reset = ItemRect(kResetButton);
    const CRect buy = ItemRect(kBuyButton);
    const int bottom = std::max(reset.bottom, buy.bottom);
    rect.right = rect.left + keep.right + 2 * GetSystemMetrics(SM_CXBORDER) + 11;
    rect.bottom = rect.top + bottom + 2 * GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION) + 2;
  }
  return CRCPaneDialog::OnBeforeFloat(rect, dock_method);
}

void CADVOrderDlg::GetMDIPlacement(WINDOWPLACEMENT* placement) {
  // The base class fills in the placement first; afterwards only the right and bottom edges are
  // replaced, so its position stands.
  CRCPaneDialog::GetMDIPlacement(placement);
  if (placement == nullptr || GetSafeHwnd() == nullptr) return;
  const CRect keep = ItemRect(kKeepSymbol);
  const CRect reset = ItemRect(kResetButton);
  const CRect buy = ItemRect(kBuyButton);
  const int bottom = std::max(reset.bottom, buy.bottom);
  RECT& normal = placement->rcNormalPosition;
  normal.right = normal.left + keep.right + 2 * GetSystemMetrics(SM_CXDLGFRAME) + 11;
  normal.bottom = normal.top + bottom + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) + 2;
}

LRESULT CADVOrderDlg::OnMdiSize(WPARAM, LPARAM) {
  // Only a pane that is a tab of an MDI child has a child window to fit; in other states the
  // message does nothing.
  if (!CConfigData::GetInstance()->IsMDIEnable() || !IsMDITabbed() || GetParent() == nullptr) return 0;
  CWnd* frame = GetParent();
  // A child that opened maximised (in the place of a maximised one) keeps the client area.
  if (frame->IsZoomed()) return 0;
  const CRect keep = ItemRect(kKeepPrice);
  // The child ends 20 below the lowest of the lower row: Reset, BUY and SELL sit under the
  // Confirm box, and a child that ended under the box would cut them off.
  int bottom = ItemRect(kConfirmCheck).bottom;
  for (UINT id : {kResetButton, kBuyButton, kSellButton}) bottom = std::max(bottom, ItemRect(id).bottom);
  CRect rect;
  frame->GetWindowRect(&rect);
  if (CWnd* parent = frame->GetParent()) parent->ScreenToClient(&rect);
  // Only the lower right corner matters: it marks where the client area should end, and is taken
  // from the pane's coordinates over the screen into the frame's.
  CRect client_end(0, 0, keep.right + 10, bottom + 20);
  ClientToScreen(&client_end);
  frame->ScreenToClient(&client_end);
  CRect client;
  frame->GetClientRect(&client);
  // The outer rectangle changes by the difference between wanted and present client end, so
  // caption and borders need no calculation. If the client is 300 wide and should end at 254, the
  // child becomes 46 narrower.
  rect.right += client_end.right - client.right;
  rect.bottom += client_end.bottom - client.bottom;
  frame->MoveWindow(rect);
  return 0;
}

// Colours ------------------------------------------------------------------------------------

BOOL CADVOrderDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillSolidRect(client, RGB(195, 193, 193));
  // Reports the background as drawn, so no default erasing follows.
  return TRUE;
}

HBRUSH CADVOrderDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  switch (nCtlColor) {
    case CTLCOLOR_STATIC:
    case CTLCOLOR_BTN:
      pDC->SetBkMode(TRANSPARENT);
      // The brush handed back is used after this function returns, so it belongs to the pane and
      // is not made anew for each message.
      return static_cast<HBRUSH>(m_BackgroundBrush.GetSafeHandle());
    case CTLCOLOR_DLG:
      return static_cast<HBRUSH>(m_BackgroundBrush.GetSafeHandle());
    default:
      return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  }
}

// Zoom ---------------------------------------------------------------------------------------

void CADVOrderDlg::ZoomTo(bool zoomed_out) {
  // A repeated request must stop here, because each switch takes the panel and the date row away
  // and puts them back.
  if (zoomed_out == m_bZoomedOut || GetSafeHwnd() == nullptr) return;
  // The state is noted before the hiding calls change it. Slot 1 holds the trigger panel for kind
  // 2 as well, hence the choice between 1 and 2 below.
  const bool trigger_shown = m_PanelShown[1];
  const int trigger_kind = m_nCurrentKind;
  const bool date_shown = m_bDateRowShown;
  // The trigger panel and the date row change the pane's height, so they go before the switch and
  // RecordLayout sees the plain arrangement.
  if (trigger_shown) ShowPanel(trigger_kind == 2 ? 2 : 1, false);
  if (date_shown) ShowDateRow(false);
  if (zoomed_out) {
    ZoomOut();
  } else {
    ZoomIn();
  }
  // Set between hiding and showing: what was shown is removed by the measures of the old layout
  // and comes back by those of the new one, such as TriggerPanelHeight's 60 or 115.
  m_bZoomedOut = zoomed_out;
  if (date_shown) ShowDateRow(true);
  if (trigger_shown) ShowPanel(trigger_kind == 2 ? 2 : 1, true);
  Invalidate();
  SetLang(CConfigData::GetInstance()->GetLangue());
}

void CADVOrderDlg::RecordLayout() {
  // The rectangles are taken once, at the first zoom out, and serve every later return to the
  // normal layout.
  if (m_bLayoutRecorded) return;
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    const UINT id = child->GetDlgCtrlID();
    // Controls with id 0 or -1 cannot be told apart by id, so the map could not give them back
    // their places.
    if (id == 0 || id == static_cast<UINT>(-1)) continue;
    CRect rect;
    child->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_mapRecordedRects[id] = rect;
  }
  // Kept in screen coordinates, unlike the controls' rectangles; ZoomIn converts it through
  // FramePlace.
  PaneFrame()->GetWindowRect(&m_rcRecordedFrame);
  m_bLayoutRecorded = true;
}

void CADVOrderDlg::FillFrame(CWnd& frame) {
  if (&frame == this) return;
  CRect client;
  frame.GetClientRect(&client);
  CRect pane;
  GetWindowRect(&pane);
  frame.ScreenToClient(&pane);
  // The pane keeps its top left corner and reaches to the client area's end: at (0, 24) in a
  // client of 390 by 280 it becomes 390 by 256.
  MoveWindow(pane.left, pane.top, client.Width() - pane.left, client.Height() - pane.top);
}

void CADVOrderDlg::PlaceShownPanels() {
  for (int slot = 1; slot <= kLastKind; ++slot) {
    if (m_Panels[slot] && m_PanelShown[slot]) PlacePanel(*m_Panels[slot]->GetPanelWindow());
  }
}

void CADVOrderDlg::ZoomOut() {
  // Has to come before the fonts and moves below, or the zoomed positions would be recorded as the
  // normal ones.
  RecordLayout();
  ApplyFonts(true);
  CWnd* frame = PaneFrame();
  CRect rect;
  frame->GetWindowRect(&rect);
  rect = FramePlace(*frame, rect);
  // The frame keeps its top left corner and takes a fixed size; FillFrame then fits the pane to
  // it.
  frame->MoveWindow(rect.left, rect.top, kZoomedWidth, kZoomedHeight);
  FillFrame(*frame);
  const int row = 30;
  const int gap = 5;
  // Row tops are 5 + 35 * n: 5, 40, 75, 110 and 145 for rows 0 to 4.
  auto top = [&](int at) { return gap + at * (row + gap); };
  // Captions in a column from x 5, wide enough for the Chinese captions at the zoomed size;
  // the band's caption stands above its lists.
  constexpr int kCaptionRight = 80;
  constexpr int kZoomedFieldLeft = 85;
  constexpr int kBandCaption = 18;
  // The client controls and the symbol controls are both given row 0. They do not clash as long as
  // HideClientRow has hidden the client ones.
  PlaceItem(kClientLabel, CRect(5, top(0), kCaptionRight, top(0) + row));
  PlaceItem(kAccountEdit, CRect(kZoomedFieldLeft, top(0), 205, top(0) + row));
  PlaceItem(kKeepAccount, CRect(210, top(0), 235, top(0) + row));
  PlaceItem(kAccountName, CRect(240, top(0), 385, top(0) + row));
  PlaceItem(kSymbolButton, CRect(5, top(0), kCaptionRight, top(0) + row));
  PlaceItem(kSymbolEdit, CRect(kZoomedFieldLeft, top(0), 345, top(0) + row));
  PlaceItem(kKeepSymbol, CRect(355, top(0) + 7, 371, top(0) + 23));
  PlaceItem(kPriceLabel, CRect(5, top(1), kCaptionRight, top(1) + row));
  PlaceItem(kPriceEdit, CRect(kZoomedFieldLeft, top(1), 290, top(1) + row));
  PlaceItem(kPriceUp, CRect(295, top(1), 315, top(1) + row / 2));
  PlaceItem(kPriceDown, CRect(295, top(1) + row / 2, 315, top(1) + row));
  PlaceItem(kKeepPrice, CRect(355, top(1) + 7, 371, top(1) + 23));
  PlaceItem(kQtyLabel, CRect(5, top(2), kCaptionRight, top(2) + row));
  PlaceItem(kQtyEdit, CRect(kZoomedFieldLeft, top(2), 290, top(2) + row));
  PlaceItem(kQtyUp, CRect(295, top(2), 315, top(2) + row / 2));
  PlaceItem(kQtyDown, CRect(295, top(2) + row / 2, 315, top(2) + row));
  PlaceItem(kKeepQty, CRect(355, top(2) + 7, 371, top(2) + 23));
  PlaceItem(kAOCheck, CRect(kZoomedFieldLeft, top(3), 175, top(3) + row));
  PlaceItem(kOptionsValueLabel, CRect(180, top(3), 280, top(3) + row));
  PlaceItem(kOptionsValue, CRect(285, top(3), 385, top(3) + row));
  const int band = top(4);
  PlaceItem(kOptionGroup, CRect(5, band, 385, band + kBandCaption + row + 6));
  PlaceItem(kKindCombo, CRect(10, band + kBandCaption, 190, band + kBandCaption + 200));
  PlaceItem(kKeepKind, CRect(195, band + kBandCaption + 7, 211, band + kBandCaption + 23));
  PlaceItem(kValidityCombo, CRect(215, band + kBandCaption, 380, band + kBandCaption + 200));
  PlaceItem(kBuyRadio, CRect(10, band + kBandCaption + row + 6, 100, band + kBandCaption + row + 26));
  PlaceItem(kSellRadio, CRect(105, band + kBandCaption + row + 6, 195, band + kBandCaption + row + 26));
  // 145 + 18 + 30 + 12 = 205, six below the band's bottom edge at 199.
  const int lower = band + kBandCaption + row + 12;
  PlaceItem(kInactiveCheck, CRect(5, lower, 115, lower + row));
  PlaceItem(kTPlusOneCheck, CRect(120, lower, 210, lower + row));
  PlaceItem(kConfirmCheck, CRect(215, lower, 385, lower + row));
  PlaceItem(kConfirmLabel, CRect(5, lower, 65, lower + row));
  PlaceItem(kConfirmYes, CRect(70, lower, 140, lower + row));
  PlaceItem(kConfirmNo, CRect(145, lower, 215, lower + row));
  PlaceItem(kOpenCheck, CRect(5, lower + row + gap, 115, lower + 2 * row + gap));
  PlaceItem(kClientTypeCombo, CRect(120, lower + row + gap, 300, lower + 2 * row + gap));
  // 240, or 275 where company type three needs the row above for the Open box and the client type
  // list.
  const int buttons = lower + row + gap + (CompanyTypeThree() ? row + gap : 0);
  PlaceItem(kResetButton, CRect(5, buttons, 85, buttons + row));
  PlaceItem(kBuyButton, CRect(90, buttons - 10, 235, buttons + row));
  PlaceItem(kSellButton, CRect(240, buttons - 10, 385, buttons + row));
  // Each Esc label covers the opposite side's button, because ArmDirection hides that button when
  // it shows the label.
  PlaceItem(kCancelSellLabel, CRect(90, buttons - 10, 235, buttons + row));
  PlaceItem(kCancelBuyLabel, CRect(240, buttons - 10, 385, buttons + row));
  // DATE and TODAY get no height: here they serve only as reference for ShowDateRow, which places
  // the picker at 60 to 380 by 190 to 210 from them.
  PlaceItem(kDateRadio, CRect(100, band + 20, 160, band + 20));
  PlaceItem(kTodayRadio, CRect(165, band + 20, 380, band + 20));
  PlaceShownPanels();
}

void CADVOrderDlg::ZoomIn() {
  ApplyFonts(false);
  // PlaceItem passes over an id whose control no longer exists, so an outdated entry does no harm.
  for (const auto& [id, rect] : m_mapRecordedRects) PlaceItem(id, rect);
  CWnd* frame = PaneFrame();
  CRect rect = m_rcRecordedFrame;
  rect = FramePlace(*frame, rect);
  frame->MoveWindow(rect);
  FillFrame(*frame);
  // Comes after the band is back at its recorded place, since PlacePanel reads the band's bottom
  // edge.
  PlaceShownPanels();
}
