// The teams hierarchy rebuilt from a user-team answer of 20,000 rows (10,000 users, each in
// two of 50 teams): the directory made, the first page of the user list and every member node
// of the tree, against the baseline of reading the same answer's XML alone (every attribute of
// every row), which the reply parser does before any row exists; the rebuild should stay
// within twice the baseline.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "reply_rows_for_benchmark.h"

#include "admin/teams_hierarchy.h"
#include "mfc/frame_wnd.h"

namespace {

constexpr int kUsers = 10000;
constexpr int kTeams = 50;
constexpr int kRows = 2 * kUsers;
constexpr const char* kAttributes[] = {"UserID", "UserName", "TitleName", "TeamID", "TeamName", "TeamLeader"};

CString TeamId(int team) {
  CString id;
  id.Format(u"TM%02d", team + 1);
  return id;
}

std::vector<ApiTeamData> Teams() {
  std::vector<ApiTeamData> teams;
  for (int team = 0; team < kTeams; ++team) {
    CString name;
    name.Format(u"Team %d", team + 1);
    CString leader;
    leader.Format(u"USER%05d", team);
    teams.push_back({TeamId(team), CString(u"Desk"), name, leader});
  }
  return teams;
}

std::vector<ApiMultiTeamData> Rows() {
  std::vector<ApiMultiTeamData> rows;
  rows.reserve(kRows);
  for (int user = 0; user < kUsers; ++user) {
    CString id;
    id.Format(u"USER%05d", user);
    CString name;
    name.Format(u"Staff %d", user);
    for (int team : {user % kTeams, (user + 7) % kTeams}) {
      rows.push_back({id, name, CString(u"Dealer"), TeamId(team), CString(u"Team"), CString(u"USER00000")});
    }
  }
  return rows;
}

const std::string& ReplyXml() {
  static const std::string xml = [] {
    std::string text = "<ANSWERS API=\"USER_MULTITEAM_LIST\" TotalItem=\"" + std::to_string(kRows) + "\">";
    for (int user = 0; user < kUsers; ++user) {
      for (int team : {user % kTeams, (user + 7) % kTeams}) {
        char row[256];
        std::snprintf(row, sizeof(row),
                      "<ROW UserID=\"USER%05d\" UserName=\"Staff %d\" TitleName=\"Dealer\" TeamID=\"TM%02d\" "
                      "TeamName=\"Team %d\" TeamLeader=\"USER%05d\"/>",
                      user, user, team + 1, team + 1, team);
        text += row;
      }
    }
    return text + "</ANSWERS>";
  }();
  return xml;
}

void BM_MultiTeamReplyXmlReadAlone(benchmark::State& state) {
  const std::string& xml = ReplyXml();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadReplyRowsForBenchmark(xml, kAttributes));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MultiTeamReplyXmlReadAlone)->Unit(benchmark::kMillisecond);

void BM_TeamsHierarchyRebuiltFrom20000Rows(benchmark::State& state) {
  auto* frame = new CFrameWnd;
  frame->Create(nullptr, u"Teams", WS_POPUP, CRect(0, 0, 1000, 700));
  auto* pane = new CTeamsHierarchy;
  // The pane asks nobody: the answers are handed to it below.
  pane->SetSenderForTesting([](const CTeamsHierarchy::Handle&) {});
  if (!pane->Create(u"Teams Hierarchy", frame, WS_CHILD | WS_VISIBLE, CTeamsHierarchy::kTemplateId)) {
    state.SkipWithError("the pane has no window");
    frame->DestroyWindow();
    return;
  }
  pane->MoveWindow(0, 0, 1000, 700);
  const std::vector<ApiTeamData> teams = Teams();
  const std::vector<ApiMultiTeamData> rows = Rows();
  for (auto _ : state) {
    state.PauseTiming();
    // The tree and the team list as a team answer leaves them; the team answer's second
    // request goes nowhere.
    pane->ApplyTeams(teams);
    state.ResumeTiming();
    pane->ApplyUsers(rows);
  }
  if (pane->GetUsers().size() != static_cast<std::size_t>(kUsers)) state.SkipWithError("the directory lacks users");
  state.SetItemsProcessed(state.iterations() * kRows);
  frame->DestroyWindow();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}
BENCHMARK(BM_TeamsHierarchyRebuiltFrom20000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
