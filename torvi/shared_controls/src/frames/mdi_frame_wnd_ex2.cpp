#include "shared_controls/mdi_frame_wnd_ex2.h"

#include <algorithm>
#include <map>
#include <memory>

#include "mfc/document.h"
#include "mfc/image_list.h"
#include "mfc/message_map.h"
#include "mfc/resources.h"
#include "mfc/win_app.h"
#include "win32/input.h"
#include "win32/message_queue.h"

IMPLEMENT_DYNAMIC(CMDIClientAreaWnd2, CMDIClientAreaWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWndEx2, CMDIFrameWndEx)
IMPLEMENT_DYNCREATE(CMDIChildWndEx2, CMDIChildWndEx)
IMPLEMENT_DYNCREATE(CFrameWndEx2, CFrameWndEx)

BEGIN_MESSAGE_MAP(CMDIFrameWndEx2, CMDIFrameWndEx)
  ON_MESSAGE(WM_ACCOUNT_TAB_TEXT, &CMDIFrameWndEx2::OnAccountTabText)
END_MESSAGE_MAP()

namespace {

// The IDs the platform's client area gives its groups.
constexpr UINT kFirstGroupId = 0xEC00;

HICON ApplicationIcon(UINT id) {
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_GROUP_ICON);
  return ::LoadIconW(module, MAKEINTRESOURCEW(id));
}

}  // namespace

struct CMDIClientAreaWnd2::Images {
  const CMFCTabCtrl* tabs = nullptr;
  CImageList images;
  std::map<HICON, int> indexes;
};

CMDIClientAreaWnd2::CMDIClientAreaWnd2(UINT messageTextId, CTorviTabCtrl::TAB_TYPE type)
    : m_type(type), m_nMessageTextId(messageTextId) {}

CMDIClientAreaWnd2::~CMDIClientAreaWnd2() = default;

CMFCTabCtrl* CMDIClientAreaWnd2::CreateTabStrip() { return new CTorviTabCtrl(m_nMessageTextId, m_type); }

CMFCTabCtrl* CMDIClientAreaWnd2::CreateTabGroup(CMFCTabCtrl*) {
  auto* group = new CTorviTabCtrl(m_nMessageTextId, m_type);
  UINT id = kFirstGroupId;
  while (::GetDlgItem(m_hWnd, static_cast<int>(id)) != nullptr) ++id;
  if (!group->Create(m_mdiTabParams.m_style, CRect(0, 0, 0, 0), this, id, m_mdiTabParams.m_tabLocation)) {
    delete group;
    return nullptr;
  }
  ApplyParams(*group);
  return group;
}

CMDIClientAreaWnd2::Images& CMDIClientAreaWnd2::ImagesOf(CMFCTabCtrl& tabs, bool group) {
  // The images of groups that have gone go with them.
  m_images32.erase(std::remove_if(m_images32.begin(), m_images32.end(),
                                  [&](const auto& entry) {
                                    return entry->tabs != m_pTabs.get() &&
                                           m_lstTabbedGroups.Find(const_cast<CMFCTabCtrl*>(entry->tabs)) == nullptr;
                                  }),
                   m_images32.end());
  auto found =
      std::find_if(m_images32.begin(), m_images32.end(), [&](const auto& entry) { return entry->tabs == &tabs; });
  if (found == m_images32.end()) {
    auto entry = std::make_unique<Images>();
    entry->tabs = &tabs;
    entry->images.Create(32, 32, ILC_COLOR32 | ILC_MASK, 0, 1);
    if (group) {
      for (UINT id : {kGroupIcon, kSecondGroupIcon}) {
        if (HICON icon = ApplicationIcon(id)) entry->images.Add(icon);
      }
    }
    m_images32.push_back(std::move(entry));
    found = m_images32.end() - 1;
  }
  Images& images = **found;
  if (tabs.GetImageList() != images.images.m_hImageList) tabs.SetImageList(images.images.m_hImageList);
  return images;
}

int CMDIClientAreaWnd2::IconIndexFor(CMFCTabCtrl& tabs, HWND child) {
  const bool group = m_bIsMDITabbedGroup && m_lstTabbedGroups.Find(&tabs) != nullptr;
  if (!m_mdiTabParams.m_bTabIcons) return -1;
  if (!HasAccountEdit()) return group ? -1 : CMDIClientAreaWnd::IconIndexFor(tabs, child);
  Images& images = ImagesOf(tabs, group);
  if (group) {
    // A tab with an image of its own keeps it; the children's frame icons are not taken.
    const int tab = tabs.GetTabFromHwnd(child);
    const UINT current = tab >= 0 ? tabs.GetTabIcon(tab) : static_cast<UINT>(-1);
    return current != static_cast<UINT>(-1) ? static_cast<int>(current) : 0;
  }
  auto icon = reinterpret_cast<HICON>(::SendMessageW(child, WM_GETICON, ICON_SMALL, 0));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::SendMessageW(child, WM_GETICON, ICON_BIG, 0));
  if (icon == nullptr) return -1;
  const auto known = images.indexes.find(icon);
  if (known != images.indexes.end()) return known->second;
  const int index = images.images.Add(icon);
  images.indexes[icon] = index;
  return index;
}

CMDIFrameWndEx2::CMDIFrameWndEx2() : m_wndClientArea2(7, static_cast<CTorviTabCtrl::TAB_TYPE>(7)) {}

CMDIFrameWndEx2::CMDIFrameWndEx2(UINT messageTextId, CTorviTabCtrl::TAB_TYPE type)
    : m_wndClientArea2(messageTextId, type) {}

CMDIFrameWndEx2::CMDIFrameWndEx2(CTorviTabCtrl::TAB_TYPE value)
    : m_wndClientArea2(static_cast<UINT>(value), static_cast<CTorviTabCtrl::TAB_TYPE>(7)) {}

CMDIFrameWndEx2::~CMDIFrameWndEx2() = default;

LRESULT CMDIFrameWndEx2::OnAccountTabText(WPARAM wParam, LPARAM) {
  delete reinterpret_cast<CString*>(wParam);
  return 0;
}

void CMDIChildWndEx2::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
  CDocument* document = GetActiveDocument();
  const CString title = bAddToTitle && document != nullptr ? CString(document->GetTitle()) : CString();
  CString caption;
  GetWindowText(caption);
  if (caption != title) SetWindowText(title);
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->GetClientArea().UpdateTabs(FALSE);
}
