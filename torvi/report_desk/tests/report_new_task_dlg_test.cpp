// The new task dialog driven as a person would: CREATE at once gives "Task" at 00:00, a typed
// name and time are read back, a name its request cannot hold is refused with a message and
// never cut, typing stops at 99 characters, and a cancel leaves the caller with nothing;
// its pictures in English and Chinese.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxwin.h"
#include "report_desk/report_new_task_dlg.h"
#include "testsupport/ink_for_testing.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace {

using win32::ModalReply;
using win32::ModalRequest;

class NewTaskDialogTest : public kit_testing::UiTest {
 protected:
  void TearDown() override {
    CResMgr::GetInstance()->SwitchLang(0);
    kit_testing::UiTest::TearDown();
  }

  // Runs the dialog; `person` acts in it once it is up, then the last step presses CREATE or
  // closes it. Message boxes over it are answered OK and their texts kept.
  INT_PTR Run(CReportNewTaskDlg& dialog, const std::function<void(HWND)>& person) {
    win32::testing::ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.window != nullptr && request.kind == win32::ModalKind::kWindow &&
          ::GetDlgItem(request.window, CReportNewTaskDlg::kNameEdit) != nullptr) {
        person(request.window);
        return ModalReply::Drive();
      }
      boxes_.push_back(request.text + TextsOf(request.window));
      const std::function<void()> next = std::exchange(after_box_, nullptr);
      if (next) next();
      return ModalReply::End(IDOK);
    });
    return dialog.DoModal();
  }
  // The texts of a box's child windows, each after a "|".
  static std::u16string TextsOf(HWND window) {
    std::u16string texts;
    for (HWND child = window != nullptr ? ::GetWindow(window, GW_CHILD) : nullptr; child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      WCHAR text[256] = {};
      ::GetWindowTextW(child, text, 256);
      texts += u"|" + std::u16string(text);
    }
    return texts;
  }
  static void Click(HWND dialog, int id) {
    HWND button = ::GetDlgItem(dialog, id);
    RECT rect{};
    ::GetClientRect(button, &rect);
    win32::ClickForTesting(button, POINT{rect.right / 2, rect.bottom / 2});
  }
  static void Type(HWND dialog, const std::u16string& text) {
    HWND edit = ::GetDlgItem(dialog, CReportNewTaskDlg::kNameEdit);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    win32::TypeTextForTesting(text);
  }
  void Picture(HWND dialog, const std::string& name) {
    const auto image = win32::RenderWindowToImageForTesting(dialog);
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 100);
    const std::string file = "report_new_task_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(dialog, testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(dialog, std::string(kept) + "/" + file));
    }
  }

  std::vector<std::u16string> boxes_;
  // What the person does next once a message box was answered.
  std::function<void()> after_box_;
};

TEST_F(NewTaskDialogTest, CreateAtOnceGivesTaskAtMidnightAndATypedNameIsReadBack) {
  CReportNewTaskDlg first;
  EXPECT_EQ(Run(first,
                [&](HWND dialog) {
                  Picture(dialog, "en");
                  Click(dialog, CReportNewTaskDlg::kCreateButton);
                }),
            IDOK);
  EXPECT_EQ(first.m_strTaskName, CString(u"Task"));
  EXPECT_EQ(first.GetTaskDateTime(), 0);

  CReportNewTaskDlg second;
  EXPECT_EQ(Run(second,
                [&](HWND dialog) {
                  Type(dialog, u"Month end");
                  SYSTEMTIME time{};
                  time.wYear = 2024;
                  time.wMonth = 1;
                  time.wDay = 31;
                  time.wHour = 8;
                  time.wMinute = 5;
                  ::SendMessageW(::GetDlgItem(dialog, CReportNewTaskDlg::kTimePicker), DTM_SETSYSTEMTIME, GDT_VALID,
                                 reinterpret_cast<LPARAM>(&time));
                  Click(dialog, CReportNewTaskDlg::kCreateButton);
                }),
            IDOK);
  EXPECT_EQ(second.m_strTaskName, CString(u"Month end"));
  EXPECT_EQ(second.GetTaskDateTime(), 805);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(NewTaskDialogTest, TypingStopsAtNinetyNineCharactersAndANameTooLongForTheRequestIsRefused) {
  CReportNewTaskDlg typed;
  EXPECT_EQ(Run(typed,
                [&](HWND dialog) {
                  Type(dialog, std::u16string(120, u'x'));
                  Click(dialog, CReportNewTaskDlg::kCreateButton);
                }),
            IDOK);
  EXPECT_EQ(typed.m_strTaskName, CString(std::u16string(99, u'x').c_str()));

  // Fifty Chinese characters are a hundred bytes in the code page: refused, never cut; one
  // fewer fits.
  CReportNewTaskDlg chinese;
  EXPECT_EQ(Run(chinese,
                [&](HWND dialog) {
                  ::SetDlgItemTextW(dialog, CReportNewTaskDlg::kNameEdit, std::u16string(50, u'\x4EFB').c_str());
                  Click(dialog, CReportNewTaskDlg::kCreateButton);
                  after_box_ = [dialog] {
                    ::SetDlgItemTextW(dialog, CReportNewTaskDlg::kNameEdit, std::u16string(49, u'\x4EFB').c_str());
                    Click(dialog, CReportNewTaskDlg::kCreateButton);
                  };
                }),
            IDOK);
  ASSERT_EQ(boxes_.size(), 1u) << "the first CREATE was refused with a message";
  EXPECT_NE(boxes_[0].find(u"The task name is too long."), std::u16string::npos);
  EXPECT_EQ(chinese.m_strTaskName.GetLength(), 49);
}

TEST_F(NewTaskDialogTest, ACancelLeavesNothingAndTheChineseDialogShowsItsTexts) {
  CResMgr::GetInstance()->SwitchLang(2);
  CReportNewTaskDlg dialog;
  CString caption;
  EXPECT_EQ(Run(dialog,
                [&](HWND window) {
                  WCHAR text[64] = {};
                  ::GetWindowTextW(window, text, 64);
                  caption = text;
                  Picture(window, "zh_CN");
                  Type(window, u"Ignored");
                  ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
                }),
            IDCANCEL);
  EXPECT_EQ(caption, CString(u"新任务"));
  EXPECT_EQ(dialog.m_strTaskName, CString(u"Task")) << "what was typed is not read back";
}

}  // namespace
