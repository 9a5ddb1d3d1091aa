// What a dockable pane or pane dialog keeps of itself: the placement of the MDI child
// that showed it as a tab, in the settings store and in archives, and the restored
// rectangle of a minimised floating frame, through a registry file as a new process reads it.
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "mfc/archive.h"
#include "mfc/mem_file.h"
#include "mfc/settings_store.h"
#include "pane_test_support.h"
#include "ui/panes/popup_frames.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/registry.h"
#include "win32/system_metrics.h"

namespace pane_test {
namespace {

// Key names carry this number in decimal and kUiID in hex right behind it, so index -1 gives
// "-4660" without a UI ID and "-4660ab" with one.
constexpr UINT kPaneID = 0x1234;  // 4660
constexpr UINT kUiID = 0xAB;
// 400 wide and 300 high with four different sides, so a swapped or shifted coordinate in a stored
// record cannot compare equal.
const CRect kTabPlace(30, 40, 430, 340);

class StatePane : public CBaseDockpane {};

class StateDialog : public CRCPaneDialog {
 public:
  // The dialog is built from the 150 x 70 unit entry form; its pixel size depends on the font, so
  // the no-resize test asks GetDialogResourceSize for it.
  UINT GetDlgTemplateID() const override { return kEntryTemplate; }
};

// Either kind of pane, as the tests drive it.
struct PaneKind {
  const char* name;
  // First part of the registry key name; Key() uses it both for the path and for the name itself.
  const char* section;
  // Creates the pane under kPaneID without docking or floating it, and answers null when Create
  // fails.
  std::function<CDockablePane*(CFrameWnd*)> make;
  // This and placement cast down with static_cast, so they may only be given a pane that make of
  // the same entry returned.
  std::function<BOOL(CDockablePane*)> has_placement;
  std::function<WINDOWPLACEMENT(CDockablePane*)> placement;
};

// Both kinds share kPaneID, which is why the loops over this table destroy the pane or its whole
// frame before a later pass relies on the same keys.
std::vector<PaneKind> PaneKinds() {
  return {
      {"dockable pane", "RCDockablePane",
       [](CFrameWnd* frame) -> CDockablePane* {
         auto* pane = new StatePane;
         if (!pane->Create(u"Orders", frame, CRect(0, 0, 240, 200), TRUE, kPaneID, kPaneStyle, AFX_CBRS_REGULAR_TABS,
                           kPaneBarStyle)) {
           return nullptr;
         }
         return pane;
       },
       [](CDockablePane* pane) { return static_cast<StatePane*>(pane)->HasSaveMDIPlacement(); },
       [](CDockablePane* pane) {
         // Zeroed first, so a pane without a placement answers an empty rectangle, which the
         // record length test compares against.
         WINDOWPLACEMENT placement{};
         static_cast<StatePane*>(pane)->GetMDIPlacement(&placement);
         return placement;
       }},
      {"pane dialog", "RCPanesDialog",
       [](CFrameWnd* frame) -> CDockablePane* {
         auto* dialog = new StateDialog;
         if (!dialog->Create(u"Order entry", frame, kPaneStyle, kPaneID)) return nullptr;
         return dialog;
       },
       [](CDockablePane* pane) { return static_cast<StateDialog*>(pane)->HasSaveMDIPlacement(); },
       [](CDockablePane* pane) {
         WINDOWPLACEMENT placement{};
         static_cast<StateDialog*>(pane)->GetMDIPlacement(&placement);
         return placement;
       }},
  };
}

// For "RCDockablePane" and "-4660ab" this is the registry path of that section followed by
// "RCDockablePane-4660ab". The path comes from the application name and registry key, so
// FrameTest::SetUp must have run.
CString Key(const char* section, const CString& suffix) {
  const CString name(section);
  return AFXGetRegPath(name.GetString()) + name + suffix;
}

// The MDIPlacement bytes and the IsSavedMDIPlacement number under the key; -1 when absent.
struct StoredValues {
  // Starts at -1 rather than 0, so a stored FALSE stays distinct from a value that was never
  // written.
  int saved = -1;
  std::vector<BYTE> placement;
};

StoredValues ReadValues(const CString& key) {
  StoredValues values;
  // The current user's branch, opened read only: looking for a key cannot create it and so cannot
  // spoil a check that it is absent.
  CSettingsStore store(FALSE, TRUE);
  if (!store.Open(key.GetString())) return values;
  store.Read(u"IsSavedMDIPlacement", values.saved);
  BYTE* data = nullptr;
  UINT size = 0;
  // This overload allocates the array with new[] and leaves it to the caller, so the bytes are
  // copied out before the delete[].
  if (store.Read(u"MDIPlacement", &data, &size)) {
    values.placement.assign(data, data + size);
    delete[] data;
  }
  return values;
}

// The flag and the bytes are written independently, which lets a test pair a flag of 1 with a
// record of the wrong length. The vector comes by value because Write takes a non-const pointer.
void WriteValues(const CString& key, int saved, std::vector<BYTE> placement) {
  CSettingsStore store(FALSE, FALSE);
  // A failed assertion leaves only this helper; the calling test carries on with nothing written.
  ASSERT_TRUE(store.CreateKey(key.GetString()));
  store.Write(u"IsSavedMDIPlacement", saved);
  store.Write(u"MDIPlacement", placement.data(), static_cast<UINT>(placement.size()));
}

// A plain memory image of the structure, 44 bytes: three 4-byte numbers, two points of 8 bytes and
// the rectangle of 16, which therefore starts at byte 28.
std::vector<BYTE> PlacementBytes(const CRect& normal) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  placement.showCmd = SW_SHOWNORMAL;
  placement.rcNormalPosition = normal;
  std::vector<BYTE> bytes(sizeof(placement));
  std::memcpy(bytes.data(), &placement, sizeof(placement));
  return bytes;
}

// Reads the registry again from a copy of its file, as the next start of the program would.
void ReopenRegistryFromCopy() {
  const std::string copy = TempPath("registry_copy.reg");
  win32::SetRegistryFileForTesting(TempPath("registry.reg"));
  // Tests call this once per pane kind under the same file name, so the copy has to replace the
  // one from the earlier pass; without the option copy_file would throw.
  std::filesystem::copy_file(TempPath("registry.reg"), copy, std::filesystem::copy_options::overwrite_existing);
  win32::SetRegistryFileForTesting(copy);
}

// Shows the pane as an MDI tab whose child has the normal rectangle of the tests; answers
// the child's placement then (zeroed when the pane could not become a tab).
WINDOWPLACEMENT ShowAsTab(CDockablePane* pane, CPoint min_position = CPoint(), CPoint max_position = CPoint()) {
  WINDOWPLACEMENT placed{};
  pane->ConvertToTabbedDocument();
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent());
  if (child == nullptr) return placed;
  placed.length = sizeof(placed);
  // The child's own record is the starting point, so its flags survive; only the show command, the
  // rectangle and the two points are replaced.
  child->GetWindowPlacement(&placed);
  placed.rcNormalPosition = kTabPlace;
  placed.showCmd = SW_SHOWNORMAL;
  placed.ptMinPosition = min_position;
  placed.ptMaxPosition = max_position;
  child->SetWindowPlacement(&placed);
  // Read back, so callers compare with what the window really holds and not with what was asked
  // for.
  child->GetWindowPlacement(&placed);
  return placed;
}

class PaneStateTest : public FrameTest {
 protected:
  void TearDown() override {
    // The base class removes registry.reg, so only the copy is left to delete. Most tests never
    // make one, and the error code keeps remove from throwing.
    FrameTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove(TempPath("registry_copy.reg"), ignored);
  }
};

// Index -1 is replaced by the control ID, 0x1234 = 4660, and a UI ID of -1 adds nothing. Otherwise
// the hex digits follow with no separator: index 7 and 0xAB give "-7ab", index -1 and 0x1F give
// "-46601f".
TEST_F(PaneStateTest, KeyNamesTakeTheControlIdForIndexMinusOneAndTheUiIdInHexRightAfterIt) {
  CStatic pane;
  ASSERT_TRUE(pane.Create(u"", WS_CHILD, CRect(0, 0, 10, 10), frame_, kPaneID));
  struct Case {
    LPCWSTR section;
    int index;
    UINT ui_id;
    LPCWSTR suffix;
  };
  const Case cases[] = {
      {u"RCDockablePane", -1, static_cast<UINT>(-1), u"RCDockablePane-4660"},
      {u"RCDockablePane", 7, kUiID, u"RCDockablePane-7ab"},
      {u"RCPanesDialog", -1, 0x1F, u"RCPanesDialog-46601f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.suffix).GetString());
    EXPECT_EQ(CMDIPlacement::KeyName(c.section, nullptr, c.index, c.ui_id, pane), AFXGetRegPath(c.section) + c.suffix);
  }
  // A profile path passed in takes the place of the application's registry path and is used as it
  // stands, so it must bring its own closing backslash.
  EXPECT_EQ(CMDIPlacement::KeyName(u"RCPanesDialog", u"Layout\\One\\", 3, static_cast<UINT>(-1), pane),
            CString(u"Layout\\One\\RCPanesDialog-3"));
}

TEST_F(PaneStateTest, DockedAndFloatingPanesWriteNoMdiPlacementAndLeaveAnEarlierOneAlone) {
  for (const PaneKind& kind : PaneKinds()) {
    SCOPED_TRACE(kind.name);
    CDockablePane* pane = kind.make(frame_);
    ASSERT_NE(pane, nullptr);
    frame_->DockPane(pane, AFX_IDW_DOCKBAR_LEFT);
    const CString key = Key(kind.section, u"-4660");
    // The UI ID gives the floating half of the test a second key, so the planted record cannot
    // disturb the docked half, which expects an empty key.
    const CString earlier_key = Key(kind.section, u"-4660ab");
    WriteValues(earlier_key, 1, PlacementBytes(CRect(1, 2, 3, 4)));

    ASSERT_TRUE(pane->SaveState(nullptr, -1, static_cast<UINT>(-1)));
    EXPECT_EQ(ReadValues(key).saved, -1);
    EXPECT_TRUE(ReadValues(key).placement.empty());

    ASSERT_TRUE(pane->FloatPane(CRect(300, 200, 620, 480)));
    // Saving with kUiID addresses the planted key: the pane is not a tab, so the earlier flag and
    // bytes must come through unchanged rather than be cleared.
    ASSERT_TRUE(pane->SaveState(nullptr, -1, kUiID));
    const StoredValues earlier = ReadValues(earlier_key);
    EXPECT_EQ(earlier.saved, 1);
    EXPECT_EQ(earlier.placement, PlacementBytes(CRect(1, 2, 3, 4)));
    // Frees the control ID for the other pane kind in the next pass.
    pane->DestroyWindow();
  }
}

// Saves as a tab, destroys the frame, reads the registry from a copied file and loads into a new
// pane under a new frame, so the rectangle can only have travelled through the stored bytes.
TEST_F(PaneStateTest, AnMdiTabPaneSavesItsChildsPlacementAndGetsItBackAfterReload) {
  for (const PaneKind& kind : PaneKinds()) {
    SCOPED_TRACE(kind.name);
    CDockablePane* pane = kind.make(frame_);
    ASSERT_NE(pane, nullptr);
    frame_->DockPane(pane, AFX_IDW_DOCKBAR_LEFT);
    ASSERT_EQ(CRect(ShowAsTab(pane).rcNormalPosition), kTabPlace);
    ASSERT_TRUE(pane->SaveState(nullptr, -1, kUiID));

    const StoredValues stored = ReadValues(Key(kind.section, u"-4660ab"));
    EXPECT_EQ(stored.saved, 1);
    ASSERT_EQ(stored.placement.size(), 44u);
    RECT normal{};
    // Byte 28 is where the normal rectangle starts: 12 bytes for length, flags and show command,
    // then 16 for the two points.
    std::memcpy(&normal, stored.placement.data() + 28, sizeof(normal));
    EXPECT_EQ(CRect(normal), kTabPlace);
    // The feature pack's own pane state must be written too, in its "Panes" section under the same
    // "-4660ab" suffix.
    CSettingsStore panes(FALSE, TRUE);
    ASSERT_TRUE(panes.Open((AFXGetRegPath(u"Panes") + u"Pane-4660ab").GetString()));

    frame_->DestroyWindow();
    ReopenRegistryFromCopy();
    frame_ = NewFrame();
    ASSERT_NE(frame_, nullptr);
    CDockablePane* again = kind.make(frame_);
    ASSERT_NE(again, nullptr);
    // A fresh pane has no placement, so the TRUE after LoadState is owed to the load.
    EXPECT_FALSE(kind.has_placement(again));
    // Index and UI ID must be those of the save; any other pair names another key.
    again->LoadState(nullptr, -1, kUiID);
    ASSERT_TRUE(kind.has_placement(again));
    const WINDOWPLACEMENT loaded = kind.placement(again);
    EXPECT_EQ(CRect(loaded.rcNormalPosition), kTabPlace);

    // The host gives the placement to the new MDI child of the pane.
    frame_->DockPane(again, AFX_IDW_DOCKBAR_LEFT);
    again->ConvertToTabbedDocument();
    auto* new_child = DYNAMIC_DOWNCAST(CMDIChildWndEx, again->GetParent());
    ASSERT_NE(new_child, nullptr);
    ASSERT_TRUE(new_child->SetWindowPlacement(&loaded));
    WINDOWPLACEMENT shown{};
    shown.length = sizeof(shown);
    new_child->GetWindowPlacement(&shown);
    EXPECT_EQ(CRect(shown.rcNormalPosition), kTabPlace);
    frame_->DestroyWindow();
    // Back to the first file before the next pane kind saves. Otherwise its values would go into
    // the copy, and the next ReopenRegistryFromCopy would overwrite them with registry.reg.
    win32::SetRegistryFileForTesting(TempPath("registry.reg"));
    frame_ = NewFrame();
  }
}

TEST_F(PaneStateTest, APaneFloatingInAMinimisedFrameReopensAtTheRestoredRectangle) {
  const CRect floated(300, 200, 620, 480);
  for (const PaneKind& kind : PaneKinds()) {
    SCOPED_TRACE(kind.name);
    CDockablePane* pane = kind.make(frame_);
    ASSERT_NE(pane, nullptr);
    // Set before FloatPane, which creates the floating frame from this class.
    pane->SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
    ASSERT_TRUE(pane->FloatPane(floated));
    // Measured before the frame is minimised, because an iconic window's rectangle no longer tells
    // where it will be restored.
    CRect restored;
    pane->GetParentMiniFrame()->GetWindowRect(&restored);
    pane->GetParentMiniFrame()->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(pane->GetParentMiniFrame()->IsIconic());
    // What the feature pack may have noted while the frame went down.
    pane->m_recentDockInfo.m_rectRecentFloatingRect = CRect(0, 650, 160, 680);
    // The save has to replace the planted 160 x 30 rectangle with the frame's restored one; the
    // check after LoadState would otherwise see the planted numbers.
    ASSERT_TRUE(pane->SaveState(nullptr, -1, static_cast<UINT>(-1)));
    pane->DestroyWindow();

    CDockablePane* again = kind.make(frame_);
    ASSERT_NE(again, nullptr);
    again->LoadState(nullptr, -1, static_cast<UINT>(-1));
    EXPECT_EQ(again->m_recentDockInfo.m_rectRecentFloatingRect, restored);
    again->SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
    // With an empty rectangle the pane floats at the recent floating rectangle it has just loaded.
    ASSERT_TRUE(again->FloatPane(CRect()));
    CRect reopened;
    again->GetParentMiniFrame()->GetWindowRect(&reopened);
    EXPECT_EQ(reopened.Size(), restored.Size());
    EXPECT_EQ(reopened.TopLeft(), restored.TopLeft());
    again->DestroyWindow();
  }
}

TEST_F(PaneStateTest, ANoResizePaneDialogKeepsItsTemplateSizeFloatingAndInItsMdiPlacement) {
  auto* dialog = new StateDialog;
  // Choosing the stable size frame class is what makes this dialog non-resizable; the second
  // dialog at the end leaves it out and stays resizable.
  dialog->SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  ASSERT_TRUE(dialog->Create(u"Order entry", frame_, kPaneStyle, kPaneID));
  EXPECT_TRUE(dialog->IsNoResizeable());
  EXPECT_FALSE(dialog->IsResizable());
  const CSize size = dialog->GetDialogResourceSize();
  ASSERT_GT(size.cx, 0);

  // Asks for 800 x 800, but only the top left corner is taken: the client area ends up at the
  // template's size.
  ASSERT_TRUE(dialog->FloatPane(CRect(100, 100, 900, 900)));
  CRect floated;
  dialog->GetParentMiniFrame()->GetWindowRect(&floated);
  EXPECT_EQ(floated.TopLeft(), CPoint(100, 100));
  CRect client;
  dialog->GetParentMiniFrame()->GetClientRect(&client);
  EXPECT_EQ(client.Size(), size) << "the whole template inside the frame's caption and borders";
  EXPECT_EQ(dialog->m_recentDockInfo.m_rectRecentFloatingRect.TopLeft(), CPoint(100, 100));

  // The planted record is 890 x 880, far from the template, so a size taken over unchanged from
  // the registry would show.
  WriteValues(Key("RCPanesDialog", u"-4660"), 1, PlacementBytes(CRect(10, 20, 900, 900)));
  dialog->LoadState(nullptr, -1, static_cast<UINT>(-1));
  ASSERT_TRUE(dialog->HasSaveMDIPlacement());
  WINDOWPLACEMENT placement{};
  dialog->GetMDIPlacement(&placement);
  // The corner (10, 20) stays and the size is rebuilt from the template plus caption and dialog
  // frames. With a 300 x 140 template, frames of 3 and a caption of 19 it would be (10, 20, 316,
  // 185).
  EXPECT_EQ(CRect(placement.rcNormalPosition),
            CRect(10, 20, 10 + size.cx + 2 * GetSystemMetrics(SM_CXDLGFRAME),
                  20 + size.cy + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME)));

  auto* resizable = new StateDialog;
  ASSERT_TRUE(resizable->Create(u"Order entry", frame_, kPaneStyle, kPaneID + 1));
  EXPECT_TRUE(resizable->IsResizable());
}

TEST_F(PaneStateTest, AStoredPlacementOfAnyOtherLengthThanOneRecordIsIgnored) {
  for (const PaneKind& kind : PaneKinds()) {
    // One byte and one 4-byte number to either side of 44, plus an empty value. The good length
    // comes last, so it also shows that earlier rejected records leave nothing behind.
    for (const size_t length : {size_t{0}, size_t{40}, size_t{43}, size_t{45}, size_t{48}, size_t{44}}) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(length));
      std::vector<BYTE> bytes = PlacementBytes(kTabPlace);
      // Shorter lengths cut the record and longer ones pad it, while the first bytes stay valid:
      // length alone decides, as the flag is 1 in each case.
      bytes.resize(length, 0x7F);
      WriteValues(Key(kind.section, u"-4660"), 1, bytes);
      CDockablePane* pane = kind.make(frame_);
      ASSERT_NE(pane, nullptr);
      pane->LoadState(nullptr, -1, static_cast<UINT>(-1));
      const bool whole = length == sizeof(WINDOWPLACEMENT);
      EXPECT_EQ(kind.has_placement(pane) != FALSE, whole);
      EXPECT_EQ(CRect(kind.placement(pane).rcNormalPosition), whole ? kTabPlace : CRect());
      pane->DestroyWindow();
    }
  }
}

// Calls Serialize directly, without WriteObject, so no class header precedes the data and the
// first number in the result is the pane's own.
std::vector<BYTE> Store(CObject& object) {
  CMemFile file;
  {
    // The scope closes the archive, which flushes its buffer into the file; the length read
    // afterwards would otherwise be short.
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
  }
  const auto size = static_cast<size_t>(file.GetLength());
  // Detach hands over the buffer and empties the file, so the length is read first. CMemFile
  // allocates with malloc, hence std::free.
  BYTE* bytes = file.Detach();
  std::vector<BYTE> result(bytes, bytes + size);
  std::free(bytes);
  return result;
}

// The index counts 4-byte numbers, so 7 reads bytes 28 to 31; the caller must make sure they
// exist. Copying avoids an unaligned read.
LONG LongAt(const std::vector<BYTE>& bytes, size_t index) {
  LONG value = 0;
  std::memcpy(&value, bytes.data() + 4 * index, sizeof(value));
  return value;
}

TEST_F(PaneStateTest, TheArchiveRecordPutsTheMdiPlacementBeforeTheFeaturePacksData) {
  for (const PaneKind& kind : PaneKinds()) {
    SCOPED_TRACE(kind.name);
    CDockablePane* pane = kind.make(frame_);
    ASSERT_NE(pane, nullptr);
    frame_->DockPane(pane, AFX_IDW_DOCKBAR_LEFT);
    const std::vector<BYTE> docked = Store(*pane);
    EXPECT_EQ(LongAt(docked, 0), 0);

    // Different values for the two points let the comparison below notice if they trade places.
    const WINDOWPLACEMENT actual = ShowAsTab(pane, CPoint(1, 2), CPoint(3, 4));
    ASSERT_EQ(actual.length, 44u);
    const std::vector<BYTE> tabbed = Store(*pane);
    // A docked pane writes just the flag 0; a tab writes 1 and eleven more numbers, 44 bytes. What
    // follows keeps its length.
    ASSERT_EQ(tabbed.size(), docked.size() + 44);
    // The archive order is not the structure's: flags come before length, the maximised point
    // before the minimised one, and the show command closes the record after the rectangle.
    const std::vector<LONG> expected = {1,
                                        static_cast<LONG>(actual.flags),
                                        static_cast<LONG>(actual.length),
                                        actual.ptMaxPosition.x,
                                        actual.ptMaxPosition.y,
                                        actual.ptMinPosition.x,
                                        actual.ptMinPosition.y,
                                        30,
                                        40,
                                        430,
                                        340,
                                        static_cast<LONG>(actual.showCmd)};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(LongAt(tabbed, i), expected[i]) << "number " << i;

    CDockablePane* again = kind.make(frame_);
    ASSERT_NE(again, nullptr);
    {
      // CMemFile takes a non-const buffer although loading only reads it. The attached memory
      // stays the vector's and must outlive the file.
      CMemFile file(const_cast<BYTE*>(tabbed.data()), static_cast<UINT>(tabbed.size()));
      CArchive ar(&file, CArchive::load);
      again->Serialize(ar);
    }
    ASSERT_TRUE(kind.has_placement(again));
    EXPECT_EQ(CRect(kind.placement(again).rcNormalPosition), kTabPlace);

    // Cut inside the rectangle: the archive's end-of-file exception.
    CDockablePane* cut = kind.make(frame_);
    // 32 bytes hold eight numbers, ending with the left side, 30; reading the top side runs out of
    // data.
    std::vector<BYTE> short_record(tabbed.begin(), tabbed.begin() + 32);
    CMemFile file(short_record.data(), static_cast<UINT>(short_record.size()));
    CArchive ar(&file, CArchive::load);
    bool end_of_file = false;
    try {
      cut->Serialize(ar);
    } catch (CArchiveException* error) {
      end_of_file = error->m_cause == CArchiveException::endOfFile;
      // MFC throws exceptions by pointer, so the handler has to delete the object itself.
      error->Delete();
    }
    EXPECT_TRUE(end_of_file);
  }
}

TEST_F(PaneStateTest, APaneDialogStoredAsATabFloatsAgainAtTheSizeItHadAsATab) {
  auto* dialog = new StateDialog;
  ASSERT_TRUE(dialog->Create(u"Order entry", frame_, kPaneStyle, kPaneID));
  dialog->m_recentDockInfo.m_rectRecentFloatingRect = CRect(500, 300, 600, 350);
  frame_->DockPane(dialog, AFX_IDW_DOCKBAR_LEFT);
  ASSERT_EQ(CRect(ShowAsTab(dialog).rcNormalPosition), kTabPlace);
  // Called for its side effect: storing a tabbed dialog also updates the recent floating
  // rectangle, so the bytes are dropped. The corner (500, 300) stays and the tab's 400 x 300
  // replaces 100 x 50, giving (500, 300, 900, 600).
  Store(*dialog);
  EXPECT_EQ(dialog->m_recentDockInfo.m_rectRecentFloatingRect, CRect(CPoint(500, 300), kTabPlace.Size()));
}

}  // namespace
}  // namespace pane_test
