#include <gtest/gtest.h>

#include <cstdlib>

#include "named_object.h"
#include "test_support.h"
#include "win32/file_mapping.h"
#include "win32/sync.h"

namespace {

using win32_test::RunChild;
using win32_test::U16;

class NamedObjectsTest : public testing::Test {
 protected:
  // "Global\" as the terminal names its events; the suffix keeps parallel runs apart.
  std::string name_ = "Global\\" + win32_test::UniqueName("{w32sys}");
  std::u16string wide_ = U16(name_);
};

TEST_F(NamedObjectsTest, AnEventSetByAnotherProcessWakesTheWaiter) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, wide_.c_str());
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(RunChild({"set-event", name_}), 0);
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
  CloseHandle(event);
}

// A test program is a session of its own, which its children share: a process started
// outside it (no session in its environment: the user's default one) never meets its
// objects, whatever their names.
TEST_F(NamedObjectsTest, ATestProgramsObjectsStayInItsOwnSession) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, wide_.c_str());
  ASSERT_NE(event, nullptr);
  EXPECT_NE(std::getenv("TORVI_SESSION"), nullptr);
  {
    win32_test::ScopedVariable outside("TORVI_SESSION", nullptr);
    EXPECT_EQ(RunChild({"set-event", name_}), 10) << "the default session has no such event";
  }
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(RunChild({"set-event", name_}), 0) << "a child of the program is in its session";
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  CloseHandle(event);
}

TEST_F(NamedObjectsTest, MixedWaitSeesAnEventOfAnotherProcess) {
  HANDLE local = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE named = CreateEventW(nullptr, FALSE, FALSE, wide_.c_str());
  EXPECT_EQ(RunChild({"set-event", name_}), 0);
  HANDLE both[2] = {local, named};
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, INFINITE), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 20), WAIT_TIMEOUT) << "auto-reset consumed";
  CloseHandle(local);
  CloseHandle(named);
}

TEST_F(NamedObjectsTest, SecondCreateFindsTheObjectAndKeepsItsState) {
  HANDLE first = CreateEventW(nullptr, TRUE, TRUE, wide_.c_str());
  HANDLE second = CreateEventW(nullptr, FALSE, FALSE, wide_.c_str());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0) << "still manual-reset, as created";
  EXPECT_EQ(CreateMutexW(nullptr, FALSE, wide_.c_str()), nullptr) << "the name is an event's";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  CloseHandle(first);
  CloseHandle(second);
  EXPECT_EQ(OpenEventW(SYNCHRONIZE, FALSE, wide_.c_str()), nullptr) << "the last handle closed ends the object";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(NamedObjectsTest, SingleInstanceMutexIsSeenOwnedByAnotherProcess) {
  HANDLE mutex = CreateMutexW(nullptr, TRUE, wide_.c_str());
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(RunChild({"probe-mutex", name_}), 0);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_FALSE(ReleaseMutex(mutex));
  CloseHandle(mutex);
}

TEST_F(NamedObjectsTest, MutexOfAProcessThatDiedIsAbandonedToTheNextOwner) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, wide_.c_str());
  ASSERT_EQ(RunChild({"abandon-mutex", name_}), 0);
  EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_ABANDONED_0);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

TEST_F(NamedObjectsTest, MappingIsSharedWithAnotherProcess) {
  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4, wide_.c_str());
  ASSERT_NE(mapping, nullptr);
  auto* thread_id = static_cast<volatile DWORD*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 4));
  ASSERT_NE(thread_id, nullptr);
  *thread_id = 1;
  EXPECT_EQ(RunChild({"write-mapping", name_, "4242"}), 0);
  EXPECT_EQ(*thread_id, 4242u);
  HANDLE again = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4, wide_.c_str());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(again);
  CloseHandle(mapping);
  HANDLE reopened = OpenFileMappingW(FILE_MAP_READ, FALSE, wide_.c_str());
  EXPECT_NE(reopened, nullptr) << "an open view keeps the mapping alive";
  CloseHandle(reopened);
  UnmapViewOfFile(const_cast<DWORD*>(thread_id));
}

TEST(NamedObjectNames, AreNeverPathsAndStayApartPerName) {
  using win32::internal::NamedSegment;
  const std::u16string names[] = {u"..\\..\\etc\\passwd",   u"a/b", u"Global\\x", u"Local\\x", u"x", u"\u4E2D\u6587",
                                  std::u16string(600, u'n')};
  for (const auto& name : names) {
    const std::string file = NamedSegment::FileNameFor(name);
    EXPECT_EQ(file.find('/'), std::string::npos);
    EXPECT_EQ(file.find(".."), std::string::npos);
    EXPECT_LT(file.size(), 250u);
  }
  EXPECT_EQ(NamedSegment::FileNameFor(u"Global\\x"), NamedSegment::FileNameFor(u"x"));
  EXPECT_NE(NamedSegment::FileNameFor(u"x"), NamedSegment::FileNameFor(u"X"))
      << "object names keep their case, as on Windows";
  EXPECT_NE(NamedSegment::FileNameFor(std::u16string(600, u'n')), NamedSegment::FileNameFor(std::u16string(601, u'n')));
}

}  // namespace
