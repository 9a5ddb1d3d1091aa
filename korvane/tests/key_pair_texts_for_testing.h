// The shared test library's device key pairs, under the names these tests use.

#ifndef KORVANE_TESTS_KEY_PAIR_TEXTS_FOR_TESTING_H_
#define KORVANE_TESTS_KEY_PAIR_TEXTS_FOR_TESTING_H_

#include "testsupport/key_pair_texts_for_testing.h"

namespace korvane_test {

using testsupport::KeyPairTexts;
using testsupport::MakeKeyPair;

}  // namespace korvane_test

#endif  // KORVANE_TESTS_KEY_PAIR_TEXTS_FOR_TESTING_H_
