/*
 * Drives an export to a path whose folder does not exist and checks that the user is told about it
 * exactly once. The responder answers every modal window: it picks the menu command, gives the
 * impossible path, says yes to message boxes and keeps the text of the terminal's own boxes for
 * ToldOnce.
 */
#include "testsupport/refused_export_for_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/window.h"

namespace testsupport {
namespace {

// The terminal's message box: its title line and its text.
constexpr int kBoxTitle = 9010;
constexpr int kBoxText = 9012;

std::u16string ItemText(HWND window, int id) {
  WCHAR text[1024] = {};
  ::GetDlgItemTextW(window, id, text, 1024);
  return text;
}

}  // namespace

RefusedExportForTesting::RefusedExportForTesting(INT_PTR menu_command)
    : path_(folder_.Native("missing folder/export.csv")),
      responder_([this, menu_command](const win32::ModalRequest& request) {
        switch (request.kind) {
          case win32::ModalKind::kSaveFile:
            return win32::ModalReply::File(win32::Utf8ToUtf16(path_));
          case win32::ModalKind::kPopupMenu:
            return win32::ModalReply::End(menu_command);
          case win32::ModalKind::kMessageBox:
            return win32::ModalReply::End(IDYES);
          default:
            // Other dialogs are told apart by the text item: one without it is closed with OK but
            // not counted.
            if (request.window != nullptr && ::GetDlgItem(request.window, kBoxText) != nullptr) {
              // The title comes first, so ToldOnce can require the box to begin with it.
              boxes_.push_back(ItemText(request.window, kBoxTitle) + u"\n" + ItemText(request.window, kBoxText));
            }
            return win32::ModalReply::End(IDOK);
        }
      }) {}

RefusedExportForTesting::~RefusedExportForTesting() = default;

::testing::AssertionResult RefusedExportForTesting::ToldOnce() const {
  if (boxes_.size() != 1) return ::testing::AssertionFailure() << boxes_.size() << " boxes";
  const std::string box = win32::Utf16ToUtf8(boxes_[0]);
  // The file dialog gives the path in the system's form, with backslashes.
  std::string shown = path_;
  // "/tmp/a/export.csv" becomes "\tmp\a\export.csv"; either form is accepted in the box.
  std::replace(shown.begin(), shown.end(), '/', '\\');
  if (box.find("The file could not be written.") != 0 ||
      (box.find(path_) == std::string::npos && box.find(shown) == std::string::npos) ||
      box.find("incorrect path") == std::string::npos) {
    return ::testing::AssertionFailure() << "the box says: " << box;
  }
  // A refused export must also leave no trace, so creating the folder counts as a failure.
  if (std::filesystem::exists(std::filesystem::path(path_).parent_path())) {
    return ::testing::AssertionFailure() << "the missing folder was made";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
