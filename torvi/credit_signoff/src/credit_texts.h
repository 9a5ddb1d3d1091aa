// The credit approval texts of the language libraries: the decisions' subjects (13241-13248)
// and their states (13231-13239).

#ifndef TORVI_CREDIT_SIGNOFF_SRC_CREDIT_TEXTS_H_
#define TORVI_CREDIT_SIGNOFF_SRC_CREDIT_TEXTS_H_

#include "mfc/c_string.h"

namespace credit_texts {

// Empty for a value without a text.
CString ActionText(int action);
CString CreditStatusText(int status);

}  // namespace credit_texts

#endif  // TORVI_CREDIT_SIGNOFF_SRC_CREDIT_TEXTS_H_
