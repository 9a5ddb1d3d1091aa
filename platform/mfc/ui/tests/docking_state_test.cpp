// The docking state: what one frame saves through the settings store comes back in a new
// frame as the same panes in the same places, rectangles and tab groups, through the
// registry and through a store class swapped in for it; panes themselves travel in an
// archive by class name, as the terminal keeps its workspace.
#include <gmock/gmock.h>

#include <map>

#include "docking_test_support.h"
#include "mfc/mem_file.h"

namespace mfc_test {
namespace {

// A store that keeps its keys in memory, in the place of the registry.
class MemoryStore : public CSettingsStore {
  // The settings factory creates stores from a runtime class, which this macro and its counterpart
  // below provide.
  DECLARE_DYNCREATE(MemoryStore)

 public:
  // The type tells which of the other members counts; those that do not belong to it stay at their
  // defaults.
  struct Value {
    DWORD type = REG_NONE;
    DWORD number = 0;
    CString text;
    std::vector<BYTE> bytes;
  };
  using Keys = std::map<CString, std::map<CString, Value>>;
  // Shared by all instances, because each store object is created anew by the factory and what one
  // saves another must read. It outlives a test, so the fixture clears it in SetUp.
  static Keys& All() {
    static Keys keys;
    return keys;
  }

  BOOL CreateKey(LPCWSTR path) override {
    // Refused before the key is remembered, so a read-only store keeps the key it had open.
    if (m_bReadOnly) return FALSE;
    key_ = Normal(path);
    // The subscript adds an empty key if there is none and leaves the values of an existing key
    // alone.
    All()[key_];
    return TRUE;
  }
  // The path is remembered even when the key does not exist; reads and writes after that fail
  // until it is created.
  BOOL Open(LPCWSTR path) override {
    key_ = Normal(path);
    return All().count(key_) != 0;
  }
  BOOL Write(LPCWSTR name, DWORD value) override { return Put(name, {REG_DWORD, value, {}, {}}); }
  // Numbers are kept unsigned: -5 is stored as 0xFFFFFFFB and turns back into -5 in the int
  // version of Read.
  BOOL Write(LPCWSTR name, int value) override { return Write(name, static_cast<DWORD>(value)); }
  BOOL Write(LPCWSTR name, LPCWSTR value) override { return Put(name, {REG_SZ, 0, CString(value), {}}); }
  // Copies the bytes, so the caller may release its buffer after the call.
  BOOL Write(LPCWSTR name, LPBYTE data, UINT size) override {
    return Put(name, {REG_BINARY, 0, {}, std::vector<BYTE>(data, data + size)});
  }
  using CSettingsStore::Write;
  // On a missing name or another type the caller's variable keeps its value, which lets a default
  // be set beforehand. The other reads keep to the same rule.
  BOOL Read(LPCWSTR name, DWORD& value) override {
    const Value* found = Get(name, REG_DWORD);
    if (found != nullptr) value = found->number;
    return found != nullptr;
  }
  BOOL Read(LPCWSTR name, int& value) override {
    DWORD number = 0;
    if (!Read(name, number)) return FALSE;
    value = static_cast<int>(number);
    return TRUE;
  }
  BOOL Read(LPCWSTR name, CString& value) override {
    const Value* found = Get(name, REG_SZ);
    if (found != nullptr) value = found->text;
    return found != nullptr;
  }
  // The caller receives a buffer from new[] and has to delete it. It has one byte more than the
  // reported size: for a stored rectangle of 16 bytes, 17 are allocated and 16 reported. On
  // failure neither output is written.
  BOOL Read(LPCWSTR name, BYTE** data, UINT* size) override {
    const Value* found = Get(name, REG_BINARY);
    if (found == nullptr) return FALSE;
    *data = new BYTE[found->bytes.size() + 1];
    std::copy(found->bytes.begin(), found->bytes.end(), *data);
    *size = static_cast<UINT>(found->bytes.size());
    return TRUE;
  }
  using CSettingsStore::Read;

 private:
  // Cuts trailing backslashes, so a path ending in one, as GetRegSectionPath returns it, names the
  // same key as the path without it. An empty path stays empty, because Right(1) then gives no
  // backslash.
  static CString Normal(LPCWSTR path) {
    CString text(path);
    while (text.Right(1) == u"\\") text = text.Left(text.GetLength() - 1);
    return text;
  }
  // Writing needs a key made earlier by CreateKey. An existing value is replaced whole, its type
  // included.
  BOOL Put(LPCWSTR name, Value value) {
    if (m_bReadOnly || All().count(key_) == 0) return FALSE;
    All()[key_][CString(name)] = std::move(value);
    return TRUE;
  }
  // A value of another type counts as missing. The pointer leads into the shared map and is good
  // only until that value is replaced or removed.
  const Value* Get(LPCWSTR name, DWORD type) const {
    auto key = All().find(key_);
    if (key == All().end()) return nullptr;
    auto value = key->second.find(CString(name));
    return value != key->second.end() && value->second.type == type ? &value->second : nullptr;
  }
  // The path given last, without trailing backslashes; empty until CreateKey or Open is called.
  CString key_;
};
IMPLEMENT_DYNCREATE(MemoryStore, CSettingsStore)

// Where one frame's panes are, to compare with another's.
struct Layout {
  // Docked places are in the frame's client coordinates, so two frames compare equal wherever they
  // stand on the screen. A rectangle stays empty if the pane is missing or not docked.
  CRect orders;
  CRect trades;
  // In screen coordinates, and of the mini frame rather than the pane inside it.
  CRect floating;
  CString floatingClass;
  UINT groupId = 0;
  CRect group;
  // Control IDs from the first tab to the last, so a changed tab order makes the layouts differ.
  std::vector<UINT> tabs;
  int activeTab = -1;
  // Zero means that the pane is missing or not in auto-hide mode.
  DWORD autoHideSide = 0;
  // Starts as true so that a frame without the hidden pane does not pass for one that has it and
  // hides it.
  bool hiddenVisible = true;

  // A member added to the structure has to be compared here and filled in LayoutOf, or a
  // difference in it goes unnoticed.
  bool operator==(const Layout& other) const {
    return orders == other.orders && trades == other.trades && floating == other.floating &&
           floatingClass == other.floatingClass && groupId == other.groupId && group == other.group &&
           tabs == other.tabs && activeTab == other.activeTab && autoHideSide == other.autoHideSide &&
           hiddenVisible == other.hiddenVisible;
  }
};

// GoogleTest finds this function by its name and argument type and uses it to describe two layouts
// that differ. Tabs appear as a count only, so groups with the same number of tabs but other IDs
// print alike.
void PrintTo(const Layout& l, std::ostream* os) {
  const auto r = [](const CRect& x) {
    return "(" + std::to_string(x.left) + "," + std::to_string(x.top) + "," + std::to_string(x.right) + "," +
           std::to_string(x.bottom) + ")";
  };
  *os << "orders " << r(l.orders) << " trades " << r(l.trades) << " floating " << r(l.floating) << " "
      << CStringA(l.floatingClass).GetString() << " group " << l.groupId << r(l.group) << " tabs " << l.tabs.size()
      << " active " << l.activeTab << " auto-hide " << l.autoHideSide << " hidden visible " << l.hiddenVisible;
}

class StateApp : public CWinAppEx {
 public:
  // Left empty for the first frame, which has nothing to restore. Tests set it before making the
  // second frame, because the panes have to exist when the saved layout is applied to them.
  std::function<void()> restore;
  void PreLoadState() override {
    if (restore) restore();
  }
};

class DockingStateTest : public FrameTest {
 protected:
  static constexpr UINT kOrders = 41100;
  static constexpr UINT kTrades = 41101;
  static constexpr UINT kQuotes = 41102;
  static constexpr UINT kTicks = 41103;
  static constexpr UINT kNews = 41104;
  static constexpr UINT kAlerts = 41105;
  static constexpr UINT kHidden = 41106;

  void SetUp() override {
    FrameTest::SetUp();
    // Application name and registry key together give the path the tests look into,
    // Software\FrameTests\Docking.
    app_.m_pszAppName = u"Docking";
    app_.SetRegistryKey(u"FrameTests");
    MemoryStore::All().clear();
  }
  void TearDown() override {
    // A test that stops at a failed assertion may leave the memory store swapped in or a frame
    // open, so both are put right here before the base class cleans up.
    CSettingsStoreSP::SetRuntimeClass(nullptr);
    for (DockingMainFrame* frame : {first_, second_}) {
      if (frame != nullptr && ::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
    }
    FrameTest::TearDown();
  }

  DockingMainFrame* NewFrame() {
    auto* frame = new DockingMainFrame;
    // Set before LoadFrame, because restoring the panes happens while the frame loads and
    // RestorePanes takes the frame from here.
    app_.m_pMainWnd = frame;
    if (!frame->LoadFrame(kMainFrameResource)) return nullptr;
    // A fixed size, so that the rectangles of the first and the second frame can be compared.
    frame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
    frame->ShowWindow(SW_SHOW);
    return frame;
  }

  OrdersPane* Pane(DockingMainFrame* frame, UINT id, LPCWSTR caption) {
    auto* pane = new OrdersPane;
    if (!pane->Create(caption, frame, CRect(0, 0, 200, 200), TRUE, id, kPaneStyle, kPaneTabStyle, kPaneBarStyle)) {
      return nullptr;
    }
    return pane;
  }

  // The first frame: every kind of place, and a pane that is hidden.
  void ArrangeFirstFrame() {
    first_ = NewFrame();
    ASSERT_NE(first_, nullptr);
    OrdersPane* orders = Pane(first_, kOrders, u"Orders");
    OrdersPane* trades = Pane(first_, kTrades, u"Trades");
    OrdersPane* quotes = Pane(first_, kQuotes, u"Quotes");
    OrdersPane* ticks = Pane(first_, kTicks, u"Ticks");
    OrdersPane* news = Pane(first_, kNews, u"News");
    OrdersPane* alerts = Pane(first_, kAlerts, u"Alerts");
    OrdersPane* hidden = Pane(first_, kHidden, u"Hidden");
    // Orders has to be docked first, since Trades is then docked below it. Moving the divider by
    // 40 widens the strip from 200 to 240, a width that only a restored layout would have.
    first_->DockPane(orders, AFX_IDW_DOCKBAR_LEFT);
    trades->DockToWindow(orders, CBRS_ALIGN_BOTTOM);
    orders->GetDefaultPaneDivider()->Move(CPoint(40, 0));
    quotes->FloatPane(CRect(300, 200, 620, 480));
    // The note belongs to the pane, not to the layout, and shows whether the pane's own data
    // survives the archive.
    quotes->note = u"AAPL";
    first_->DockPane(ticks, AFX_IDW_DOCKBAR_BOTTOM);
    // Attaching to the docked pane creates the tab group, so the group can be asked for only after
    // this line. The first tab is then chosen explicitly.
    news->AttachToTabWnd(ticks, DM_SHOW, TRUE);
    ticks->GetParentTabbedPane()->GetUnderlyingWindow()->SetActiveTab(0);
    first_->DockPane(alerts, AFX_IDW_DOCKBAR_RIGHT);
    alerts->SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT);
    // Docked before it is hidden, so that the layout has a place to keep for a pane nobody sees.
    first_->DockPane(hidden, AFX_IDW_DOCKBAR_TOP);
    hidden->ShowPane(FALSE, FALSE, FALSE);
  }

  // Records a pane only if it is in the kind of place that ArrangeFirstFrame gave it. One that
  // ended up elsewhere leaves the defaults and so makes the comparison fail.
  Layout LayoutOf(DockingMainFrame* frame) {
    Layout layout;
    const auto in_frame = [frame](CWnd* window) {
      CRect rect;
      window->GetWindowRect(&rect);
      frame->ScreenToClient(&rect);
      return rect;
    };
    CBasePane* orders = frame->GetPane(kOrders);
    CBasePane* trades = frame->GetPane(kTrades);
    if (orders != nullptr && orders->IsDocked()) layout.orders = in_frame(orders);
    if (trades != nullptr && trades->IsDocked()) layout.trades = in_frame(trades);
    if (CBasePane* quotes = frame->GetPane(kQuotes); quotes != nullptr && quotes->IsFloating()) {
      quotes->GetParentMiniFrame()->GetWindowRect(&layout.floating);
      layout.floatingClass = quotes->GetParentMiniFrame()->GetRuntimeClass()->m_lpszClassName;
    }
    // The group is reached through one of its panes; without a tabbed parent the ID, rectangle,
    // tabs and active tab all keep their defaults.
    if (auto* ticks = DYNAMIC_DOWNCAST(CDockablePane, frame->GetPane(kTicks))) {
      if (CBaseTabbedPane* group = ticks->GetParentTabbedPane()) {
        layout.groupId = static_cast<UINT>(group->GetDlgCtrlID());
        layout.group = in_frame(group);
        CMFCBaseTabCtrl* tabs = group->GetUnderlyingWindow();
        for (int i = 0; i < tabs->GetTabsNum(); ++i)
          layout.tabs.push_back(static_cast<UINT>(tabs->GetTabWnd(i)->GetDlgCtrlID()));
        layout.activeTab = tabs->GetActiveTab();
      }
    }
    if (CBasePane* alerts = frame->GetPane(kAlerts); alerts != nullptr && alerts->IsAutoHideMode()) {
      layout.autoHideSide = alerts->GetCurrentAlignment();
    }
    if (CBasePane* hidden = frame->GetPane(kHidden)) layout.hiddenVisible = hidden->IsVisible() != FALSE;
    return layout;
  }

  // The panes of a frame as the terminal keeps them: each by class name in an archive.
  std::vector<BYTE> StorePanes(DockingMainFrame* frame) {
    CObList panes;
    // The two flags include auto-hidden panes and those inside tab groups; the class filter leaves
    // out panes of other classes.
    frame->GetDockingManager()->GetPaneList(panes, TRUE, RUNTIME_CLASS(OrdersPane), TRUE);
    CMemFile file;
    {
      // The archive buffers what it writes. Its destructor at the end of this block flushes the
      // rest into the file, so the length may be read only after it.
      CArchive ar(&file, CArchive::store);
      ar << static_cast<LONG>(panes.GetCount());
      POSITION pos = panes.GetHeadPosition();
      while (pos != nullptr) {
        auto* pane = static_cast<CDockablePane*>(panes.GetNext(pos));
        // The ID goes ahead of the object because Create needs it again. The cast selects the
        // operator that writes a CObject with its class name.
        ar << static_cast<LONG>(pane->GetDlgCtrlID()) << static_cast<const CObject*>(pane);
      }
    }
    // Taken before Detach, which leaves the file empty. The detached buffer belongs to the caller
    // and comes from the C heap, hence free and not delete.
    const auto size = static_cast<size_t>(file.GetLength());
    BYTE* bytes = file.Detach();
    std::vector<BYTE> result(bytes, bytes + size);
    std::free(bytes);
    return result;
  }

  // Makes the stored panes again, each floated hidden at its restored rectangle.
  void RestorePanes(const std::vector<BYTE>& bytes) {
    auto* frame = static_cast<DockingMainFrame*>(app_.m_pMainWnd);
    // The file only borrows the bytes: it reads them and does not free them, so the vector has to
    // outlive it and the cast changes nothing.
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    LONG count = 0;
    ar >> count;
    for (LONG i = 0; i < count; ++i) {
      LONG id = 0;
      CObject* object = nullptr;
      // Reads in the order StorePanes wrote: ID, then object. The archive creates the object from
      // its class name, but it has no window until Create is called.
      ar >> id >> object;
      auto* pane = DYNAMIC_DOWNCAST(OrdersPane, object);
      ASSERT_NE(pane, nullptr);
      CString caption;
      // The caption differs from the first frame's on purpose of the comparison: Layout has no
      // captions, and panes are matched by ID.
      caption.Format(u"Pane %d", static_cast<int>(id));
      ASSERT_TRUE(pane->Create(caption.GetString(), frame, CRect(0, 0, 200, 200), TRUE, static_cast<UINT>(id),
                               kPaneStyle, kPaneTabStyle, kPaneBarStyle));
      pane->FloatPane(pane->m_recentDockInfo.m_rectRecentFloatingRect, DM_UNKNOWN, false);
    }
  }

  StateApp app_;
  // Set back to null once a test has destroyed the frame, so that TearDown does not touch the old
  // pointer.
  DockingMainFrame* first_ = nullptr;
  DockingMainFrame* second_ = nullptr;
};

TEST_F(DockingStateTest, ASavedLayoutComesBackInANewFrameWithTheSamePanesRectanglesAndTabGroups) {
  ArrangeFirstFrame();
  const Layout saved = LayoutOf(first_);
  // Makes sure the arrangement really took place; otherwise two layouts full of defaults would
  // compare equal.
  ASSERT_FALSE(saved.orders.IsRectEmpty());
  ASSERT_EQ(saved.orders.Width(), 240);
  ASSERT_EQ(saved.tabs.size(), 2u);
  ASSERT_EQ(saved.autoHideSide, static_cast<DWORD>(CBRS_ALIGN_RIGHT));
  ASSERT_FALSE(saved.hiddenVisible);
  // State and panes are both taken from live windows, so this has to happen before the frame is
  // destroyed.
  ASSERT_TRUE(app_.SaveState(first_));
  const std::vector<BYTE> panes = StorePanes(first_);
  first_->DestroyWindow();
  first_ = nullptr;

  // The registry holds the layout under the manager's key and each pane's values.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\FrameTests\\Docking\\Workspace\\DockingManager-300", 0,
                          KEY_READ, &key),
            0);
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"DockLayout", nullptr, &type, nullptr, nullptr), 0);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  RegCloseKey(key);
  ASSERT_EQ(
      RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\FrameTests\\Docking\\Workspace\\Pane-41102", 0, KEY_READ, &key), 0);
  // The rectangle is stored as four LONGs in the order left, top, right, bottom. It is the one
  // Quotes, pane 41102, was floated at.
  LONG rect[4] = {};
  DWORD size = sizeof(rect);
  EXPECT_EQ(RegQueryValueExW(key, u"RectRecentFloat", nullptr, &type, reinterpret_cast<LPBYTE>(rect), &size), 0);
  EXPECT_EQ(CRect(rect[0], rect[1], rect[2], rect[3]), CRect(300, 200, 620, 480));
  RegCloseKey(key);

  // The lambda refers to the local bytes, which therefore have to live until the new frame is
  // loaded.
  app_.restore = [&] { RestorePanes(panes); };
  second_ = NewFrame();
  ASSERT_NE(second_, nullptr);
  EXPECT_EQ(LayoutOf(second_), saved);
  EXPECT_EQ(static_cast<OrdersPane*>(second_->GetPane(kQuotes))->note, CString(u"AAPL"));
  // Only the frames the layout names float.
  EXPECT_EQ(second_->GetDockingManager()->GetMiniFrames().GetCount(), 1);
}

// Floating panes over one another come back stacked as they stood, whatever the order they
// were made in.
TEST_F(DockingStateTest, FloatingPanesComeBackStackedAsTheyStood) {
  first_ = NewFrame();
  ASSERT_NE(first_, nullptr);
  int step = 0;
  for (UINT id : {kOrders, kTrades, kQuotes, kTicks}) {
    OrdersPane* pane = Pane(first_, id, u"Chart");
    ASSERT_NE(pane, nullptr);
    // Each pane is shifted by 60 and 40 pixels from the one before, from (100, 100) to (280, 220),
    // so that they overlap.
    pane->FloatPane(CRect(100 + 60 * step, 100 + 40 * step, 500 + 60 * step, 400 + 40 * step));
    ++step;
  }
  // The person brings the first and then the third forward.
  for (UINT id : {kOrders, kQuotes}) first_->GetPane(id)->GetParentMiniFrame()->BringWindowToTop();
  // The floating panes from the top, by ID.
  const auto stacked = [](DockingMainFrame* frame) {
    std::vector<UINT> ids;
    // The desktop's first child is the topmost window, and each next one lies below it.
    for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top != nullptr; top = ::GetWindow(top, GW_HWNDNEXT)) {
      // Windows that have no lasting CWnd give null here and are skipped, as are those that are no
      // pane frames.
      auto* floating = DYNAMIC_DOWNCAST(CPaneFrameWnd, CWnd::FromHandlePermanent(top));
      if (floating != nullptr && floating->IsWindowVisible() && floating->GetDockSiteFrameWnd() == frame &&
          floating->GetPane() != nullptr) {
        ids.push_back(static_cast<UINT>(floating->GetPane()->GetDlgCtrlID()));
      }
    }
    return ids;
  };
  const std::vector<UINT> saved = stacked(first_);
  // Made in the order Orders, Trades, Quotes, Ticks, they stand with Ticks on top. Bringing up
  // Orders and then Quotes gives this order, which is neither the order of making nor its reverse,
  // so restoring cannot reach it by chance.
  ASSERT_EQ(saved, (std::vector<UINT>{kQuotes, kOrders, kTicks, kTrades}));
  ASSERT_TRUE(app_.SaveState(first_));
  const std::vector<BYTE> panes = StorePanes(first_);
  first_->DestroyWindow();
  first_ = nullptr;

  app_.restore = [&] { RestorePanes(panes); };
  second_ = NewFrame();
  ASSERT_NE(second_, nullptr);
  EXPECT_EQ(stacked(second_), saved);
}

TEST_F(DockingStateTest, AStoreClassSwappedInReceivesTheWholeStateAndGivesItBack) {
  ArrangeFirstFrame();
  const Layout saved = LayoutOf(first_);
  const std::vector<BYTE> panes = StorePanes(first_);
  // The swap covers only the saving, so that the next frame loads from the registry again.
  ASSERT_TRUE(CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(MemoryStore)));
  ASSERT_TRUE(app_.SaveState(first_));
  CSettingsStoreSP::SetRuntimeClass(nullptr);
  first_->DestroyWindow();
  first_ = nullptr;

  // Nothing reached the registry; the memory store has the rectangles as bytes.
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\FrameTests\\Docking\\Workspace\\DockingManager-300", 0,
                          KEY_READ, &key),
            0);
  const auto& pane_values = MemoryStore::All()[CString(u"Software\\FrameTests\\Docking\\Workspace\\Pane-41102")];
  // The subscript above adds an empty key if none was saved, so the value's presence is checked
  // before it is read.
  ASSERT_EQ(pane_values.count(CString(u"RectRecentFloat")), 1u);
  EXPECT_EQ(pane_values.at(CString(u"RectRecentFloat")).bytes.size(), 16u);
  EXPECT_EQ(MemoryStore::All().count(CString(u"Software\\FrameTests\\Docking\\Workspace\\WindowPlacement")), 1u);

  // Loading from the registry finds nothing and keeps the new frame as it is.
  app_.restore = [&] { RestorePanes(panes); };
  second_ = NewFrame();
  // The panes are made again but no layout is found for them, so they do not return to their
  // places.
  EXPECT_NE(LayoutOf(second_), saved);
  second_->DestroyWindow();
  second_ = nullptr;

  // Loading happens inside NewFrame, so the swap has to be in force around that call.
  ASSERT_TRUE(CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(MemoryStore)));
  second_ = NewFrame();
  CSettingsStoreSP::SetRuntimeClass(nullptr);
  EXPECT_EQ(LayoutOf(second_), saved);
}

TEST_F(DockingStateTest, TheApplicationsOwnValuesGoWhereTheRestOfTheStateGoes) {
  // Through the registry: the base section, where the profile calls find them too.
  ASSERT_TRUE(app_.WriteInt(u"LayoutWindows", 1));
  ASSERT_TRUE(app_.WriteString(u"Caption", u"Orders"));
  EXPECT_EQ(app_.GetProfileInt(u"Workspace", u"LayoutWindows", 0), 1u);
  EXPECT_EQ(app_.GetProfileString(u"Workspace", u"Caption"), CString(u"Orders"));

  // A store class swapped in receives them and answers them; the registry keeps its own.
  ASSERT_TRUE(CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(MemoryStore)));
  // The default 7 comes back although the registry holds 1, which shows that the read did not fall
  // through to it.
  EXPECT_EQ(app_.GetInt(u"LayoutWindows", 7), 7) << "the swapped store holds nothing yet";
  EXPECT_EQ(app_.GetString(u"Caption", u"none"), CString(u"none"));
  // A negative number checks that the sign survives being stored as a DWORD.
  ASSERT_TRUE(app_.WriteInt(u"LayoutWindows", -5));
  ASSERT_TRUE(app_.WriteString(u"Caption", u"交易"));
  EXPECT_EQ(app_.GetInt(u"LayoutWindows", 7), -5);
  EXPECT_EQ(app_.GetString(u"Caption"), CString(u"交易"));
  const auto& values = MemoryStore::All()[CString(u"Software\\FrameTests\\Docking\\Workspace")];
  ASSERT_EQ(values.count(CString(u"LayoutWindows")), 1u);
  EXPECT_EQ(static_cast<int>(values.at(CString(u"LayoutWindows")).number), -5);
  EXPECT_EQ(values.at(CString(u"Caption")).text, CString(u"交易"));
  CSettingsStoreSP::SetRuntimeClass(nullptr);
  // The values written before the swap are still there, so writes to the memory store did not
  // reach the registry.
  EXPECT_EQ(app_.GetInt(u"LayoutWindows", 7), 1);
  EXPECT_EQ(app_.GetString(u"Caption"), CString(u"Orders"));
}

TEST_F(DockingStateTest, AMissingOrDamagedStateLeavesTheLayoutAsItIs) {
  first_ = NewFrame();
  OrdersPane* orders = Pane(first_, kOrders, u"Orders");
  first_->DockPane(orders, AFX_IDW_DOCKBAR_LEFT);
  CDockingManager* manager = first_->GetDockingManager();
  const CString section = app_.GetRegSectionPath();
  // Nothing has been saved yet, so loading reports failure.
  EXPECT_FALSE(manager->LoadState(section.GetString(), 300));

  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\FrameTests\\Docking\\Workspace\\DockingManager-300", 0,
                            nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            0);
  // The value has the right name and type but is only six bytes long, so the refusal has to come
  // from examining its contents.
  const BYTE damaged[] = {1, 0, 0, 0, 5, 0};
  RegSetValueExW(key, u"DockLayout", 0, REG_BINARY, damaged, sizeof(damaged));
  RegCloseKey(key);
  EXPECT_FALSE(manager->LoadState(section.GetString(), 300));
  // Applying the state after a failed load must leave the docked pane where it was.
  manager->SetDockState();
  EXPECT_TRUE(orders->IsDocked());
  EXPECT_EQ(orders->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
}

using SettingsStoreTest = FrameTest;

TEST_F(SettingsStoreTest, KeysAndValuesGoToTheRegistryAndAReadOnlyStoreWritesNothing) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  // Created with a trailing backslash and opened below without one; both name the same key.
  ASSERT_TRUE(store.CreateKey(u"Software\\StoreTest\\Section\\"));
  EXPECT_TRUE(store.Write(u"Number", -7));
  EXPECT_TRUE(store.Write(u"Text", u"Futures"));
  EXPECT_TRUE(store.Write(u"Place", CRect(1, 2, 30, 40)));
  int number = 0;
  CString text;
  CRect place;
  EXPECT_TRUE(store.Read(u"Number", number));
  EXPECT_TRUE(store.Read(u"Text", text));
  EXPECT_TRUE(store.Read(u"Place", place));
  EXPECT_EQ(number, -7);
  EXPECT_EQ(text, CString(u"Futures"));
  EXPECT_EQ(place, CRect(1, 2, 30, 40));
  // A value of another type is not read as this one.
  EXPECT_FALSE(store.Read(u"Text", number));
  // The failed read left the earlier number in place.
  EXPECT_EQ(number, -7);

  CSettingsStoreSP reader;
  // The second argument makes this store read-only. It has its own factory, so the writing store
  // stays usable beside it.
  CSettingsStore& read_only = reader.Create(FALSE, TRUE);
  EXPECT_FALSE(read_only.CreateKey(u"Software\\StoreTest\\Other"));
  ASSERT_TRUE(read_only.Open(u"Software\\StoreTest\\Section"));
  EXPECT_FALSE(read_only.Write(u"Number", 1));
  EXPECT_FALSE(read_only.DeleteValue(u"Number"));
  EXPECT_TRUE(read_only.Read(u"Number", number));
  EXPECT_EQ(number, -7);

  // A class that is no settings store is refused, and the factory stays without a swapped class.
  EXPECT_FALSE(CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(CWnd)));
  EXPECT_EQ(CSettingsStoreSP::GetRuntimeClass(), nullptr);
  // Deletes the parent with the section below it, so the other store can no longer open that
  // section.
  EXPECT_TRUE(store.DeleteKey(u"Software\\StoreTest"));
  EXPECT_FALSE(read_only.Open(u"Software\\StoreTest\\Section"));
}

TEST_F(SettingsStoreTest, ThePathOfAPartOfTheStateIsTheProfileGivenOrTheApplicationsOwn) {
  CWinAppEx app;
  app.m_pszAppName = u"Terminal";
  app.SetRegistryKey(u"Broker");
  // Without a profile the path is built from the registry key, the application name and the part.
  // A given profile is returned as it is, and the part's name is not appended.
  EXPECT_EQ(AFXGetRegPath(u"Panes"), CString(u"Software\\Broker\\Terminal\\Panes\\"));
  EXPECT_EQ(AFXGetRegPath(u"Panes", u"Software\\Broker\\Terminal\\Workspace\\"),
            CString(u"Software\\Broker\\Terminal\\Workspace\\"));
  // Without an argument the section is the default one, Workspace; a name given is appended below
  // it, again with a trailing backslash.
  EXPECT_EQ(app.GetRegSectionPath(), CString(u"Software\\Broker\\Terminal\\Workspace\\"));
  EXPECT_EQ(app.GetRegSectionPath(u"Settings"), CString(u"Software\\Broker\\Terminal\\Workspace\\Settings\\"));
}

}  // namespace
}  // namespace mfc_test
