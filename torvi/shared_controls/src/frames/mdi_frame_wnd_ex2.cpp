#include "shared_controls/mdi_frame_wnd_ex2.h"

#include <algorithm>

#include "mfc/document.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "mfc/image_list.h"
#include "mfc/resources.h"
#include "mfc/win_app.h"

IMPLEMENT_DYNAMIC(CMDIClientAreaWnd2, CMDIClientAreaWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWndEx2, CMDIFrameWndEx)
IMPLEMENT_DYNCREATE(CMDIChildWndEx2, CMDIChildWndEx)
IMPLEMENT_DYNCREATE(CFrameWndEx2, CFrameWndEx)

namespace {

// The IDs the platform's client area gives its groups.
constexpr UINT kFirstGroupId = 0xEC00;

HICON ApplicationIcon(UINT id) {
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_GROUP_ICON);
  return ::LoadIconW(module, MAKEINTRESOURCEW(id));
}

}  // namespace

struct CMDIClientAreaWnd2::GroupImages {
  const CMFCTabCtrl* group = nullptr;
  CImageList images;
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

CMDIClientAreaWnd2::GroupImages& CMDIClientAreaWnd2::ImagesOf(CMFCTabCtrl& group) {
  m_groupImages.erase(std::remove_if(m_groupImages.begin(), m_groupImages.end(),
                                     [&](const auto& entry) {
                                       return m_lstTabbedGroups.Find(const_cast<CMFCTabCtrl*>(entry->group)) == nullptr;
                                     }),
                      m_groupImages.end());
  auto found = std::find_if(m_groupImages.begin(), m_groupImages.end(),
                            [&](const auto& entry) { return entry->group == &group; });
  if (found != m_groupImages.end()) return **found;
  auto entry = std::make_unique<GroupImages>();
  entry->group = &group;
  entry->images.Create(32, 32, ILC_COLOR32 | ILC_MASK, 0, 1);
  for (UINT id : {kGroupIcon, kSecondGroupIcon}) {
    if (HICON icon = ApplicationIcon(id)) entry->images.Add(icon);
  }
  m_groupImages.push_back(std::move(entry));
  return *m_groupImages.back();
}

int CMDIClientAreaWnd2::IconIndexFor(CMFCTabCtrl& tabs, HWND child) {
  if (!m_bIsMDITabbedGroup || m_lstTabbedGroups.Find(&tabs) == nullptr) return CMDIClientAreaWnd::IconIndexFor(tabs, child);
  if (!m_mdiTabParams.m_bTabIcons || !HasAccountEdit()) return -1;
  GroupImages& images = ImagesOf(tabs);
  if (tabs.GetImageList() != images.images.m_hImageList) tabs.SetImageList(images.images.m_hImageList);
  // A tab with an image of its own keeps it; the children's frame icons are not taken.
  const int tab = tabs.GetTabFromHwnd(child);
  const UINT current = tab >= 0 ? tabs.GetTabIcon(tab) : static_cast<UINT>(-1);
  return current != static_cast<UINT>(-1) ? static_cast<int>(current) : 0;
}

CMDIFrameWndEx2::CMDIFrameWndEx2() : m_wndClientArea2(7, static_cast<CTorviTabCtrl::TAB_TYPE>(7)) {}

CMDIFrameWndEx2::CMDIFrameWndEx2(UINT messageTextId, CTorviTabCtrl::TAB_TYPE type)
    : m_wndClientArea2(messageTextId, type) {}

CMDIFrameWndEx2::CMDIFrameWndEx2(CTorviTabCtrl::TAB_TYPE value)
    : m_wndClientArea2(static_cast<UINT>(value), static_cast<CTorviTabCtrl::TAB_TYPE>(7)) {}

CMDIFrameWndEx2::~CMDIFrameWndEx2() = default;

void CMDIChildWndEx2::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
  CDocument* document = GetActiveDocument();
  const CString title = bAddToTitle && document != nullptr ? CString(document->GetTitle()) : CString();
  CString caption;
  GetWindowText(caption);
  if (caption != title) SetWindowText(title);
  if (CMDIFrameWndEx* frame = GetMDIFrameEx()) frame->GetClientArea().UpdateTabs(FALSE);
}
