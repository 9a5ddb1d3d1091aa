/*
 * Implements the ribbon button, with its optional menu, and the application button that opens the
 * bar's main panel. A button owns its sub items, menu copy and, if told so, its icons, and hands
 * its bar and category down to the sub items. The size methods and OnDraw choose among the same
 * layouts (menu line, large, small) and use the same metrics, so a change to one side needs the
 * matching change on the other. A click either sends the command through the base class or gathers
 * a MenuRequest and passes it to the shared menu tracking.
 */
#include "mfc/ribbon/ribbon_button.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/menu.h"
#include "mfc/resources.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/toolbar_images.h"
#include "mfc/visual_manager.h"
#include "ribbon_menu_tracking.h"
#include "ribbon_metrics.h"
#include "win32/gdi_icon.h"
#include "win32/image_loader.h"
#include "win32/menu.h"

IMPLEMENT_DYNCREATE(CMFCRibbonButton, CMFCRibbonBaseElement)
IMPLEMENT_DYNCREATE(CMFCRibbonMainPanelButton, CMFCRibbonButton)
IMPLEMENT_DYNCREATE(CMFCRibbonApplicationButton, CMFCRibbonButton)

CMFCRibbonButton::CMFCRibbonButton() = default;

CMFCRibbonButton::CMFCRibbonButton(UINT nID, LPCWSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                                   BOOL bAlwaysShowDescription)
    : m_nSmallImageIndex(nSmallImageIndex),
      m_nLargeImageIndex(nLargeImageIndex),
      m_bAlwaysShowDescription(bAlwaysShowDescription) {
  // The ID belongs to the base class, so it is set here and not in the initializer list; SetText
  // also splits off keys after a line break.
  m_nID = nID;
  SetText(lpszText);
}

// The icons stay the caller's to destroy unless bAutoDestroyIcon is set.
CMFCRibbonButton::CMFCRibbonButton(UINT nID, LPCWSTR lpszText, HICON hIcon, BOOL bAlwaysShowDescription,
                                   HICON hIconSmall, BOOL bAutoDestroyIcon, BOOL bAlphaBlendIcon)
    : m_hIcon(hIcon),
      m_hIconSmall(hIconSmall),
      m_bAutoDestroyIcon(bAutoDestroyIcon),
      m_bAlphaBlendIcon(bAlphaBlendIcon),
      m_bAlwaysShowDescription(bAlwaysShowDescription) {
  m_nID = nID;
  SetText(lpszText);
}

CMFCRibbonButton::~CMFCRibbonButton() {
  RemoveAllSubItems();
  if (m_hMenu != nullptr) DestroyMenu(m_hMenu);
  DestroyOwnedIcons();
}

void CMFCRibbonButton::DestroyOwnedIcons() {
  if (!m_bAutoDestroyIcon) return;
  if (m_hIcon != nullptr) DestroyIcon(m_hIcon);
  // One handle may serve both sizes and must then be destroyed only once.
  if (m_hIconSmall != nullptr && m_hIconSmall != m_hIcon) DestroyIcon(m_hIconSmall);
  m_hIcon = m_hIconSmall = nullptr;
}

// The caller keeps hMenu. The button's previous menu is destroyed before the copy is made, so
// hMenu has to be a different one; null just removes the menu.
void CMFCRibbonButton::SetMenu(HMENU hMenu, BOOL bIsDefaultCommand, BOOL bRightAlign) {
  m_bIsDefaultCommand = bIsDefaultCommand;
  m_bRightAlignMenu = bRightAlign;
  if (m_hMenu != nullptr) DestroyMenu(m_hMenu);
  m_hMenu = nullptr;
  if (hMenu == nullptr) return;
  // A copy, so that the button's menu outlives the caller's.
  m_hMenu = CreatePopupMenu();
  ribbon::AppendMenuCopy(m_hMenu, hMenu);
}

void CMFCRibbonButton::SetMenu(UINT uiMenuResID, BOOL bIsDefaultCommand, BOOL bRightAlign) {
  CMenu menu;
  if (!menu.LoadMenu(uiMenuResID)) {
    // A resource that fails to load still removes the old menu and sets both flags.
    SetMenu(static_cast<HMENU>(nullptr), bIsDefaultCommand, bRightAlign);
    return;
  }
  // Menu resources usually wrap their items in a first popup, so that popup is used when there is
  // one. The local CMenu destroys the loaded menu on return, by which time SetMenu has copied it.
  HMENU first = ::GetSubMenu(menu.GetSafeHmenu(), 0);
  SetMenu(first != nullptr ? first : menu.GetSafeHmenu(), bIsDefaultCommand, bRightAlign);
}

// The button takes ownership of the sub item. Its bar is always replaced, its category only filled
// in when it has none. An index outside the array appends: with 3 items, -1 and 3 both add at the
// end, while 1 inserts before the second.
void CMFCRibbonButton::AddSubItem(CMFCRibbonBaseElement* pSubItem, int nIndex) {
  if (pSubItem == nullptr) return;
  pSubItem->SetParentRibbonBar(m_pRibbonBar);
  if (pSubItem->GetParentCategory() == nullptr) pSubItem->SetParentCategory(m_pParentCategory);
  if (nIndex < 0 || nIndex >= m_arSubItems.GetSize()) {
    m_arSubItems.Add(pSubItem);
  } else {
    m_arSubItems.InsertAt(nIndex, pSubItem);
  }
}

// Looks at direct sub items only, whereas FindByID also searches inside them.
int CMFCRibbonButton::FindSubItemIndexByID(UINT uiID) const {
  for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
    if (m_arSubItems[i]->GetID() == uiID) return static_cast<int>(i);
  }
  return -1;
}

// Deletes the item as well, so pointers to it become invalid and later items move down by one
// index.
BOOL CMFCRibbonButton::RemoveSubItem(int nIndex) {
  if (nIndex < 0 || nIndex >= m_arSubItems.GetSize()) return FALSE;
  delete m_arSubItems[nIndex];
  m_arSubItems.RemoveAt(nIndex);
  return TRUE;
}

void CMFCRibbonButton::RemoveAllSubItems() { AfxDeleteRibbonElements(m_arSubItems); }

BOOL CMFCRibbonButton::HasMenu() const { return m_hMenu != nullptr || m_arSubItems.GetSize() > 0; }

void CMFCRibbonButton::SetImageIndex(int nIndex, BOOL bLargeImage) {
  (bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex) = nIndex;
}

// Menu lines, quick access buttons and tab elements are never large, whatever m_bIsAlwaysLarge
// says.
BOOL CMFCRibbonButton::IsLargeMode() const {
  return m_bIsAlwaysLarge && !m_bIsMenuMode && !m_bQuickAccessMode && !m_bIsTabElement && m_pParent != nullptr;
}

void CMFCRibbonButton::SetParentCategory(CMFCRibbonCategory* pParent) {
  CMFCRibbonBaseElement::SetParentCategory(pParent);
  for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
    // Sub items that already have a category keep it, and with it their own source of images.
    if (m_arSubItems[i]->GetParentCategory() == nullptr) m_arSubItems[i]->SetParentCategory(pParent);
  }
}

void CMFCRibbonButton::SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) {
  CMFCRibbonBaseElement::SetParentRibbonBar(pRibbonBar);
  for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetParentRibbonBar(pRibbonBar);
}

BOOL CMFCRibbonButton::HasImage(BOOL bLarge) const {
  // Without a small icon the large one stands in, drawn at the small size by DrawImage. The
  // reverse does not hold: a small icon alone does not count as a large image.
  if ((bLarge ? m_hIcon : (m_hIconSmall != nullptr ? m_hIconSmall : m_hIcon)) != nullptr) return TRUE;
  const int index = bLarge ? m_nLargeImageIndex : m_nSmallImageIndex;
  const CMFCToolBarImages* images = GetImages(bLarge);
  return index >= 0 && images != nullptr && index < images->GetCount();
}

// An icon wins over the image list. OnDraw relies on the result to learn that a large image could
// not be drawn.
BOOL CMFCRibbonButton::DrawImage(CDC* pDC, CRect rectImage, BOOL bLarge) {
  const int size = bLarge ? ribbon::kLargeImage : ribbon::kSmallImage;
  HICON icon = bLarge ? m_hIcon : (m_hIconSmall != nullptr ? m_hIconSmall : m_hIcon);
  if (icon != nullptr) {
    return DrawIconEx(pDC->GetSafeHdc(), rectImage.left, rectImage.top, icon, size, size, 0, nullptr, DI_NORMAL);
  }
  CMFCToolBarImages* images = GetImages(bLarge);
  const int index = bLarge ? m_nLargeImageIndex : m_nSmallImageIndex;
  return images != nullptr && images->Draw(pDC, rectImage.left, rectImage.top, index, FALSE, m_bIsDisabled);
}

CSize CMFCRibbonButton::GetRegularSize(CDC* pDC) {
  OnCalcTextSize(pDC);
  const int arrow = HasMenu() ? ribbon::kMenuArrowWidth : 0;
  if (m_bIsMenuMode) {
    // Five margins in all: OnDraw starts the text three margins and the image in, which leaves two
    // before the arrow. Arrow width is reserved even for lines without a submenu.
    const int image = ribbon::kSmallImage + 2 * m_szMargin.cx;
    return CSize(image + m_sizeTextRight.cx + 3 * m_szMargin.cx + ribbon::kMenuArrowWidth, ribbon::kSmallRowHeight);
  }
  if (IsLargeMode()) {
    // The label wraps at its middle blank: the wider half decides the width.
    int textWidth = m_sizeTextRight.cx;
    // The search starts at half the length and runs to the right: "Insert Row" has 10 characters,
    // so it starts at 5 and finds the blank at 6. If no blank follows the middle, the width of the
    // whole label counts.
    const int blank = m_strText.Find(u' ', m_strText.GetLength() / 2);
    if (blank > 0 && pDC != nullptr) {
      // Only the second half gets the arrow width, because the arrow is drawn behind the second
      // line.
      textWidth = std::max(ribbon::MeasureLabel(pDC, m_strText.Left(blank)).cx,
                           ribbon::MeasureLabel(pDC, m_strText.Mid(blank + 1)).cx + arrow);
    }
    return CSize(std::max(ribbon::kLargeImage + 2 * m_szMargin.cx, textWidth + 2 * m_szMargin.cx),
                 ribbon::kLargeButtonHeight);
  }
  const int image = HasImage(FALSE) ? ribbon::kSmallImage + m_szMargin.cx : 0;
  // An empty label takes no margin either. With a margin of 4, a text 30 wide and neither image
  // nor arrow, the width is 4 + 34 + 2 = 40.
  const int text = m_sizeTextRight.cx > 0 ? m_sizeTextRight.cx + m_szMargin.cx : 0;
  return CSize(m_szMargin.cx + image + text + arrow + m_szMargin.cx / 2, ribbon::kSmallRowHeight);
}

CSize CMFCRibbonButton::GetCompactSize(CDC* pDC) {
  if (IsLargeMode()) return GetRegularSize(pDC);
  // Without an image the label takes its place, so a compact button is not left blank.
  int image = HasImage(FALSE) ? ribbon::kSmallImage : ribbon::MeasureLabel(pDC, m_strText).cx;
  // On the quick access toolbar the text follows the picture, whole.
  if (IsQuickAccessMode() && HasImage(FALSE) && !m_strText.IsEmpty()) {
    image += m_szMargin.cx + ribbon::MeasureLabel(pDC, m_strText).cx;
  }
  return CSize(image + 2 * m_szMargin.cx + (HasMenu() ? ribbon::kMenuArrowWidth : 0), ribbon::kSmallRowHeight);
}

void CMFCRibbonButton::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  if (m_bIsMenuMode) {
    // A disabled line skips the fill call and so shows no highlight under the mouse.
    const COLORREF text =
        m_bIsDisabled ? look->GetLookColors().clrGrayText : look->OnFillRibbonMenuItem(pDC, m_rect, m_bIsHighlighted);
    const CRect image(m_rect.left + m_szMargin.cx, m_rect.CenterPoint().y - ribbon::kSmallImage / 2,
                      m_rect.left + m_szMargin.cx + ribbon::kSmallImage,
                      m_rect.CenterPoint().y + ribbon::kSmallImage / 2);
    // The check mark takes the place of the image; a checked line never shows both.
    if (m_bIsChecked)
      look->OnDrawMenuCheck(pDC, image, !m_bIsDisabled);
    else
      DrawImage(pDC, image, FALSE);
    CRect rectText = m_rect;
    rectText.left = image.right + 2 * m_szMargin.cx;
    DrawRibbonText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER, text);
    if (m_arSubItems.GetSize() > 0 || m_hMenu != nullptr) {
      ribbon::DrawDropArrow(pDC, CPoint(m_rect.right - ribbon::kMenuArrowWidth / 2, m_rect.CenterPoint().y), text,
                            true);
    }
    return;
  }
  // The fill comes first, since border, image and text are painted on top of it, and it supplies
  // the text colour.
  const COLORREF text = look->OnFillRibbonButton(pDC, this);
  look->OnDrawRibbonButtonBorder(pDC, this);
  const bool arrow = HasMenu() != FALSE;
  if (IsLargeMode()) {
    const int x = m_rect.CenterPoint().x - ribbon::kLargeImage / 2;
    CRect image(x, m_rect.top + 2, x + ribbon::kLargeImage, m_rect.top + 2 + ribbon::kLargeImage);
    if (!DrawImage(pDC, image, TRUE)) {
      // With no large image, the small one is centred in the large square by moving it half the
      // difference in size; for sizes of 32 and 16 that would be 8 each way.
      image.OffsetRect((ribbon::kLargeImage - ribbon::kSmallImage) / 2,
                       (ribbon::kLargeImage - ribbon::kSmallImage) / 2);
      DrawImage(pDC, image, FALSE);
    }
    CRect rectText(m_rect.left + 1, m_rect.top + ribbon::kLargeImage + 4, m_rect.right - 1, m_rect.bottom);
    // Has to be the same search as in GetRegularSize, or the lines would break at another place
    // than the width was measured for.
    const int blank = m_strText.Find(u' ', m_strText.GetLength() / 2);
    if (arrow && blank > 0) {
      DrawLargeLabelWithArrow(pDC, rectText, blank, text);
      return;
    }
    DrawRibbonText(pDC, m_strText, rectText, DT_CENTER | DT_WORDBREAK | DT_END_ELLIPSIS, text);
    if (arrow) ribbon::DrawDropArrow(pDC, CPoint(m_rect.CenterPoint().x, m_rect.bottom - 6), text, false);
    return;
  }
  int x = m_rect.left + m_szMargin.cx;
  if (HasImage(FALSE)) {
    const int y = m_rect.CenterPoint().y - ribbon::kSmallImage / 2;
    DrawImage(pDC, CRect(x, y, x + ribbon::kSmallImage, y + ribbon::kSmallImage), FALSE);
    x += ribbon::kSmallImage + m_szMargin.cx;
  }
  // The text stops short of the arrow, so a long label ends in an ellipsis instead of running
  // under it.
  CRect rectText(x, m_rect.top, m_rect.right - (arrow ? ribbon::kMenuArrowWidth : 0), m_rect.bottom);
  DrawRibbonText(pDC, m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, text);
  if (arrow) {
    ribbon::DrawDropArrow(pDC, CPoint(m_rect.right - ribbon::kMenuArrowWidth / 2, m_rect.CenterPoint().y), text, false);
  }
}

// A label of two words breaks at the blank its size was measured at: the first line centred,
// the second centred together with the arrow after it, as the width left room for.
void CMFCRibbonButton::DrawLargeLabelWithArrow(CDC* pDC, const CRect& rectText, int blank, COLORREF text) {
  const CString first = m_strText.Left(blank);
  const CString second = m_strText.Mid(blank + 1);
  // Both lines use the height of the whole label, so they stay evenly spaced whatever letters each
  // half holds.
  const int line = ribbon::MeasureLabel(pDC, m_strText).cy;
  const CRect rectFirst(rectText.left, rectText.top, rectText.right, rectText.top + line);
  DrawRibbonText(pDC, first, rectFirst, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS, text);
  // Text and arrow are centred as one block. In a rectangle 60 wide with a text of 30 and an arrow
  // of 10, left is 30 - 20 = 10, the text ends at 40 and the arrow fills 40 to 50. A text of 80 is
  // cut to 50 and starts at the left edge.
  const int width =
      std::min<int>(ribbon::MeasureLabel(pDC, second).cx, std::max(0, rectText.Width() - ribbon::kMenuArrowWidth));
  const int left = std::max<int>(rectText.left, rectText.CenterPoint().x - (width + ribbon::kMenuArrowWidth) / 2);
  const CRect rectSecond(left, rectFirst.bottom, left + width, rectFirst.bottom + line);
  DrawRibbonText(pDC, second, rectSecond, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS, text);
  ribbon::DrawDropArrow(pDC, CPoint(rectSecond.right + ribbon::kMenuArrowWidth / 2, rectSecond.CenterPoint().y), text,
                        false);
}

// The part of a button that opens the menu when the rest runs a default command: the lower third
// of a large button, so 22 of a height of 66, or else the arrow strip on the right.
CRect CMFCRibbonButton::GetMenuRect() const {
  CRect rect = m_rect;
  if (IsLargeMode()) {
    rect.top = rect.bottom - rect.Height() / 3;
  } else {
    rect.left = rect.right - ribbon::kMenuArrowWidth;
  }
  return rect;
}

void CMFCRibbonButton::OnClick(CPoint point) {
  // The command is sent only if there is no menu, or if the button has a default command with a
  // nonzero ID and the click fell outside the menu part.
  if (HasMenu() && (!m_bIsDefaultCommand || m_nID == 0 || GetMenuRect().PtInRect(point))) {
    OnShowPopupMenu();
    return;
  }
  NotifyCommand();
}

void CMFCRibbonButton::OnShowPopupMenu() {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return;
  CPoint corner(m_bRightAlignMenu ? m_rect.right : m_rect.left, m_rect.bottom);
  // The element's rectangle is in the bar's client coordinates, while the menu is placed on the
  // screen; this is why the bar needs a window first.
  m_pRibbonBar->ClientToScreen(&corner);
  ribbon::MenuRequest request;
  request.bar = m_pRibbonBar;
  // The request only points at the button's own array and menu, so neither may be changed or freed
  // while the menu is being tracked.
  request.elements = &m_arSubItems;
  request.menu = m_hMenu;
  request.screen = corner;
  request.rightAlign = m_bRightAlignMenu;
  ribbon::TrackElementsMenu(request);
}

void CMFCRibbonButton::OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  // A button whose only job is to open its menu has no command handler, so it is not
  // disabled for the lack of one; an update handler of its ID still enables or disables it.
  if (HasMenu() && !m_bIsDefaultCommand) bDisableIfNoHndler = FALSE;
  CMFCRibbonBaseElement::OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

// Searches depth first with the button itself ahead of its sub items, so the first match wins when
// an ID occurs twice; GetElementsByID collects them all.
CMFCRibbonBaseElement* CMFCRibbonButton::FindByID(UINT uiCmdID) {
  if (m_nID == uiCmdID) return this;
  for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arSubItems[i]->FindByID(uiCmdID)) return found;
  }
  return nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonButton::FindByData(DWORD_PTR dwData) {
  if (m_dwData == dwData) return this;
  for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
    if (CMFCRibbonBaseElement* found = m_arSubItems[i]->FindByData(dwData)) return found;
  }
  return nullptr;
}

void CMFCRibbonButton::GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) {
  CMFCRibbonBaseElement::GetElementsByID(uiCmdID, arElements);
  for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->GetElementsByID(uiCmdID, arElements);
}

// A button comes before its sub items, and arElements is added to, not cleared.
void CMFCRibbonButton::GetElements(CMFCRibbonElementArray& arElements) {
  arElements.Add(this);
  for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->GetElements(arElements);
}

// A source that is not a button passes on only the base fields. Menu and sub items are not copied;
// the target keeps those it has.
void CMFCRibbonButton::CopyFrom(const CMFCRibbonBaseElement& src) {
  CMFCRibbonBaseElement::CopyFrom(src);
  const auto* button = DYNAMIC_DOWNCAST(CMFCRibbonButton, const_cast<CMFCRibbonBaseElement*>(&src));
  if (button == nullptr) return;
  m_nSmallImageIndex = button->m_nSmallImageIndex;
  m_nLargeImageIndex = button->m_nLargeImageIndex;
  // The copy has icons of its own: it may outlive the source.
  DestroyOwnedIcons();
  m_hIcon = button->m_hIcon != nullptr ? CopyIcon(button->m_hIcon) : nullptr;
  m_hIconSmall = button->m_hIconSmall != nullptr ? CopyIcon(button->m_hIconSmall) : nullptr;
  // Must follow DestroyOwnedIcons, which goes by the old flag: set earlier, it would destroy icons
  // that belong to someone else. From here on the button owns the copies, even if the source did
  // not own its icons.
  m_bAutoDestroyIcon = TRUE;
  m_bIsAlwaysLarge = button->m_bIsAlwaysLarge;
  m_bIsDefaultCommand = button->m_bIsDefaultCommand;
}

CMFCRibbonApplicationButton::CMFCRibbonApplicationButton() = default;

CMFCRibbonApplicationButton::~CMFCRibbonApplicationButton() {
  if (m_hBitmap != nullptr) DeleteObject(m_hBitmap);
}

BOOL CMFCRibbonApplicationButton::SetImage(UINT uiBmpResID) {
  LPCWSTR name = MAKEINTRESOURCEW(uiBmpResID);
  // A bitmap that cannot be loaded arrives as null, which removes the current image and returns
  // FALSE.
  return SetImage(LoadBitmapW(AfxFindResourceHandle(name, RT_BITMAP), name));
}

// The button takes over the bitmap and deletes it when it is replaced or the button is destroyed.
BOOL CMFCRibbonApplicationButton::SetImage(HBITMAP hBmp) {
  if (m_hBitmap != nullptr) DeleteObject(m_hBitmap);
  m_hBitmap = hBmp;
  return m_hBitmap != nullptr;
}

CSize CMFCRibbonApplicationButton::GetImageSize() const {
  BITMAP info{};
  // No bitmap, or one that cannot be queried, gives a size of zero, which OnDraw checks before
  // dividing by the height.
  if (m_hBitmap == nullptr || GetObjectW(m_hBitmap, sizeof(info), &info) == 0) return CSize(0, 0);
  return CSize(info.bmWidth, info.bmHeight);
}

// Label and image play no part: the size is fixed at twice as wide as high, and OnDraw fits the
// bitmap into it.
CSize CMFCRibbonApplicationButton::GetRegularSize(CDC*) {
  return CSize(ribbon::kTabRowHeight * 2, ribbon::kTabRowHeight);
}

void CMFCRibbonApplicationButton::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  CMFCVisualManager::GetInstance()->OnDrawRibbonApplicationButton(pDC, m_rect, m_bIsHighlighted || m_bIsPressed);
  if (m_hBitmap == nullptr) return;
  CDC memory;
  memory.CreateCompatibleDC(pDC);
  HGDIOBJ old = SelectObject(memory.GetSafeHdc(), m_hBitmap);
  const CSize size = GetImageSize();
  // The image is shrunk to the button's height but never enlarged, and keeps its proportions: 64
  // by 64 in a height of 32 becomes 32 by 32, while 32 by 16 stays as it is.
  const int cy = std::min<int>(size.cy, m_rect.Height());
  const int cx = size.cy > 0 ? size.cx * cy / size.cy : 0;
  const int x = m_rect.CenterPoint().x - cx / 2;
  // Pixels of pure magenta in the bitmap are left out, so the button's background shows through.
  TransparentBlt(pDC->GetSafeHdc(), x, m_rect.top + (m_rect.Height() - cy) / 2, cx, cy, memory.GetSafeHdc(), 0, 0,
                 size.cx, size.cy, RGB(255, 0, 255));
  // The bitmap has to leave the memory DC before that DC goes away, as a bitmap still selected
  // into a DC cannot be properly deleted later.
  SelectObject(memory.GetSafeHdc(), old);
}

// Opens the menu wherever the click falls and sends no command of its own, unlike the base button.
void CMFCRibbonApplicationButton::OnClick(CPoint) { OnShowPopupMenu(); }

void CMFCRibbonApplicationButton::OnShowPopupMenu() {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetMainPanel() == nullptr) return;
  // Holds pointers gathered for this one menu; nothing here deletes the elements. The request
  // refers to this local array, so it is valid only until the method returns.
  CMFCRibbonElementArray lines;
  m_pRibbonBar->GetMainPanel()->GetMenuElements(lines);
  CPoint corner(m_rect.left, m_rect.bottom);
  m_pRibbonBar->ClientToScreen(&corner);
  ribbon::MenuRequest request;
  request.bar = m_pRibbonBar;
  request.elements = &lines;
  request.screen = corner;
  ribbon::TrackElementsMenu(request);
}
