// The library's process-wide objects as a test uses them, put back as they were when the test
// ends: the main stock container with the test's stocks, and the settings profile with its work
// directory in a temporary folder of the test's process.

#ifndef TORVI_TREND_LIB_TESTS_GLOBALS_FOR_TESTING_H_
#define TORVI_TREND_LIB_TESTS_GLOBALS_FOR_TESTING_H_

#include "base/trv_calendar.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"
#include "trend_test_support.h"

namespace trend_test {

// A stock with its code, type and name; type and market are not resolved from the code.
inline CStockInfo StockOf(DWORD market, LPCWSTR code, LONG type, LPCWSTR name = u"") {
  CStockInfo info;
  std::copy_n(code, std::char_traits<char16_t>::length(code), info.m_szCode);
  info.m_dwMarket = market;
  info.m_type = type;
  info.SetStockName(name);
  return info;
}

// The library's clock held at a moment while the object lives.
class ClockForTesting {
 public:
  explicit ClockForTesting(LONG now) { trv::SetNowForTesting(now); }
  ClockForTesting(const ClockForTesting&) = delete;
  ClockForTesting& operator=(const ClockForTesting&) = delete;
  ~ClockForTesting() { trv::SetNowForTesting(0); }
};

class MainContainerForTesting {
 public:
  MainContainerForTesting() { AfxGetStockContainer().Clear(); }
  MainContainerForTesting(const MainContainerForTesting&) = delete;
  MainContainerForTesting& operator=(const MainContainerForTesting&) = delete;
  ~MainContainerForTesting() { AfxGetStockContainer().Clear(); }

  // Added and indexed.
  void Add(CStockInfo info) { AfxGetStockContainer().Add(info); }
  CStockContainer& container() { return AfxGetStockContainer(); }
};

class ProfileFolderForTesting {
 public:
  ProfileFolderForTesting() : saved_(AfxGetProfile().GetWorkDirectory()) {
    AfxGetProfile().SetWorkDirectoryForTesting(folder_.WindowsPath());
  }
  ProfileFolderForTesting(const ProfileFolderForTesting&) = delete;
  ProfileFolderForTesting& operator=(const ProfileFolderForTesting&) = delete;
  ~ProfileFolderForTesting() { AfxGetProfile().SetWorkDirectoryForTesting(saved_); }

  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  CTrvString saved_;
};

}  // namespace trend_test

#endif  // TORVI_TREND_LIB_TESTS_GLOBALS_FOR_TESTING_H_
