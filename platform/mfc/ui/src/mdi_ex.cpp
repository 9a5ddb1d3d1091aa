/*
 * Keeps tab strips in step with the child windows of an MDI client area, as one strip or as
 * resizable groups side by side, and saves and restores that arrangement. Child frames report
 * changes of title, icon, activation and lifetime to the client area, where UpdateTabs compares
 * the strips with the real windows and AdjustLayout then places both. Clicks and drags on a strip
 * come back as registered messages and end in the same two methods. Two flags, one for a running
 * update and one for a state being loaded, stop these paths from re-entering each other. The main
 * frame forwards its settings to the client area and turns docking panes into documents and back.
 */
#include "mfc/mdi_ex.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "archive_bytes.h"
#include "docking/docking_internal.h"
#include "mfc/doc_template.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/document.h"
#include "mfc/file.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/registered_messages.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "mfc/windows_manager_dialog.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"

namespace {

// Width in pixels of the bar between two neighbouring groups. GroupRects leaves it free,
// SplitterAt takes hits in it and OnDragComplete subtracts it, so the three must use the same
// value.
constexpr int kGroupGap = 5;
// Groups take control IDs from here upwards, while the strip of the single-strip mode is created
// with the ID just below, so the two kinds don't collide.
constexpr UINT kFirstGroupID = 0xEC00;
// The styles a child gives up while it is a tab.
constexpr DWORD kTabModeRemoved = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_BORDER;

// The buffer has room for the terminator, which GetWindowTextLengthW doesn't count. ReleaseBuffer
// measures the text again, so a title that got shorter between the two calls still gives a string
// of the right length.
CString TitleOf(HWND window) {
  CString text;
  const int length = ::GetWindowTextLengthW(window);
  ::GetWindowTextW(window, text.GetBuffer(length + 1), length + 1);
  text.ReleaseBuffer();
  return text;
}

// Gives the name by which a document can be opened again: its path, or its title while it has no
// path. A child without a document gives an empty string, and LoadState opens nothing for such an
// entry.
CString DocumentNameOf(CWnd* child) {
  if (auto* ex = DYNAMIC_DOWNCAST(CMDIChildWndEx, child)) return ex->GetDocumentName(nullptr);
  if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, child)) {
    if (CDocument* document = frame->GetActiveDocument()) {
      return document->GetPathName().IsEmpty() ? document->GetTitle() : document->GetPathName();
    }
  }
  return CString();
}

// A saved tab, strip or group as read back.
struct SavedTab {
  // A tab names either a document or a pane. StoreTab leaves the document empty for a pane and
  // writes 0 as the pane ID for a document, so a nonzero pane decides which way LoadState goes.
  CString document;
  UINT pane = 0;
  CString label;
  COLORREF color = static_cast<COLORREF>(-1);
};
struct SavedStrip {
  std::vector<SavedTab> tabs;
  int active = 0;
  int size = 0;
};

// Reads the fields in the order StoreTab writes them: document, pane ID, label, colour. The two
// methods have to change together, since the archive holds no field names and a shifted field
// would spoil what follows it.
SavedTab ReadTab(CArchive& ar) {
  SavedTab tab;
  DWORD pane = 0;
  DWORD color = 0;
  ar >> tab.document >> pane >> tab.label >> color;
  tab.pane = pane;
  tab.color = color;
  return tab;
}

// Where an open child stood: its placement, and how many children were above it.
struct SavedPlace {
  WINDOWPLACEMENT placement{};
  // Counted among the saved children alone, so 0 is the topmost of them. LoadState sorts by this
  // number to rebuild the stacking.
  int above = 0;
};

// Walks the siblings from the top of the z order and keeps those in the list, so a child's
// position in from_top is the number of saved children above it. With children A, B, C in creation
// order and C, A, B from the top, the values stored are 1, 2, 0. The records follow the order of
// the list passed in, because ReadPlaces matches them to tabs by index. An empty list writes
// nothing.
void StorePlaces(CArchive& ar, const std::vector<HWND>& children) {
  std::vector<HWND> from_top;
  for (HWND kid = children.empty() ? nullptr : ::GetWindow(children.front(), GW_HWNDFIRST); kid != nullptr;
       kid = ::GetWindow(kid, GW_HWNDNEXT)) {
    if (std::find(children.begin(), children.end(), kid) != children.end()) from_top.push_back(kid);
  }
  for (HWND child : children) {
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement requires the length field to be set before the call.
    placement.length = sizeof(placement);
    ::GetWindowPlacement(child, &placement);
    const RECT& rect = placement.rcNormalPosition;
    const auto above = std::find(from_top.begin(), from_top.end(), child) - from_top.begin();
    ar << static_cast<DWORD>(placement.flags) << static_cast<DWORD>(placement.showCmd) << static_cast<LONG>(rect.left)
       << static_cast<LONG>(rect.top) << static_cast<LONG>(rect.right) << static_cast<LONG>(rect.bottom)
       << static_cast<LONG>(above);
  }
}

// The child that shows `pane` as a tabbed document. A frame's conversion may answer no
// child while the frame itself is not shown yet (its state loaded as the program starts),
// though the pane is a document now: its child still takes the place and stacking saved.
CMDIChildWndEx* DocumentOfPane(CMDIFrameWndEx& frame, CDockablePane& pane) {
  if (CMDIChildWndEx* child = frame.ControlBarToTabbedDocument(&pane)) return child;
  return pane.IsMDITabbed() ? DYNAMIC_DOWNCAST(CMDIChildWndEx, pane.GetParent()) : nullptr;
}

// An archive reads its file ahead in blocks, so the file may stand at its end while unread bytes
// are still in the buffer. Both must be used up before the data counts as finished.
bool AtEnd(CArchive& ar) {
  CFile* file = ar.GetFile();
  return ar.IsBufferEmpty() && (file == nullptr || file->GetPosition() >= file->GetLength());
}

// Reads one record for each of the count children, with the fields in the order of StorePlaces. No
// count of its own is stored: the caller passes the number of tabs just read, which was written
// from the same list of children.
std::vector<SavedPlace> ReadPlaces(CArchive& ar, size_t count) {
  std::vector<SavedPlace> places;
  for (size_t i = 0; i < count; ++i) {
    SavedPlace place;
    DWORD flags = 0;
    DWORD show = 0;
    LONG above = 0;
    RECT& rect = place.placement.rcNormalPosition;
    ar >> flags >> show >> rect.left >> rect.top >> rect.right >> rect.bottom >> above;
    place.placement.length = sizeof(place.placement);
    place.placement.flags = flags;
    // A window left minimised comes back at its place, where it can be seen.
    place.placement.showCmd = show == SW_SHOWMINIMIZED ? SW_SHOWNORMAL : show;
    // The value -1 for both coordinates stands for no stored position. The minimised and maximised
    // positions aren't saved, so they are left open here.
    place.placement.ptMinPosition = {-1, -1};
    place.placement.ptMaxPosition = {-1, -1};
    place.above = above;
    places.push_back(place);
  }
  return places;
}

SavedStrip ReadStrip(CArchive& ar) {
  SavedStrip strip;
  DWORD count = 0;
  ar >> count;
  // The count comes from stored data, so it is bounded before the loop trusts it. A larger number
  // throws and ends the reading instead of filling memory with tabs.
  if (count > 10000) AfxThrowArchiveException(CArchiveException::badIndex);
  for (DWORD i = 0; i < count; ++i) strip.tabs.push_back(ReadTab(ar));
  LONG active = 0;
  LONG size = 0;
  ar >> active >> size;
  strip.active = active;
  strip.size = size;
  return strip;
}

}  // namespace

// One image list for each strip, since an icon index has a meaning only within the list it was
// added to. The map remembers which icons are already in the list, so several children with the
// same icon share one image.
struct CMDIClientAreaWnd::StripImages {
  const CMFCTabCtrl* strip = nullptr;
  CImageList images;
  std::map<HICON, int> indexes;
};

// Writes and reads eleven LONG values by position. A new setting has to be added in both halves at
// the same place, and it lengthens the block in front of everything SaveState writes after it, so
// states stored earlier would no longer line up.
void CMDITabInfo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<LONG>(m_tabLocation) << static_cast<LONG>(m_style) << static_cast<LONG>(m_bTabIcons)
       << static_cast<LONG>(m_bTabCloseButton) << static_cast<LONG>(m_bTabCustomTooltips)
       << static_cast<LONG>(m_bAutoColor) << static_cast<LONG>(m_bDocumentMenu) << static_cast<LONG>(m_bEnableTabSwap)
       << static_cast<LONG>(m_bFlatFrame) << static_cast<LONG>(m_bActiveTabCloseButton)
       << static_cast<LONG>(m_nTabBorderSize);
    return;
  }
  LONG values[11] = {};
  for (LONG& value : values) ar >> value;
  // Stored numbers are forced into the known range before they become enum values: a location
  // other than the bottom one is read as top, and a style outside the range moves to its nearest
  // end, so -3 becomes 0.
  m_tabLocation = values[0] == CMFCTabCtrl::LOCATION_BOTTOM ? CMFCTabCtrl::LOCATION_BOTTOM : CMFCTabCtrl::LOCATION_TOP;
  m_style = static_cast<CMFCTabCtrl::Style>(std::clamp<LONG>(values[1], 0, CMFCTabCtrl::STYLE_3D_ROUNDED_SCROLL));
  m_bTabIcons = values[2];
  m_bTabCloseButton = values[3];
  m_bTabCustomTooltips = values[4];
  m_bAutoColor = values[5];
  m_bDocumentMenu = values[6];
  m_bEnableTabSwap = values[7];
  m_bFlatFrame = values[8];
  m_bActiveTabCloseButton = values[9];
  m_nTabBorderSize = values[10];
}

IMPLEMENT_DYNAMIC(CMDIClientAreaWnd, CWnd)

BEGIN_MESSAGE_MAP(CMDIClientAreaWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_MESSAGE(AFX_WM_UPDATETABS, &CMDIClientAreaWnd::OnUpdateTabs)
  ON_MESSAGE(WM_MDIDESTROY, &CMDIClientAreaWnd::OnMDIDestroy)
  ON_MESSAGE(WM_MDINEXT, &CMDIClientAreaWnd::OnMDINext)
  ON_MESSAGE(WM_MDIACTIVATE, &CMDIClientAreaWnd::OnMDIActivate)
  ON_MESSAGE(WM_PARENTNOTIFY, &CMDIClientAreaWnd::OnParentNotifyMessage)
  ON_REGISTERED_MESSAGE(AFX_WM_CHANGE_ACTIVE_TAB, &CMDIClientAreaWnd::OnChangeActiveTab)
  ON_REGISTERED_MESSAGE(AFX_WM_ON_TABGROUPMOUSEMOVE, &CMDIClientAreaWnd::OnTabGroupMouseMove)
  ON_REGISTERED_MESSAGE(AFX_WM_ON_MOVETABCOMPLETE, &CMDIClientAreaWnd::OnMoveTabComplete)
  ON_REGISTERED_MESSAGE(AFX_WM_ON_CANCELTABMOVE, &CMDIClientAreaWnd::OnCancelTabMove)
  ON_REGISTERED_MESSAGE(AFX_WM_GETDRAGBOUNDS, &CMDIClientAreaWnd::OnGetDragBounds)
  ON_REGISTERED_MESSAGE(AFX_WM_ON_DRAGCOMPLETE, &CMDIClientAreaWnd::OnDragComplete)
END_MESSAGE_MAP()

CMDIClientAreaWnd::CMDIClientAreaWnd() = default;

CMFCTabCtrl* CMDIClientAreaWnd::CreateTabStrip() { return new CMFCTabCtrl; }

// Makes the strip object at its first use, also from const methods. Its window is a separate
// matter: EnableMDITabs creates it, so callers that need the window test m_hWnd first.
CMFCTabCtrl& CMDIClientAreaWnd::Tabs() const {
  if (!m_pTabs) m_pTabs.reset(const_cast<CMDIClientAreaWnd*>(this)->CreateTabStrip());
  return *m_pTabs;
}

// The list holds plain pointers and this object owns them. GetNext moves the position on before
// the group is deleted, so the walk doesn't depend on the deleted object.
CMDIClientAreaWnd::~CMDIClientAreaWnd() {
  POSITION pos = m_lstTabbedGroups.GetHeadPosition();
  while (pos != nullptr) delete static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos));
}

// Null while no window is attached, and also when the parent isn't a CMDIFrameWndEx. Callers have
// to test the result. FromHandlePermanent finds existing objects without making temporary
// wrappers, which would fail the downcast.
CMDIFrameWndEx* CMDIClientAreaWnd::GetFrame() const {
  return m_hWnd != nullptr ? DYNAMIC_DOWNCAST(CMDIFrameWndEx, FromHandlePermanent(::GetParent(m_hWnd))) : nullptr;
}

// The tab strips are children of the same window, so WS_EX_MDICHILD is what separates documents
// from them. Visibility is read from the child's own style bit. IsWindowVisible would also ask the
// ancestors and would answer no for each child while the main frame is still hidden.
std::vector<HWND> CMDIClientAreaWnd::MDIChildren() const {
  std::vector<HWND> children;
  if (m_hWnd == nullptr) return children;
  for (HWND kid = ::GetWindow(m_hWnd, GW_CHILD); kid != nullptr; kid = ::GetWindow(kid, GW_HWNDNEXT)) {
    if ((GetWindowLongW(kid, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0 &&
        (GetWindowLongW(kid, GWL_STYLE) & WS_VISIBLE) != 0) {
      children.push_back(kid);
    }
  }
  // Creation order: the window tree keeps z order, the IDs keep the order of creation.
  std::sort(children.begin(), children.end(), [](HWND a, HWND b) { return ::GetDlgCtrlID(a) < ::GetDlgCtrlID(b); });
  return children;
}

void CMDIClientAreaWnd::ApplyParams(CMFCTabCtrl& tabs) {
  tabs.SetMDITab(TRUE);
  tabs.ModifyTabStyle(m_mdiTabParams.m_style);
  tabs.SetLocation(m_mdiTabParams.m_tabLocation);
  tabs.EnableAutoColor(m_mdiTabParams.m_bAutoColor);
  tabs.EnableTabSwap(m_mdiTabParams.m_bEnableTabSwap);
  tabs.SetFlatFrame(m_mdiTabParams.m_bFlatFrame);
  // Either of the two close button settings switches on the button of the active tab.
  tabs.EnableActiveTabCloseButton(m_mdiTabParams.m_bActiveTabCloseButton || m_mdiTabParams.m_bTabCloseButton);
  tabs.EnableCustomToolTips(m_mdiTabParams.m_bTabCustomTooltips);
  tabs.SetTabBorderSize(m_mdiTabParams.m_nTabBorderSize);
  tabs.SetActiveTabBoldFont(TRUE);
  // The children belong to the MDI client, not to the strip. Without this, taking tabs off a strip
  // could destroy document windows that have to stay open.
  tabs.AutoDestroyWindow(FALSE);
}

// Returns a group that is in no list yet. The caller has to add it to m_lstTabbedGroups, which
// then owns it, and has to add an entry to m_groupSizes as well. The parameter isn't used. On
// failure nothing remains allocated and the result is null.
CMFCTabCtrl* CMDIClientAreaWnd::CreateTabGroup(CMFCTabCtrl*) {
  auto* group = new CMFCTabCtrl;
  // Takes the first free control ID. With 0xEC00 and 0xEC01 in use, the new group gets 0xEC02, and
  // the ID of a destroyed group can be used again.
  UINT id = kFirstGroupID;
  while (::GetDlgItem(m_hWnd, static_cast<int>(id)) != nullptr) ++id;
  if (!group->Create(m_mdiTabParams.m_style, CRect(0, 0, 0, 0), this, id, m_mdiTabParams.m_tabLocation)) {
    delete group;
    return nullptr;
  }
  ApplyParams(*group);
  return group;
}

// Switches a child between an ordinary framed window and a bare one that fills the area under a
// strip. A change of frame styles shows only after SetWindowPos with SWP_FRAMECHANGED, so that
// call has to follow SetWindowLongW.
void CMDIClientAreaWnd::SetChildTabMode(HWND child, bool tabbed) {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
  const bool is_tabbed = (style & WS_SYSMENU) == 0 && (style & WS_CAPTION) == 0;
  // UpdateTabs calls this for each child at each update, so a child already in the wanted mode
  // must be left alone. Going on would overwrite m_rectOriginal with the rectangle the child has
  // as a tab, and its place as a free window would be lost.
  if (tabbed == is_tabbed) return;
  auto* ex = DYNAMIC_DOWNCAST(CMDIChildWndEx, FromHandlePermanent(child));
  if (tabbed) {
    if (::IsZoomed(child) || ::IsIconic(child)) ::ShowWindow(child, SW_RESTORE);
    // Remembers where the window stood, in coordinates of the client area, because SetWindowPos
    // expects a child's position relative to its parent.
    if (ex != nullptr) {
      ::GetWindowRect(child, &ex->m_rectOriginal);
      ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(&ex->m_rectOriginal), 2);
    }
    SetWindowLongW(child, GWL_STYLE, static_cast<LONG>(style & ~kTabModeRemoved));
  } else {
    SetWindowLongW(
        child, GWL_STYLE,
        static_cast<LONG>(style | (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)));
  }
  ::SetWindowPos(child, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // The remembered rectangle is applied after the frame is back. An empty one means that no place
  // was recorded, and then the window keeps its present position and size.
  if (!tabbed && ex != nullptr && !ex->m_rectOriginal.IsRectEmpty()) {
    const CRect& rect = ex->m_rectOriginal;
    ::SetWindowPos(child, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Switches the single-strip mode on or off. It and the group mode exclude each other, so the other
// one is ended first. That call passes FALSE and so can't come back here. Without a window only
// the settings and flags are recorded.
void CMDIClientAreaWnd::EnableMDITabs(BOOL bEnable, const CMDITabInfo& params) {
  if (bEnable && m_bIsMDITabbedGroup) EnableMDITabbedGroups(FALSE, params);
  m_mdiTabParams = params;
  m_bTabIsEnabled = bEnable;
  m_bTabIsVisible = bEnable;
  if (m_hWnd == nullptr) return;
  if (bEnable) {
    if (Tabs().m_hWnd == nullptr) {
      Tabs().Create(params.m_style, CRect(0, 0, 0, 0), this, kFirstGroupID - 1, params.m_tabLocation);
    }
    ApplyParams(Tabs());
    Tabs().ShowWindow(SW_SHOWNOACTIVATE);
  } else if (Tabs().m_hWnd != nullptr) {
    Tabs().RemoveAllTabs();
    Tabs().ShowWindow(SW_HIDE);
  }
  for (HWND child : MDIChildren()) SetChildTabMode(child, bEnable != FALSE);
  UpdateTabs(TRUE);
}

// Switches the group mode on or off, after ending the single-strip mode if needed. No group is
// created here directly: the UpdateTabs call at the end makes the first one when there are
// children to show. Switching off destroys the groups together with their sizes and alignment, so
// switching on again starts with one group.
void CMDIClientAreaWnd::EnableMDITabbedGroups(BOOL bEnable, const CMDITabInfo& params) {
  if (bEnable && m_bTabIsEnabled) EnableMDITabs(FALSE, params);
  m_mdiTabParams = params;
  if (!bEnable) {
    POSITION pos = m_lstTabbedGroups.GetHeadPosition();
    while (pos != nullptr) {
      auto* group = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos));
      if (group->m_hWnd != nullptr) group->DestroyWindow();
      delete group;
    }
    m_lstTabbedGroups.RemoveAll();
    m_groupSizes.clear();
    m_groupAlignment = GROUP_NO_ALIGN;
  }
  m_bIsMDITabbedGroup = bEnable;
  if (m_hWnd == nullptr) return;
  POSITION pos = m_lstTabbedGroups.GetHeadPosition();
  while (pos != nullptr) ApplyParams(*static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos)));
  for (HWND child : MDIChildren()) SetChildTabMode(child, bEnable != FALSE);
  UpdateTabs(TRUE);
}

BOOL CMDIClientAreaWnd::IsMemberOfMDITabGroup(CWnd* pWnd) {
  if (!m_bIsMDITabbedGroup || pWnd == nullptr) return FALSE;
  return m_lstTabbedGroups.Find(pWnd) != nullptr;
}

// Finds the strip that shows a child, or null. UpdateTabs relies on this to keep a child in at
// most one group: it adds a tab only for children that no group has yet.
CMFCTabCtrl* CMDIClientAreaWnd::GroupOf(HWND child) const {
  POSITION pos = m_lstTabbedGroups.GetHeadPosition();
  while (pos != nullptr) {
    auto* group = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos));
    if (group->GetTabFromHwnd(child) >= 0) return group;
  }
  return nullptr;
}

// The position in the list is also the index into m_groupSizes and into the result of GroupRects,
// so the three have to keep the same order. A strip that isn't a group, or a null pointer, gives
// -1.
int CMDIClientAreaWnd::GroupIndex(const CMFCTabCtrl* group) const {
  int index = 0;
  POSITION pos = m_lstTabbedGroups.GetHeadPosition();
  while (pos != nullptr) {
    if (m_lstTabbedGroups.GetNext(pos) == group) return index;
    ++index;
  }
  return -1;
}

// In single-strip mode this is that strip, whichever child is active. In group mode it is the
// group showing the active child, or the first group when no group has it. The result is null when
// neither mode is on or there is no group.
CMFCTabCtrl* CMDIClientAreaWnd::GetActiveTabGroup() const {
  if (m_hWnd == nullptr) return nullptr;
  HWND active = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  if (m_bTabIsEnabled) return &Tabs();
  if (!m_bIsMDITabbedGroup) return nullptr;
  if (CMFCTabCtrl* group = GroupOf(active)) return group;
  return m_lstTabbedGroups.IsEmpty() ? nullptr : static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetHead());
}

// Gives the index of the child's icon in the image list of this one strip, adding the icon on
// first sight. The same icon may have another index in another strip, so a tab that moves has to
// ask again. The result is -1 when icons are off or the child has none, and callers pass that on
// as "no icon".
int CMDIClientAreaWnd::IconIndexFor(CMFCTabCtrl& tabs, HWND child) {
  if (!m_mdiTabParams.m_bTabIcons) return -1;
  // The small icon fits the 16 by 16 images and is preferred; the big one is used when there is no
  // small one.
  auto icon = reinterpret_cast<HICON>(::SendMessageW(child, WM_GETICON, ICON_SMALL, 0));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::SendMessageW(child, WM_GETICON, ICON_BIG, 0));
  if (icon == nullptr) return -1;
  auto found = std::find_if(m_images.begin(), m_images.end(), [&](const auto& entry) { return entry->strip == &tabs; });
  if (found == m_images.end()) {
    m_images.push_back(std::make_unique<StripImages>());
    found = m_images.end() - 1;
    (*found)->strip = &tabs;
    (*found)->images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
  }
  StripImages& strip = **found;
  if (tabs.GetImageList() != strip.images.m_hImageList) tabs.SetImageList(strip.images.m_hImageList);
  auto it = strip.indexes.find(icon);
  if (it != strip.indexes.end()) return it->second;
  const int index = strip.images.Add(icon);
  strip.indexes[icon] = index;
  return index;
}

// Brings the strips in line with the real child windows: it drops tabs of children that are gone,
// adds new ones, renews titles and icons and selects the tab of the active child. It can be called
// at any time and does nothing while an update runs or a state is being loaded. TRUE selects the
// active child's tab even if it is selected already, which FALSE skips.
void CMDIClientAreaWnd::UpdateTabs(BOOL bSetActiveTabVisible) {
  if (m_hWnd == nullptr || m_bDisableUpdateTabs || m_bInUpdate) return;
  // Changing tabs below makes the strips send messages back. OnChangeActiveTab and nested calls
  // see this flag and return, so a half-finished update can't activate another child.
  m_bInUpdate = TRUE;
  const std::vector<HWND> children = MDIChildren();
  HWND active = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  // Updates one strip. With take_new it also adds the children that no group holds; in
  // single-strip mode the group list is empty, so each child without a tab qualifies.
  const auto follow = [&](CMFCTabCtrl& tabs, bool take_new) {
    // Runs from the last tab to the first, because detaching a tab moves the later ones down by
    // one. With tabs 0 to 3 and 1 and 2 gone, a forward walk would detach 1, find the old 2 in its
    // place and step over it.
    for (int i = tabs.GetTabsNum() - 1; i >= 0; --i) {
      // By handle: the window object of a child that has gone may already be deleted.
      if (std::find(children.begin(), children.end(), tabs.GetTabHwnd(i)) == children.end()) {
        tabs.DetachTab(i);
      }
    }
    for (HWND child : children) {
      int tab = tabs.GetTabFromHwnd(child);
      if (tab < 0 && take_new && GroupOf(child) == nullptr) {
        tabs.AddTab(CWnd::FromHandle(child), TitleOf(child).GetString());
        tab = tabs.GetTabsNum() - 1;
      }
      if (tab < 0) continue;
      CString label;
      tabs.GetTabLabel(tab, label);
      if (label != TitleOf(child)) tabs.SetTabLabel(tab, TitleOf(child));
      const int icon = IconIndexFor(tabs, child);
      if (tabs.GetTabIcon(tab) != static_cast<UINT>(icon)) tabs.SetTabIcon(tab, static_cast<UINT>(icon));
    }
    const int tab = tabs.GetTabFromHwnd(active);
    if (tab >= 0 && (bSetActiveTabVisible || tab != tabs.GetActiveTab())) tabs.SetActiveTab(tab);
  };
  if (m_bTabIsEnabled) {
    for (HWND child : children) SetChildTabMode(child, true);
    follow(Tabs(), true);
  } else if (m_bIsMDITabbedGroup) {
    for (HWND child : children) SetChildTabMode(child, true);
    if (m_lstTabbedGroups.IsEmpty() && !children.empty()) {
      if (CMFCTabCtrl* group = CreateTabGroup(nullptr)) {
        m_lstTabbedGroups.AddTail(group);
        // A size of 0 means not measured yet. GroupRects handles a total of 0 on its own, and
        // AdjustLayout then replaces the 0 with the real size.
        m_groupSizes.assign(1, 0);
      }
    }
    // New children join the group of the active child (the first group when none is).
    CMFCTabCtrl* target = GroupOf(active);
    if (target == nullptr && !m_lstTabbedGroups.IsEmpty())
      target = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetHead());
    POSITION pos = m_lstTabbedGroups.GetHeadPosition();
    while (pos != nullptr) {
      auto* group = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos));
      follow(*group, group == target);
    }
    if (target != nullptr) follow(*target, true);
    RemoveEmptyGroups();
    pos = m_lstTabbedGroups.GetHeadPosition();
    while (pos != nullptr) {
      auto* group = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos));
      // In group mode several strips have a selected tab at the same time. This marks the one
      // strip that holds the active child.
      group->SetActiveInGroup(group->GetTabFromHwnd(active) >= 0);
    }
  }
  // The flag is cleared before the layout runs. AdjustLayout works on the finished strips and
  // doesn't test it.
  m_bInUpdate = FALSE;
  AdjustLayout();
}

// Deletes groups without tabs and keeps m_groupSizes in step. Pointers to such a group are invalid
// afterwards, which matters to callers that hold the source of a move.
void CMDIClientAreaWnd::RemoveEmptyGroups() {
  int index = 0;
  POSITION pos = m_lstTabbedGroups.GetHeadPosition();
  while (pos != nullptr) {
    POSITION current = pos;
    auto* group = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos));
    if (group->GetTabsNum() > 0) {
      ++index;
      continue;
    }
    // The neighbour takes the room of the group that goes.
    if (index < static_cast<int>(m_groupSizes.size())) {
      // After the erase, the entry at the same index is the following group, and it inherits the
      // size; the last group passes its size to the one before. From 200, 300, 500 an empty middle
      // group leaves 200 and 800, and an empty last group also leaves 200 and 800.
      const int freed = m_groupSizes[static_cast<size_t>(index)];
      m_groupSizes.erase(m_groupSizes.begin() + index);
      if (!m_groupSizes.empty())
        m_groupSizes[static_cast<size_t>(std::min<int>(index, static_cast<int>(m_groupSizes.size()) - 1))] += freed;
    }
    m_lstTabbedGroups.RemoveAt(current);
    // The image lists are found by the address of their strip. An entry left behind could be taken
    // for that of a new group that happens to get the same address.
    m_images.erase(std::remove_if(m_images.begin(), m_images.end(), [&](const auto& e) { return e->strip == group; }),
                   m_images.end());
    if (group->m_hWnd != nullptr) group->DestroyWindow();
    delete group;
  }
  // With one group or none there is no direction any more, so the next split may choose either
  // one.
  if (m_lstTabbedGroups.GetCount() <= 1) m_groupAlignment = GROUP_NO_ALIGN;
}

// Divides the client area among the groups, with one rectangle for each in list order. The stored
// sizes are used as proportions, not as pixels, so the groups scale when the window is resized.
// Unless the alignment is horizontal, the groups stand side by side.
std::vector<CRect> CMDIClientAreaWnd::GroupRects() const {
  std::vector<CRect> rects;
  if (m_hWnd == nullptr || m_lstTabbedGroups.IsEmpty()) return rects;
  CRect client;
  GetClientRect(&client);
  const size_t count = static_cast<size_t>(m_lstTabbedGroups.GetCount());
  const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
  // The room left for the groups once the gaps are taken out. A client width of 1005 with two
  // groups leaves 1000.
  const int span = (vertical ? client.Width() : client.Height()) - kGroupGap * static_cast<int>(count - 1);
  std::vector<int> sizes = m_groupSizes;
  sizes.resize(count, 0);
  const long long total = std::accumulate(sizes.begin(), sizes.end(), 0LL);
  long long before = 0;
  int share_start = 0;
  for (size_t i = 0; i < count; ++i) {
    before += sizes[i];
    // Ends are computed from running sums, so rounding errors don't add up, and the last group
    // takes exactly what is left. With a span of 1000 and sizes 300 and 700, the rectangles run
    // from 0 to 300 and from 305 to 1005. If the sizes are all 0 the shares are equal: three
    // groups in a width of 910 get 0 to 300, 305 to 605 and 610 to 910.
    const int share_end = i + 1 == count ? span
                          : total > 0
                              ? static_cast<int>(span * before / total)
                              : static_cast<int>(span * static_cast<long long>(i + 1) / static_cast<long long>(count));
    const int gaps = kGroupGap * static_cast<int>(i);
    CRect rect = client;
    if (vertical) {
      rect.left = client.left + share_start + gaps;
      rect.right = client.left + share_end + gaps;
    } else {
      rect.top = client.top + share_start + gaps;
      rect.bottom = client.top + share_end + gaps;
    }
    rects.push_back(rect);
    share_start = share_end;
  }
  return rects;
}

// Places the strips and, under or above them, the children they show. It changes neither tabs nor
// the active child, so it may follow any change of size. Without a tab mode the children are left
// where they are.
void CMDIClientAreaWnd::AdjustLayout() {
  if (m_hWnd == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const auto place = [](CMFCTabCtrl& tabs, const CRect& area) {
    // Uses 24 pixels while the strip reports no height, and never more than the area has. With an
    // area from 0 to 600 and a strip height of 20 at the top, the strip takes 0 to 20 and the
    // children 20 to 600.
    const int height = std::min<int>(tabs.GetTabsHeight() > 0 ? tabs.GetTabsHeight() : 24, area.Height());
    const bool top = tabs.GetLocation() == CMFCBaseTabCtrl::LOCATION_TOP;
    const CRect strip = top ? CRect(area.left, area.top, area.right, area.top + height)
                            : CRect(area.left, area.bottom - height, area.right, area.bottom);
    ::SetWindowPos(tabs.m_hWnd, HWND_TOP, strip.left, strip.top, strip.Width(), strip.Height(),
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
    const CRect rest = top ? CRect(area.left, strip.bottom, area.right, area.bottom)
                           : CRect(area.left, area.top, area.right, strip.top);
    HWND active_child = nullptr;
    if (CWnd* active = tabs.GetActiveWnd()) active_child = active->m_hWnd;
    // The children of one strip all get the same rectangle. None is hidden; the active one is
    // raised to the top and covers the others, which keep their z order.
    for (int i = 0; i < tabs.GetTabsNum(); ++i) {
      CWnd* child = tabs.GetTabWnd(i);
      if (child == nullptr || child->m_hWnd == nullptr) continue;
      ::SetWindowPos(child->m_hWnd, child->m_hWnd == active_child ? HWND_TOP : nullptr, rest.left, rest.top,
                     rest.Width(), rest.Height(), SWP_NOACTIVATE | (child->m_hWnd == active_child ? 0 : SWP_NOZORDER));
    }
  };
  if (m_bTabIsEnabled && Tabs().m_hWnd != nullptr) {
    place(Tabs(), client);
    return;
  }
  if (!m_bIsMDITabbedGroup) return;
  const std::vector<CRect> rects = GroupRects();
  size_t index = 0;
  POSITION pos = m_lstTabbedGroups.GetHeadPosition();
  while (pos != nullptr) {
    place(*static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos)), rects[index]);
    // What each group shows becomes its size, so later layouts keep the proportions.
    const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
    if (index < m_groupSizes.size()) m_groupSizes[index] = vertical ? rects[index].Width() : rects[index].Height();
    ++index;
  }
  Invalidate();
}

// Moves one tab with its label, colour and icon to another group, makes its child active and tells
// the frame. A negative index means the active tab. Equal or null strips and an index without a
// window do nothing. If the tab was the last one, the source group is deleted, so callers must not
// use pTabWndFrom afterwards.
void CMDIClientAreaWnd::MoveWindowToTabGroup(CMFCTabCtrl* pTabWndFrom, CMFCTabCtrl* pTabWndTo, int nIdxFrom) {
  if (pTabWndFrom == nullptr || pTabWndTo == nullptr || pTabWndFrom == pTabWndTo) return;
  if (nIdxFrom < 0) nIdxFrom = pTabWndFrom->GetActiveTab();
  CWnd* child = pTabWndFrom->GetTabWnd(nIdxFrom);
  if (child == nullptr) return;
  // Label and colour are kept by the strip and go with the tab, so they are read before DetachTab.
  CString label;
  pTabWndFrom->GetTabLabel(nIdxFrom, label);
  const COLORREF color = pTabWndFrom->GetTabBkColor(nIdxFrom);
  // The handles are taken now because RemoveEmptyGroups may delete the source strip before the
  // frame is told. By then the first handle may belong to a window that no longer exists.
  HWND from = pTabWndFrom->m_hWnd;
  HWND to = pTabWndTo->m_hWnd;
  {
    // The tab controls tell of their changes; the move is not over before both are done.
    const BOOL was_updating = m_bInUpdate;
    // Keeps the strips' messages from starting an update while the child is in neither group.
    // UpdateTabs would treat it as a new child and put it into the active group. The former value
    // is put back, so that a move within an update doesn't end that update's protection.
    m_bInUpdate = TRUE;
    pTabWndFrom->DetachTab(nIdxFrom);
    pTabWndTo->AddTab(child, label.GetString(), static_cast<UINT>(IconIndexFor(*pTabWndTo, child->m_hWnd)));
    pTabWndTo->SetTabBkColor(pTabWndTo->GetTabsNum() - 1, color);
    pTabWndTo->SetActiveTab(pTabWndTo->GetTabsNum() - 1);
    RemoveEmptyGroups();
    m_bInUpdate = was_updating;
  }
  ::SendMessageW(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
  UpdateTabs(TRUE);
  if (CMDIFrameWndEx* frame = GetFrame()) {
    frame->SendMessage(AFX_WM_ON_MOVETOTABGROUP, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(to));
  }
}

// Splits a group in two and moves one tab to the new half. It refuses a source with fewer than two
// tabs, since the split would leave that group empty, and a direction that differs from the
// present one, since all groups share a single alignment.
BOOL CMDIClientAreaWnd::MoveToNewGroup(CMFCTabCtrl* pTabWndFrom, BOOL bVertical, int nIdxFrom) {
  if (pTabWndFrom == nullptr || !m_bIsMDITabbedGroup || pTabWndFrom->GetTabsNum() < 2) return FALSE;
  const GROUP_ALIGNMENT wanted = bVertical ? GROUP_VERT_ALIGN : GROUP_HORZ_ALIGN;
  if (m_lstTabbedGroups.GetCount() > 1 && m_groupAlignment != wanted) return FALSE;
  const int index = GroupIndex(pTabWndFrom);
  if (index < 0) return FALSE;
  CMFCTabCtrl* group = CreateTabGroup(pTabWndFrom);
  if (group == nullptr) return FALSE;
  // GroupRects depends on the alignment, so it has to be set before the source is measured. The
  // new group isn't in the list yet, and so the rectangles still show the old division.
  m_groupAlignment = wanted;
  // The new group takes the right (lower) half of the one it comes from.
  const std::vector<CRect> rects = GroupRects();
  const CRect& source = rects[static_cast<size_t>(index)];
  const int whole = bVertical ? source.Width() : source.Height();
  m_groupSizes.resize(static_cast<size_t>(m_lstTabbedGroups.GetCount()), 0);
  // An odd pixel goes to the new group: 301 becomes 150 and 151. The two halves don't allow for
  // the new gap, but as the sizes are proportions, GroupRects fits them into the smaller span.
  m_groupSizes[static_cast<size_t>(index)] = whole / 2;
  m_groupSizes.insert(m_groupSizes.begin() + index + 1, whole - whole / 2);
  POSITION at = m_lstTabbedGroups.FindIndex(index);
  m_lstTabbedGroups.InsertAfter(at, group);
  MoveWindowToTabGroup(pTabWndFrom, group, nIdxFrom);
  return TRUE;
}

void CMDIClientAreaWnd::MDITabNewGroup(BOOL bVertical) {
  CMFCTabCtrl* active = GetActiveTabGroup();
  if (active != nullptr) MoveToNewGroup(active, bVertical, active->GetActiveTab());
}

// Moves the active tab to the neighbouring group and does not wrap round: at the first or last
// group the call has no effect. In single-strip mode GroupIndex gives -1, which ends it as well.
void CMDIClientAreaWnd::MDITabMoveToNextGroup(BOOL bNext) {
  CMFCTabCtrl* active = GetActiveTabGroup();
  const int index = GroupIndex(active);
  if (!m_bIsMDITabbedGroup || index < 0) return;
  const int target = bNext ? index + 1 : index - 1;
  if (target < 0 || target >= m_lstTabbedGroups.GetCount()) return;
  auto* group = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetAt(m_lstTabbedGroups.FindIndex(target)));
  MoveWindowToTabGroup(active, group, active->GetActiveTab());
}

// Returns bits for what can be done with the active tab: 1 for a new vertical group, 2 for a new
// horizontal one, 4 and 8 for a move to the previous or next group, 16 when the child holds a
// docking pane. The middle one of three vertical groups, with two tabs and a document in front,
// gives 1 + 4 + 8 = 13.
DWORD CMDIClientAreaWnd::GetMDITabsContextMenuAllowedItems() {
  CMFCTabCtrl* active = GetActiveTabGroup();
  if (active == nullptr) return 0;
  DWORD items = 0;
  if (m_bIsMDITabbedGroup) {
    const INT_PTR count = m_lstTabbedGroups.GetCount();
    if (active->GetTabsNum() > 1) {
      // A single group may be split either way. With more groups only the direction in use is
      // offered, the same condition MoveToNewGroup applies.
      if (count <= 1) {
        items |= 1 | 2;
      } else {
        items |= m_groupAlignment == GROUP_HORZ_ALIGN ? 2 : 1;
      }
    }
    const int index = GroupIndex(active);
    if (index > 0) items |= 4;
    if (index >= 0 && index < count - 1) items |= 8;
  }
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, active->GetActiveWnd());
  if (child != nullptr && child->IsTabbedPane()) items |= 16;
  return items;
}

// Closes the children of one strip, or each MDI child, hidden ones included, when no strip is
// given. The handles are collected first because closing changes both the tabs and the window
// list. A document may refuse WM_CLOSE, so callers can't count on an empty client area.
void CMDIClientAreaWnd::CloseAllWindows(CMFCTabCtrl* pTabWnd) {
  std::vector<HWND> children;
  if (pTabWnd != nullptr) {
    for (int i = 0; i < pTabWnd->GetTabsNum(); ++i) children.push_back(pTabWnd->GetTabWnd(i)->m_hWnd);
  } else {
    for (HWND kid = ::GetWindow(m_hWnd, GW_CHILD); kid != nullptr; kid = ::GetWindow(kid, GW_HWNDNEXT)) {
      if ((GetWindowLongW(kid, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0) children.push_back(kid);
    }
  }
  CMDIFrameWndEx* frame = GetFrame();
  for (HWND child : children) {
    // Closing one window may take others from the list with it, for instance several frames of one
    // document.
    if (!::IsWindow(child)) continue;
    // A docking pane shown as a document goes back to its place instead of closing.
    auto* ex = DYNAMIC_DOWNCAST(CMDIChildWndEx, FromHandlePermanent(child));
    if (ex != nullptr && ex->IsTabbedPane() && frame != nullptr) {
      frame->TabbedDocumentToControlBar(ex);
      continue;
    }
    ::SendMessageW(child, WM_CLOSE, 0, 0);
  }
}

void CMDIClientAreaWnd::StoreTab(CArchive& ar, CWnd* child, const CString& label, COLORREF color) {
  auto* ex = DYNAMIC_DOWNCAST(CMDIChildWndEx, child);
  const bool pane = ex != nullptr && ex->IsTabbedPane();
  ar << (pane ? CString() : DocumentNameOf(child));
  ar << static_cast<DWORD>(pane ? ex->GetTabbedPane()->GetDlgCtrlID() : 0);
  ar << label << static_cast<DWORD>(color);
}

// Writes the count, the tabs, then the active index and the size, as ReadStrip expects them. The
// size has a meaning for groups only; the single strip passes 0.
void CMDIClientAreaWnd::StoreStrip(CArchive& ar, CMFCTabCtrl& tabs, int size) {
  ar << static_cast<DWORD>(tabs.GetTabsNum());
  for (int i = 0; i < tabs.GetTabsNum(); ++i) {
    CString label;
    tabs.GetTabLabel(i, label);
    StoreTab(ar, tabs.GetTabWnd(i), label, tabs.GetTabBkColor(i));
  }
  ar << static_cast<LONG>(tabs.GetActiveTab()) << static_cast<LONG>(size);
}

// Stores the tab settings, six flags and then a part that depends on the mode: one strip, a
// counted list of groups, or the free children with their places. The bytes are complete before
// the store is opened, so an error while collecting them returns FALSE and leaves an earlier saved
// state untouched.
BOOL CMDIClientAreaWnd::SaveState(LPCWSTR lpszProfileName, UINT nFrameID) {
  std::vector<BYTE> bytes;
  try {
    bytes = mfc::detail::StoreToBytes([&](CArchive& ar) {
      m_mdiTabParams.Serialize(ar);
      // LoadState reads these six values by position and picks the form of what follows from the
      // first two, so neither their order nor their number can change on one side alone.
      ar << static_cast<LONG>(m_bTabIsEnabled) << static_cast<LONG>(m_bIsMDITabbedGroup)
         << static_cast<LONG>(m_bTabIsVisible) << static_cast<LONG>(m_groupAlignment)
         << static_cast<LONG>(m_nResizeMargin) << static_cast<LONG>(m_nNewGroupMargin);
      if (m_bTabIsEnabled) {
        StoreStrip(ar, Tabs(), 0);
      } else if (m_bIsMDITabbedGroup) {
        ar << static_cast<DWORD>(m_lstTabbedGroups.GetCount());
        size_t index = 0;
        POSITION pos = m_lstTabbedGroups.GetHeadPosition();
        while (pos != nullptr) {
          auto* group = static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetNext(pos));
          StoreStrip(ar, *group, index < m_groupSizes.size() ? m_groupSizes[index] : 0);
          ++index;
        }
      } else {
        const std::vector<HWND> children = MDIChildren();
        ar << static_cast<DWORD>(children.size());
        for (HWND child : children) StoreTab(ar, CWnd::FromHandle(child), TitleOf(child), static_cast<COLORREF>(-1));
        // The two zeros stand for the active index and size that end a strip. They let ReadStrip
        // read the list of free children like a strip.
        ar << static_cast<LONG>(0) << static_cast<LONG>(0);
        // After the children as a state without places holds them, so that its readers still
        // read this one: each child comes back where it stood, a pane of any kind too.
        StorePlaces(ar, children);
      }
    });
  } catch (CException* exception) {
    exception->Delete();
    return FALSE;
  }
  CString section;
  section.Format(u"%sMDIClientArea-%d", AFXGetRegPath(u"MDIClientArea", lpszProfileName).GetString(),
                 static_cast<int>(nFrameID));
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  return store.CreateKey(section.GetString()) &&
         store.Write(u"MDITabsState", bytes.data(), static_cast<UINT>(bytes.size()));
}

// Reads the whole state first, then closes the present windows, sets the mode, opens the saved
// children and rebuilds groups, stacking and activation. Data that can't be read returns FALSE
// before a window has been touched. An entry whose document or pane can't be brought back is left
// out.
BOOL CMDIClientAreaWnd::LoadState(LPCWSTR lpszProfileName, UINT nFrameID) {
  CString section;
  section.Format(u"%sMDIClientArea-%d", AFXGetRegPath(u"MDIClientArea", lpszProfileName).GetString(),
                 static_cast<int>(nFrameID));
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  BYTE* data = nullptr;
  UINT size = 0;
  if (!store.Open(section.GetString()) || !store.Read(u"MDITabsState", &data, &size)) return FALSE;
  CMDITabInfo params;
  LONG flags[6] = {};
  std::vector<SavedStrip> strips;
  std::vector<SavedPlace> places;
  const bool read = mfc::detail::LoadFromBytes(data, size, [&](CArchive& ar) {
    params.Serialize(ar);
    for (LONG& flag : flags) ar >> flag;
    // The single strip and the free children are both stored as one strip. Places can follow the
    // free children only, and a state that ends after the list leaves the vector empty, so those
    // windows keep the position they are opened with.
    if (flags[0] != 0 || flags[1] == 0) {
      strips.push_back(ReadStrip(ar));
      if (flags[0] == 0 && !AtEnd(ar)) places = ReadPlaces(ar, strips.back().tabs.size());
      return;
    }
    DWORD count = 0;
    ar >> count;
    if (count > 1000) AfxThrowArchiveException(CArchiveException::badIndex);
    for (DWORD i = 0; i < count; ++i) strips.push_back(ReadStrip(ar));
  });
  // The bytes have been copied into strips and places by now, so the buffer is freed whether or
  // not the reading succeeded.
  delete[] data;
  CMDIFrameWndEx* frame = GetFrame();
  if (!read || frame == nullptr) return FALSE;

  CloseAllWindows();
  const bool tabs = flags[0] != 0;
  const bool groups = !tabs && flags[1] != 0;
  EnableMDITabs(tabs, params);
  EnableMDITabbedGroups(groups, params);
  m_bTabIsVisible = flags[2];
  m_nResizeMargin = flags[4];
  m_nNewGroupMargin = flags[5];
  // Opening children sends messages that would make UpdateTabs sort them into the active group. It
  // stays off until each child is in its saved group.
  m_bDisableUpdateTabs = TRUE;
  std::vector<CString> opened;
  // The children given their places, by how many stood above each.
  std::vector<std::pair<int, HWND>> placed;
  m_groupSizes.clear();
  for (const SavedStrip& strip : strips) {
    CMFCTabCtrl* target = tabs ? &Tabs() : nullptr;
    if (groups) {
      target = CreateTabGroup(nullptr);
      if (target == nullptr) continue;
      m_lstTabbedGroups.AddTail(target);
      m_groupSizes.push_back(strip.size);
    }
    for (size_t index = 0; index < strip.tabs.size(); ++index) {
      const SavedTab& tab = strip.tabs[index];
      CMDIChildWndEx* child = nullptr;
      if (tab.pane != 0) {
        if (auto* pane = DYNAMIC_DOWNCAST(CDockablePane, frame->GetDockingManager()->FindPaneByID(tab.pane, TRUE))) {
          child = DocumentOfPane(*frame, *pane);
        }
      } else if (!tab.document.IsEmpty()) {
        // A document listed twice had two windows. Opening it again would just bring its first
        // window forward, so the second time a new frame is made on the open document. For a.txt,
        // b.txt, a.txt the third entry goes to CreateNewWindow.
        const bool again = std::find(opened.begin(), opened.end(), tab.document) != opened.end();
        child = again ? frame->CreateNewWindow(tab.document.GetString(), nullptr)
                      : frame->CreateDocumentWindow(tab.document.GetString(), nullptr);
        if (child != nullptr && !again) opened.push_back(tab.document);
      }
      // Places are matched by the index of the saved entry, not by the number of children opened,
      // so an entry that fails doesn't shift the places of those after it.
      if (child != nullptr && index < places.size()) {
        child->SetWindowPlacement(&places[index].placement);
        placed.emplace_back(places[index].above, child->m_hWnd);
      }
      // Without tabs there is no target, and the child stays a free window at the place it was
      // just given.
      if (child == nullptr || target == nullptr) continue;
      SetChildTabMode(child->m_hWnd, true);
      target->AddTab(child, tab.label.GetString(), static_cast<UINT>(IconIndexFor(*target, child->m_hWnd)));
      target->SetTabBkColor(target->GetTabsNum() - 1, tab.color);
    }
    if (target != nullptr && strip.active >= 0 && strip.active < target->GetTabsNum())
      target->SetActiveTab(strip.active);
  }
  m_groupAlignment = groups ? static_cast<GROUP_ALIGNMENT>(flags[3]) : GROUP_NO_ALIGN;
  // Has to come after the alignment is set, because it resets the alignment when at most one group
  // is left. Groups whose saved children could not be opened go here.
  RemoveEmptyGroups();
  m_bDisableUpdateTabs = FALSE;
  // Each group shows its active child; the first group's becomes the active child.
  CWnd* activate = nullptr;
  if (CMFCTabCtrl* first =
          tabs ? &Tabs()
               : (m_lstTabbedGroups.IsEmpty() ? nullptr : static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetHead()))) {
    activate = first->GetActiveWnd();
  }
  // Stacked as they stood, the lowest first, and the top one active.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [above, child] : placed) {
    if (::IsWindow(child)) ::SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (activate == nullptr && !placed.empty() && ::IsWindow(placed.back().second)) {
    activate = CWnd::FromHandle(placed.back().second);
  }
  if (activate != nullptr) ::SendMessageW(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(activate->m_hWnd), 0);
  UpdateTabs(TRUE);
  frame->RecalcLayout();
  return TRUE;
}

void CMDIClientAreaWnd::OnSize(UINT, int, int) {
  Default();
  AdjustLayout();
}

// Returns TRUE because the whole area has been painted, including the bars between groups, which
// have no window of their own.
BOOL CMDIClientAreaWnd::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  const bool tabbed = m_bTabIsEnabled || m_bIsMDITabbedGroup;
  pDC->FillSolidRect(&client, GetSysColor(tabbed ? COLOR_3DFACE : COLOR_APPWORKSPACE));
  return TRUE;
}

// Gives the index of the group before the bar under the point, or -1. With groups from 0 to 300
// and 305 to 1005, the positions 300 to 304 give 0. With fewer than two groups there is no bar to
// find.
int CMDIClientAreaWnd::SplitterAt(CPoint point) const {
  const std::vector<CRect> rects = GroupRects();
  const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
  for (size_t i = 0; i + 1 < rects.size(); ++i) {
    const int from = vertical ? rects[i].right : rects[i].bottom;
    const int to = vertical ? rects[i + 1].left : rects[i + 1].top;
    const int at = vertical ? point.x : point.y;
    if (at >= from && at < to) return static_cast<int>(i);
  }
  return -1;
}

void CMDIClientAreaWnd::OnLButtonDown(UINT, CPoint point) {
  m_nDraggedSplitter = m_bIsMDITabbedGroup ? SplitterAt(point) : -1;
  // With the capture, the button release arrives here even when the mouse has left the window by
  // then.
  if (m_nDraggedSplitter >= 0) SetCapture();
}

void CMDIClientAreaWnd::OnMouseMove(UINT, CPoint) {}

void CMDIClientAreaWnd::OnLButtonUp(UINT, CPoint point) {
  if (m_nDraggedSplitter < 0) return;
  ::ReleaseCapture();
  // OnDragComplete expects screen coordinates. They are packed as signed 16-bit halves, so a
  // position on a monitor left of the primary one, such as -20, survives the trip through the
  // message.
  ClientToScreen(&point);
  SendMessage(AFX_WM_ON_DRAGCOMPLETE, static_cast<WPARAM>(m_nDraggedSplitter),
              static_cast<LPARAM>(MAKELONG(static_cast<WORD>(static_cast<short>(point.x)),
                                           static_cast<WORD>(static_cast<short>(point.y)))));
  m_nDraggedSplitter = -1;
}

LRESULT CMDIClientAreaWnd::OnGetDragBounds(WPARAM, LPARAM lParam) {
  auto* bounds = reinterpret_cast<CRect*>(lParam);
  if (bounds == nullptr) return 0;
  GetClientRect(bounds);
  ClientToScreen(bounds);
  return 1;
}

// Moves the bar between group wParam and the next to a point given in screen coordinates. Just
// these two groups change, and their common outer edges stay. Returns 0 without a change if the
// index names no bar or the two groups are too small to keep the margin on both sides.
LRESULT CMDIClientAreaWnd::OnDragComplete(WPARAM wParam, LPARAM lParam) {
  const int splitter = static_cast<int>(wParam);
  std::vector<CRect> rects = GroupRects();
  if (splitter < 0 || static_cast<size_t>(splitter) + 1 >= rects.size()) return 0;
  CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  ScreenToClient(&point);
  const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
  const CRect& before = rects[static_cast<size_t>(splitter)];
  const CRect& after = rects[static_cast<size_t>(splitter) + 1];
  const int low = (vertical ? before.left : before.top) + m_nResizeMargin;
  const int high = (vertical ? after.right : after.bottom) - m_nResizeMargin;
  if (low >= high) return 0;
  // With groups from 0 to 300 and 305 to 1005 and a margin of 40, the bar may go from 40 to 965. A
  // drop at 400 gives the sizes 400 and 1005 - 400 - 5 = 600, and a drop at 10 is treated as 40.
  const int at = std::clamp<int>(vertical ? point.x : point.y, low, high);
  m_groupSizes.resize(rects.size(), 0);
  const int start = vertical ? before.left : before.top;
  const int end = vertical ? after.right : after.bottom;
  m_groupSizes[static_cast<size_t>(splitter)] = at - start;
  m_groupSizes[static_cast<size_t>(splitter) + 1] = end - at - kGroupGap;
  AdjustLayout();
  return 1;
}

LRESULT CMDIClientAreaWnd::OnUpdateTabs(WPARAM, LPARAM) {
  UpdateTabs(FALSE);
  return 0;
}

// The default handling destroys the child first. An update before it would still find the child
// and keep its tab.
LRESULT CMDIClientAreaWnd::OnMDIDestroy(WPARAM, LPARAM) {
  const LRESULT result = Default();
  UpdateTabs(FALSE);
  return result;
}

// Steps through the tabs of the active strip instead of the z order that the system would use. A
// nonzero lParam goes backwards, written as count - 1 steps forward so that the remainder can't be
// negative: with four tabs, tab 0 goes back to (0 + 3) % 4 = 3. Without a strip, or with fewer
// than two tabs, the system's handling remains.
LRESULT CMDIClientAreaWnd::OnMDINext(WPARAM wParam, LPARAM lParam) {
  CMFCTabCtrl* active = GetActiveTabGroup();
  if (active == nullptr || active->GetTabsNum() < 2) return Default();
  // Tabs go round in their own order.
  const int count = active->GetTabsNum();
  const int next = (active->GetActiveTab() + (lParam != 0 ? count - 1 : 1)) % count;
  (void)wParam;
  ::SendMessageW(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(active->GetTabWnd(next)->m_hWnd), 0);
  return 0;
}

LRESULT CMDIClientAreaWnd::OnMDIActivate(WPARAM, LPARAM) {
  const LRESULT result = Default();
  UpdateTabs(FALSE);
  return result;
}

// The notice arrives while the child is still being created or destroyed, so its final state can't
// be read yet. The posted message runs the update after that work is over.
LRESULT CMDIClientAreaWnd::OnParentNotifyMessage(WPARAM wParam, LPARAM) {
  const LRESULT result = Default();
  if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY) PostMessage(AFX_WM_UPDATETABS);
  return result;
}

// Follows a tab selected by the user by activating its child. When UpdateTabs, a move or LoadState
// selects the tab, the flags are set and nothing happens here, which breaks the circle between tab
// selection and activation.
LRESULT CMDIClientAreaWnd::OnChangeActiveTab(WPARAM wParam, LPARAM lParam) {
  auto* tabs = reinterpret_cast<CMFCBaseTabCtrl*>(lParam);
  CWnd* child = tabs != nullptr ? tabs->GetTabWnd(static_cast<int>(wParam)) : nullptr;
  if (child == nullptr || m_bInUpdate || m_bDisableUpdateTabs) return 0;
  HWND active = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  if (active != child->m_hWnd) ::SendMessageW(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
  AdjustLayout();
  return 0;
}

// Works out whether a dragged tab is over a band at the edge where a drop makes a new group. The
// right band is tried unless the groups are horizontal, the bottom band unless they are vertical.
// In a client area of 1000 by 600 with a margin of 30, a single group offers x from 970 and y from
// 570, and the right band wins in the corner. An empty rectangle means no new group.
LRESULT CMDIClientAreaWnd::OnTabGroupMouseMove(WPARAM, LPARAM lParam) {
  CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  ScreenToClient(&point);
  CRect client;
  GetClientRect(&client);
  m_rectNewTabGroup.SetRectEmpty();
  const bool vertical = m_groupAlignment != GROUP_HORZ_ALIGN;
  if (vertical && point.x >= client.right - m_nNewGroupMargin) {
    m_rectNewTabGroup.SetRect(client.right - m_nNewGroupMargin, client.top, client.right, client.bottom);
  } else if (m_groupAlignment != GROUP_VERT_ALIGN && point.y >= client.bottom - m_nNewGroupMargin) {
    m_rectNewTabGroup.SetRect(client.left, client.bottom - m_nNewGroupMargin, client.right, client.bottom);
  }
  return 0;
}

// Handles the drop of a dragged tab. The band is computed again from the drop point, so the result
// doesn't rest on an earlier mouse move. An edge band has priority over the group beneath it; a
// drop on the source group outside the bands changes nothing.
LRESULT CMDIClientAreaWnd::OnMoveTabComplete(WPARAM wParam, LPARAM lParam) {
  auto* source = reinterpret_cast<CMFCTabCtrl*>(wParam);
  OnTabGroupMouseMove(wParam, lParam);
  if (source == nullptr || !m_bIsMDITabbedGroup || GroupIndex(source) < 0) return 0;
  CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  ScreenToClient(&point);
  const std::vector<CRect> rects = GroupRects();
  for (size_t i = 0; i < rects.size(); ++i) {
    if (!rects[i].PtInRect(point)) continue;
    auto* target =
        static_cast<CMFCTabCtrl*>(m_lstTabbedGroups.GetAt(m_lstTabbedGroups.FindIndex(static_cast<INT_PTR>(i))));
    if (target != source && m_rectNewTabGroup.IsRectEmpty()) {
      MoveWindowToTabGroup(source, target, source->GetActiveTab());
      return 0;
    }
  }
  if (!m_rectNewTabGroup.IsRectEmpty()) {
    const bool vertical = m_rectNewTabGroup.Height() > m_rectNewTabGroup.Width();
    m_rectNewTabGroup.SetRectEmpty();
    MoveToNewGroup(source, vertical, source->GetActiveTab());
  }
  return 0;
}

LRESULT CMDIClientAreaWnd::OnCancelTabMove(WPARAM, LPARAM) {
  m_rectNewTabGroup.SetRectEmpty();
  return 0;
}

IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWndEx, CMDIFrameWnd)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

CMDIFrameWndEx::CMDIFrameWndEx() = default;

CMDIFrameWndEx::~CMDIFrameWndEx() = default;

// Attaches the client area object to the MDI client window that the base class has just created.
// If m_bDoSubclass is off, the object stays without a window, and its tab methods return early or
// merely record settings.
BOOL CMDIFrameWndEx::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  if (!CMDIFrameWnd::OnCreateClient(lpcs, pContext)) return FALSE;
  if (m_bDoSubclass) GetClientArea().SubclassWindow(m_hWndMDIClient);
  return TRUE;
}

BOOL CMDIFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
  // The saved state needs an existing frame window, so it is loaded after the base class has
  // succeeded.
  mfc::detail::LoadMainFrameState(this);
  return TRUE;
}

void CMDIFrameWndEx::EnableMDITabs(BOOL bEnable, BOOL bIcons, CMFCTabCtrl::Location tabLocation, BOOL bTabCloseButton,
                                   CMFCTabCtrl::Style style, BOOL bDocumentMenu, BOOL bEnableActiveTabCloseButton) {
  CMDITabInfo params;
  params.m_bTabIcons = bIcons;
  params.m_tabLocation = tabLocation;
  params.m_bTabCloseButton = bTabCloseButton;
  params.m_style = style;
  params.m_bDocumentMenu = bDocumentMenu;
  params.m_bActiveTabCloseButton = bEnableActiveTabCloseButton;
  GetClientArea().EnableMDITabs(bEnable, params);
  RecalcLayout();
}

void CMDIFrameWndEx::EnableMDITabbedGroups(BOOL bEnable, const CMDITabInfo& params) {
  GetClientArea().EnableMDITabbedGroups(bEnable, params);
  RecalcLayout();
}

void CMDIFrameWndEx::EnableMDITabsLastActiveActivation(BOOL bLastActiveTab) {
  if (AreMDITabs()) m_bLastActiveTab = bLastActiveTab;
}

// Reports 1 for the single strip, 2 for groups and 0 for neither. The pointer may be null when the
// kind doesn't matter.
BOOL CMDIFrameWndEx::AreMDITabs(int* pnMDITabsType) const {
  int kind = ClientArea().AreMDITabs() ? 1 : ClientArea().IsMDITabbedGroup() ? 2 : 0;
  if (pnMDITabsType != nullptr) *pnMDITabsType = kind;
  return kind != 0;
}

BOOL CMDIFrameWndEx::SaveMDIState(LPCWSTR lpszProfileName) {
  // The frame's help ID, which MFC sets from its resource ID when the frame is loaded, becomes
  // part of the section name. Frames with different resources thus keep separate states, and
  // loading must use the same ID as saving.
  return GetClientArea().SaveState(lpszProfileName, m_nIDHelp);
}

BOOL CMDIFrameWndEx::LoadMDIState(LPCWSTR lpszProfileName) {
  return GetClientArea().LoadState(lpszProfileName, m_nIDHelp);
}

// Opens the document through the application and answers the frame around its first view. Null
// comes back if there is no application, the document can't be opened, it has no view, or the
// frame isn't a CMDIChildWndEx.
CMDIChildWndEx* CMDIFrameWndEx::CreateDocumentWindow(LPCWSTR lpcszDocName, CObject*) {
  CWinApp* app = AfxGetApp();
  CDocument* document = app != nullptr ? app->OpenDocumentFile(lpcszDocName) : nullptr;
  if (document == nullptr) return nullptr;
  POSITION pos = document->GetFirstViewPosition();
  CView* view = document->GetNextView(pos);
  return view != nullptr ? DYNAMIC_DOWNCAST(CMDIChildWndEx, view->GetParentFrame()) : nullptr;
}

// Makes a further window on a document that is open already, and returns null if none has the
// given name. The name is compared in the form GetDocumentName gives, the path or else the title,
// without regard to case.
CMDIChildWndEx* CMDIFrameWndEx::CreateNewWindow(LPCWSTR lpcszDocName, CObject*) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || lpcszDocName == nullptr) return nullptr;
  const CString name(lpcszDocName);
  POSITION templates = app->GetFirstDocTemplatePosition();
  while (templates != nullptr) {
    CDocTemplate* doc_template = app->GetNextDocTemplate(templates);
    POSITION documents = doc_template->GetFirstDocPosition();
    while (documents != nullptr) {
      CDocument* document = doc_template->GetNextDoc(documents);
      const CString known = document->GetPathName().IsEmpty() ? document->GetTitle() : document->GetPathName();
      if (known.CompareNoCase(name) != 0) continue;
      CFrameWnd* frame = doc_template->CreateNewFrame(document, nullptr);
      if (frame == nullptr) return nullptr;
      doc_template->InitialUpdateFrame(frame, document);
      return DYNAMIC_DOWNCAST(CMDIChildWndEx, frame);
    }
  }
  return nullptr;
}

// Wraps a docking pane in a new child frame. A pane that is a document already gives null and not
// its present child, so callers who want that child must look it up, as DocumentOfPane does. The
// child is activated after the pane is in it, so the strips are updated with the pane's title.
CMDIChildWndEx* CMDIFrameWndEx::ControlBarToTabbedDocument(CDockablePane* pBar) {
  if (pBar == nullptr || pBar->m_hWnd == nullptr || pBar->IsMDITabbed()) return nullptr;
  auto* child = new CMDIChildWndEx;
  CString title;
  pBar->GetWindowText(title);
  if (!child->Create(nullptr, title.GetString(), WS_CHILD | WS_OVERLAPPEDWINDOW, rectDefault, this)) return nullptr;
  child->AddTabbedPane(pBar);
  child->ActivateFrame();
  RecalcLayout();
  return child;
}

// Puts a pane shown as a document back where it was last floating or docked and destroys the child
// frame. Returns FALSE, with nothing changed, if the child holds no pane.
BOOL CMDIFrameWndEx::TabbedDocumentToControlBar(CMDIChildWndEx* pMDIChildWnd) {
  if (pMDIChildWnd == nullptr) return FALSE;
  CDockablePane* pane = pMDIChildWnd->GetTabbedPane();
  if (pane == nullptr) return FALSE;
  // The pane has to leave the child before DestroyWindow, because destroying a window destroys the
  // windows inside it too. It is hidden during the change of parent so that it doesn't appear at a
  // wrong place.
  pMDIChildWnd->ReleaseTabbedPane();
  pane->ShowWindow(SW_HIDE);
  pane->SetParent(this);
  pMDIChildWnd->DestroyWindow();
  const BOOL visible = pane->GetRecentVisibleState();
  pane->SetRecentVisibleState(TRUE);
  if (pane->m_recentDockInfo.m_bRecentFloatingState || !pane->CanBeDocked(nullptr)) {
    pane->FloatPane(pane->m_recentDockInfo.m_rectRecentFloatingRect, DM_SHOW, visible != FALSE);
  } else {
    const CRect& docked = pane->m_recentDockInfo.m_rectRecentDocked;
    pane->DockToFrameWindow(pane->m_recentDockInfo.m_dwRecentAlignmentToFrame,
                            docked.IsRectEmpty() ? nullptr : &docked);
    pane->ShowPane(visible, FALSE, FALSE);
  }
  RecalcLayout();
  return TRUE;
}

void CMDIFrameWndEx::AdjustClientArea() {
  CDockingFrame<CMDIFrameWnd>::AdjustClientArea();
  GetClientArea().AdjustLayout();
}

void CMDIFrameWndEx::OnSetPreviewMode(BOOL bPreview, void*) {
  CMFCTabCtrl& tabs = GetClientArea().GetMDITabs();
  if (GetClientArea().AreMDITabs() && tabs.m_hWnd != nullptr) tabs.ShowWindow(bPreview ? SW_HIDE : SW_SHOWNOACTIVATE);
  RecalcLayout();
}

void CMDIFrameWndEx::OnClose() {
  // Saved while the child windows and panes still exist, since the base class may destroy them.
  mfc::detail::SaveMainFrameState(this);
  CMDIFrameWnd::OnClose();
}

void CMDIFrameWndEx::OnDestroy() { CFrameWnd::OnDestroy(); }

IMPLEMENT_DYNCREATE(CMDIChildWndEx, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CMDIChildWndEx, CMDIChildWnd)
  ON_WM_CREATE()
  ON_WM_MDIACTIVATE()
  ON_WM_DESTROY()
  ON_WM_CLOSE()
  ON_WM_SETFOCUS()
  ON_WM_SIZE()
  ON_WM_SHOWWINDOW()
  ON_MESSAGE(WM_SETTEXT, &CMDIChildWndEx::OnSetTextMessage)
  ON_MESSAGE(WM_SETICON, &CMDIChildWndEx::OnSetIconMessage)
END_MESSAGE_MAP()

CMDIChildWndEx::CMDIChildWndEx() = default;

CMDIChildWndEx::~CMDIChildWndEx() = default;

CMDIFrameWndEx* CMDIChildWndEx::GetMDIFrameEx() const { return DYNAMIC_DOWNCAST(CMDIFrameWndEx, GetMDIFrame()); }

// Posts the request instead of updating at once. It is used during creation and destruction, when
// the window list doesn't yet show the result.
void CMDIChildWndEx::PostUpdateTabs() {
  if (HWND client = ::GetParent(m_hWnd)) ::PostMessageW(client, AFX_WM_UPDATETABS, 0, 0);
}

// Makes the pane the content of this child. A child holds at most one, so a second call returns
// FALSE. The pane gives up its docked place before its parent changes. Setting the text and icon
// passes through OnSetTextMessage and OnSetIconMessage, which carry them to the tab.
BOOL CMDIChildWndEx::AddTabbedPane(CDockablePane* pBar) {
  if (pBar == nullptr || pBar->m_hWnd == nullptr || m_pTabbedControlBar != nullptr) return FALSE;
  mfc::detail::LeaveDockedPlace(pBar);
  m_pTabbedControlBar = pBar;
  pBar->SetParent(this);
  ::SetWindowPos(pBar->m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  pBar->ShowWindow(SW_SHOWNOACTIVATE);
  pBar->SetRecentVisibleState(TRUE);
  CString title;
  pBar->GetWindowText(title);
  SetWindowText(title.GetString());
  if (auto icon = reinterpret_cast<HICON>(pBar->SendMessage(WM_GETICON, ICON_SMALL, 0))) SetIcon(icon, FALSE);
  RecalcLayout();
  return TRUE;
}

CString CMDIChildWndEx::GetDocumentName(CObject** pObj) {
  if (pObj != nullptr) *pObj = nullptr;
  CDocument* document = GetActiveDocument();
  if (document == nullptr) return CString();
  return document->GetPathName().IsEmpty() ? document->GetTitle() : document->GetPathName();
}

// With a pane, the pane fills the room the docked bars leave and the base class isn't asked.
void CMDIChildWndEx::AdjustClientArea() {
  if (m_pTabbedControlBar == nullptr || m_pTabbedControlBar->m_hWnd == nullptr) {
    CDockingFrame<CMDIChildWnd>::AdjustClientArea();
    return;
  }
  const CRect area = m_dockManager.GetClientAreaBounds();
  ::SetWindowPos(m_pTabbedControlBar->m_hWnd, nullptr, area.left, area.top, area.Width(), area.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMDIChildWndEx::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
  UpdateClientTabs();
}

void CMDIChildWndEx::UpdateClientTabs() {
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->GetClientArea().UpdateTabs(FALSE);
}

void CMDIChildWndEx::ActivateFrame(int nCmdShow) {
  CMDIChildWnd::ActivateFrame(nCmdShow);
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->GetClientArea().UpdateTabs(TRUE);
}

int CMDIChildWndEx::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
  PostUpdateTabs();
  return 0;
}

// A switch sends this message to the child that loses activation and to the one that gains it.
// Updating the tabs for the second is enough.
void CMDIChildWndEx::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
  CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
  if (bActivate) UpdateClientTabs();
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->UpdateMaximizedChildButtons();
}

void CMDIChildWndEx::OnDestroy() {
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->UpdateMaximizedChildButtons(this);
  PostUpdateTabs();
  CFrameWnd::OnDestroy();
}

// A child with a pane isn't closed like a document: the pane goes back to the frame and is hidden
// there, so it can be shown again later.
void CMDIChildWndEx::OnClose() {
  CMDIFrameWndEx* frame = GetMDIFrameEx();
  if (m_pTabbedControlBar != nullptr && frame != nullptr) {
    // Closing a docking pane's document hides the pane where it came from.
    CDockablePane* pane = m_pTabbedControlBar;
    // This call destroys the child's window, and an MFC frame deletes its own object when that
    // happens. No member may be used after it, which is why the pane was copied to a local
    // variable.
    frame->TabbedDocumentToControlBar(this);
    pane->ShowPane(FALSE, FALSE, FALSE);
    return;
  }
  CFrameWnd::OnClose();
}

// The pane covers the client area, so the keyboard focus is handed on to it.
void CMDIChildWndEx::OnSetFocus(CWnd* pOldWnd) {
  if (m_pTabbedControlBar != nullptr && m_pTabbedControlBar->m_hWnd != nullptr) {
    m_pTabbedControlBar->SetFocus();
    return;
  }
  CFrameWnd::OnSetFocus(pOldWnd);
}

LRESULT CMDIChildWndEx::OnSetTextMessage(WPARAM, LPARAM) {
  // The default handling stores the new title first, since UpdateTabs reads it back from the
  // window.
  const LRESULT result = Default();
  UpdateClientTabs();
  return result;
}

LRESULT CMDIChildWndEx::OnSetIconMessage(WPARAM, LPARAM) {
  const LRESULT result = Default();
  UpdateClientTabs();
  return result;
}

// Stores the settings and adds the command to the default menu and to the menu shown now, which
// may belong to the active child. Menus that appear later are completed in OnInitMenuPopup.
void CMDIFrameWndEx::EnableWindowsDialog(UINT uiMenuCmdID, LPCWSTR lpszMenuText, BOOL bShowAllways,
                                         BOOL bShowHelpButton) {
  m_uiWindowsDlgMenuId = uiMenuCmdID;
  m_bShowWindowsDlgAlways = bShowAllways;
  m_bShowWindowsDlgHelpButton = bShowHelpButton;
  m_strWindowsDlgMenuText = lpszMenuText != nullptr ? lpszMenuText : u"";
  AddWindowsDialogItem(m_hMenuDefault);
  if (m_hWnd != nullptr) AddWindowsDialogItem(::GetMenu(m_hWnd));
}

void CMDIFrameWndEx::AddWindowsDialogItem(HMENU bar) {
  HMENU window_menu = bar != nullptr ? GetWindowMenuPopup(bar) : nullptr;
  if (window_menu == nullptr || m_uiWindowsDlgMenuId == 0 || m_strWindowsDlgMenuText.IsEmpty()) {
    return;
  }
  // GetMenuState answers -1 for an unknown command. Any other value means the item is there, so
  // repeated calls for the same menu, one at each popup, don't add it twice.
  if (::GetMenuState(window_menu, m_uiWindowsDlgMenuId, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
    return;
  }
  ::AppendMenuW(window_menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(window_menu, MF_STRING, m_uiWindowsDlgMenuId, m_strWindowsDlgMenuText);
}

void CMDIFrameWndEx::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
  // A child's shared menu gets the item too, the first time its window menu opens.
  if (!bSysMenu && pPopupMenu != nullptr && m_hWnd != nullptr) AddWindowsDialogItem(::GetMenu(m_hWnd));
  CDockingFrame<CMDIFrameWnd>::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMDIFrameWndEx::EnableWindowsDialog(UINT uiMenuCmdID, UINT uiMenuTextResID, BOOL bShowAllways,
                                         BOOL bShowHelpButton) {
  CString text;
  // A missing resource leaves the text empty, and AddWindowsDialogItem then adds no item.
  text.LoadString(uiMenuTextResID);
  EnableWindowsDialog(uiMenuCmdID, text, bShowAllways, bShowHelpButton);
}

void CMDIFrameWndEx::ShowWindowsDialog() {
  CMFCWindowsManagerDialog dialog(this, m_bShowWindowsDlgHelpButton);
  dialog.DoModal();
}

// Handles the command of the windows dialog before the normal routing. An ID of 0 means the dialog
// was not enabled.
BOOL CMDIFrameWndEx::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_uiWindowsDlgMenuId != 0 && nID == m_uiWindowsDlgMenuId) {
    if (nCode == CN_COMMAND) {
      // With pHandlerInfo set, MFC is just asking whether a handler exists. TRUE answers that, and
      // the dialog must not open.
      if (pHandlerInfo == nullptr) ShowWindowsDialog();
      return TRUE;
    }
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
      // The item is enabled when a child is open, or at all times if EnableWindowsDialog was told
      // so.
      const bool has_children = MDIGetActive() != nullptr;
      static_cast<CCmdUI*>(pExtra)->Enable(m_bShowWindowsDlgAlways || has_children);
      return TRUE;
    }
  }
  return CDockingFrame<CMDIFrameWnd>::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
