// The trade port's titles and rights: RIGHTS_SETTINGS_LIST answers the seed's rights;
// TITLE_MASTER_INSERT adds a title under the next free ID, TITLE_MASTER_DELETE takes one away
// and TITLE_SETTINGS_INSERT replaces the rights a title grants with the listed ones. The
// changes need rights 3 and 6, and TITLE_MASTER_LIST answers the titles as they then stand.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_session.h"
#include "testbroker/user_status_push.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

void RightsSettingsList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  AnswerElement answer = List(request, seed.rights.size());
  for (const SeedRight& right : seed.rights) {
    answer.AddChild().Set("RightsID", right.id).Set("Name", Gbk(right.name)).Set("Desc", Gbk(right.desc));
  }
  Answer(request, answer);
}

std::vector<SeedTitle>::iterator FindTitle(SeedData& seed, const std::string& id) {
  return std::find_if(seed.titles.begin(), seed.titles.end(), [&](const SeedTitle& title) { return title.id == id; });
}

// "T" and two digits or more: the lowest number that no title has.
std::string NextTitleId(const SeedData& seed) {
  for (int number = 1;; ++number) {
    std::string id = std::to_string(number);
    id = "T" + std::string(id.size() < 2 ? 2 - id.size() : 0, '0') + id;
    if (seed.FindTitle(id) == nullptr) return id;
  }
}

void TitleMasterInsert(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const std::string name = Utf8FromGbk(request.message.Get("Name"));
  if (name.empty()) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  const std::string id = NextTitleId(seed);
  seed.titles.push_back({id, name, {}});
  AnswerElement answer = Single(request);
  answer.Set("Result", 1).Set("TitleID", id);
  Answer(request, answer);
}

void TitleMasterDelete(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const auto title = FindTitle(seed, request.message.Get("TitleID"));
  if (title == seed.titles.end()) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  seed.titles.erase(title);
  AnswerResult(request, 1);
}

// The whole list or nothing: an ID that names no right refuses it.
void TitleSettingsInsert(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const auto title = FindTitle(seed, request.message.Get("TitleID"));
  std::vector<std::string> rights;
  std::istringstream listed(request.message.Get("RightsID"));
  bool known = title != seed.titles.end();
  for (std::string id; known && std::getline(listed, id, ',');) {
    if (id.empty()) continue;
    known = std::any_of(seed.rights.begin(), seed.rights.end(), [&](const SeedRight& right) { return right.id == id; });
    if (std::find(rights.begin(), rights.end(), id) == rights.end()) rights.push_back(id);
  }
  if (!known) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  title->rights = std::move(rights);
  AnswerResult(request, 1);
}

constexpr RequestHandlerEntry kTitleRequests[] = {
    {"RIGHTS_SETTINGS_LIST", &RightsSettingsList},
    {"TITLE_MASTER_INSERT", &TitleMasterInsert},
    {"TITLE_MASTER_DELETE", &TitleMasterDelete},
    {"TITLE_SETTINGS_INSERT", &TitleSettingsInsert},
};

}  // namespace

bool MayAdminister(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  const SeedUser* own = seed.FindUser(request.session.logon_id());
  if (own && UserHasRight(seed, *own, kUserMasterRight) && UserHasRight(seed, *own, kAdministrationRight)) return true;
  request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
  return false;
}

RequestHandler FindTitleRequestHandler(const std::string& name) { return FindRequestHandlerIn(kTitleRequests, name); }

}  // namespace testbroker
