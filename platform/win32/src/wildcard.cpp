/*
 * Matches file names against search patterns, without case. MatchesPattern deals with a final ".*"
 * or "." and leaves the rest to Match.
 */
#include "wildcard.h"

#include "case_fold.h"

namespace win32::internal {
namespace {

bool Match(std::u16string_view pattern, std::u16string_view name) {
  size_t p = 0, n = 0;
  size_t star = std::u16string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      resume = n;
    } else if (star != std::u16string_view::npos) {
      // Lets the latest star take one more character and retries. With "a*bc" on "abbc", "c" fails
      // at the second "b", so the star takes the first.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

}  // namespace

bool HasWildcards(std::u16string_view pattern) { return pattern.find_first_of(u"*?") != std::u16string_view::npos; }

bool MatchesPattern(std::u16string_view pattern, std::u16string_view name) {
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*") {
    // "a.*" matches "a" here; "a.txt" falls through to the whole pattern.
    if (Match(pattern.substr(0, pattern.size() - 2), name)) return true;
  } else if (!pattern.empty() && pattern.back() == u'.') {
    return name.find(u'.') == std::u16string_view::npos && Match(pattern.substr(0, pattern.size() - 1), name);
  }
  return Match(pattern, name);
}

}  // namespace win32::internal
