/*
 * Exercises the exception classes that are thrown as pointers and the run-time class data that
 * identifies them. An exception is caught by its base or exact class, examined, and then disposed
 * of through Delete, which leaves the shared objects usable for a later throw. Message checks go
 * through MessageOf, while the ErrorBoxTest fixture swaps in a handler that records what
 * ReportError would have shown. The last test looks classes up by name and creates objects from
 * them.
 */
#include "mfc/exception.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "mfc/archive_exception.h"
#include "mfc/file_exception.h"
#include "test_classes.h"
#include "win32/format.h"

namespace {

// A library's own exception: it fills the base class's message buffer itself.
class CServerException : public CSimpleException {
  DECLARE_DYNAMIC(CServerException)

 public:
  // TRUE is the auto-delete flag, so Delete frees an instance that was made with new.
  explicit CServerException(int errorNo) : CSimpleException(TRUE), m_errorNo(errorNo) {
    // _TRUNCATE cuts a text too long for m_szMessage and still terminates it.
    _snwprintf_s(m_szMessage, _TRUNCATE, u"ErroNO: %d", errorNo);
  }
  LPCTSTR GetOwnText() const { return m_szMessage; }

  int m_errorNo;
};

IMPLEMENT_DYNAMIC(CServerException, CSimpleException)

std::vector<std::u16string>& ShownErrors() {
  // Built on first use and shared by the handler and the tests, so its entries outlive a test
  // unless they are cleared.
  static std::vector<std::u16string> shown;
  return shown;
}

int RecordErrorBox(LPCTSTR text, UINT /*type*/, UINT /*helpContext*/) {
  ShownErrors().emplace_back(text);
  // An arbitrary result that ReportError is expected to hand back unchanged.
  return 7;
}

class ErrorBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShownErrors().clear();
    // The call returns the handler it replaces, kept so that TearDown can put it back and later
    // tests do not inherit the recorder.
    previous_ = mfc::SetErrorBoxHandler(&RecordErrorBox);
  }
  void TearDown() override { mfc::SetErrorBoxHandler(previous_); }

 private:
  mfc::ErrorBoxHandler previous_ = nullptr;
};

// The buffer becomes a string whatever the result was, so GetErrorMessage has to leave terminated
// text in it even when it returns FALSE.
std::u16string MessageOf(const CException& exception, BOOL* found = nullptr) {
  TCHAR buffer[256];
  const BOOL result = exception.GetErrorMessage(buffer, _countof(buffer));
  if (found != nullptr) *found = result;
  return buffer;
}

TEST(CExceptionTest, ThrownPointersAreCaughtAsTheBaseAndDeletedByTheCatcher) {
  bool caught = false;
  try {
    AfxThrowUserException();
  } catch (CException* error) {
    // IsKindOf holds for the object's own class and its ancestors, but not for a sibling such as
    // CFileException.
    caught = error->IsKindOf(RUNTIME_CLASS(CUserException)) && error->IsKindOf(RUNTIME_CLASS(CSimpleException)) &&
             !error->IsKindOf(RUNTIME_CLASS(CFileException));
    EXPECT_TRUE(error->m_bAutoDelete);
    // The catcher owns the pointer. The flag is read first, because the object is gone after this
    // call.
    error->Delete();
  }
  EXPECT_TRUE(caught);

  try {
    throw new CServerException(42);
  } catch (CServerException* error) {
    EXPECT_EQ(error->m_errorNo, 42);
    EXPECT_EQ(std::u16string(error->GetOwnText()), u"ErroNO: 42");
    error->Delete();
  }
}

TEST(CExceptionTest, SharedExceptionsSurviveDeleteAndCarryTheirMessages) {
  const struct {
    void (*thrower)();
    CRuntimeClass* runtimeClass;
    const char16_t* message;
  } cases[] = {
      {&AfxThrowMemoryException, RUNTIME_CLASS(CMemoryException), u"Out of memory."},
      {&AfxThrowNotSupportedException, RUNTIME_CLASS(CNotSupportedException),
       u"An unsupported operation was attempted."},
      {&AfxThrowInvalidArgException, RUNTIME_CLASS(CInvalidArgException), u"Encountered an improper argument."},
  };
  for (const auto& c : cases) {
    for (int round = 0; round < 2; ++round) {
      try {
        c.thrower();
      } catch (CException* error) {
        EXPECT_EQ(error->GetRuntimeClass(), c.runtimeClass);
        // FALSE marks an object the catcher does not own, so Delete must leave it intact.
        EXPECT_FALSE(error->m_bAutoDelete);
        EXPECT_EQ(MessageOf(*error), c.message);
        error->Delete();  // the same object is thrown again next round
      }
    }
  }
}

TEST(CExceptionTest, FileAndArchiveExceptionsNameTheCauseAndTheFile) {
  BOOL found = FALSE;
  // The path as a person reads it on this system, whatever form the code gave it in.
  EXPECT_EQ(MessageOf(CFileException(CFileException::fileNotFound, 2, u"C:\\data\\a.dat"), &found),
            u"/data/a.dat was not found.");
  EXPECT_TRUE(found);
  // With no file name given, the message speaks of an unnamed file instead of leaving a gap.
  EXPECT_EQ(MessageOf(CFileException(CFileException::accessDenied)), u"Access to an unnamed file was denied.");
  EXPECT_EQ(MessageOf(CArchiveException(CArchiveException::endOfFile, u"AvaiReports.dat")),
            u"An attempt was made to access AvaiReports.dat past its end.");
  EXPECT_EQ(MessageOf(CArchiveException(CArchiveException::badSchema, u"\\tmp\\x\\AvaiReports.dat")),
            u"/tmp/x/AvaiReports.dat contains an incorrect schema.");
  EXPECT_EQ(MessageOf(CArchiveException(CArchiveException::badSchema, u"x")), u"x contains an incorrect schema.");

  EXPECT_EQ(CFileException::OsErrorToException(ERROR_FILE_NOT_FOUND), CFileException::fileNotFound);
  EXPECT_EQ(CFileException::OsErrorToException(ERROR_PATH_NOT_FOUND), CFileException::badPath);
  EXPECT_EQ(CFileException::OsErrorToException(ERROR_SHARING_VIOLATION), CFileException::sharingViolation);
  // A code without a mapping of its own falls back to genericException.
  EXPECT_EQ(CFileException::OsErrorToException(99999), CFileException::genericException);
  EXPECT_EQ(CFileException::ErrnoToException(ENOSPC), CFileException::diskFull);

  TCHAR tiny[8];
  // Eight units hold seven characters and the terminator, so "long-name.txt" is cut to "long-na".
  CFileException(CFileException::fileNotFound, 2, u"long-name.txt").GetErrorMessage(tiny, 8);
  EXPECT_EQ(std::u16string(tiny), u"long-na");
}

TEST_F(ErrorBoxTest, ReportErrorShowsTheMessageOrSaysThereIsNone) {
  CFileException fileError(CFileException::diskFull, 112, u"out.csv");
  EXPECT_EQ(fileError.ReportError(), 7);
  CServerException serverError(5);
  // This object lives on the stack, so the flag set by its constructor is cleared; a Delete would
  // otherwise free memory that never came from new.
  serverError.m_bAutoDelete = FALSE;
  serverError.ReportError();
  // Stops the test here if an entry is missing, since the checks below index both.
  ASSERT_EQ(ShownErrors().size(), 2u);
  EXPECT_EQ(ShownErrors()[0], u"Disk full while accessing out.csv.");
  // Its text lives in its own buffer for its own readers; the framework finds no message.
  EXPECT_EQ(ShownErrors()[1], u"No error message is available.");
}

TEST(CRuntimeClassTest, CreatesObjectsByNameAndKnowsTheirAncestry) {
  CRuntimeClass* circleClass = CRuntimeClass::FromName("CTestCircle");
  ASSERT_EQ(circleClass, RUNTIME_CLASS(CTestCircle));
  EXPECT_EQ(CRuntimeClass::FromName(u"CTestCircle"), circleClass);
  // Names are matched with regard to case.
  EXPECT_EQ(CRuntimeClass::FromName("ctestcircle"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
  // The static member, GetThisClass and the lookup by name all yield one address, so classes can
  // be compared by pointer.
  EXPECT_EQ(&CTestCircle::classCTestCircle, circleClass);
  EXPECT_EQ(CTestCircle::GetThisClass(), circleClass);
  EXPECT_STREQ(circleClass->m_lpszClassName, "CTestCircle");
  EXPECT_EQ(circleClass->m_nObjectSize, static_cast<int>(sizeof(CTestCircle)));
  EXPECT_EQ(circleClass->m_wSchema, 1u);
  EXPECT_TRUE(circleClass->IsDerivedFrom(RUNTIME_CLASS(CTestShape)));
  EXPECT_TRUE(circleClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(RUNTIME_CLASS(CTestShape)->IsDerivedFrom(circleClass));

  // Returns a new object as its root type, which the caller owns and deletes below.
  CObject* created = CRuntimeClass::CreateObject("CTestCircle");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetRuntimeClass(), circleClass);
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CTestShape)));
  EXPECT_TRUE(created->IsSerializable());
  EXPECT_NE(DYNAMIC_DOWNCAST(CTestShape, created), nullptr);
  // A cast to an unrelated class gives null rather than throwing.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CException, created), nullptr);
  delete created;

  // Known by name, but with no way to make one.
  CRuntimeClass* dynamicOnly = CRuntimeClass::FromName("CTestDynamicOnly");
  ASSERT_NE(dynamicOnly, nullptr);
  // IMPLEMENT_DYNAMIC supplies a name and ancestry only, while IMPLEMENT_SERIAL also supplies
  // creation and a schema.
  EXPECT_FALSE(dynamicOnly->IsSerializable());
  EXPECT_EQ(dynamicOnly->CreateObject(), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject(u"CTestDynamicOnly"), nullptr);
  EXPECT_NE(CRuntimeClass::FromName("CFileException"), nullptr);
}

}  // namespace
