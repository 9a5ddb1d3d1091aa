/*
 * Checks that win32::internal::StartKeepingCLocale runs the start-up function it is given and puts
 * every checked locale category back, except LC_NUMERIC, which must end as "C".
 */
#include "gdi_app.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

bool g_started = false;

// What Qt's start-up does to the C locale: the environment's locale in every category.
void StartLikeQt() {
  g_started = true;
  std::setlocale(LC_ALL, "C.UTF-8");
  std::setlocale(LC_CTYPE, "C");
}

TEST(GdiAppTest, StartingQtPutsTheCLocaleBackButWithCNumbers) {
  const std::string before_test = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  // LC_CTYPE and LC_NUMERIC both start away from "C", so the first must come back while the second
  // must not.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
  // Copied because a later setlocale may overwrite the returned string.
  const std::string ctype = std::setlocale(LC_CTYPE, nullptr);

  win32::internal::StartKeepingCLocale(&StartLikeQt);

  EXPECT_TRUE(g_started);
  const struct {
    int category;
    std::string expected;
  } kCategories[] = {
      {LC_CTYPE, ctype}, {LC_TIME, "C"}, {LC_COLLATE, "C"}, {LC_MONETARY, "C"}, {LC_MESSAGES, "C"}, {LC_NUMERIC, "C"},
  };
  for (const auto& c : kCategories) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(std::setlocale(c.category, nullptr), c.expected);
  }
  std::setlocale(LC_ALL, before_test.c_str());
}

}  // namespace
