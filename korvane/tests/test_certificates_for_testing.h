// The shared test library's throw-away certificates, under the names these tests use.
#pragma once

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
