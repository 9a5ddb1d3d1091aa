// The leader choice and the team name question as a person answers them: the members of one
// team twelve to a page in the directory's order, an ID typed or clicked, an ID in another
// letter case refused with a message, and a name dialog that cannot be accepted empty.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "admin/staff_sel.h"
#include "mfc/controls.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;

// "M01" to "M<count>" in team TM01 (each listed there twice), with "X1" of another team
// between them.
TeamUserDirectory Directory(int count) {
  TeamUserDirectory users;
  for (int i = 1; i <= count; ++i) {
    char id[16];
    // Two digits keep text order and number order the same up to 99: M02 sorts before M10.
    std::snprintf(id, sizeof(id), "M%02d", i);
    // The ID is both the key and the first field of the entry.
    users[CString(id)] = {CString(id),
                          CString(u"Name"),
                          CString(u"Dealer"),
                          {{CString(u"TM01"), CString(u"Dealers")}, {CString(u"TM01"), CString(u"Dealers")}}};
  }
  // In text order this key falls between M05 and M06, so with 12 or more members the entry of the
  // other team lies inside the first page's range and has to be skipped there.
  users[CString(u"M05x")] = {
      CString(u"M05x"), CString(u"Other"), CString(u"Clerk"), {{CString(u"TM02"), CString(u"Options")}}};
  return users;
}

class StaffSelTest : public MonitoringPaneTest {
 protected:
  static std::string WindowText(CWnd* window) {
    CString text;
    window->GetWindowText(text);
    return Utf8(text);
  }
  // The click goes to the middle of the control's client area, so the control must already exist,
  // which holds only while the dialog is running.
  void Click(CWnd& dialog, UINT id) {
    CWnd* control = dialog.GetDlgItem(id);
    CRect client;
    control->GetClientRect(&client);
    win32::ClickForTesting(control->GetSafeHwnd(), client.CenterPoint());
  }
  void Type(CWnd& dialog, const char16_t* text) {
    // The click gives the edit the focus; the typed characters go to whichever control has it.
    Click(dialog, CStaffSel::kEdit);
    win32::TypeTextForTesting(text);
  }
  // Column 0 holds the ID. The list holds the rows of the current page only, so this returns one
  // page and not the whole team.
  std::vector<std::string> Shown(CStaffSel& dialog) {
    std::vector<std::string> ids;
    for (int row = 0; row < dialog.GetList().GetItemCount(); ++row)
      ids.push_back(Utf8(dialog.GetList().GetItemText(row, 0)));
    return ids;
  }
};

TEST_F(StaffSelTest, MembersArePagedByTwelveInTheDirectorysOrderAndListedOnce) {
  // Each entry is the member count, the pages expected and the rows on the last page: 13 members
  // make a page of 12 and a page of 1, while 24 fill two pages exactly and must not open a third.
  for (const auto& [count, pages, last_page_rows] :
       std::vector<std::tuple<int, int, int>>{{12, 1, 12}, {13, 2, 1}, {24, 2, 12}}) {
    SCOPED_TRACE(count);
    // The dialog is given a pointer to this directory, so it is declared first and outlives the
    // dialog.
    const TeamUserDirectory users = Directory(count);
    CStaffSel dialog;
    dialog.SetTeam(CString(u"TM01"), &users);
    std::vector<std::string> first;
    std::vector<std::string> last;
    int page_entries = 0;
    // The responder runs while DoModal is waiting, the time when the controls can be read. It
    // copies what it sees into locals, which are checked after the dialog has closed.
    ScopedModalResponder respond([&](const win32::ModalRequest&) {
      auto* selector = static_cast<CComboBox*>(dialog.GetDlgItem(CStaffSel::kPages));
      page_entries = selector->GetCount();
      first = Shown(dialog);
      // SetCurSel sends no notification of its own, so CBN_SELCHANGE is sent by hand to make the
      // dialog turn the page. With 12 members the last page is also the first, and both lists are
      // the same.
      selector->SetCurSel(page_entries - 1);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CStaffSel::kPages, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(selector->m_hWnd));
      last = Shown(dialog);
      return ModalReply::End(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(page_entries, pages);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "M01");
    EXPECT_EQ(first.size(), 12u);
    EXPECT_EQ(static_cast<int>(last.size()), last_page_rows);
    EXPECT_EQ(dialog.GetCandidates().size(), static_cast<std::size_t>(count)) << "each member once, no other team's";
  }
}

TEST_F(StaffSelTest, AnIdOfAnotherPageIsAcceptedAndOneInAnotherCaseRefused) {
  // With 13 members M13 stands alone on the second page, so the typed ID is not among the rows
  // shown.
  const TeamUserDirectory users = Directory(13);
  {
    CStaffSel dialog;
    dialog.SetTeam(CString(u"TM01"), &users);
    ScopedModalResponder respond([&](const win32::ModalRequest&) {
      Type(dialog, u"M13");
      Click(dialog, CStaffSel::kOk);
      // Drive carries no result code; the IDOK expected below comes from the click on the dialog's
      // own button.
      return ModalReply::Drive();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Utf8(dialog.m_strChosenID), "M13");
  }
  CStaffSel dialog;
  dialog.SetTeam(CString(u"TM01"), &users);
  std::vector<std::string> boxes;
  ScopedModalResponder respond([&](const win32::ModalRequest& request) {
    // The responder is called for the dialog and again for the message box that the refusal opens;
    // the window handle tells them apart.
    if (request.window == dialog.GetSafeHwnd()) {
      Type(dialog, u"m13");
      Click(dialog, CStaffSel::kOk);
      return ModalReply::Drive();
    }
    boxes.push_back(WindowText(CWnd::FromHandle(request.window)));
    // Cancel is clicked before the box is answered. Without it the dialog would stay open after
    // the refusal and DoModal would not return.
    Click(dialog, CStaffSel::kCancel);
    return ModalReply::End(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes, std::vector<std::string>{"Error"});
}

TEST_F(StaffSelTest, AClickOnARowChoosesItAndBelowTheRowsClearsTheChoice) {
  const TeamUserDirectory users = Directory(3);
  CStaffSel dialog;
  dialog.SetTeam(CString(u"TM01"), &users);
  std::vector<std::string> edits;
  ScopedModalResponder respond([&](const win32::ModalRequest&) {
    CColorHeadList& list = dialog.GetList();
    CRect cell;
    // Row 1 is the second member, M02. The click lands in column 1, not on the ID in column 0, and
    // still chooses that member.
    list.GetCellRect(1, 1, LVIR_BOUNDS, cell);
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    edits.push_back(WindowText(dialog.GetDlgItem(CStaffSel::kEdit)));
    // The point is 60 pixels under row 1, and only the row of M03 lies between them.
    win32::ClickForTesting(list.GetSafeHwnd(), CPoint(cell.CenterPoint().x, cell.bottom + 60));
    win32::PumpUntilIdleForTesting();
    edits.push_back(WindowText(dialog.GetDlgItem(CStaffSel::kEdit)));
    return ModalReply::End(IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(edits, (std::vector<std::string>{"M02", ""}));
}

TEST_F(StaffSelTest, TheTeamNameCannotBeAcceptedEmpty) {
  CTeamDuplicate dialog;
  // Three samples of the OK button: with the edit empty, after B, and after Backspace has emptied
  // it again.
  std::vector<bool> enabled;
  ScopedModalResponder respond([&](const win32::ModalRequest&) {
    CWnd* ok = dialog.GetDlgItem(IDOK);
    enabled.push_back(ok->IsWindowEnabled() != FALSE);
    Click(dialog, CTeamDuplicate::kEdit);
    win32::TypeTextForTesting(u"B");
    win32::PumpUntilIdleForTesting();
    enabled.push_back(ok->IsWindowEnabled() != FALSE);
    win32::KeyPressForTesting(VK_BACK);
    win32::PumpUntilIdleForTesting();
    enabled.push_back(ok->IsWindowEnabled() != FALSE);
    // The edit still has the focus from the click above, so the name is typed straight in, and the
    // button is enabled again for the click that follows.
    win32::TypeTextForTesting(u"Bonds");
    Click(dialog, IDOK);
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Utf8(dialog.m_strName), "Bonds");
}

TEST_F(StaffSelTest, PicturesInEnglishAndSimplifiedChinese) {
  const TeamUserDirectory users = Directory(13);
  for (int language : {0, 2}) {
    // The language is set before the dialogs are constructed, so each is built in the language it
    // is pictured in.
    UseLanguage(language);
    for (int which : {0, 1}) {
      CStaffSel staff;
      staff.SetTeam(CString(u"TM01"), &users);
      CTeamDuplicate name;
      // Both dialogs are constructed in each pass but only one is run; the common base lets one
      // responder serve either.
      CDialog& dialog = which == 0 ? static_cast<CDialog&>(staff) : static_cast<CDialog&>(name);
      std::string path;
      int ink = 0;
      ScopedModalResponder respond([&](const win32::ModalRequest&) {
        win32::PumpUntilIdleForTesting();
        path = Picture(dialog.GetSafeHwnd(),
                       std::string(which == 0 ? "staff_selection_" : "team_name_") + (language == 0 ? "en" : "zh_CN"));
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog.GetSafeHwnd());
        ink = testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
        return ModalReply::End(IDCANCEL);
      });
      dialog.DoModal();
      // Ink starts at 0, so a responder that was never called fails here too.
      EXPECT_GT(ink, 200) << path;
    }
  }
}

}  // namespace
}  // namespace torvi_test
