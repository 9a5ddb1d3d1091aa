/*
 * Draws ribbon, menu, header, task pane and button parts in the colours of one current look. A
 * look is a class whose constructor copies a colour table into m_colors; the drawing methods are
 * shared and read that table. SetDefaultManager replaces the current manager and repaints the
 * thread's windows, while GetInstance creates the plain look if there is none. Many methods return
 * the text colour to go with the background, leaving the text itself to the caller.
 * AFX_GLOBAL_DATA separately caches system colours and the common GUI fonts.
 */
#include "mfc/visual_manager.h"

#include <memory>

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/owner_draw.h"
#include "win32/system_metrics.h"
#include "win32/thread.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

// These entries let SetDefaultManager create a look from its CRuntimeClass. The second name is the
// base that IsDerivedFrom follows, so it has to match the real base class.
IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOfficeXP, CMFCVisualManager)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManager)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2003, CMFCVisualManagerOfficeXP)
IMPLEMENT_DYNCREATE(CMFCVisualManagerVS2005, CMFCVisualManagerOffice2003)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2007, CMFCVisualManagerOffice2003)

BOOL CMFCVisualManagerWindows::m_b3DTabsXPTheme = FALSE;
// Read when an Office 2007 manager is constructed, so a manager that already exists keeps its
// colours after a change.
CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::m_Style =
    CMFCVisualManagerOffice2007::Office2007_LunaBlue;

namespace {

// The sole owner of the current manager, shared by all threads; resetting it deletes the old one.
std::unique_ptr<CMFCVisualManager>& CurrentManager() {
  static std::unique_ptr<CMFCVisualManager> manager;
  return manager;
}

// The colours of each look, in the order of AFX_LOOK_COLORS.
constexpr AFX_LOOK_COLORS kPlainLook = {RGB(240, 240, 240), RGB(160, 160, 160), RGB(0, 0, 0),       RGB(128, 128, 128),
                                        RGB(250, 250, 250), RGB(225, 225, 225), RGB(204, 228, 247), RGB(0, 120, 215),
                                        RGB(188, 220, 244), RGB(250, 250, 250), RGB(225, 225, 225), RGB(60, 110, 180)};
// The tables are filled by position, so moving a field in AFX_LOOK_COLORS would recolour every
// look without a compile error.
constexpr AFX_LOOK_COLORS kOfficeXPLook = {RGB(246, 244, 236), RGB(166, 166, 166), RGB(0, 0, 0),
                                           RGB(141, 141, 141), RGB(252, 252, 249), RGB(219, 216, 209),
                                           RGB(182, 189, 210), RGB(10, 36, 106),   RGB(212, 213, 216),
                                           RGB(252, 252, 249), RGB(219, 216, 209), RGB(10, 36, 106)};
constexpr AFX_LOOK_COLORS kWindowsLook = {RGB(236, 233, 216), RGB(172, 168, 153), RGB(0, 0, 0),
                                          RGB(172, 168, 153), RGB(252, 252, 254), RGB(226, 222, 205),
                                          RGB(193, 210, 238), RGB(49, 106, 197),  RGB(225, 230, 232),
                                          RGB(255, 255, 255), RGB(236, 233, 216), RGB(0, 84, 227)};
constexpr AFX_LOOK_COLORS kOffice2003Look = {RGB(196, 218, 250), RGB(59, 97, 156),   RGB(0, 0, 0),
                                             RGB(141, 141, 141), RGB(227, 239, 255), RGB(158, 190, 245),
                                             RGB(255, 238, 194), RGB(0, 0, 128),     RGB(255, 192, 111),
                                             RGB(246, 246, 246), RGB(158, 190, 245), RGB(0, 45, 150)};
constexpr AFX_LOOK_COLORS kVS2005Look = {RGB(229, 229, 215), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(141, 141, 141),
                                         RGB(252, 252, 249), RGB(204, 199, 186), RGB(193, 210, 238), RGB(49, 106, 197),
                                         RGB(225, 230, 232), RGB(252, 252, 249), RGB(204, 199, 186), RGB(49, 106, 197)};
// Office 2007: blue, black, aqua and silver, by the Style numbers.
constexpr AFX_LOOK_COLORS kOffice2007Looks[] = {
    {RGB(191, 219, 255), RGB(141, 178, 227), RGB(21, 66, 139), RGB(141, 141, 141), RGB(219, 234, 255),
     RGB(173, 209, 255), RGB(255, 231, 162), RGB(219, 206, 153), RGB(255, 189, 105), RGB(250, 250, 250),
     RGB(101, 147, 207), RGB(30, 80, 160)},
    {RGB(83, 83, 83), RGB(145, 145, 145), RGB(255, 255, 255), RGB(160, 160, 160), RGB(222, 222, 222), RGB(60, 60, 60),
     RGB(255, 231, 162), RGB(219, 206, 153), RGB(255, 189, 105), RGB(250, 250, 250), RGB(43, 43, 43), RGB(20, 20, 20)},
    {RGB(196, 211, 223), RGB(158, 176, 192), RGB(33, 52, 72), RGB(141, 141, 141), RGB(228, 236, 242),
     RGB(173, 194, 211), RGB(255, 231, 162), RGB(219, 206, 153), RGB(255, 189, 105), RGB(250, 250, 250),
     RGB(141, 164, 184), RGB(60, 100, 130)},
    {RGB(208, 212, 221), RGB(164, 171, 186), RGB(76, 83, 92), RGB(141, 141, 141), RGB(236, 238, 242),
     RGB(190, 196, 208), RGB(255, 231, 162), RGB(219, 206, 153), RGB(255, 189, 105), RGB(250, 250, 250),
     RGB(160, 166, 178), RGB(110, 116, 128)},
};

// A null DC is accepted, so a method can still be called for the text colour it returns.
void Fill(CDC* pDC, const CRect& rect, COLORREF colour) {
  if (pDC != nullptr) pDC->FillSolidRect(&rect, colour);
}

// The same colour for both edges turns the 3D rectangle into a flat one-pixel frame inside the
// rectangle.
void Frame(CDC* pDC, const CRect& rect, COLORREF colour) {
  if (pDC != nullptr) pDC->Draw3dRect(&rect, colour, colour);
}

BOOL CALLBACK RedrawTopLevel(HWND window, LPARAM) {
  // Hidden windows are skipped, as they paint when they are shown. The others repaint before the
  // call returns, frames and children included.
  if (IsWindowVisible(window)) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  // TRUE keeps the enumeration going; FALSE would leave the remaining windows in the old look.
  return TRUE;
}

}  // namespace

CMFCVisualManager::CMFCVisualManager() : m_colors(kPlainLook) {}
CMFCVisualManager::~CMFCVisualManager() = default;

// Base constructors run first, so the last table assigned wins: an Office 2007 manager holds the
// plain, XP and 2003 colours in turn before its own.
CMFCVisualManagerOfficeXP::CMFCVisualManagerOfficeXP() { m_colors = kOfficeXPLook; }
CMFCVisualManagerWindows::CMFCVisualManagerWindows() { m_colors = kWindowsLook; }
CMFCVisualManagerOffice2003::CMFCVisualManagerOffice2003() { m_colors = kOffice2003Look; }
CMFCVisualManagerVS2005::CMFCVisualManagerVS2005() { m_colors = kVS2005Look; }
CMFCVisualManagerOffice2007::CMFCVisualManagerOffice2007() { m_colors = kOffice2007Looks[m_Style]; }

BOOL CMFCVisualManagerOffice2007::SetStyle(Style style, LPCWSTR) {
  // The style is used unchecked as an index into kOffice2007Looks, so a value out of range must be
  // refused here.
  if (style < Office2007_LunaBlue || style > Office2007_Silver) return FALSE;
  // Shows up only in managers made later: call SetStyle first and SetDefaultManager after it.
  m_Style = style;
  return TRUE;
}

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::GetStyle() { return m_Style; }

void CMFCVisualManager::SetDefaultManager(CRuntimeClass* pRTI) {
  // The check is what makes the static_cast below valid. A null or unrelated class leaves the
  // current look as it is.
  if (pRTI == nullptr || !pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager))) return;
  CObject* made = pRTI->CreateObject();
  if (made == nullptr) return;
  // The new manager exists before the old one is deleted, so a failed creation changes nothing.
  // Pointers obtained earlier from GetInstance are dead after this.
  CurrentManager().reset(static_cast<CMFCVisualManager*>(made));
  RedrawAll();
}

CMFCVisualManager* CMFCVisualManager::GetInstance() {
  auto& manager = CurrentManager();
  // Also the way back after DestroyInstance: the next caller gets the plain look, not the one that
  // was destroyed.
  if (!manager) manager = std::make_unique<CMFCVisualManager>();
  return manager.get();
}

void CMFCVisualManager::DestroyInstance(BOOL) { CurrentManager().reset(); }

// Reaches the top-level windows of the calling thread; windows of other threads keep their old
// pixels until they repaint.
void CMFCVisualManager::RedrawAll() { EnumThreadWindows(GetCurrentThreadId(), &RedrawTopLevel, 0); }

void CMFCVisualManager::OnFillRibbonBar(CDC* pDC, CRect rectBar) { Fill(pDC, rectBar, m_colors.clrBarFace); }

COLORREF CMFCVisualManager::OnDrawRibbonCategoryTab(CDC* pDC, CRect rectTab, BOOL bIsActive) {
  // An inactive tab paints nothing, so the bar's background shows through.
  if (!bIsActive) return m_colors.clrText;
  Fill(pDC, rectTab, m_colors.clrTabActive);
  Frame(pDC, rectTab, m_colors.clrBarBorder);
  // The active tab joins the panels below it: its contrast is the panels' own.
  return m_colors.clrText == RGB(255, 255, 255) ? RGB(0, 0, 0) : m_colors.clrText;
}

COLORREF CMFCVisualManager::OnDrawRibbonPanel(CDC* pDC, CRect rectPanel, CRect rectCaption) {
  Frame(pDC, rectPanel, m_colors.clrBarBorder);
  // Painted after the frame, so the caption covers the border where the two overlap.
  Fill(pDC, rectCaption, m_colors.clrCaption);
  return m_colors.clrText;
}

COLORREF CMFCVisualManager::OnFillRibbonButton(CDC* pDC, CMFCRibbonBaseElement* pButton) {
  if (pButton == nullptr) return m_colors.clrText;
  const CRect rect = pButton->GetRect();
  // Pressed and highlighted look alike and take precedence over checked; a button in none of these
  // states leaves the background untouched.
  if (pButton->IsPressed() || pButton->IsHighlighted()) {
    Fill(pDC, rect, m_colors.clrHighlight);
  } else if (pButton->IsChecked()) {
    Fill(pDC, rect, m_colors.clrChecked);
  }
  // Tested apart from the fill, so a disabled button that is checked still gets its checked
  // background, with grey text.
  if (pButton->IsDisabled()) return m_colors.clrGrayText;
  // Elements sit on the light panel face, whatever the tab row's colour.
  return pButton->IsTabElement() ? m_colors.clrText : PanelText();
}

COLORREF CMFCVisualManager::PanelText() const {
  // White text belongs to the dark tab row of the black style and would be lost on its light
  // panels, so it becomes black. Other colours, such as the blue style's RGB(21, 66, 139), pass
  // unchanged.
  return m_colors.clrText == RGB(255, 255, 255) ? RGB(0, 0, 0) : m_colors.clrText;
}

void CMFCVisualManager::OnDrawRibbonButtonBorder(CDC* pDC, CMFCRibbonBaseElement* pButton) {
  if (pButton == nullptr) return;
  // The same states that get a fill in OnFillRibbonButton, so filled buttons are the ones with a
  // border.
  if (pButton->IsPressed() || pButton->IsHighlighted() || pButton->IsChecked()) {
    Frame(pDC, pButton->GetRect(), m_colors.clrHighlightBorder);
  }
}

void CMFCVisualManager::OnDrawRibbonApplicationButton(CDC* pDC, CRect rect, BOOL bIsHighlighted) {
  Fill(pDC, rect, bIsHighlighted ? m_colors.clrHighlightBorder : m_colors.clrAppButton);
}

void CMFCVisualManager::OnDrawRibbonLabel(CDC*, CMFCRibbonLabel*, CRect) {}

void CMFCVisualManager::OnDrawRibbonSeparator(CDC* pDC, CRect rect, BOOL bIsHoriz) {
  const CPoint centre = rect.CenterPoint();
  // The line is one pixel thick and stops two pixels short at both ends. A horizontal one in (10,
  // 0, 110, 9) has its centre at y = 4 and fills (12, 4, 108, 5).
  const CRect line = bIsHoriz ? CRect(rect.left + 2, centre.y, rect.right - 2, centre.y + 1)
                              : CRect(centre.x, rect.top + 2, centre.x + 1, rect.bottom - 2);
  Fill(pDC, line, m_colors.clrBarBorder);
}

void CMFCVisualManager::OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled) {
  if (pDC == nullptr) return;
  Fill(pDC, rect, bHighlighted ? m_colors.clrHighlight : RGB(255, 255, 255));
  Frame(pDC, rect, bEnabled ? m_colors.clrHighlightBorder : m_colors.clrGrayText);
  // Any state but 0 draws the same square, so an indeterminate box looks checked.
  if (nState == 0) return;
  CRect mark = rect;
  // The mark keeps three pixels clear on each side: a 13 by 13 box gets a 7 by 7 square.
  mark.DeflateRect(3, 3);
  Fill(pDC, mark, bEnabled ? RGB(0, 0, 0) : m_colors.clrGrayText);
}

void CMFCVisualManager::OnDrawMenuCheck(CDC* pDC, CRect rect, BOOL bEnabled) {
  if (pDC == nullptr) return;
  CPen pen(PS_SOLID, 2, bEnabled ? RGB(0, 0, 0) : m_colors.clrGrayText);
  CPen* old = pDC->SelectObject(&pen);
  const CPoint centre = rect.CenterPoint();
  // Short stroke down, long stroke up: in a 16 by 16 rectangle at the origin the points are (3,
  // 8), (7, 12) and (13, 3).
  const POINT tick[] = {{rect.left + 3, centre.y}, {centre.x - 1, rect.bottom - 4}, {rect.right - 3, rect.top + 3}};
  pDC->Polyline(tick, 3);
  // The pen is a local, so it must be out of the DC before its destructor deletes it.
  pDC->SelectObject(old);
}

void CMFCVisualManager::OnDrawRibbonEdit(CDC* pDC, CRect rectEdit, BOOL bEnabled) {
  Fill(pDC, rectEdit, bEnabled ? RGB(255, 255, 255) : m_colors.clrBarFace);
  Frame(pDC, rectEdit, m_colors.clrBarBorder);
}

COLORREF CMFCVisualManager::OnDrawMenuLabel(CDC* pDC, CRect rect) {
  Fill(pDC, rect, m_colors.clrCaption);
  return PanelText();
}

COLORREF CMFCVisualManager::OnFillRibbonMenuItem(CDC* pDC, CRect rect, BOOL bHighlighted) {
  Fill(pDC, rect, bHighlighted ? m_colors.clrHighlight : m_colors.clrMenuFace);
  // Black is fixed here instead of coming from m_colors, so a look with a dark menu face would
  // need this changed.
  return RGB(0, 0, 0);
}

void CMFCVisualManager::OnFillRibbonStatusBar(CDC* pDC, CRect rect) { Fill(pDC, rect, m_colors.clrStatusBar); }

COLORREF CMFCVisualManager::OnDrawRibbonStatusBarPane(CDC* pDC, CRect rectPane, BOOL bIsExtended) {
  // Filled before the frame is drawn, so the border stays visible; an ordinary pane keeps the
  // status bar's background.
  if (bIsExtended) Fill(pDC, rectPane, m_colors.clrCaption);
  Frame(pDC, rectPane, m_colors.clrBarBorder);
  return m_colors.clrText;
}

void CMFCVisualManager::OnFillHeaderCtrlBackground(CMFCHeaderCtrl*, CDC* pDC, CRect rect) {
  Fill(pDC, rect, m_colors.clrBarFace);
}

void CMFCVisualManager::OnDrawHeaderCtrlBorder(CMFCHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                               BOOL bIsHighlighted) {
  // In the normal state only the border is drawn, over whatever OnFillHeaderCtrlBackground
  // painted. The fill covers the whole item, so its text has to be drawn afterwards.
  if (bIsPressed || bIsHighlighted) Fill(pDC, rect, m_colors.clrHighlight);
  Frame(pDC, rect, m_colors.clrBarBorder);
}

void CMFCVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea) {
  Fill(pDC, rectWorkArea, m_colors.clrBarFace);
}

COLORREF CMFCVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CRect rectCaption, BOOL bIsHighlighted) {
  Fill(pDC, rectCaption, bIsHighlighted ? m_colors.clrHighlight : m_colors.clrCaption);
  return PanelText();
}

void CMFCVisualManager::OnFillTasksGroupInterior(CDC* pDC, CRect rect) {
  Fill(pDC, rect, m_colors.clrTabActive);
  Frame(pDC, rect, m_colors.clrBarBorder);
}

COLORREF CMFCVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CMFCButton*, UINT uiState) {
  const bool pressed = (uiState & ODS_SELECTED) != 0;
  // Push buttons take system colours at rest and the look's colours only while pressed.
  Fill(pDC, rect, pressed ? m_colors.clrHighlight : GetSysColor(COLOR_BTNFACE));
  Frame(pDC, rect, pressed ? m_colors.clrHighlightBorder : GetSysColor(COLOR_BTNSHADOW));
  return (uiState & ODS_DISABLED) != 0 ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT);
}

AFX_GLOBAL_DATA::AFX_GLOBAL_DATA() {
  UpdateSysColors();
  LOGFONTW font{};
  // One LOGFONTW serves all three fonts, so the order of the changes matters: underline is
  // switched off again before the weight is raised, or the bold font would be underlined too.
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  fontRegular.CreateFontIndirect(&font);
  font.lfUnderline = TRUE;
  fontDefaultGUIUnderline.CreateFontIndirect(&font);
  font.lfUnderline = FALSE;
  font.lfWeight = FW_BOLD;
  fontBold.CreateFontIndirect(&font);
}

// These are copies, so this has to run again after the system colours change. The three link
// colours are fixed and do not follow the system.
void AFX_GLOBAL_DATA::UpdateSysColors() {
  clrBtnFace = GetSysColor(COLOR_BTNFACE);
  clrBtnText = GetSysColor(COLOR_BTNTEXT);
  clrBtnShadow = GetSysColor(COLOR_BTNSHADOW);
  clrBtnHilite = GetSysColor(COLOR_BTNHIGHLIGHT);
  clrBtnDkShadow = GetSysColor(COLOR_3DDKSHADOW);
  // Taken from the field set above, so clrBtnFace has to be refreshed first.
  clrBarFace = clrBtnFace;
  clrWindow = GetSysColor(COLOR_WINDOW);
  clrWindowText = GetSysColor(COLOR_WINDOWTEXT);
  clrHilite = GetSysColor(COLOR_HIGHLIGHT);
  clrTextHilite = GetSysColor(COLOR_HIGHLIGHTTEXT);
  clrGrayedText = GetSysColor(COLOR_GRAYTEXT);
  clrHotLinkNormalText = RGB(0, 0, 255);
  clrHotLinkHoveredText = RGB(0, 0, 255);
  clrHotLinkVisitedText = RGB(128, 0, 128);
}

AFX_GLOBAL_DATA* GetGlobalData() {
  // Built on the first call, which is when the colours are read and the fonts created; later
  // callers share the same object.
  static AFX_GLOBAL_DATA data;
  return &data;
}
