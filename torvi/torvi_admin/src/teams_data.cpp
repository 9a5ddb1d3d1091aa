#include "admin/teams_data.h"

#include <algorithm>

bool TeamUserRecord::BelongsTo(const CString& team_id) const {
  return std::any_of(teams.begin(), teams.end(), [&](const auto& team) { return team.first == team_id; });
}

namespace admin {

int PageCount(std::size_t count, int per_page) {
  constexpr std::size_t kMostPages = 10000;
  if (per_page <= 0) return 0;
  const std::size_t pages = (count + static_cast<std::size_t>(per_page) - 1) / static_cast<std::size_t>(per_page);
  return static_cast<int>(std::min(pages, kMostPages));
}

}  // namespace admin
