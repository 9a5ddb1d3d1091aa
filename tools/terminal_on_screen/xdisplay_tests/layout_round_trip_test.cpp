// Layouts on a real X server, signed on against the test broker as a person would: a layout
// holding one pane of every kind the ribbon opens, saved with Layout > Save Layout and loaded
// back with Layout > Load Layout, brings back every pane of it where it stood, at its size,
// with its caption, and the main window as it was; the same at the next start from the layout
// stored at exit. And the layout shipped for ae01, placed where Load Layout opens, opens every
// pane it names, the administration panes with their captions whole beside their buttons, and
// after the language chosen on the ribbon the company position's headings whole and the teams
// hierarchy's pages in the language chosen. The file dialogs are answered with the file a
// person would type.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "admin/teams_hierarchy.h"
#include "candle/kchart_panes.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/dc.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/gdi_objects.h"
#include "mfc/header_ctrl.h"
#include "monitor/company_position.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "screen_texts.h"
#include "terminal_on_screen.h"
#include "testbroker/seed_data.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi/file_settings_store.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "win32/code_page.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/path_map.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

constexpr UINT kSaveLayout = 44448;
constexpr UINT kLoadLayout = 44449;

// One pane of every kind the ribbon opens, by the command its element sends: order history;
// advanced, quick, ladder and cover-call order; preview margin; market and options price; the
// five-level, long and advanced depth and the depth order; system message; ticker data and
// view; a K-line chart of one period; price alert; server status; the account balance of the
// Client Account drop-down.
constexpr UINT kRibbonPanes[] = {32884, 32885, 32139, 44962, 44601, 32914, 32893, 32894, 32887, 32892,
                                 30545, 44795, 32888, 32896, 44006, 30546, 44623, 32926, 32917};

// A pane as a person sees it: its kind, its number, where its window stands and its caption.
struct ShownPane {
  std::string kind;
  CRect place;
  CString caption;
  bool operator==(const ShownPane& other) const {
    return kind == other.kind && ::EqualRect(&place, &other.place) && caption == other.caption;
  }
};

std::ostream& operator<<(std::ostream& out, const ShownPane& pane) {
  return out << pane.kind << " (" << pane.place.left << "," << pane.place.top << "," << pane.place.right << ","
             << pane.place.bottom << ") \"" << win32::Utf16ToUtf8(pane.caption.GetString()) << "\"";
}

std::map<UINT, ShownPane> ShownPanes(CMainFrame& frame) {
  std::map<UINT, ShownPane> shown;
  for (CDockablePane* pane : frame.GetVisiblePanesWithCharts()) {
    CWnd* holder = pane->GetParent();
    ShownPane entry{pane->GetRuntimeClass()->m_lpszClassName, CRect(), CString()};
    if (holder != nullptr) {
      holder->GetWindowRect(&entry.place);
      holder->GetWindowText(entry.caption);
    }
    shown[static_cast<UINT>(pane->GetDlgCtrlID())] = entry;
  }
  return shown;
}

class LayoutRoundTripTest : public TerminalOnScreenTest {
 protected:
  explicit LayoutRoundTripTest(User user = User::kSecondTrader) : TerminalOnScreenTest(user) {
    // The layout commands and the program's panes, as the program has them.
    hooks_ = ProgramModuleHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // A layout command with its file dialog answered by `file`; the texts of the boxes it shows.
  std::vector<std::u16string> RunWithFile(UINT command, const std::string& file) {
    std::vector<std::u16string> boxes;
    win32::testing::ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kMessageBox) {
        boxes.push_back(request.text);
        return win32::ModalReply::End(IDOK);
      }
      return win32::ModalReply::File(win32::Utf8ToUtf16(file));
    });
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, command, 0);
    win32::PumpUntilIdleForTesting();
    return boxes;
  }

  // Loads `file` and waits for the panes it holds: they close at once and come back three
  // seconds later.
  void LoadAndWait(const std::string& file, const std::map<UINT, ShownPane>& expected) {
    EXPECT_TRUE(RunWithFile(kLoadLayout, file).empty()) << "a box about the layout";
    EXPECT_TRUE(testsupport::PumpUntil([&] {
      std::map<UINT, ShownPane> now = ShownPanes(*Frame());
      return std::all_of(expected.begin(), expected.end(),
                         [&](const auto& entry) { return now.count(entry.first) == 1; });
    })) << "the layout's panes never came back";
    Settle();
  }

  // The screen as a person sees it, for a person to look at.
  void SaveScreen(const std::string& name) {
    const std::string path = testing::TempDir() + name + ".png";
    ASSERT_TRUE(screen_.Capture(0, 0, screen_.width(), screen_.height()).SavePng(path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(
          screen_.Capture(0, 0, screen_.width(), screen_.height()).SavePng(std::string(kept) + "/" + name + ".png"));
    }
  }

  // The caption bar of each of `panes` on the screen, the pane brought forward from the
  // Windows menu's command first, so that none covers another's.
  std::map<UINT, kit_testing::XScreenImage> CaptionBars(const std::map<UINT, ShownPane>& panes) {
    std::map<UINT, kit_testing::XScreenImage> bars;
    for (const auto& [id, pane] : panes) {
      ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, id, 0);
      ShowPainted();
      CRect bar = pane.place;
      bar.bottom = bar.top + ::GetSystemMetrics(SM_CYCAPTION);
      bar.IntersectRect(bar, CRect(0, 0, screen_.width(), screen_.height()));
      if (!bar.IsRectEmpty()) bars[id] = Shot(bar);
    }
    return bars;
  }

  // The seed's price alerts run, and running alerts keep the program open: they are stopped
  // before it closes.
  void StopPriceAlerts() {
    if (auto* alerts = dynamic_cast<CPriceAlertDockPane*>(Frame()->FindPaneByID(44623))) alerts->StopAllRunningItem();
  }
};

TEST_F(LayoutRoundTripTest, ALayoutOfEveryRibbonPaneComesBackAsItWasSavedThroughTheMenuAndAtTheNextStart) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  for (UINT command : kRibbonPanes) {
    const std::size_t before = ShownPanes(*Frame()).size();
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, command, 0);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(ShownPanes(*Frame()).size(), before + 1) << "command " << command << " opened no pane";
  }
  Settle();
  const std::map<UINT, ShownPane> saved = ShownPanes(*Frame());
  CRect main_window;
  Frame()->GetWindowRect(&main_window);
  // The panes are shown, each with its caption, on the screen.
  for (const auto& [id, pane] : saved) EXPECT_FALSE(pane.caption.IsEmpty()) << id << ": " << pane;
  const std::map<UINT, kit_testing::XScreenImage> bars = CaptionBars(saved);
  const std::size_t windows = screen_.MappedWindows().size();
  SaveScreen("layout_saved");

  const std::string file = win32::UserDocumentsFolder() + "/every pane.ws";
  EXPECT_TRUE(RunWithFile(kSaveLayout, file).empty()) << "a box about the save";
  ASSERT_TRUE(std::filesystem::exists(file));
  // The person moves on: panes closed and others opened, then the layout loaded.
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 44438, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(ShownPanes(*Frame()), saved);
  LoadAndWait(file, saved);
  SaveScreen("layout_loaded");

  EXPECT_EQ(ShownPanes(*Frame()), saved) << "the panes, their places, sizes and captions";
  EXPECT_EQ(screen_.MappedWindows().size(), windows) << "a window shows that was not there (an account list?)";
  CRect after;
  Frame()->GetWindowRect(&after);
  EXPECT_TRUE(::EqualRect(&after, &main_window))
      << "the main window keeps its place and size: " << after.Width() << "x" << after.Height() << " for "
      << main_window.Width() << "x" << main_window.Height();
  // On the screen each pane's caption bar is where it was, as it was.
  const std::map<UINT, kit_testing::XScreenImage> loaded_bars = CaptionBars(saved);
  for (const auto& [id, bar] : bars) {
    ASSERT_EQ(loaded_bars.count(id), 1u) << id;
    EXPECT_EQ(DifferingPixels(bar, loaded_bars.at(id)), 0) << "the caption bar of " << saved.at(id);
  }

  // Exit stores the same layout, and the next start brings it back.
  StopPriceAlerts();
  g_bExitWithoutAsking = TRUE;
  CloseAndRun();
  EndApplication();
  g_bExitWithoutAsking = FALSE;
  dialogs_.clear();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ShownPanes(*Frame()).size() >= saved.size(); }));
  Settle();
  SaveScreen("layout_next_start");
  StopPriceAlerts();
  std::map<UINT, ShownPane> restarted = ShownPanes(*Frame());
  for (const auto& [id, pane] : saved) {
    ASSERT_EQ(restarted.count(id), 1u) << "missing at the next start: " << id << " " << pane;
    EXPECT_EQ(restarted.at(id).kind, pane.kind) << id;
    EXPECT_EQ(restarted.at(id).place.Size(), pane.place.Size()) << "the size of " << pane;
    EXPECT_FALSE(restarted.at(id).caption.IsEmpty()) << id << ": " << restarted.at(id);
  }
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(LayoutRoundTripTest, ALayoutFileThatCannotBeReadWhenItIsAppliedIsLeftAsItIsAndThePersonIsTold) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  const std::string file = win32::UserDocumentsFolder() + "/mine.ws";
  EXPECT_TRUE(RunWithFile(kSaveLayout, file).empty());
  const std::string saved = testsupport::ReadTextFile(file);
  ASSERT_FALSE(saved.empty());

  // The file passes the check, then is cut short before the layout is applied.
  EXPECT_TRUE(RunWithFile(kLoadLayout, file).empty());
  testsupport::WriteTextFile(file, saved.substr(0, saved.size() / 2));
  std::vector<std::u16string> boxes;
  {
    win32::testing::ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      boxes.push_back(request.text);
      return win32::ModalReply::End(IDOK);
    });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !boxes.empty(); })) << "nothing told the person";
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], u"Layout文件损坏或与当前程序版本不兼容,无法加载.");
  EXPECT_EQ(testsupport::ReadTextFile(file), saved.substr(0, saved.size() / 2)) << "the file was written over";

  // Gone altogether: the box names the file and why.
  testsupport::WriteTextFile(file, saved);
  EXPECT_TRUE(RunWithFile(kLoadLayout, file).empty());
  std::filesystem::remove(file);
  boxes.clear();
  {
    win32::testing::ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      boxes.push_back(request.text);
      return win32::ModalReply::End(IDOK);
    });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !boxes.empty(); })) << "nothing told the person";
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(win32::Utf8ToUtf16(file)), std::u16string::npos) << win32::Utf16ToUtf8(boxes[0]);
  EXPECT_NE(boxes[0].find(u"No such file"), std::u16string::npos) << win32::Utf16ToUtf8(boxes[0]);
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing was written in its place";

  // A save that cannot write says so, with the path and the reason: a folder stands where
  // its temporary file goes, which refuses root too.
  const std::string denied = win32::UserDocumentsFolder() + "/refused.ws";
  const std::string temporary = denied + ".tmp-" + std::to_string(::getpid());
  std::filesystem::create_directory(temporary);
  const std::vector<std::u16string> save_boxes = RunWithFile(kSaveLayout, denied);
  ASSERT_EQ(save_boxes.size(), 1u);
  EXPECT_NE(save_boxes[0].find(win32::Utf8ToUtf16(denied)), std::u16string::npos);
  EXPECT_NE(save_boxes[0].find(u"Is a directory"), std::u16string::npos) << win32::Utf16ToUtf8(save_boxes[0]);
  EXPECT_FALSE(std::filesystem::exists(denied)) << "nothing was written in its place";
  std::filesystem::remove(temporary);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(LayoutRoundTripTest, FloatingWindowsLeavesEachPaneWhereItStoodBelowTheRibbonStrip) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  CConfigData::GetInstance()->SetUIStyle(1);
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(Frame()->IsMDIMode());
  for (UINT command : {32884u, 32887u, 44962u}) ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, command, 0);
  win32::PumpUntilIdleForTesting();
  // The person puts the windows side by side, the client account pane among them.
  const auto panes = [&] {
    std::vector<CDockablePane*> all = Frame()->GetVisiblePanesWithCharts();
    if (Frame()->GetClientAccountPane() != nullptr) all.push_back(Frame()->GetClientAccountPane());
    return all;
  };
  std::map<UINT, CRect> stood;
  int left = 0;
  for (CDockablePane* pane : panes()) {
    pane->GetParent()->SetWindowPos(nullptr, left, 10 + left / 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    left += 120;
  }
  ShowPainted();
  for (CDockablePane* pane : panes()) pane->GetParent()->GetWindowRect(&stood[static_cast<UINT>(pane->GetDlgCtrlID())]);
  ASSERT_GE(stood.size(), 4u);
  SaveScreen("floating_before");

  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, ID_SWITCH_TO_FLOATING, 0);
  Settle();
  SaveScreen("floating_after");
  ASSERT_FALSE(Frame()->IsMDIMode());
  CRect strip;
  Frame()->GetWindowRect(&strip);
  std::set<std::pair<LONG, LONG>> corners;
  for (CDockablePane* pane : panes()) {
    const UINT id = static_cast<UINT>(pane->GetDlgCtrlID());
    ASSERT_EQ(stood.count(id), 1u) << id;
    CRect floating;
    pane->GetParent()->GetWindowRect(&floating);
    EXPECT_EQ(floating.TopLeft(), stood.at(id).TopLeft()) << "pane " << id << " moved";
    corners.insert({floating.left, floating.top});
    EXPECT_GE(floating.top, strip.bottom) << "pane " << id << " covers the ribbon strip";
  }
  EXPECT_EQ(corners.size(), stood.size()) << "panes stacked in one place";
  CConfigData::GetInstance()->SetUIStyle(0);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// The MDI mode's windows as a person leaves them: K-line charts and another pane overlapping
// one another, the first opened brought to the top. A layout load puts each back where it
// stood and stacks them as they stood: what shows of their caption bars is what showed.
class MdiLayoutTest : public LayoutRoundTripTest, public testing::WithParamInterface<int> {
 protected:
  MdiLayoutTest() { UseLanguage(GetParam()); }
};

// Load Layout restores the maximised frame before the layout gives it its place: restored where
// it stands, it never shows shrunken, the desktop black beside and below it, while the
// layout's panes are made.
TEST_P(MdiLayoutTest, TheMaximisedMainWindowKeepsTheScreenWhileALayoutLoads) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  CConfigData::GetInstance()->SetUIStyle(1);
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  // The person maximises the main window first.
  Frame()->ShowWindow(SW_SHOWMAXIMIZED);
  Settle();
  ASSERT_TRUE(Frame()->IsZoomed());
  CRect main_window;
  Frame()->GetWindowRect(&main_window);
  const std::string file = win32::UserDocumentsFolder() + "/screen " + std::to_string(GetParam()) + ".ws";
  EXPECT_TRUE(RunWithFile(kSaveLayout, file).empty()) << "a box about the save";
  std::vector<CRect> taken;
  win32::MessageSpyForTesting spy(Frame()->GetSafeHwnd());
  spy.SetFilter([&](const win32::SpiedMessage& message) {
    const auto* position = reinterpret_cast<const WINDOWPOS*>(message.lParam);
    if (message.message == WM_WINDOWPOSCHANGED && (position->flags & SWP_NOSIZE) == 0) {
      taken.emplace_back(position->x, position->y, position->x + position->cx, position->y + position->cy);
    }
    return false;
  });
  LoadAndWait(file, ShownPanes(*Frame()));
  for (const CRect& place : taken) {
    EXPECT_TRUE(::EqualRect(&place, &main_window)) << "the main window took " << place.Width() << "x" << place.Height()
                                                   << " at " << place.left << "," << place.top;
  }
  const std::vector<kit_testing::XShownWindow> mapped = screen_.MappedWindows();
  EXPECT_TRUE(std::any_of(mapped.begin(), mapped.end(), [&](const kit_testing::XShownWindow& shown) {
    return shown.x == main_window.left && shown.y == main_window.top && shown.width == main_window.Width() &&
           shown.height == main_window.Height();
  })) << "the screen shows the main window as it was";
  SaveScreen(std::string("layout_loaded_maximised_") + (GetParam() == 0 ? "en" : "zh_CN"));
  std::filesystem::remove(file);
  StopPriceAlerts();
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_P(MdiLayoutTest, MDIWindowsComeBackWhereTheyStoodAndStackedAsTheyWereAfterALoad) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  CConfigData::GetInstance()->SetUIStyle(1);
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(Frame()->IsMDIMode());
  for (UINT command : {30546u, 32884u, 30546u}) {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, command, 0);
    win32::PumpUntilIdleForTesting();
  }
  std::vector<CWnd*> children;
  for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts()) children.push_back(pane->GetParent());
  ASSERT_GE(children.size(), 3u);
  ASSERT_TRUE(std::all_of(children.begin(), children.end(), [](CWnd* child) {
    return (child->GetStyle() & WS_CHILD) != 0;
  })) << "the panes are MDI windows";
  // Overlapping, each caption bar partly under the next window's.
  int step = 0;
  for (CWnd* child : children) {
    child->SetWindowPos(nullptr, 40 + 90 * step, 30 + 12 * step, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ++step;
  }
  ::SendMessageW(Frame()->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(children.front()->GetSafeHwnd()),
                 0);
  ShowPainted();
  // The windows from the top, by their panes' ids.
  const auto stacked = [&] {
    std::vector<UINT> ids;
    const std::vector<CDockablePane*> panes = Frame()->GetVisiblePanesWithCharts();
    if (panes.empty()) return ids;
    for (HWND child = ::GetWindow(panes.front()->GetParent()->GetSafeHwnd(), GW_HWNDFIRST); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts()) {
        if (pane->GetParent()->GetSafeHwnd() == child) ids.push_back(static_cast<UINT>(pane->GetDlgCtrlID()));
      }
    }
    return ids;
  };
  const std::vector<UINT> saved_stack = stacked();
  ASSERT_EQ(saved_stack.size(), children.size());
  const std::map<UINT, ShownPane> saved = ShownPanes(*Frame());
  CRect captions;
  for (const auto& [id, pane] : saved) {
    captions.UnionRect(captions, CRect(pane.place.left, pane.place.top, pane.place.right,
                                       pane.place.top + ::GetSystemMetrics(SM_CYCAPTION) + 12));
  }
  const kit_testing::XScreenImage before = Shot(captions);
  const std::string language = GetParam() == 0 ? "en" : "zh_CN";
  SaveScreen("mdi_layout_saved_" + language);

  const std::string file = win32::UserDocumentsFolder() + "/mdi windows " + language + ".ws";
  EXPECT_TRUE(RunWithFile(kSaveLayout, file).empty()) << "a box about the save";
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 44438, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(ShownPanes(*Frame()), saved);
  LoadAndWait(file, saved);
  SaveScreen("mdi_layout_loaded_" + language);

  const std::map<UINT, ShownPane> loaded = ShownPanes(*Frame());
  ASSERT_EQ(loaded.size(), saved.size());
  for (const auto& [id, pane] : saved) {
    ASSERT_EQ(loaded.count(id), 1u) << "missing after the load: " << pane;
    EXPECT_EQ(loaded.at(id).kind, pane.kind);
    EXPECT_EQ(loaded.at(id).place, pane.place) << "the place of " << pane << ", now " << loaded.at(id);
    EXPECT_EQ(loaded.at(id).caption, pane.caption) << "the caption of " << pane << ", now " << loaded.at(id);
  }
  EXPECT_EQ(stacked(), saved_stack) << "the windows from the top";
  EXPECT_EQ(DifferingPixels(before, Shot(captions)), 0) << "the caption bars as they showed";
  CConfigData::GetInstance()->SetUIStyle(0);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// A main window smaller than a K-line chart: each new K-line window, however many are open,
// opens within the MDI client area, neither larger than it nor past its edges.
TEST_P(MdiLayoutTest, ANewKLineWindowOpensInsideTheMDIClientArea) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  CConfigData::GetInstance()->SetUIStyle(1);
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(Frame()->IsMDIMode());
  // The main window restored to the size it takes without a stored placement.
  Frame()->ShowWindow(SW_RESTORE);
  Frame()->SetWindowPos(nullptr, 0, 0, 1003, 600, SWP_NOZORDER);
  ShowPainted();
  CRect client;
  ::GetClientRect(Frame()->m_hWndMDIClient, &client);
  ASSERT_LT(client.Width(), 1050) << "the main window is not smaller than a K-line chart";
  std::set<HWND> seen;
  for (const CDockablePane* pane : Frame()->GetPanesOfClass(KChartM::GetKChartPane()))
    seen.insert(pane->GetParent()->GetSafeHwnd());
  for (int opened = 0; opened < 6; ++opened) {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 30546, 0);
    win32::PumpUntilIdleForTesting();
    CWnd* child = nullptr;
    for (CDockablePane* pane : Frame()->GetPanesOfClass(KChartM::GetKChartPane())) {
      if (seen.insert(pane->GetParent()->GetSafeHwnd()).second) child = pane->GetParent();
    }
    ASSERT_NE(child, nullptr) << "no K-line window opened";
    ASSERT_NE(child->GetStyle() & WS_CHILD, 0u) << "the K-line pane is an MDI window";
    CRect place;
    child->GetWindowRect(&place);
    ::MapWindowPoints(nullptr, Frame()->m_hWndMDIClient, reinterpret_cast<POINT*>(&place), 2);
    CRect inside;
    inside.IntersectRect(place, client);
    EXPECT_TRUE(::EqualRect(&inside, &place))
        << "K-line window " << opened + 1 << " at (" << place.left << "," << place.top << "," << place.right << ","
        << place.bottom << ") in an MDI client of " << client.Width() << "x" << client.Height();
  }
  ShowPainted();
  SaveScreen(std::string("mdi_new_kline_") + (GetParam() == 0 ? "en" : "zh_CN"));
  CConfigData::GetInstance()->SetUIStyle(0);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

INSTANTIATE_TEST_SUITE_P(Languages, MdiLayoutTest, testing::Values(0, 2));

class Ae01LayoutTest : public LayoutRoundTripTest, public testing::WithParamInterface<int> {
 protected:
  Ae01LayoutTest() : LayoutRoundTripTest(User::kAccountExecutive) {
    UseLanguage(GetParam());
    // The executive picks the first of the accounts the sign-on lists.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow && request.window != nullptr && !signed_on_) {
        ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDCANCEL);
    };
  }

  // The executive signed on, and the layout shipped for ae01 placed where scripts/run puts it
  // for the login as the terminal sends it and loaded with Layout > Load Layout; once its
  // panes show.
  void StartAndLoadShippedLayout() {
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    signed_on_ = true;
    const std::string file = win32::UserDocumentsFolder() + "/ae01.ws";
    std::string error;
    const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
    const std::string login(logon.LogonID, strnlen(logon.LogonID, sizeof(logon.LogonID)));
    // Beside the broker's seed, as scripts/run finds it.
    const std::string shipped =
        (std::filesystem::path(testbroker::DefaultSeedFile()).parent_path() / "ae01.ws").string();
    ASSERT_TRUE(torvi::PlaceSeedLayout(win32::Utf8ToUtf16(shipped), login, win32::Utf8ToUtf16(file), &error)) << error;
    std::map<UINT, ShownPane> expected;
    for (const auto& [id, kind] : kNamed) expected[id] = ShownPane{kind, CRect(), CString()};
    LoadAndWait(file, expected);
  }

  // The panes the shipped layout names, by their number.
  static inline const std::map<UINT, std::string> kNamed = {
      {32902, "CMarginCallMonitor"},        {32919, "COnlineOpenPositionPane"}, {32897, "CAuditTrailPane"},
      {32898, "CCompanyPosition"},          {32927, "TorviSystemStatusPane"},   {32899, "CTitleMaster"},
      {32901, "CTeamsHierarchy"},           {32906, "CReportGeneratorPane"},    {32907, "CReportSchedulePane"},
      {32908, "CAECashVoucherTabDockPane"}, {32915, "AESpiltOrderTabPane"},     {32925, "CMMStatsTabDockPane"}};
  bool signed_on_ = false;
};

TEST_P(Ae01LayoutTest, TheShippedLayoutLoadedAsAe01OpensEveryPaneItNames) {
  ASSERT_NO_FATAL_FAILURE(StartAndLoadShippedLayout());
  SaveScreen(GetParam() == 0 ? "ae01_layout_en" : "ae01_layout_zh_CN");
  const std::map<UINT, ShownPane> shown = ShownPanes(*Frame());
  for (const auto& [id, kind] : kNamed) {
    ASSERT_EQ(shown.count(id), 1u) << kind << " did not open";
    EXPECT_EQ(shown.at(id).kind, kind);
    EXPECT_FALSE(shown.at(id).caption.IsEmpty()) << kind << " has no caption";
    EXPECT_GT(shown.at(id).place.Width(), 200) << shown.at(id);
  }
  EXPECT_EQ(shown.size(), kNamed.size()) << "the file names these panes and no other";
  if (GetParam() == 0) {
    EXPECT_EQ(shown.at(32902).caption, CString(u"Margin Call Monitor"));
  } else {
    EXPECT_EQ(shown.at(32902).caption, CString(u"追缴保证金监控"));
  }
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// The captions of the administration panes as the screen shows them: each caption's rectangle
// stands apart from the buttons and the page selector beside it, holds its text whole, and
// shows it white on the grey of the band it heads, whatever the screen held there before.
TEST_P(Ae01LayoutTest, TheAdministrationPanesCaptionsStandApartWhiteOnTheirBand) {
  ASSERT_NO_FATAL_FAILURE(StartAndLoadShippedLayout());
  const struct {
    UINT pane;
    const char* name;
    int caption;
    std::vector<int> beside;
  } kPanes[] = {
      {32901, "teams_hierarchy", 30236, {30238, 30259}},
      {32899, "title_master", 30269, {30396}},
  };
  for (const auto& pane : kPanes) {
    SCOPED_TRACE(pane.name);
    // Brought forward as the Windows menu brings it, and floated where the screen shows it
    // whole (the layout is a wider screen's), as a person drags it out.
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, pane.pane, 0);
    auto* shown = DYNAMIC_DOWNCAST(CDockablePane, Frame()->FindPaneByID(pane.pane));
    ASSERT_NE(shown, nullptr);
    shown->FloatPane(CRect(40, 160, 700, 560));
    ShowPainted();
    const auto on_screen = [&](int id) {
      CRect rect;
      shown->GetDlgItem(id)->GetWindowRect(&rect);
      return rect;
    };
    CWnd* caption = shown->GetDlgItem(pane.caption);
    ASSERT_NE(caption, nullptr);
    const CRect heading = on_screen(pane.caption);
    for (const int id : pane.beside) {
      CRect both;
      EXPECT_FALSE(both.IntersectRect(heading, on_screen(id))) << "the caption overlaps control " << id;
    }
    CString text;
    caption->GetWindowText(text);
    CClientDC dc(caption);
    CFont* previous = dc.SelectObject(caption->GetFont());
    EXPECT_LE(dc.GetTextExtent(text).cx, heading.Width()) << "the caption cuts its text";
    dc.SelectObject(previous);
    // The band's grey beyond the text, and the text's white.
    const kit_testing::XScreenImage picture = Shot(heading);
    ASSERT_GT(picture.width, 3) << "the caption at " << heading.left << "," << heading.top << "-" << heading.right
                                << "," << heading.bottom << " is not on the screen";
    EXPECT_EQ(picture.At(picture.width - 3, picture.height / 2), ScreenColourOf(RGB(102, 102, 102)));
    EXPECT_GT(picture.Count(ScreenColourOf(RGB(255, 255, 255))), 0) << "no white text";
    CRect whole;
    shown->GetWindowRect(&whole);
    const std::string name = std::string("ae01_") + pane.name + (GetParam() == 0 ? "_en" : "_zh_CN");
    const std::string path = testing::TempDir() + name + ".png";
    EXPECT_TRUE(Shot(whole).SavePng(path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES"))
      Shot(whole).SavePng(std::string(kept) + "/" + name + ".png");
  }
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// The Preference category's language buttons: English and simplified Chinese.
constexpr UINT kEnglishCommand = 44043;
constexpr UINT kSimplifiedChineseCommand = 44045;
// The company position tree draws a heading this far inside each side of its column.
constexpr int kTreeHeadingMargin = 4;
// Its headings of today's long and short.
constexpr UINT kLongText = 44015;
constexpr UINT kShortText = 44016;
// The teams hierarchy's page format.
constexpr UINT kPageFormatText = 44178;

// The language switched by a click on its button of the ribbon's Preference category, the
// other language than the test started in: the company position's headings all show whole in
// their columns, measured in the font they are drawn in, and the teams hierarchy's page
// selector names its page in the language chosen.
TEST_P(Ae01LayoutTest, ALanguageChosenOnTheRibbonShowsTheMonitoringPanesWholeInIt) {
  ASSERT_NO_FATAL_FAILURE(StartAndLoadShippedLayout());
  auto* company = DYNAMIC_DOWNCAST(CCompanyPosition, Frame()->FindPaneByID(32898));
  auto* teams = DYNAMIC_DOWNCAST(CTeamsHierarchy, Frame()->FindPaneByID(32901));
  ASSERT_NE(company, nullptr);
  ASSERT_NE(teams, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return company->GetMarketNode(true) != nullptr && company->GetMarketNode(false) != nullptr && !company->IsBusy() &&
           teams->GetPages()->GetCount() > 0;
  })) << "the company position's markets and the teams hierarchy's pages";

  const int chosen = GetParam() == 0 ? 2 : 0;
  const UINT button = chosen == 2 ? kSimplifiedChineseCommand : kEnglishCommand;
  CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
  CMFCRibbonCategory* category = nullptr;
  for (int i = 0; i < ribbon.GetCategoryCount() && category == nullptr; ++i) {
    if (ribbon.GetCategory(i)->FindByID(button, FALSE) != nullptr) category = ribbon.GetCategory(i);
  }
  ASSERT_NE(category, nullptr) << "no category holds " << button;
  const auto click = [&](CRect place) {
    ::ClientToScreen(ribbon.GetSafeHwnd(), reinterpret_cast<POINT*>(&place));
    ::ClientToScreen(ribbon.GetSafeHwnd(), reinterpret_cast<POINT*>(&place) + 1);
    screen_.Click(place.CenterPoint().x, place.CenterPoint().y);
  };
  click(category->GetTabRect());
  CMFCRibbonBaseElement* element = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    element = ribbon.FindByID(button, TRUE);
    return element != nullptr && !element->GetRect().IsRectEmpty();
  })) << "the ribbon shows "
      << button;
  click(element->GetRect());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return CConfigData::GetInstance()->GetLangue() == chosen; }))
      << "the click chose no language";
  ShowPainted();

  CHeaderCtrl* header = nullptr;
  for (HWND child = ::GetWindow(company->GetTree().GetSafeHwnd(), GW_CHILD); child != nullptr && header == nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    header = dynamic_cast<CHeaderCtrl*>(CWnd::FromHandlePermanent(child));
  }
  ASSERT_NE(header, nullptr);
  CClientDC dc(header);
  CFont* previous = dc.SelectObject(header->GetFont());
  for (int column = 0; column < header->GetItemCount(); ++column) {
    const CString text = torvi_xdisplay_test::HeadingOf(*header, column);
    if (column == 4 || column == 5) {
      EXPECT_EQ(text, torvi_xdisplay_test::LanguageText(column == 4 ? kLongText : kShortText));
    }
    CRect place;
    header->GetItemRect(column, &place);
    EXPECT_LE(dc.GetTextExtent(text).cx, place.Width() - 2 * kTreeHeadingMargin)
        << "the heading \"" << torvi_xdisplay_test::Narrow(text) << "\" is cut";
  }
  dc.SelectObject(previous);

  CComboBox& pages = *teams->GetPages();
  CString shown;
  pages.GetLBText(pages.GetCurSel(), shown);
  CString first;
  first.Format(torvi_xdisplay_test::LanguageText(kPageFormatText).GetString(), 1);
  EXPECT_EQ(torvi_xdisplay_test::Narrow(shown), torvi_xdisplay_test::Narrow(first)) << "the page selector";

  for (const auto& [pane, name] : {std::pair<CWnd*, const char*>{company, "company_position"}, {teams, "teams"}}) {
    CRect whole;
    ::GetWindowRect(pane->GetSafeHwnd(), &whole);
    const std::string file = std::string("ae01_switched_") + name + (chosen == 0 ? "_en" : "_zh_CN") + ".png";
    EXPECT_TRUE(Shot(whole).SavePng(testing::TempDir() + file));
    std::printf("%s: %s%s\n", name, testing::TempDir().c_str(), file.c_str());
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) Shot(whole).SavePng(std::string(kept) + "/" + file);
  }
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

INSTANTIATE_TEST_SUITE_P(Languages, Ae01LayoutTest, testing::Values(0, 2));

}  // namespace
}  // namespace torvi_test
