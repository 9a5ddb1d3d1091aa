// An export driven as a person does it, into a file that cannot be created: one in a folder
// that is missing (so that it is refused to root too). While the object lives, the save
// dialog is answered with that path, a pop-up menu with the command given (the export's
// menu item), a question with Yes, and each box of the terminal is recorded and closed.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_REFUSED_EXPORT_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_REFUSED_EXPORT_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/temp_folder_for_testing.h"
#include "win32/modal_responder.h"

namespace testsupport {

class RefusedExportForTesting {
 public:
  explicit RefusedExportForTesting(INT_PTR menu_command = 0);
  RefusedExportForTesting(const RefusedExportForTesting&) = delete;
  RefusedExportForTesting& operator=(const RefusedExportForTesting&) = delete;
  ~RefusedExportForTesting();

  // The path the save dialog is answered with.
  const std::string& path() const { return path_; }
  // The title and the text of each box of the terminal, joined by a line end.
  const std::vector<std::u16string>& boxes() const { return boxes_; }
  // Whether one box alone was shown, titled that the file could not be written (in
  // English), naming the path and why; nothing is left where the file was to go.
  ::testing::AssertionResult ToldOnce() const;

 private:
  TempFolderForTesting folder_;
  std::string path_;
  std::vector<std::u16string> boxes_;
  win32::testing::ScopedModalResponder responder_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_REFUSED_EXPORT_FOR_TESTING_H_
