// The CryptoAPI calls as the single sign-on uses them, checked against OpenSSL itself.
#include "crypt/crypto_api.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The two-call pattern: ask the size, then fill.
template <class Call>
Bytes Fetch(Call call) {
  // Both calls must describe the same input. The EXPECTs only record a failure and let the helper
  // run on, so a broken size query shows up as failed checks, not as an early return.
  DWORD size = 0;
  EXPECT_TRUE(call(nullptr, &size));
  Bytes out(size);
  EXPECT_TRUE(call(out.data(), &size));
  // The second call reports the bytes really written, so cutting to that drops any slack if the
  // first answer was only an upper bound.
  out.resize(size);
  return out;
}

// The pointer is untyped, so the compiler cannot check the pairing: `structure` must be what
// `type` calls for, such as a CERT_PUBLIC_KEY_INFO for X509_PUBLIC_KEY_INFO or a PRIVATEKEYBLOB
// for PKCS_RSA_PRIVATE_KEY.
Bytes Encode(LPCSTR type, const void* structure) {
  return Fetch([&](BYTE* out, DWORD* size) {
    return CryptEncodeObjectEx(X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, type, structure, 0, nullptr, out, size);
  });
}

// The bytes returned are the C structure itself, with the data its pointers refer to behind it in
// the same buffer. The vector must therefore outlive any use of the structure. Returning it by
// value is fine, since a move keeps the heap address; a copy would still point into the first
// buffer.
Bytes Decode(LPCSTR type, const Bytes& der) {
  return Fetch([&](BYTE* out, DWORD* size) {
    return CryptDecodeObjectEx(X509_ASN_ENCODING, type, der.data(), static_cast<DWORD>(der.size()), 0, nullptr, out,
                               size);
  });
}

// The size query counts the terminator and the fill does not: four bytes without line breaks ask
// for 9 and then report 8. The string is made with the larger count and cut to the smaller.
std::string Base64(const Bytes& bytes, DWORD flags) {
  DWORD size = 0;
  EXPECT_TRUE(CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), flags, nullptr, &size));
  std::string text(size, '\0');
  EXPECT_TRUE(CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), flags, text.data(), &size));
  EXPECT_EQ(size + 1, text.size()) << "the length written leaves out the terminator";
  text.resize(size);
  return text;
}

// Returns false for refused text without failing the test, because callers also pass bad input on
// purpose. The size query gives length 0, which means "up to the terminator", while the fill gives
// the counted length, so both ways of stating the length are used. `form` is handed only to the
// second call and keeps its old value if the query already fails.
bool Unbase64(const std::string& text, DWORD flags, Bytes& out, DWORD* form = nullptr) {
  DWORD size = 0;
  if (!CryptStringToBinaryA(text.c_str(), 0, flags, nullptr, &size, nullptr, nullptr)) {
    return false;
  }
  out.resize(size);
  DWORD skip = 0;
  if (!CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size()), flags, out.data(), &size, &skip, form)) {
    return false;
  }
  out.resize(size);
  return true;
}

using PkeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// d2i moves the pointer it is given past what it read, hence the local `p`. EVP_PKCS82PKEY builds
// a separate key, so `info` is freed here in either case, and freeing null does nothing. Bytes
// that do not parse give a null result, which callers can assert on.
PkeyPtr OpenSslPrivateKey(const Bytes& pkcs8) {
  const unsigned char* p = pkcs8.data();
  PKCS8_PRIV_KEY_INFO* info = d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, static_cast<long>(pkcs8.size()));
  EVP_PKEY* pkey = info ? EVP_PKCS82PKEY(info) : nullptr;
  PKCS8_PRIV_KEY_INFO_free(info);
  return PkeyPtr(pkey, EVP_PKEY_free);
}

PkeyPtr OpenSslPublicKey(const Bytes& spki) {
  const unsigned char* p = spki.data();
  return PkeyPtr(d2i_PUBKEY(nullptr, &p, static_cast<long>(spki.size())), EVP_PKEY_free);
}

// Runs one RSA operation with PKCS#1 v1.5 padding, the kind CryptEncrypt applies with flags 0.
// OpenSSL's blocks are most significant byte first, so callers reverse a block whenever it crosses
// between the two libraries. An empty result means the operation failed.
Bytes OpenSslRsa(EVP_PKEY* pkey, bool encrypt, const Bytes& in) {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(pkey, nullptr), EVP_PKEY_CTX_free);
  encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get());
  EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING);
  size_t size = 0;
  // Both functions have the same signature, so one pointer serves for either; the choice must
  // match the init call above, or OpenSSL refuses the operation.
  auto op = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
  if (op(ctx.get(), nullptr, &size, in.data(), in.size()) <= 0) return {};
  Bytes out(size);
  if (op(ctx.get(), out.data(), &size, in.data(), in.size()) <= 0) return {};
  // For decryption the size query gives only the upper bound of one block. With the 26-byte secret
  // of the interworking test, `size` goes from 256 to 26 here.
  out.resize(size);
  return out;
}

// One key pair for the suite, made the way the sign-on makes it; 2048-bit generation is slow.
struct GeneratedKeys {
  Bytes public_der;   // X.509 SubjectPublicKeyInfo
  Bytes private_der;  // PKCS#8
  // Kept as CryptExportKey wrote it, so that a key imported from text can be exported and compared
  // byte for byte.
  Bytes private_blob;
};

// The function-local static runs the lambda on the first call only; later calls share that pair.
// The lambda returns a value, so it can use EXPECT but not ASSERT, which needs a void function.
const GeneratedKeys& Keys() {
  static const GeneratedKeys keys = [] {
    GeneratedKeys k;
    HCRYPTPROV prov = 0;
    // The default key set must not exist yet at this point: the plain open has to fail with
    // NTE_BAD_KEYSET before CRYPT_NEWKEYSET creates it.
    EXPECT_FALSE(CryptAcquireContext(&prov, nullptr, nullptr, PROV_RSA_FULL, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_KEYSET));
    EXPECT_TRUE(CryptAcquireContext(&prov, nullptr, nullptr, PROV_RSA_FULL, CRYPT_NEWKEYSET));
    HCRYPTKEY key = 0;
    // The upper 16 bits of the flags carry the key length in bits and the lower ones the options.
    // Without CRYPT_EXPORTABLE the private exports below would be refused.
    EXPECT_TRUE(CryptGenKey(prov, AT_KEYEXCHANGE, (2048u << 16) | CRYPT_EXPORTABLE, &key));

    const Bytes info = Fetch([&](BYTE* out, DWORD* size) {
      return CryptExportPublicKeyInfo(prov, AT_KEYEXCHANGE, X509_ASN_ENCODING,
                                      reinterpret_cast<PCERT_PUBLIC_KEY_INFO>(out), size);
    });
    k.public_der = Encode(X509_PUBLIC_KEY_INFO, info.data());

    k.private_blob =
        Fetch([&](BYTE* out, DWORD* size) { return CryptExportKey(key, 0, PRIVATEKEYBLOB, 0, out, size); });
    // PKCS#8 is built from the inside out: the blob becomes the RSA private key's own DER, which
    // is then wrapped together with its algorithm. `pkcs8` only points at `rsa_der` and
    // `null_parameters`, so both must live until the last Encode returns.
    Bytes rsa_der = Encode(PKCS_RSA_PRIVATE_KEY, k.private_blob.data());
    CRYPT_PRIVATE_KEY_INFO pkcs8{};
    pkcs8.Algorithm.pszObjId = const_cast<LPSTR>(szOID_RSA_RSA);
    BYTE null_parameters[] = {0x05, 0x00};  // rsaEncryption's parameters are NULL
    pkcs8.Algorithm.Parameters = {sizeof null_parameters, null_parameters};
    pkcs8.PrivateKey = {static_cast<DWORD>(rsa_der.size()), rsa_der.data()};
    k.private_der = Encode(PKCS_PRIVATE_KEY_INFO, &pkcs8);
    // The one-call export gives the same text.
    const Bytes exported = Fetch([&](BYTE* out, DWORD* size) {
      return CryptExportPKCS8(prov, AT_KEYEXCHANGE, const_cast<LPSTR>(szOID_RSA_RSA), CRYPT_EXPORT_PKCS8_FLAG, nullptr,
                              out, size);
    });
    EXPECT_EQ(exported, k.private_der);

    EXPECT_TRUE(CryptDestroyKey(key));
    EXPECT_TRUE(CryptReleaseContext(prov, 0));
    return k;
  }();
  return keys;
}

// Undoes the nesting that Keys() builds: PKCS#8 to the inner RSA DER, that to a PRIVATEKEYBLOB,
// and the blob into the provider. The inner DER is copied out of `info_bytes` before the second
// decode. The caller destroys the returned key.
HCRYPTKEY ImportPrivate(HCRYPTPROV prov, const Bytes& pkcs8) {
  const Bytes info_bytes = Decode(PKCS_PRIVATE_KEY_INFO, pkcs8);
  const auto* info = reinterpret_cast<const CRYPT_PRIVATE_KEY_INFO*>(info_bytes.data());
  EXPECT_STREQ(info->Algorithm.pszObjId, szOID_RSA_RSA);
  const Bytes rsa(info->PrivateKey.pbData, info->PrivateKey.pbData + info->PrivateKey.cbData);
  const Bytes blob = Decode(PKCS_RSA_PRIVATE_KEY, rsa);
  HCRYPTKEY key = 0;
  // Exportable, because KeyTextsRoundTrip exports the imported key again.
  EXPECT_TRUE(CryptImportKey(prov, blob.data(), static_cast<DWORD>(blob.size()), 0, CRYPT_EXPORTABLE, &key));
  return key;
}

// `info` is not const because the import takes a plain pointer to the structure. The handle
// returned has no private half, which the failure test relies on, and the caller destroys it.
HCRYPTKEY ImportPublic(HCRYPTPROV prov, const Bytes& spki) {
  Bytes info = Decode(X509_PUBLIC_KEY_INFO, spki);
  HCRYPTKEY key = 0;
  EXPECT_TRUE(
      CryptImportPublicKeyInfo(prov, X509_ASN_ENCODING, reinterpret_cast<PCERT_PUBLIC_KEY_INFO>(info.data()), &key));
  return key;
}

// Gives each test its own provider context. CRYPT_VERIFYCONTEXT asks for one without a stored key
// set, so the tests bring in the shared pair from Keys() by import and leave the key set made
// there alone.
class CryptoApi : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CryptAcquireContext(&prov_, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT));
  }
  void TearDown() override { CryptReleaseContext(prov_, 0); }

  // A null buffer asks for the block size. The second call works in place: `length` goes in as the
  // count of plain bytes and comes out as the count of cipher bytes, so the buffer must hold a
  // whole block from the start. With a 2048-bit key `plain` may have at most 256 - 11 = 245 bytes,
  // the 11 being the least that the padding takes. The block returned is still in CryptoAPI's byte
  // order.
  Bytes Encrypt(HCRYPTKEY key, const std::string& plain) {
    DWORD size = 0;
    EXPECT_TRUE(CryptEncrypt(key, 0, TRUE, 0, nullptr, &size, 0));
    Bytes block(size);
    std::copy(plain.begin(), plain.end(), block.begin());
    DWORD length = static_cast<DWORD>(plain.size());
    EXPECT_TRUE(CryptEncrypt(key, 0, TRUE, 0, block.data(), &length, size));
    EXPECT_EQ(length, size);
    return block;
  }

  HCRYPTPROV prov_ = 0;
};

// The generated encodings are what OpenSSL reads as the same RSA-2048 key pair.
TEST_F(CryptoApi, GeneratedKeysAreStandardEncodings) {
  const PkeyPtr pub = OpenSslPublicKey(Keys().public_der);
  const PkeyPtr priv = OpenSslPrivateKey(Keys().private_der);
  ASSERT_TRUE(pub);
  ASSERT_TRUE(priv);
  EXPECT_EQ(EVP_PKEY_get_bits(pub.get()), 2048);
  // The comparison covers the public components, so a result of 1 shows that the two separately
  // encoded halves belong to one pair.
  EXPECT_EQ(EVP_PKEY_eq(pub.get(), priv.get()), 1);

  // And what the calls decode is what they encoded.
  const Bytes info = Decode(X509_PUBLIC_KEY_INFO, Keys().public_der);
  const auto* decoded = reinterpret_cast<const CERT_PUBLIC_KEY_INFO*>(info.data());
  EXPECT_STREQ(decoded->Algorithm.pszObjId, szOID_RSA_RSA);
  EXPECT_EQ(Bytes(decoded->Algorithm.Parameters.pbData,
                  decoded->Algorithm.Parameters.pbData + decoded->Algorithm.Parameters.cbData),
            (Bytes{0x05, 0x00}));
  // DER allows one encoding for a given structure, which makes comparing bytes a fair test of the
  // whole round trip.
  EXPECT_EQ(Encode(X509_PUBLIC_KEY_INFO, info.data()), Keys().public_der);
}

// CryptoAPI writes the block least significant byte first; the text form reverses it.
TEST_F(CryptoApi, EncryptionInterworksWithOpenSslInBothDirections) {
  const std::string secret = "PIN 1234 and some \xD6\xD0 bytes";
  const HCRYPTKEY pub = ImportPublic(prov_, Keys().public_der);
  Bytes block = Encrypt(pub, secret);
  ASSERT_EQ(block.size(), 256u);
  std::reverse(block.begin(), block.end());
  const PkeyPtr priv = OpenSslPrivateKey(Keys().private_der);
  EXPECT_EQ(Text(OpenSslRsa(priv.get(), false, block)), secret);

  Bytes from_openssl = OpenSslRsa(priv.get(), true, Bytes(secret.begin(), secret.end()));
  std::reverse(from_openssl.begin(), from_openssl.end());
  const HCRYPTKEY key = ImportPrivate(prov_, Keys().private_der);
  // Goes in as the 256 bytes of the block and comes out as the 26 bytes of the secret. Decryption
  // is in place, so what lies behind `length` in the buffer is not plain text and is cut off
  // before comparing.
  DWORD length = static_cast<DWORD>(from_openssl.size());
  ASSERT_TRUE(CryptDecrypt(key, 0, TRUE, 0, from_openssl.data(), &length));
  EXPECT_EQ(Text(Bytes(from_openssl.begin(), from_openssl.begin() + length)), secret);
  EXPECT_TRUE(CryptDestroyKey(pub));
  EXPECT_TRUE(CryptDestroyKey(key));
}

// The whole text path of the sign-on: PEM public key text sent to the server and read back,
// cipher text of 344 characters, private key text stored and imported again.
TEST_F(CryptoApi, KeyTextsRoundTrip) {
  const std::string pem =
      "-----BEGIN PUBLIC KEY-----\n" + Base64(Keys().public_der, CRYPT_STRING_BASE64) + "-----END PUBLIC KEY-----\n";
  // The PEM text, with its headers and line breaks, is encoded a second time into one line.
  // Reading it back therefore takes two decodes: the first gives the PEM text, the second the DER.
  const std::string public_text = Base64(Bytes(pem.begin(), pem.end()), CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF);
  const std::string private_text = Base64(Keys().private_der, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF);

  Bytes pem_again;
  // CRYPT_STRING_ANY finds the form itself, with headers, plain base64 or raw bytes. This outer
  // text has no header line and is taken as plain base64.
  ASSERT_TRUE(Unbase64(public_text, CRYPT_STRING_ANY, pem_again));
  EXPECT_EQ(Text(pem_again), pem);
  Bytes der;
  // A start value that is none of the expected forms, so a call that never sets `form` fails the
  // check.
  DWORD form = 99;
  ASSERT_TRUE(Unbase64(Text(pem_again), CRYPT_STRING_ANY, der, &form));
  EXPECT_EQ(form, CRYPT_STRING_BASE64HEADER);
  EXPECT_EQ(der, Keys().public_der);

  const HCRYPTKEY pub = ImportPublic(prov_, der);
  Bytes cipher = Encrypt(pub, "ClientCode");
  std::reverse(cipher.begin(), cipher.end());
  const std::string cipher_text = Base64(cipher, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF);
  // 256 cipher bytes make 86 groups of three, the last one padded, and 86 * 4 = 344 characters.
  EXPECT_EQ(cipher_text.size(), 344u);

  Bytes private_der;
  ASSERT_TRUE(Unbase64(private_text, CRYPT_STRING_ANY, private_der));
  const HCRYPTKEY key = ImportPrivate(prov_, private_der);
  Bytes block;
  ASSERT_TRUE(Unbase64(cipher_text, CRYPT_STRING_ANY, block));
  // The block was reversed before it became text, so it must be turned back before CryptDecrypt
  // sees it.
  std::reverse(block.begin(), block.end());
  DWORD length = static_cast<DWORD>(block.size());
  ASSERT_TRUE(CryptDecrypt(key, 0, TRUE, 0, block.data(), &length));
  EXPECT_EQ(Text(Bytes(block.begin(), block.begin() + length)), "ClientCode");

  // The imported pair exports the same encodings again.
  const Bytes blob =
      Fetch([&](BYTE* out, DWORD* size) { return CryptExportKey(key, 0, PRIVATEKEYBLOB, 0, out, size); });
  EXPECT_EQ(blob, Keys().private_blob);
  CryptDestroyKey(pub);
  CryptDestroyKey(key);
}

TEST_F(CryptoApi, FailuresFollowCryptoApiRules) {
  const HCRYPTKEY pub = ImportPublic(prov_, Keys().public_der);
  const HCRYPTKEY key = ImportPrivate(prov_, Keys().private_der);
  Bytes block(256);
  // The limit is 256 - 11 = 245 bytes, so 246 is the first length to be refused.
  DWORD length = 246;  // more than one block can carry
  EXPECT_FALSE(CryptEncrypt(pub, 0, TRUE, 0, block.data(), &length, 256));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_LEN));

  // The calls use `length` for input and output, so it is set afresh before each one. Here ten
  // plain bytes would be fine, but the 100-byte capacity cannot take the block, and `length` comes
  // back as the 256 bytes needed.
  length = 10;
  EXPECT_FALSE(CryptEncrypt(pub, 0, TRUE, 0, block.data(), &length, 100));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
  EXPECT_EQ(length, 256u);

  Bytes cipher = Encrypt(pub, "x");
  length = 256;
  EXPECT_FALSE(CryptDecrypt(pub, 0, TRUE, 0, cipher.data(), &length)) << "public key only";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_NO_KEY));
  // The altered block should no longer decrypt to valid padding, and that has to surface as an
  // error instead of as wrong plain text.
  cipher[100] ^= 0x55;
  length = 256;
  EXPECT_FALSE(CryptDecrypt(key, 0, TRUE, 0, cipher.data(), &length));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_DATA));
  length = 255;
  EXPECT_FALSE(CryptDecrypt(key, 0, TRUE, 0, cipher.data(), &length));

  DWORD size = 0;
  EXPECT_FALSE(CryptExportKey(pub, 0, PRIVATEKEYBLOB, 0, nullptr, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_KEY_STATE));

  // A destroyed key cannot be used again, nor destroyed twice.
  ASSERT_TRUE(CryptDestroyKey(pub));
  // One byte is a valid length and 256 a sufficient capacity, which leaves the destroyed handle as
  // the only reason for refusal.
  length = 1;
  EXPECT_FALSE(CryptEncrypt(pub, 0, TRUE, 0, block.data(), &length, 256));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_KEY));
  EXPECT_FALSE(CryptDestroyKey(pub));
  EXPECT_FALSE(CryptDestroyKey(12345));
  CryptDestroyKey(key);

  HCRYPTPROV other = 0;
  EXPECT_FALSE(CryptAcquireContext(&other, nullptr, nullptr, 24, CRYPT_VERIFYCONTEXT));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_PROV_TYPE));
  ASSERT_TRUE(CryptAcquireContextA(&other, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT));
  HCRYPTKEY small = 0;
  // 256 bits is too short to be accepted. The refused call must also leave no key behind, which
  // the export that follows checks; 512 bits is accepted further down.
  EXPECT_FALSE(CryptGenKey(other, AT_KEYEXCHANGE, 256u << 16, &small));
  EXPECT_FALSE(CryptExportPublicKeyInfo(other, AT_KEYEXCHANGE, X509_ASN_ENCODING, nullptr, &size))
      << "no key generated in it";
  // Made without CRYPT_EXPORTABLE: both ways of getting the private key out must fail, while the
  // public blob can still be had.
  ASSERT_TRUE(CryptGenKey(other, AT_KEYEXCHANGE, 512u << 16, &small)) << "not exportable";
  EXPECT_FALSE(CryptExportPKCS8(other, AT_KEYEXCHANGE, const_cast<LPSTR>(szOID_RSA_RSA), 0, nullptr, nullptr, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_KEY_STATE));
  EXPECT_FALSE(CryptExportKey(small, 0, PRIVATEKEYBLOB, 0, nullptr, &size));
  EXPECT_TRUE(CryptExportKey(small, 0, PUBLICKEYBLOB, 0, nullptr, &size));
  // A PUBLICKEYBLOB is an 8-byte header, a 12-byte RSA header and the modulus, here 512 / 8 = 64
  // bytes.
  EXPECT_EQ(size, 20u + 64u);
  CryptDestroyKey(small);
  ASSERT_TRUE(CryptReleaseContext(other, 0));
  EXPECT_FALSE(CryptReleaseContext(other, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_UID));
}

// Decoders take bytes from outside: nothing malformed gets through or reads past the end.
TEST_F(CryptoApi, DecodersRefuseMalformedDer) {
  const Bytes& good = Keys().private_der;
  std::vector<Bytes> bad = {
      {},
      {0x30},
      {0x30, 0x80, 0x00, 0x00},              // indefinite length
      {0x30, 0x84, 0xFF, 0xFF, 0xFF, 0xFF},  // longer than the bytes
      {0x04, 0x02, 0x01, 0x02},              // wrong tag
      Bytes(good.begin(), good.begin() + good.size() / 2),
      Keys().public_der,  // a different structure
  };
  for (const Bytes& der : bad) {
    DWORD size = 0;
    // Each entry is tried as both private key layouts, and the size query alone must refuse it, so
    // that a caller never allocates by a length taken from malformed input.
    EXPECT_FALSE(CryptDecodeObjectEx(X509_ASN_ENCODING, PKCS_PRIVATE_KEY_INFO, der.data(),
                                     static_cast<DWORD>(der.size()), 0, nullptr, nullptr, &size));
    EXPECT_FALSE(CryptDecodeObjectEx(X509_ASN_ENCODING, PKCS_RSA_PRIVATE_KEY, der.data(),
                                     static_cast<DWORD>(der.size()), 0, nullptr, nullptr, &size));
  }
  DWORD size = 0;
  // The opposite mix-up: well-formed PKCS#8 offered as a public key. Both layouts open with a
  // SEQUENCE, so the difference shows only further in.
  EXPECT_FALSE(CryptDecodeObjectEx(X509_ASN_ENCODING, X509_PUBLIC_KEY_INFO, good.data(),
                                   static_cast<DWORD>(good.size()), 0, nullptr, nullptr, &size));

  // A decode into a buffer too small says how much it needs.
  size = 10;
  Bytes small(10);
  EXPECT_FALSE(CryptDecodeObjectEx(X509_ASN_ENCODING, X509_PUBLIC_KEY_INFO, Keys().public_der.data(),
                                   static_cast<DWORD>(Keys().public_der.size()), 0, nullptr, small.data(), &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
  // The size needed covers the structure and also the data behind its pointers; the modulus alone
  // takes 256 bytes of that.
  EXPECT_GT(size, sizeof(CERT_PUBLIC_KEY_INFO) + 270);
}

// Reference text in lines of 64 characters, each ended by a bare line feed. Writes go in at the
// base64 filter and collect in the memory BIO behind it. The flush is what writes the last
// incomplete group and its padding.
std::string OpenSslBase64Lines(const Bytes& bytes) {
  BIO* b64 = BIO_new(BIO_f_base64());
  BIO* mem = BIO_new(BIO_s_mem());
  BIO_push(b64, mem);
  BIO_write(b64, bytes.data(), static_cast<int>(bytes.size()));
  (void)BIO_flush(b64);
  char* data = nullptr;
  const long n = BIO_get_mem_data(mem, &data);
  // `data` belongs to the memory BIO, so the text is copied before the chain is freed.
  std::string text(data, static_cast<size_t>(n));
  BIO_free_all(b64);
  return text;
}

// Reference text in a single line: four characters for each three bytes begun, plus the terminator
// that EVP_EncodeBlock writes but does not count. Four bytes reserve 4 * 2 + 1 = 9 characters and
// `n` is 8.
std::string OpenSslBase64Line(const Bytes& bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(n));
  return text;
}

TEST(CryptoApiBase64, FormsMatchOpenSsl) {
  // The lengths sit at the edges: 1, 2 and 3 bytes end in two, one and no padding characters, and
  // 48 bytes fill exactly one line of 64, with 47 and 49 on either side.
  for (size_t length : {1u, 2u, 3u, 47u, 48u, 49u, 96u, 100u, 256u, 1217u}) {
    Bytes bytes(length);
    // 37 is odd, so 256 bytes in a row take each byte value once.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<BYTE>(i * 37 + length);
    std::string lines = OpenSslBase64Lines(bytes);
    std::string crlf;
    // CryptoAPI ends its lines with CR LF where OpenSSL writes LF alone, so the expected text is
    // converted first.
    for (char c : lines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    EXPECT_EQ(Base64(bytes, CRYPT_STRING_BASE64), crlf) << length;
    EXPECT_EQ(Base64(bytes, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF), OpenSslBase64Line(bytes)) << length;
    // The decoder must take all three line styles, whichever side wrote the text.
    for (const std::string& text : {crlf, lines, OpenSslBase64Line(bytes)}) {
      Bytes back;
      ASSERT_TRUE(Unbase64(text, CRYPT_STRING_BASE64, back)) << length;
      EXPECT_EQ(back, bytes) << length;
    }
  }
}

TEST(CryptoApiBase64, DecodingForms) {
  // White space and missing padding are tolerated: "QUI" reads as "AB" just like "QUI=". A lone
  // character, data after padding, surplus padding, a foreign character and the empty text are
  // refused. The header form needs both its BEGIN and END lines. Only CRYPT_STRING_ANY falls back
  // to taking the text as raw bytes.
  const struct {
    const char* text;
    DWORD flags;
    bool ok;
    const char* bytes;
    DWORD form;
  } kCases[] = {
      {"QUJD", CRYPT_STRING_BASE64, true, "ABC", CRYPT_STRING_BASE64},
      {" QU\r\nJD ", CRYPT_STRING_BASE64, true, "ABC", CRYPT_STRING_BASE64},
      {"QUI=", CRYPT_STRING_BASE64, true, "AB", CRYPT_STRING_BASE64},
      {"QUI", CRYPT_STRING_BASE64, true, "AB", CRYPT_STRING_BASE64},
      {"QQ==", CRYPT_STRING_BASE64, true, "A", CRYPT_STRING_BASE64},
      {"Q", CRYPT_STRING_BASE64, false, "", 0},
      {"QUI=QUJD", CRYPT_STRING_BASE64, false, "", 0},
      {"QQ===", CRYPT_STRING_BASE64, false, "", 0},
      {"QU*D", CRYPT_STRING_BASE64, false, "", 0},
      {"", CRYPT_STRING_BASE64, false, "", 0},
      {"-----BEGIN X-----\nQUJD\n-----END X-----\n", CRYPT_STRING_BASE64HEADER, true, "ABC", CRYPT_STRING_BASE64HEADER},
      {"QUJD", CRYPT_STRING_BASE64HEADER, false, "", 0},
      {"-----BEGIN X-----\nQUJD\n", CRYPT_STRING_BASE64HEADER, false, "", 0},
      {"QUJD", CRYPT_STRING_BASE64_ANY, true, "ABC", CRYPT_STRING_BASE64},
      {"not base64!", CRYPT_STRING_BASE64_ANY, false, "", 0},
      {"not base64!", CRYPT_STRING_ANY, true, "not base64!", CRYPT_STRING_BINARY},
  };
  for (const auto& c : kCases) {
    Bytes out;
    DWORD form = 99;
    EXPECT_EQ(Unbase64(c.text, c.flags, out, &form), c.ok) << c.text;
    // Refused rows state no bytes or form, so there is nothing more to compare.
    if (!c.ok) continue;
    EXPECT_EQ(Text(out), c.bytes) << c.text;
    EXPECT_EQ(form, c.form) << c.text;
  }
}

TEST(CryptoApiBase64, BufferRules) {
  const BYTE bytes[] = {1, 2, 3, 4};
  DWORD size = 0;
  ASSERT_TRUE(CryptBinaryToStringA(bytes, 4, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, nullptr, &size));
  EXPECT_EQ(size, 9u) << "eight characters and the terminator";
  char text[9];
  // One short: the eight characters would fit, but not the terminator.
  DWORD small = 8;
  EXPECT_FALSE(CryptBinaryToStringA(bytes, 4, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text, &small));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
  // Raw bytes are a form the decoder can report but the encoder does not produce.
  EXPECT_FALSE(CryptBinaryToStringA(bytes, 4, CRYPT_STRING_BINARY, nullptr, &size));

  BYTE out[2];
  DWORD out_size = sizeof out;
  EXPECT_FALSE(CryptStringToBinaryA("AQIDBA==", 0, CRYPT_STRING_BASE64, out, &out_size, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
  // The capacity of 2 that went in has been replaced by the 4 bytes needed.
  EXPECT_EQ(out_size, 4u);
  // cchString counts the characters to read, so a longer text may follow.
  BYTE four[4];
  DWORD four_size = sizeof four;
  // The 8 covers just "AQIDBA==". Reading on would meet data after the padding, which
  // DecodingForms shows to be an error.
  ASSERT_TRUE(CryptStringToBinaryA("AQIDBA==garbage", 8, CRYPT_STRING_BASE64, four, &four_size, nullptr, nullptr));
  EXPECT_EQ(four_size, 4u);
}

}  // namespace
