#include "sessions/logon_refusal.h"

namespace common_api {

namespace {

constexpr int kGeneralRefusalState = 10;

struct Refusal {
  int error_number;
  int sign_on_state;
};

constexpr Refusal kRefusals[] = {
    {9155, 18}, {9156, 19}, {9901, 4},  {9902, 3},  {9903, 6},  {9904, 5},  {9905, 10},
    {9906, 14}, {9907, 15}, {9908, 16}, {9909, 17}, {9910, 20}, {9911, 21}, {9912, 22},
};

}  // namespace

int SignOnStateOfLogonError(int error_number) {
  for (const Refusal& refusal : kRefusals) {
    if (refusal.error_number == error_number) return refusal.sign_on_state;
  }
  return kGeneralRefusalState;
}

}  // namespace common_api
