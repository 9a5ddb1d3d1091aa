// The shared protocol headers the module brings: the critical-section guard, the API
// exception and the order-status names.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "mfc/c_string.h"
#include "torviapi/api_exception.h"
#include "torviapi/ccs.h"
#include "torviapi/order_status_names.h"

namespace {

// The promise fixes the order: the main thread asks for the section only after the first thread
// reports holding it, so the second entry always meets a held section.
TEST(CriticalSectionGuardTest, TwoThreadsRunTheirGuardedCodeOneAfterTheOther) {
  CCS section;
  std::promise<void> holding;
  std::atomic<bool> released{false};
  std::atomic<bool> second_entered_early{false};
  std::thread first([&] {
    CCSAutoLock hold(&section);
    holding.set_value();
    // The other thread tries now; it must not get in before this guard ends.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    // Set while the guard still holds. A thread that gets in properly therefore reads true, and
    // reading false in the second guarded block means both were inside at once.
    released = true;
  });
  holding.get_future().wait();
  {
    CCSAutoLock hold(&section);
    second_entered_early = !released.load();
  }
  first.join();
  EXPECT_FALSE(second_entered_early);
}

// One thread may take the section again while holding it, and each guard's end undoes only its own
// entry: after the inner guard has gone, another thread must still wait for the outer one.
TEST(CriticalSectionGuardTest, ANestedGuardDoesNotBlockAndTheOuterOneStillHolds) {
  CCS section;
  std::atomic<bool> entered{false};
  std::thread other;
  {
    CCSAutoLock outer(&section);
    { CCSAutoLock inner(&section); }
    other = std::thread([&] {
      CCSAutoLock guard(&section);
      entered = true;
    });
    // Gives the other thread time to reach its guard; checked at once, the flag could be false
    // merely because that thread had not started.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    EXPECT_FALSE(entered) << "the outer guard let go with the inner one";
  }
  // Joined only after the outer guard's block has ended, since the other thread cannot finish
  // while that guard holds.
  other.join();
  EXPECT_TRUE(entered);
}

TEST(CriticalSectionGuardTest, ACopyHasASectionOfItsOwn) {
  CCS original;
  CCSAutoLock hold(&original);
  const CCS copy = original;
  std::atomic<bool> entered{false};
  std::thread other([&] {
    CCSAutoLock guard(const_cast<CCS*>(&copy));
    entered = true;
  });
  // The original stays held across this join. If the copy shared its lock, the test would hang
  // here instead of failing the check below.
  other.join();
  EXPECT_TRUE(entered) << "the copy's section is not the one held";
}

// Counts its deletions, so that a test sees the catcher free it exactly once.
class CountedApiException : public CAPIException {
 public:
  CountedApiException(int error_no, int* deletions) : CAPIException(error_no), deletions_(deletions) {}
  ~CountedApiException() override { ++*deletions_; }

 private:
  // Points to the test's counter, which must outlive the exception because it is read after the
  // deletion.
  int* deletions_;
};

TEST(ApiExceptionTest, CarriesItsNumberAndTextAndIsDeletedOnceByItsCatcher) {
  const struct {
    int number;
    const char16_t* text;
  } kCases[] = {{-5, u"ErroNO: -5"}, {0, u"ErroNO: 0"}, {46, u"ErroNO: 46"}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.number);
    int deletions = 0;
    try {
      // Thrown as a base pointer, so the count rises only if the deletion reaches the derived
      // destructor through the virtual one.
      throw static_cast<CAPIException*>(new CountedApiException(test.number, &deletions));
    } catch (CAPIException* error) {
      EXPECT_EQ(test.number, error->GetErrorNo());
      EXPECT_EQ(CString(test.text), CString(error->GetErrorText()));
      EXPECT_TRUE(error->IsKindOf(RUNTIME_CLASS(CAPIException)));
      EXPECT_TRUE(error->IsKindOf(RUNTIME_CLASS(CSimpleException)));
      // Leaving the handler does not free an object thrown by pointer; the catcher has to do it.
      error->Delete();
    }
    EXPECT_EQ(1, deletions);
  }
  EXPECT_STREQ("CAPIException", RUNTIME_CLASS(CAPIException)->m_lpszClassName);
}

TEST(OrderStatusNamesTest, ServerCodesNameTheirEntriesInEachLanguage) {
  const struct {
    int code;
    const char16_t* english;
  } kCases[] = {
      {-1, u"Processing"},
      {0, u"None"},
      {7, u"Deleted"},
      {8, u"Filled"},
      {3, u"Inactive"},
      {27, u"Inactive"},
      {13, u"Credit Amend"},
      {26, u"Pend Cancel"},
      {32, u"Staff Active"},
      {36, u"New_Order_Creating"},
      {37, u"TriggerNew_Order_Creating"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.code);
    EXPECT_EQ(std::u16string_view(test.english), OrderStatusName(0, test.code));
  }
  // Codes without a name give empty text in all three languages. The list includes both neighbours
  // of the range named above: -2 below -1, and 38 above 37.
  for (int code : {16, 17, 18, 19, 21, 22, 28, 29, 33, 34, 35, 38, -2}) {
    SCOPED_TRACE(code);
    for (int language = 0; language < 3; ++language) EXPECT_EQ(std::u16string_view(), OrderStatusName(language, code));
  }
  EXPECT_EQ(std::u16string_view(u"成交"), OrderStatusName(1, 8));
  EXPECT_EQ(std::u16string_view(u"删除"), OrderStatusName(2, 7));
  // Codes 9 and 11 share one name in languages 1 and 2.
  for (int language : {1, 2})
    EXPECT_EQ(std::u16string_view(OrderStatusName(language, 9)), OrderStatusName(language, 11));
  EXPECT_EQ(std::u16string_view(u"正在创建新訂單"), OrderStatusName(2, 36));
  // An unknown language falls back to English, unlike an unknown code, which gives empty text.
  EXPECT_EQ(std::u16string_view(u"Filled"), OrderStatusName(7, 8)) << "outside the table reads English";
}

// Code 1 is open and 2 is close; their neighbours 0 and 3 give empty text.
TEST(OrderStatusNamesTest, OpenAndCloseCodesNameTheirEntries) {
  EXPECT_EQ(std::u16string_view(u"Open"), OpenCloseName(0, 1));
  EXPECT_EQ(std::u16string_view(u"平倉"), OpenCloseName(1, 2));
  EXPECT_EQ(std::u16string_view(u"开仓"), OpenCloseName(2, 1));
  EXPECT_EQ(std::u16string_view(), OpenCloseName(0, 0));
  EXPECT_EQ(std::u16string_view(), OpenCloseName(0, 3));
}

}  // namespace
