/*
 * Keeps the single module object in a function-local static.
 */
#include "credit_signoff/credit_signoff_module.h"

CCreditSignoffModule* CCreditSignoffModule::GetInstance() {
  static CCreditSignoffModule instance;
  return &instance;
}
