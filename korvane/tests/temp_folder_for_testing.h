// The shared test library's private folders and file helpers, under the names these tests use.

#ifndef KORVANE_TESTS_TEMP_FOLDER_FOR_TESTING_H_
#define KORVANE_TESTS_TEMP_FOLDER_FOR_TESTING_H_

#include "testsupport/temp_folder_for_testing.h"

namespace korvane_test {

using testsupport::ReadTextFile;
using testsupport::TempFolderForTesting;
using testsupport::WriteTextFile;

}  // namespace korvane_test

#endif  // KORVANE_TESTS_TEMP_FOLDER_FOR_TESTING_H_
