// The shared test library's throw-away certificates, under the names these tests use.

#ifndef KORVANE_TESTS_TEST_CERTIFICATES_FOR_TESTING_H_
#define KORVANE_TESTS_TEST_CERTIFICATES_FOR_TESTING_H_

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "testsupport/test_certificates_for_testing.h"

namespace korvane_test {

using testsupport::Certificate;
using testsupport::Key;
using testsupport::MakeCertificate;
using testsupport::MakeKey;
using testsupport::Pem;

}  // namespace korvane_test

#endif  // KORVANE_TESTS_TEST_CERTIFICATES_FOR_TESTING_H_
