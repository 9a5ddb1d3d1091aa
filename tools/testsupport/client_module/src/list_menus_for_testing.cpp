/*
 * Right-clicks a list and answers the modal windows that follow through a scoped responder, either
 * to count popup menus or to drive an export and return the bytes of the written file. The
 * responder must exist before the click, since the menu opens while the messages are served.
 */
#include "testsupport/list_menus_for_testing.h"

#include <fstream>
#include <sstream>

#include "win32/code_page.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window_position.h"

namespace testsupport {

int MenusBesideTheRows(HWND list) {
  int menus = 0;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kPopupMenu) ++menus;
    return win32::ModalReply::End(0);
  });
  RECT client = {};
  ::GetClientRect(list, &client);
  // Five pixels inside the bottom right corner, which is beside the rows only if they leave that
  // corner free.
  win32::ClickForTesting(list, POINT{client.right - 5, client.bottom - 5}, win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  return menus;
}

std::string ExportThroughMenu(HWND list, POINT at, INT_PTR command, const std::u16string& proposed_name,
                              const std::string& path) {
  int menus = 0;
  {
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kSaveFile) {
        EXPECT_EQ(request.file, proposed_name);
        return win32::ModalReply::File(win32::Utf8ToUtf16(path));
      }
      if (request.kind == win32::ModalKind::kMessageBox) return win32::ModalReply::End(IDYES);
      if (request.kind == win32::ModalKind::kPopupMenu) ++menus;
      // The popup menu gets the export command as its choice, and so does any other kind not
      // handled above.
      return win32::ModalReply::End(command);
    });
    win32::ClickForTesting(list, at, win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(menus, 1);
  // If no file was written, the stream does not open and the result is an empty string.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace testsupport
