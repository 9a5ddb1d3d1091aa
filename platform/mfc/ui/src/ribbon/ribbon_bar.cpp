/*
 * Lays out, draws and drives a ribbon: a top row of application button, quick access buttons,
 * category tabs, extra elements and a maximised child's caption buttons, with the active
 * category's panels below. RecalcLayout stores the rectangles that painting and mouse handling
 * later read, so it has to follow a change of content or state. Quick access buttons are copies
 * that point to an original elsewhere in the ribbon, so they are rebuilt when originals are
 * removed. The lit and pressed elements are plain pointers, which ForgetMouseElements clears.
 */
#include "mfc/ribbon/ribbon_bar.h"

#include <algorithm>
#include <vector>

#include "framework_strings_ribbon.h"
#include "mfc/dc.h"
#include "mfc/frame_wnd.h"
#include "mfc/menu.h"
#include "mfc/ribbon/ribbon_button.h"
#include "mfc/visual_manager.h"
#include "ribbon_menu_tracking.h"
#include "ribbon_metrics.h"
#include "win32/commctrl.h"
#include "win32/input.h"
#include "win32/menu.h"

IMPLEMENT_DYNAMIC(CMFCRibbonBar, CPane)

BEGIN_MESSAGE_MAP(CMFCRibbonBar, CPane)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_RBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CMFCRibbonBar::OnNeedToolTipText)
END_MESSAGE_MAP()

namespace {

// The least width; a button whose text needs more grows beyond it.
constexpr int kQuickAccessButtonWidth = 24;
constexpr int kCaptionButtonWidth = 22;
// The commands of the bar's right-click menu.
constexpr UINT kAddToQuickAccess = 1;
constexpr UINT kRemoveFromQuickAccess = 2;
constexpr UINT kMinimizeRibbon = 3;
// In the order of m_rectCaptionButtons and of the drawn glyphs: index 0 minimises the child, 1
// restores it and 2 closes it.
constexpr UINT kCaptionCommands[] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};

}  // namespace

void CMFCRibbonQuickAccessToolBarDefaultState::AddCommand(UINT uiCmd, BOOL bIsVisible) {
  // The two arrays run in parallel, so each command and its visibility must be added, copied and
  // removed together.
  m_arCommands.Add(uiCmd);
  m_arVisibleState.Add(bIsVisible);
}

void CMFCRibbonQuickAccessToolBarDefaultState::RemoveAll() {
  m_arCommands.RemoveAll();
  m_arVisibleState.RemoveAll();
}

void CMFCRibbonQuickAccessToolBarDefaultState::CopyFrom(const CMFCRibbonQuickAccessToolBarDefaultState& src) {
  m_arCommands.Copy(src.m_arCommands);
  m_arVisibleState.Copy(src.m_arVisibleState);
}

CMFCRibbonBar::CMFCRibbonBar(BOOL) {}

CMFCRibbonBar::~CMFCRibbonBar() {
  // The window goes first: its last messages may still reach the elements.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  // The lit or pressed element may be any of those freed below.
  ForgetMouseElements();
  // The copies go before the originals they point to, and with no commands left the refreshes made
  // by the calls below have nothing to look up.
  AfxDeleteRibbonElements(m_arQATElements);
  RemoveAllCategories();
  delete m_pMainCategory;
  RemoveAllFromTabs();
}

BOOL CMFCRibbonBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateEx(pParentWnd, 0, dwStyle, nID); }

BOOL CMFCRibbonBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID) {
  if (pParentWnd == nullptr) return FALSE;
  // Sizes are in tenths of a point, so 90 is 9 points. The font must exist before the first
  // layout, which measures text with it.
  if (!m_font.GetSafeHandle()) m_font.CreatePointFont(90, u"Segoe UI");
  CRect rect;
  pParentWnd->GetClientRect(&rect);
  // Only the height is taken from CalcFixedLayout, as its width is 0 while the bar has no window.
  rect.bottom = rect.top + CalcFixedLayout(FALSE, TRUE).cy;
  // The pane keeps the CBRS_ alignment; the frame's docking manager places the bar by it.
  if (!CPane::CreateEx(0, nullptr, u"", dwStyle | WS_CHILD, rect, pParentWnd, nID)) return FALSE;
  // Applies a setting that EnableToolTips may have stored before there was a window.
  CWnd::EnableToolTips(m_bToolTip);
  RecalcLayout();
  return TRUE;
}

HFONT CMFCRibbonBar::GetBarFont() const { return static_cast<HFONT>(m_font.GetSafeHandle()); }

CWnd* CMFCRibbonBar::GetCommandWindow() const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  CWnd* owner = GetOwner();
  // Commands go to the owner, and to the parent only when no owner is set.
  return owner != nullptr ? owner : GetParent();
}

void CMFCRibbonBar::SetApplicationButton(CMFCRibbonApplicationButton* pButton, CSize sizeButton) {
  // The button stays with the caller: the bar keeps the pointer, and its destructor does not
  // delete it.
  m_pMainButton = pButton;
  m_sizeMainButton = sizeButton;
  if (pButton != nullptr) pButton->SetParentRibbonBar(this);
}

CMFCRibbonMainPanel* CMFCRibbonBar::AddMainCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                                    CSize sizeSmallImage, CSize sizeLargeImage, CRuntimeClass* pRTI) {
  if (m_pMainCategory != nullptr) {
    delete m_pMainCategory;
    // Cleared before the refresh, because FindByID walks the main category. A quick access command
    // found only in the old one disappears here.
    m_pMainCategory = nullptr;
    RefreshQuickAccess();
  }
  m_pMainCategory =
      new CMFCRibbonCategory(this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage);
  // A class not derived from the main panel is replaced by the default, which keeps the cast below
  // valid.
  CRuntimeClass* panelClass = pRTI != nullptr && pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCRibbonMainPanel))
                                  ? pRTI
                                  : RUNTIME_CLASS(CMFCRibbonMainPanel);
  return static_cast<CMFCRibbonMainPanel*>(m_pMainCategory->AddPanel(lpszName, nullptr, panelClass));
}

CMFCRibbonMainPanel* CMFCRibbonBar::GetMainPanel() const {
  // The main panel is the first one, since AddMainCategory adds it right after creating the
  // category.
  return m_pMainCategory != nullptr ? DYNAMIC_DOWNCAST(CMFCRibbonMainPanel, m_pMainCategory->GetPanel(0)) : nullptr;
}

CMFCRibbonCategory* CMFCRibbonBar::AddCategory(LPCWSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                               CSize sizeSmallImage, CSize sizeLargeImage, int nInsertAt,
                                               CRuntimeClass* pRTI) {
  CMFCRibbonCategory* category = nullptr;
  if (pRTI != nullptr && pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCRibbonCategory))) {
    // CreateObject gives null when the class cannot be created dynamically; the plain category
    // below is then used.
    category = static_cast<CMFCRibbonCategory*>(pRTI->CreateObject());
  }
  if (category != nullptr) {
    // CreateObject passes no arguments to the constructor, so the parent, name and images are set
    // here one by one.
    category->SetParentRibbonBar(this);
    category->SetName(lpszName);
    category->GetSmallImages().SetImageSize(sizeSmallImage);
    category->GetLargeImages().SetImageSize(sizeLargeImage);
    if (uiSmallImagesResID != 0) category->GetSmallImages().Load(uiSmallImagesResID);
    if (uiLargeImagesResID != 0) category->GetLargeImages().Load(uiLargeImagesResID);
  } else {
    category =
        new CMFCRibbonCategory(this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage);
  }
  // An index outside the present list appends: with three categories, -1 and 3 both add at the
  // end, while 1 inserts before the second.
  if (nInsertAt < 0 || nInsertAt >= GetCategoryCount()) {
    m_arCategories.Add(category);
  } else {
    m_arCategories.InsertAt(nInsertAt, category);
  }
  // The first category added becomes the active one. Nothing is laid out here, so the new tab gets
  // its place at the next RecalcLayout.
  if (m_pActiveCategory == nullptr) m_pActiveCategory = category;
  return category;
}

CMFCRibbonCategory* CMFCRibbonBar::GetCategory(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCategoryCount() ? m_arCategories[nIndex] : nullptr;
}

int CMFCRibbonBar::GetCategoryIndex(CMFCRibbonCategory* pCategory) const {
  for (int i = 0; i < GetCategoryCount(); ++i) {
    if (m_arCategories[i] == pCategory) return i;
  }
  return -1;
}

BOOL CMFCRibbonBar::RemoveCategory(int nIndex) {
  CMFCRibbonCategory* category = GetCategory(nIndex);
  if (category == nullptr) return FALSE;
  // Done while the elements still exist, since it calls into them.
  ForgetMouseElements();
  m_arCategories.RemoveAt(nIndex);
  // The category has already left the list, so index 0 is the new first one, or null when none
  // remain.
  if (m_pActiveCategory == category) m_pActiveCategory = GetCategory(0);
  delete category;
  // The copies may point to elements just freed. They are rebuilt from their IDs, and those
  // without an original are dropped.
  RefreshQuickAccess();
  return TRUE;
}

void CMFCRibbonBar::RemoveAllCategories() {
  ForgetMouseElements();
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) delete m_arCategories[i];
  m_arCategories.RemoveAll();
  // Cleared before the refresh, so nothing that runs from there can reach a deleted category.
  m_pActiveCategory = nullptr;
  RefreshQuickAccess();
}

void CMFCRibbonBar::RefreshQuickAccess() {
  CList<UINT, UINT> commands;
  // Reads the IDs from the copies themselves, so it works after the originals have been deleted.
  GetQuickAccessCommands(commands);
  SetQuickAccessCommands(commands);
}

BOOL CMFCRibbonBar::SetActiveCategory(CMFCRibbonCategory* pCategory, BOOL bForceRestore) {
  // Null or another bar's category is refused.
  if (GetCategoryIndex(pCategory) < 0) return FALSE;
  m_pActiveCategory = pCategory;
  // A click on a tab passes TRUE and so brings the panels back; without it a minimised ribbon
  // changes category but stays minimised.
  if (bForceRestore && m_bIsMinimized) m_bIsMinimized = FALSE;
  RecalcLayout();
  return TRUE;
}

void CMFCRibbonBar::AddToTabs(CMFCRibbonBaseElement* pElement) {
  if (pElement == nullptr) return;
  pElement->SetParentRibbonBar(this);
  pElement->SetTabElement(TRUE);
  // The bar now owns the element, and RemoveAllFromTabs deletes it.
  m_arTabElements.Add(pElement);
}

void CMFCRibbonBar::RemoveAllFromTabs() {
  ForgetMouseElements();
  AfxDeleteRibbonElements(m_arTabElements);
  RefreshQuickAccess();
}

CMFCRibbonBaseElement* CMFCRibbonBar::GetTabElement(int nIndex) const {
  return nIndex >= 0 && nIndex < GetTabElementCount() ? m_arTabElements[nIndex] : nullptr;
}

void CMFCRibbonBar::AddQuickAccessCommand(UINT uiCmd) {
  // The quick access row is left out of the search, so a copy's original is never another copy.
  CMFCRibbonBaseElement* original = FindByID(uiCmd, FALSE, TRUE);
  // An ID with no element in the ribbon is passed over silently, so the row can end up shorter
  // than the list given.
  if (original == nullptr) return;
  auto* copy = new CMFCRibbonButton;
  copy->CopyFrom(*original);
  copy->SetText(original->GetText());
  copy->SetOriginal(original);
  copy->SetQuickAccessMode(TRUE);
  copy->SetParentRibbonBar(this);
  m_arQATElements.Add(copy);
}

void CMFCRibbonBar::SetQuickAccessCommands(const CList<UINT, UINT>& lstCommands, BOOL bRecalcLayout) {
  ForgetMouseElements();
  // The row is built anew each time. The caller passes IDs, not elements, because the present
  // elements end here.
  AfxDeleteRibbonElements(m_arQATElements);
  for (POSITION pos = lstCommands.GetHeadPosition(); pos != nullptr;) AddQuickAccessCommand(lstCommands.GetNext(pos));
  if (bRecalcLayout) RecalcLayout();
}

void CMFCRibbonBar::GetQuickAccessCommands(CList<UINT, UINT>& lstCommands) const {
  lstCommands.RemoveAll();
  for (INT_PTR i = 0; i < m_arQATElements.GetSize(); ++i) lstCommands.AddTail(m_arQATElements[i]->GetID());
}

void CMFCRibbonBar::SetQuickAccessDefaultState(const CMFCRibbonQuickAccessToolBarDefaultState& state) {
  m_QAToolbarDefaultState.CopyFrom(state);
  CList<UINT, UINT> commands;
  for (INT_PTR i = 0; i < state.m_arCommands.GetSize(); ++i) {
    // The whole state is stored, but only visible commands are shown: commands 10, 20, 30 with
    // states 1, 0, 1 give buttons for 10 and 30.
    if (state.m_arVisibleState[i]) commands.AddTail(state.m_arCommands[i]);
  }
  SetQuickAccessCommands(commands);
}

// The first match wins, in the order categories, main category, tab row, quick access row. The
// visibility condition is not applied to the last two.
CMFCRibbonBaseElement* CMFCRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bExcludeQAT) const {
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arCategories[i]->FindByID(uiCmdID, bVisibleOnly)) return found;
  }
  if (m_pMainCategory != nullptr) {
    if (CMFCRibbonBaseElement* found = m_pMainCategory->FindByID(uiCmdID, bVisibleOnly)) return found;
  }
  for (INT_PTR i = 0; i < m_arTabElements.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arTabElements[i]->FindByID(uiCmdID)) return found;
  }
  if (bExcludeQAT) return nullptr;
  for (INT_PTR i = 0; i < m_arQATElements.GetSize(); ++i) {
    // A copy carries its original's ID, so it is reached only when no original was found above.
    if (m_arQATElements[i]->GetID() == uiCmdID) return m_arQATElements[i];
  }
  return nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonBar::FindByData(DWORD_PTR dwData, BOOL bVisibleOnly) const {
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arCategories[i]->FindByData(dwData, bVisibleOnly)) return found;
  }
  if (m_pMainCategory != nullptr) {
    if (CMFCRibbonBaseElement* found = m_pMainCategory->FindByData(dwData, bVisibleOnly)) return found;
  }
  for (INT_PTR i = 0; i < m_arTabElements.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arTabElements[i]->FindByData(dwData)) return found;
  }
  // The quick access copies are not searched by data.
  return nullptr;
}

void CMFCRibbonBar::GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arButtons) const {
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) m_arCategories[i]->GetElementsByID(uiCmdID, arButtons);
  if (m_pMainCategory != nullptr) m_pMainCategory->GetElementsByID(uiCmdID, arButtons);
  for (INT_PTR i = 0; i < m_arTabElements.GetSize(); ++i) m_arTabElements[i]->GetElementsByID(uiCmdID, arButtons);
  // Unlike FindByID this gathers every match, copies included, which lets SetElementKeys give the
  // same keys to an original and its quick access button.
  for (INT_PTR i = 0; i < m_arQATElements.GetSize(); ++i) m_arQATElements[i]->GetElementsByID(uiCmdID, arButtons);
}

BOOL CMFCRibbonBar::SetElementKeys(UINT uiCmdID, LPCWSTR lpszKeys, LPCWSTR lpszMenuKeys) {
  CMFCRibbonElementArray elements;
  GetElementsByID(uiCmdID, elements);
  for (INT_PTR i = 0; i < elements.GetSize(); ++i) elements[i]->SetKeys(lpszKeys, lpszMenuKeys);
  // FALSE means that no element has this ID and no key was set.
  return elements.GetSize() > 0;
}

void CMFCRibbonBar::EnableToolTips(BOOL bEnable, BOOL bEnableDescr) {
  // Stored first, so the setting holds even before the window exists; CreateEx then applies it.
  m_bToolTip = bEnable;
  m_bToolTipDescr = bEnableDescr;
  if (GetSafeHwnd() != nullptr) CWnd::EnableToolTips(bEnable);
}

INT_PTR CMFCRibbonBar::OnToolHitTest(CPoint point, TOOLINFOW* pTI) const {
  if (!m_bToolTip) return -1;
  CMFCRibbonBaseElement* element = const_cast<CMFCRibbonBar*>(this)->HitTest(point);
  if (element == nullptr || element->GetToolTipText().IsEmpty()) return -1;
  // Tools are numbered by their place among the elements on show, which the text
  // request maps back (notification IDs are 16-bit).
  CMFCRibbonElementArray shown;
  GetToolElements(shown);
  for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
    if (shown[i] != element) continue;
    if (pTI != nullptr) {
      pTI->hwnd = m_hWnd;
      // Numbers start at 1, because an ID of 0 is read as no tool: the element at index 4 becomes
      // tool 5, and OnNeedToolTipText takes the 1 off again.
      pTI->uId = static_cast<UINT_PTR>(i + 1);
      pTI->rect = element->GetRect();
      // Makes the tooltip ask for its text when it is about to appear, which arrives at
      // OnNeedToolTipText.
      pTI->lpszText = LPSTR_TEXTCALLBACKW;
    }
    return i + 1;
  }
  // The element under the mouse is not itself in the list, so it gets no tooltip.
  return -1;
}

void CMFCRibbonBar::GetToolElements(CMFCRibbonElementArray& arElements) const {
  // The hit test and the text request both number tools by this list, so its order must be the
  // same for both.
  GetShownElements(arElements);
  if (m_pMainButton != nullptr) arElements.Add(m_pMainButton);
}

BOOL CMFCRibbonBar::OnNeedToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
  CMFCRibbonElementArray shown;
  GetToolElements(shown);
  const INT_PTR index = static_cast<INT_PTR>(pNMHDR->idFrom) - 1;
  // Rejects an ID of 0 and one left over from a longer list.
  if (index < 0 || index >= shown.GetSize()) return FALSE;
  CMFCRibbonBaseElement* element = shown[index];
  // Kept in a member because the tooltip reads the text through a pointer after this handler has
  // returned.
  m_strToolTipShown = element->GetToolTipText();
  if (m_bToolTipDescr && CString(element->GetDescription()).GetLength() > 0) {
    m_strToolTipShown += u"\n";
    m_strToolTipShown += element->GetDescription();
  }
  info->lpszText = const_cast<LPWSTR>(m_strToolTipShown.GetString());
  *pResult = 0;
  return TRUE;
}

void CMFCRibbonBar::ToggleMimimizeState() {
  m_bIsMinimized = !m_bIsMinimized;
  RecalcLayout();
  // The frame gives the room the panels leave (or take) to its other bars and views.
  if (CFrameWnd* frame = GetDockSiteFrameWnd()) frame->RecalcLayout();
}

void CMFCRibbonBar::SetMaximizeMode(BOOL bMax, CWnd* pWnd) {
  // Maximised mode needs a window as well, so the caption buttons always have a child to act on
  // while they are shown.
  m_bMaximizeMode = bMax && pWnd != nullptr;
  m_pMaximizedChild = m_bMaximizeMode ? pWnd : nullptr;
  // The buttons move or vanish in the new layout, so none can stay lit.
  m_nHotCaptionButton = -1;
  RecalcLayout();
}

CSize CMFCRibbonBar::CalcFixedLayout(BOOL, BOOL) {
  // A minimised ribbon keeps the tab row and a strip of 2 pixels beneath it.
  const int height = ribbon::kTabRowHeight + (m_bIsMinimized ? 2 : ribbon::kPanelAreaHeight);
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  return CSize(client.Width(), height);
}

void CMFCRibbonBar::LayoutTabRow(CDC* pDC, const CRect& rectClient) {
  int x = rectClient.left;
  if (m_pMainButton != nullptr) {
    // A button given no width is still two row heights wide.
    const int width = std::max<int>(m_sizeMainButton.cx, ribbon::kTabRowHeight * 2);
    m_pMainButton->SetRect(CRect(x, 0, x + width, ribbon::kTabRowHeight));
    x += width + ribbon::kPanelMargin;
  }
  for (INT_PTR i = 0; i < m_arQATElements.GetSize(); ++i) {
    // Each button shows its text whole, after its picture when it has one.
    const int width = std::max<int>(kQuickAccessButtonWidth, m_arQATElements[i]->GetCompactSize(pDC).cx);
    m_arQATElements[i]->SetRect(CRect(x, 1, x + width, ribbon::kTabRowHeight - 1));
    x += width;
  }
  x += ribbon::kPanelMargin * 2;
  const int tabsLeft = x;
  // The natural widths are measured first, which leaves x where the last tab would end if none
  // were narrowed.
  std::vector<int> textWidths;
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
    textWidths.push_back(ribbon::MeasureLabel(pDC, m_arCategories[i]->GetName()).cx);
    x += textWidths.back() + 2 * ribbon::kTabTextMargin;
  }
  int right = rectClient.right;
  for (int i = 2; i >= 0; --i) {
    // Assigned from the right edge inwards, with close outermost. Outside maximised mode the
    // rectangles are empty, so no point falls in them.
    m_rectCaptionButtons[i] =
        m_bMaximizeMode ? CRect(right - kCaptionButtonWidth, 1, right, ribbon::kTabRowHeight - 1) : CRect();
    if (m_bMaximizeMode) right -= kCaptionButtonWidth;
  }
  // The category tabs keep their room: from the first element that would reach over them
  // (the buttons of a maximised child take room too), the elements leave the row.
  bool full = false;
  // The last element sits nearest the right edge, so those added first are the first to give way.
  for (INT_PTR i = m_arTabElements.GetSize() - 1; i >= 0; --i) {
    CMFCRibbonBaseElement* element = m_arTabElements[i];
    const int width = element->IsVisible() ? element->GetRegularSize(pDC).cx : 0;
    // Once set, it stays set. With right at 500, tabs ending at 420 and widths 60 and 50, the last
    // element takes 450 to 500; the first would start at 390, so it leaves the row, and so does
    // each one before it.
    full = full || right - width < x;
    if (!element->IsVisible() || full) {
      // An empty rectangle keeps the element from being drawn or hit.
      element->SetRect(CRect());
      continue;
    }
    element->SetRect(CRect(right - width, 1, right, ribbon::kTabRowHeight - 1));
    right -= width;
  }
  // What the elements leave (all of the row up to a maximised child's buttons, when the row
  // is narrow) the category tabs share, narrowed as they must be.
  const std::vector<int> widths = ribbon::FitTabWidths(textWidths, right - tabsLeft);
  x = tabsLeft;
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
    const int width = widths[static_cast<std::size_t>(i)];
    m_arCategories[i]->SetTabRect(CRect(x, 2, x + width, ribbon::kTabRowHeight + 1));
    x += width;
  }
}

void CMFCRibbonBar::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CClientDC dc(this);
  // Text must be measured in the font that OnPaint draws with, or the rectangles would not fit it.
  CFont* old = dc.SelectObject(&m_font);
  LayoutTabRow(&dc, client);
  // Panels are not laid out while minimised; the toggle and SetActiveCategory come through here
  // again when they return.
  if (m_pActiveCategory != nullptr && !m_bIsMinimized) {
    m_pActiveCategory->Layout(
        &dc, CRect(client.left, ribbon::kTabRowHeight, client.right, ribbon::kTabRowHeight + ribbon::kPanelAreaHeight));
  }
  // The bar's font has to leave the device context before that context is released.
  dc.SelectObject(old);
  Invalidate();
}

void CMFCRibbonBar::ForceRecalcLayout() {
  RecalcLayout();
  // Paints at once instead of waiting for the next WM_PAINT.
  if (GetSafeHwnd() != nullptr) UpdateWindow();
}

void CMFCRibbonBar::GetShownElements(CMFCRibbonElementArray& arElements) const {
  // The active category counts even while minimised, and elements of other categories do not.
  if (m_pActiveCategory != nullptr) {
    for (int i = 0; i < m_pActiveCategory->GetPanelCount(); ++i) {
      const CMFCRibbonPanel* panel = m_pActiveCategory->GetPanel(i);
      for (int j = 0; j < panel->GetCount(); ++j) arElements.Add(panel->GetElement(j));
    }
  }
  arElements.Append(m_arTabElements);
  arElements.Append(m_arQATElements);
}

void CMFCRibbonBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  if (pTarget == nullptr) return;
  CMFCRibbonElementArray shown;
  GetShownElements(shown);
  // One state object serves all the elements in turn.
  CMFCRibbonCmdUI state;
  for (INT_PTR i = 0; i < shown.GetSize(); ++i) shown[i]->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
}

void CMFCRibbonBar::UpdateElements(const CMFCRibbonElementArray& arElements) {
  CWnd* target = GetCommandWindow();
  if (target == nullptr) return;
  CMFCRibbonElementArray all;
  // Each element adds itself and what it contains, so nested elements are updated too.
  for (INT_PTR i = 0; i < arElements.GetSize(); ++i) arElements[i]->GetElements(all);
  CMFCRibbonCmdUI state;
  for (INT_PTR i = 0; i < all.GetSize(); ++i) all[i]->OnUpdateCmdUI(&state, target, TRUE);
}

void CMFCRibbonBar::UpdateMenuLines(HMENU hMenu) {
  CWnd* target = GetCommandWindow();
  if (target == nullptr || hMenu == nullptr) return;
  CCmdUI state;
  // Plain menu lines have no ribbon element, so they go through the usual CCmdUI update, by
  // position in the menu.
  state.m_pMenu = CMenu::FromHandle(hMenu);
  state.m_nIndexMax = static_cast<UINT>(GetMenuItemCount(hMenu));
  for (UINT i = 0; i < state.m_nIndexMax; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(hMenu, i, TRUE, &info)) continue;
    // Elements were updated as elements; sub-menus are updated when they are reached.
    if ((info.fType & (MFT_OWNERDRAW | MFT_SEPARATOR)) != 0) continue;
    if (info.hSubMenu != nullptr) {
      // Each level gets a state object of its own, so the index and count of this loop survive the
      // call.
      UpdateMenuLines(info.hSubMenu);
      continue;
    }
    state.m_nIndex = i;
    state.m_nID = info.wID;
    // With TRUE, a line whose command has no handler is disabled.
    state.DoUpdate(target, TRUE);
  }
}

// Category tabs are not elements, so a point on one gives null here; OnLButtonDown tests the tabs
// itself.
CMFCRibbonBaseElement* CMFCRibbonBar::HitTest(CPoint point, BOOL, BOOL) {
  if (m_pMainButton != nullptr && m_pMainButton->GetRect().PtInRect(point)) return m_pMainButton;
  for (INT_PTR i = 0; i < m_arQATElements.GetSize(); ++i) {
    if (m_arQATElements[i]->GetRect().PtInRect(point)) return m_arQATElements[i];
  }
  for (INT_PTR i = 0; i < m_arTabElements.GetSize(); ++i) {
    if (m_arTabElements[i]->IsVisible() && m_arTabElements[i]->GetRect().PtInRect(point)) return m_arTabElements[i];
  }
  // While minimised the panels keep their old rectangles, which must not be hit.
  if (m_pActiveCategory == nullptr || m_bIsMinimized) return nullptr;
  return m_pActiveCategory->HitTest(point);
}

BOOL CMFCRibbonBar::HitCaptionButton(CPoint point) {
  for (int i = 0; i < 3; ++i) {
    if (!m_rectCaptionButtons[i].PtInRect(point)) continue;
    // The child may change the mode and the rectangles during this call, so the loop is left
    // directly afterwards.
    if (m_pMaximizedChild != nullptr) m_pMaximizedChild->SendMessage(WM_SYSCOMMAND, kCaptionCommands[i]);
    return TRUE;
  }
  return FALSE;
}

BOOL CMFCRibbonBar::OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CMFCRibbonBaseElement* pHit) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return FALSE;
  CMenu menu;
  menu.CreatePopupMenu();
  // The ID is copied now because the element may be deleted once a choice is made. 0 stands for no
  // command, and then nothing can be added.
  const UINT command = pHit != nullptr ? pHit->GetID() : 0;
  const bool inQuickAccess = pHit != nullptr && pHit->IsQuickAccessMode();
  if (command != 0 && !inQuickAccess && !pHit->IsTabElement()) {
    menu.AppendMenu(MF_STRING, kAddToQuickAccess, ribbon::LoadRibbonString(AFX_IDS_RIBBON_ADD_TO_QAT));
  }
  if (inQuickAccess) {
    menu.AppendMenu(MF_STRING, kRemoveFromQuickAccess, ribbon::LoadRibbonString(AFX_IDS_RIBBON_REMOVE_FROM_QAT));
  }
  // The separator is wanted only when a quick access line stands above it.
  if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING | (m_bIsMinimized ? MF_CHECKED : 0), kMinimizeRibbon,
                  ribbon::LoadRibbonString(AFX_IDS_RIBBON_MINIMIZE));
  // TPM_RETURNCMD hands the choice back directly instead of sending WM_COMMAND; a dismissed menu
  // gives 0 and ends in the default case.
  const UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, pWnd));
  CList<UINT, UINT> commands;
  switch (chosen) {
    case kAddToQuickAccess:
      GetQuickAccessCommands(commands);
      // A command already in the row is not added twice.
      if (commands.Find(command) == nullptr) commands.AddTail(command);
      SetQuickAccessCommands(commands);
      break;
    case kRemoveFromQuickAccess:
      for (INT_PTR i = 0; i < m_arQATElements.GetSize(); ++i) {
        // Compared by element, not by ID, and before SetQuickAccessCommands deletes the row. After
        // that call pHit must not be used.
        if (m_arQATElements[i] != pHit) commands.AddTail(m_arQATElements[i]->GetID());
      }
      SetQuickAccessCommands(commands);
      break;
    case kMinimizeRibbon:
      ToggleMimimizeState();
      break;
    default:
      break;
  }
  return TRUE;
}

void CMFCRibbonBar::OnDrawBar(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  // The background covers the whole client area and must come first, since OnEraseBkgnd leaves it
  // to this method.
  look->OnFillRibbonBar(pDC, client);
  const CRect tabRow(client.left, 0, client.right, ribbon::kTabRowHeight);
  pDC->FillSolidRect(&tabRow, look->GetLookColors().clrCaption);
  if (m_pMainButton != nullptr) m_pMainButton->OnDraw(pDC);
  for (INT_PTR i = 0; i < m_arQATElements.GetSize(); ++i) m_arQATElements[i]->OnDraw(pDC);
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
    CMFCRibbonCategory* category = m_arCategories[i];
    const CRect tab = category->GetTabRect();
    // While minimised no tab is drawn as active, because no panels belong to it on screen.
    const COLORREF text = look->OnDrawRibbonCategoryTab(pDC, tab, category == m_pActiveCategory && !m_bIsMinimized);
    pDC->SetTextColor(text);
    pDC->SetBkMode(TRANSPARENT);
    CRect rectText = tab;
    // The ellipsis marks a name whose tab was narrowed in a crowded row.
    pDC->DrawText(CString(category->GetName()), &rectText, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
  for (INT_PTR i = 0; i < m_arTabElements.GetSize(); ++i) {
    // Layout leaves an empty rectangle on elements that found no room.
    if (m_arTabElements[i]->IsVisible() && !m_arTabElements[i]->GetRect().IsRectEmpty())
      m_arTabElements[i]->OnDraw(pDC);
  }
  DrawCaptionButtons(pDC);
  if (m_pActiveCategory == nullptr || m_bIsMinimized) return;
  const CRect panels(client.left, ribbon::kTabRowHeight, client.right,
                     ribbon::kTabRowHeight + ribbon::kPanelAreaHeight);
  pDC->FillSolidRect(&panels, look->GetLookColors().clrTabActive);
  m_pActiveCategory->OnDraw(pDC);
}

void CMFCRibbonBar::DrawCaptionButtons(CDC* pDC) {
  if (!m_bMaximizeMode) return;
  static constexpr const char16_t* kGlyphs[] = {u"_", u"\u25A1", u"x"};
  for (int i = 0; i < 3; ++i) {
    CRect rect = m_rectCaptionButtons[i];
    if (i == m_nHotCaptionButton) {
      const AFX_LOOK_COLORS& colours = CMFCVisualManager::GetInstance()->GetLookColors();
      pDC->FillSolidRect(&rect, colours.clrHighlight);
      pDC->Draw3dRect(&rect, colours.clrHighlightBorder, colours.clrHighlightBorder);
    }
    pDC->DrawText(CString(kGlyphs[i]), &rect, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  }
}

void CMFCRibbonBar::OnPaint() {
  CPaintDC paint(this);
  // The same font as in RecalcLayout, put back before the paint context ends.
  CFont* old = paint.SelectObject(&m_font);
  OnDrawBar(&paint);
  paint.SelectObject(old);
}

// Reports the background as done, which avoids a flicker before OnDrawBar fills it.
BOOL CMFCRibbonBar::OnEraseBkgnd(CDC*) { return TRUE; }

void CMFCRibbonBar::OnSize(UINT, int, int) { RecalcLayout(); }

void CMFCRibbonBar::OnLButtonDown(UINT, CPoint point) {
  // Caption buttons are tried first, then category tabs, and only then elements, as HitTest knows
  // nothing of the first two.
  if (HitCaptionButton(point)) return;
  for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
    if (!m_arCategories[i]->GetTabRect().PtInRect(point)) continue;
    SetActiveCategory(m_arCategories[i], TRUE);
    return;
  }
  m_pPressed = HitTest(point);
  if (m_pPressed == nullptr) return;
  m_pPressed->OnLButtonDown(point);
  m_pPressed->Redraw();
}

void CMFCRibbonBar::OnLButtonUp(UINT, CPoint point) {
  CMFCRibbonBaseElement* pressed = m_pPressed;
  // Cleared before the element acts, because its command may rebuild the ribbon and delete it.
  m_pPressed = nullptr;
  // The press began elsewhere, so this release means nothing here.
  if (pressed == nullptr) return;
  // Redrawn before the call below, after which the element may no longer exist.
  pressed->Redraw();
  pressed->OnLButtonUp(point);
}

void CMFCRibbonBar::OnRButtonUp(UINT, CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  // The menu needs screen coordinates, while the hit test takes the client point.
  OnShowRibbonContextMenu(this, screen.x, screen.y, HitTest(point));
}

void CMFCRibbonBar::SetHotCaptionButton(int nButton) {
  if (nButton == m_nHotCaptionButton) return;
  // Both the old and the new button are repainted; -1 means none and is passed over.
  for (const int i : {m_nHotCaptionButton, nButton}) {
    if (i >= 0) InvalidateRect(&m_rectCaptionButtons[i]);
  }
  m_nHotCaptionButton = nButton;
}

// The mouse gone from the bar, nothing on it stays lit.
void CMFCRibbonBar::OnMouseLeave() {
  // A leave request is used up when this message arrives, so the next mouse move has to make a new
  // one.
  m_bTrackingMouse = FALSE;
  SetHotCaptionButton(-1);
  SetHighlightedElement(nullptr);
}

void CMFCRibbonBar::OnMouseMove(UINT, CPoint point) {
  int hot = -1;
  // The loop does not run outside maximised mode, which leaves no button hot.
  for (int i = 0; m_bMaximizeMode && i < 3; ++i) {
    if (m_rectCaptionButtons[i].PtInRect(point)) hot = i;
  }
  SetHotCaptionButton(hot);
  CMFCRibbonBaseElement* hit = HitTest(point);
  SetHighlightedElement(hit);
  if ((hot >= 0 || hit != nullptr) && !m_bTrackingMouse) {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    // If the request fails the flag stays FALSE, and the next move tries again.
    m_bTrackingMouse = TrackMouseEvent(&track);
  }
}

void CMFCRibbonBar::SetHighlightedElement(CMFCRibbonBaseElement* pElement) {
  // Mouse moves within one element end here, without a repaint.
  if (pElement == m_pHighlighted) return;
  if (m_pHighlighted != nullptr) {
    m_pHighlighted->SetHighlighted(FALSE);
    m_pHighlighted->Redraw();
  }
  m_pHighlighted = pElement;
  if (pElement != nullptr) {
    pElement->SetHighlighted(TRUE);
    pElement->Redraw();
  }
}

void CMFCRibbonBar::ForgetMouseElements() {
  // Either pointer may be null, and both may name the same element, which is then just reset
  // twice. Call this before elements are freed, never after.
  for (CMFCRibbonBaseElement* element : {m_pHighlighted, m_pPressed}) {
    if (element == nullptr) continue;
    element->SetHighlighted(FALSE);
    element->SetPressed(FALSE);
    element->Redraw();
  }
  m_pPressed = m_pHighlighted = nullptr;
}

void CMFCRibbonBar::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  // Owner-drawn menu lines that show ribbon elements are measured by the helper; anything it does
  // not claim gets the default handling, as in OnDrawItem.
  if (!ribbon::MeasureMenuElement(this, lpMeasureItemStruct)) CWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void CMFCRibbonBar::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (!ribbon::DrawMenuElement(this, lpDrawItemStruct)) CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
