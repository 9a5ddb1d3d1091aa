// The stored pane list as outside input: what a later run makes again from the record, and
// where a damaged or foreign record stops it.
#include "torvi/stored_pane_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "mfc/archive.h"
#include "mfc/mem_file.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"

namespace {

// A serializable pane outside the two RC pane bases; counts its constructions, so a test
// sees that the reader refuses the class before it makes an object of it.
class ForeignPaneForTesting : public CDockablePane {
  // The macro gives the class a CreateObject that runs the default constructor, so an archive that
  // loaded the class would raise the counter.
  DECLARE_SERIAL(ForeignPaneForTesting)

 public:
  ForeignPaneForTesting() { ++constructed; }
  // Only ever goes up, and the fixture's own foreign_ member raises it for each test, so a test
  // compares it before and after a read and not with zero.
  static int constructed;
};
int ForeignPaneForTesting::constructed = 0;
// Makes the class loadable by name from an archive. Without it a read would fail on an unknown
// class, and the reader's own refusal would not be tested.
IMPLEMENT_SERIAL(ForeignPaneForTesting, CDockablePane, 1)

using Entries = std::vector<std::pair<UINT, CBasePane*>>;

// The bytes `write` stores.
std::string Record(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  {
    // The inner scope ends the archive before the file gives up its buffer, and Close flushes what
    // the archive still holds into the file.
    CArchive archive(&file, CArchive::store);
    write(archive);
    archive.Close();
  }
  // Taken before Detach, which leaves the file empty. The detached buffer then belongs to this
  // function, which frees it.
  const auto size = static_cast<std::size_t>(file.GetLength());
  BYTE* bytes = file.Detach();
  std::string record(reinterpret_cast<const char*>(bytes), size);
  free(bytes);
  return record;
}

std::string Write(const Entries& entries) {
  return Record([&](CArchive& archive) { torvi::WriteStoredPaneList(archive, entries); });
}

std::vector<torvi::StoredPane> Read(const std::string& record) {
  // CMemFile works on the caller's bytes without taking them over, so it gets a writable copy,
  // declared first to outlive both the file and the archive.
  std::string copy = record;
  CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
  CArchive archive(&file, CArchive::load);
  return torvi::ReadStoredPaneList(archive);
}

// A record's entry count, replaced.
std::string WithCount(std::string record, std::int32_t count) {
  // The count is the first four bytes of a record. Only they change, so the entries behind them
  // stay as written.
  record.replace(0, 4, reinterpret_cast<const char*>(&count), 4);
  return record;
}

class StoredPaneListTest : public ::testing::Test {
 protected:
  StoredPaneListTest() {
    // The two rectangles differ in place and size (400 by 300 and 500 by 400), so one restored to
    // the wrong pane shows.
    dialog_.m_recentDockInfo.m_rectRecentFloatingRect = CRect(10, 20, 410, 320);
    dockable_.m_recentDockInfo.m_rectRecentFloatingRect = CRect(5, 6, 505, 406);
  }

  CRCPaneDialog dialog_;
  CRCDockablePane dockable_;
  ForeignPaneForTesting foreign_;
};

TEST_F(StoredPaneListTest, PanesComeBackWithTheirClassIdAndFloatingRectangle) {
  const std::vector<torvi::StoredPane> panes = Read(Write({{41600, &dialog_}, {32888, &dockable_}}));
  ASSERT_EQ(panes.size(), 2u);
  EXPECT_EQ(panes[0].id, 41600u);
  EXPECT_EQ(panes[0].pane->GetRuntimeClass(), RUNTIME_CLASS(CRCPaneDialog));
  EXPECT_EQ(panes[0].pane->m_recentDockInfo.m_rectRecentFloatingRect, CRect(10, 20, 410, 320));
  EXPECT_EQ(panes[1].id, 32888u);
  EXPECT_EQ(panes[1].pane->GetRuntimeClass(), RUNTIME_CLASS(CRCDockablePane));
  EXPECT_EQ(panes[1].pane->m_recentDockInfo.m_rectRecentFloatingRect, CRect(5, 6, 505, 406));
  EXPECT_EQ(panes[0].pane->GetSafeHwnd(), nullptr) << "the panes have no windows yet";
}

TEST_F(StoredPaneListTest, AKLinePaneOfTheChartPaneLibraryComesBackWithItsSymbolAndType) {
  CKChartMPane chart;
  chart.SetSymbolAndType(u"HSIF4", 3);
  chart.m_recentDockInfo.m_rectRecentFloatingRect = CRect(7, 8, 507, 408);
  // The chart goes first because it stores data of its own: if its load took too few or too many
  // bytes, the next entry's id would be wrong.
  const std::vector<torvi::StoredPane> panes = Read(Write({{41401, &chart}, {41600, &dialog_}}));
  ASSERT_EQ(panes.size(), 2u);
  EXPECT_EQ(panes[0].id, 41401u);
  auto* again = DYNAMIC_DOWNCAST(CKChartMPane, panes[0].pane.get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetSymbol(), CString(u"HSIF4"));
  EXPECT_EQ(again->GetChartType(), 3);
  EXPECT_EQ(again->m_recentDockInfo.m_rectRecentFloatingRect, CRect(7, 8, 507, 408));
  EXPECT_EQ(panes[1].id, 41600u) << "the entry after it is read";
}

TEST_F(StoredPaneListTest, TheWriterLeavesOutPanesOfOtherClasses) {
  // The foreign pane leads: had it been written, the reader would stop there and 41600 would not
  // come back. An entry with a null pane is left out too.
  const std::vector<torvi::StoredPane> panes = Read(Write({{1, &foreign_}, {41600, &dialog_}, {2, nullptr}}));
  ASSERT_EQ(panes.size(), 1u);
  EXPECT_EQ(panes[0].id, 41600u);
}

TEST_F(StoredPaneListTest, AForeignClassEndsTheListBeforeAnyObjectOfItIsMade) {
  // A record as another writer could make it: the foreign pane between two RC panes.
  const std::string record = Record([&](CArchive& archive) {
    // The layout by hand: a LONG count, then for each entry a LONG id and the pane as an archive
    // object.
    archive << static_cast<LONG>(3) << static_cast<LONG>(41600);
    archive.WriteObject(&dialog_);
    archive << static_cast<LONG>(41601);
    archive.WriteObject(&foreign_);
    archive << static_cast<LONG>(32888);
    archive.WriteObject(&dockable_);
  });
  // Read after the fixture and the record are made, so any rise comes from the reader.
  const int constructed = ForeignPaneForTesting::constructed;
  const std::vector<torvi::StoredPane> panes = Read(record);
  // The reader stops at the foreign entry and does not skip it: the sound third entry, 32888, is
  // lost too.
  ASSERT_EQ(panes.size(), 1u);
  EXPECT_EQ(panes[0].id, 41600u);
  EXPECT_EQ(ForeignPaneForTesting::constructed, constructed);
}

TEST_F(StoredPaneListTest, ACutOrMiscountedRecordKeepsTheWholeEntriesBeforeTheDamage) {
  const std::string one = Write({{41600, &dialog_}});
  const std::string two = Write({{41600, &dialog_}, {32888, &dockable_}});
  // Every cut of the two-entry record: the entries wholly before the cut come back.
  for (std::size_t length = 0; length < two.size(); ++length) {
    SCOPED_TRACE(length);
    // Both records begin with a four-byte count and the same first entry, so one.size() is where
    // that entry ends in the longer record. A cut exactly there already keeps it, and no cut in
    // the loop is long enough for two.
    const std::size_t whole = length >= one.size() ? 1 : 0;
    EXPECT_EQ(Read(two.substr(0, length)).size(), whole);
  }
  const struct {
    std::int32_t count;
    // A count of 1 leaves the second entry unread, zero or less reads nothing, and one that is too
    // large stops at the end of the data with both entries kept.
    std::size_t read;
  } counts[] = {{0, 0}, {-5, 0}, {1, 1}, {1000, 2}, {INT32_MAX, 2}};
  for (const auto& count : counts) {
    SCOPED_TRACE(count.count);
    EXPECT_EQ(Read(WithCount(two, count.count)).size(), count.read);
  }
}

TEST_F(StoredPaneListTest, AReferenceBackToAnEarlierPaneEndsTheList) {
  const std::string record = Record([&](CArchive& archive) {
    archive << static_cast<LONG>(2) << static_cast<LONG>(41600);
    archive.WriteObject(&dialog_);
    archive << static_cast<LONG>(41601);
    // The archive has already stored this object, so it writes only a reference to it. Loading
    // that would yield the first pane's pointer again, with two entries sharing one pane.
    archive.WriteObject(&dialog_);
  });
  EXPECT_EQ(Read(record).size(), 1u);
}

}  // namespace
