/*
 * Keeps an RSA key in two forms side by side: an OpenSSL key for encrypting and decrypting, and
 * plain big-endian byte strings for the conversions. The blob and DER readers yield only the
 * numbers, which RsaKey::FromNumbers then turns into a usable key, and the writers start from the
 * same numbers. Blobs hold little-endian fields of fixed width, while DER items are big-endian and
 * carry their own lengths. Both readers strip padding, because the size checks and ModulusBytes
 * count on numbers without leading zeros.
 */
#include "rsa_key.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "crypt/crypto_api.h"
#include "der.h"

namespace crypt_internal {
namespace {

constexpr DWORD kMagicPublic = 0x31415352;   // "RSA1"
constexpr DWORD kMagicPrivate = 0x32415352;  // "RSA2"
constexpr size_t kBlobHeaderBytes = sizeof(BLOBHEADER) + sizeof(RSAPUBKEY);
// PutRaw and the memcpy reads use these structures' memory layout as the blob format, so padding
// in either would shift the fields after it.
static_assert(kBlobHeaderBytes == 20);
// 512 to 16384 bits: what the provider generates, and room for one PKCS#1 block.
constexpr size_t kMinModulusBytes = 64;
constexpr size_t kMaxModulusBytes = 2048;

using BignumPtr = std::unique_ptr<BIGNUM, decltype(&BN_clear_free)>;

BignumPtr ToBignum(std::string_view magnitude) {
  return BignumPtr(
      BN_bin2bn(reinterpret_cast<const unsigned char*>(magnitude.data()), static_cast<int>(magnitude.size()), nullptr),
      BN_clear_free);
}

// BN_num_bytes gives the shortest length that holds the number, so the result has no leading
// zeros, and zero becomes "".
std::string FromBignum(const BIGNUM* bn) {
  std::string bytes(static_cast<size_t>(BN_num_bytes(bn)), '\0');
  BN_bn2bin(bn, reinterpret_cast<unsigned char*>(bytes.data()));
  return bytes;
}

// Ties an OpenSSL parameter name to the member that holds its number, so that NumbersOf and Build
// work from the same two tables.
struct NumberField {
  const char* param;
  std::string RsaNumbers::*member;
};

constexpr std::array kPublicFields = {
    NumberField{OSSL_PKEY_PARAM_RSA_N, &RsaNumbers::n},
    NumberField{OSSL_PKEY_PARAM_RSA_E, &RsaNumbers::e},
};
constexpr std::array kPrivateFields = {
    NumberField{OSSL_PKEY_PARAM_RSA_D, &RsaNumbers::d},
    NumberField{OSSL_PKEY_PARAM_RSA_FACTOR1, &RsaNumbers::p},
    NumberField{OSSL_PKEY_PARAM_RSA_FACTOR2, &RsaNumbers::q},
    NumberField{OSSL_PKEY_PARAM_RSA_EXPONENT1, &RsaNumbers::dp},
    NumberField{OSSL_PKEY_PARAM_RSA_EXPONENT2, &RsaNumbers::dq},
    NumberField{OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &RsaNumbers::qinv},
};

std::optional<RsaNumbers> NumbersOf(const EVP_PKEY* pkey, bool with_private) {
  RsaNumbers numbers;
  auto read = [&](const NumberField& field) {
    // A null pointer makes OpenSSL allocate the number, which is then this function's to free.
    // BN_clear_free also wipes it, as it may be a private part.
    BIGNUM* bn = nullptr;
    if (!EVP_PKEY_get_bn_param(pkey, field.param, &bn)) return false;
    numbers.*field.member = FromBignum(bn);
    BN_clear_free(bn);
    return true;
  };
  if (!std::all_of(kPublicFields.begin(), kPublicFields.end(), read)) return std::nullopt;
  if (with_private && !std::all_of(kPrivateFields.begin(), kPrivateFields.end(), read)) {
    return std::nullopt;
  }
  return numbers;
}

std::shared_ptr<EVP_PKEY> Wrap(EVP_PKEY* pkey) { return std::shared_ptr<EVP_PKEY>(pkey, EVP_PKEY_free); }

// Cuts a little-endian number of `width` bytes off the front of `in`.
std::string TakeLittleEndian(std::string_view& in, size_t width) {
  // `in` must hold at least `width` bytes: substr would quietly give fewer, but removing more than
  // is there is undefined. FromKeyBlob makes sure of it by checking the whole blob's length first.
  std::string number(in.substr(0, width));
  in.remove_prefix(width);
  std::reverse(number.begin(), number.end());
  // The field's padding is now in front and is cut off: 01 00 on the wire is reversed to 00 01 and
  // becomes 01. A field of zeros becomes "".
  const size_t first = number.find_first_not_of('\0');
  return first == std::string::npos ? std::string() : number.substr(first);
}

// Appends `magnitude` as a little-endian number of `width` bytes; false when it is wider.
bool PutLittleEndian(std::string& out, std::string_view magnitude, size_t width) {
  if (magnitude.size() > width) return false;
  out.append(magnitude.rbegin(), magnitude.rend());
  // The padding goes last, at the most significant end: 01 00 01 in four bytes is 01 00 01 00.
  out.append(width - magnitude.size(), '\0');
  return true;
}

template <class T>
void PutRaw(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::optional<std::shared_ptr<EVP_PKEY>> Build(const RsaNumbers& numbers) {
  std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  if (!builder) return std::nullopt;
  // The builder keeps pointers to these numbers, not copies, until OSSL_PARAM_BLD_to_param runs,
  // so they must live past that call. Growth of the vector moves the owning pointers but not the
  // numbers.
  std::vector<BignumPtr> values;
  auto push = [&](const NumberField& field) {
    values.push_back(ToBignum(numbers.*field.member));
    return values.back() && OSSL_PARAM_BLD_push_BN(builder.get(), field.param, values.back().get());
  };
  // The private exponent alone decides between a pair and a public key. With it present, the
  // primes and the other private numbers are handed over as well.
  const bool with_private = numbers.HasPrivate();
  if (!std::all_of(kPublicFields.begin(), kPublicFields.end(), push) ||
      (with_private && !std::all_of(kPrivateFields.begin(), kPrivateFields.end(), push))) {
    return std::nullopt;
  }
  std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(builder.get()),
                                                                 OSSL_PARAM_free);
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                                                  EVP_PKEY_CTX_free);
  EVP_PKEY* pkey = nullptr;
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
      EVP_PKEY_fromdata(ctx.get(), &pkey, with_private ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) <= 0) {
    return std::nullopt;
  }
  return Wrap(pkey);
}

using CryptOperation = int (*)(EVP_PKEY_CTX*, unsigned char*, size_t*, const unsigned char*, size_t);

// Runs one PKCS#1 v1.5 operation on a single block. The padding takes at least 11 bytes, so a
// 256-byte modulus encrypts at most 245 bytes, and longer input gives std::nullopt.
std::optional<std::string> RunPkcs1(EVP_PKEY* pkey, bool encrypt, std::string_view in) {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, pkey, nullptr),
                                                                  EVP_PKEY_CTX_free);
  const CryptOperation operation = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
  if (!ctx || (encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0) {
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(in.data());
  size_t size = 0;
  // With no output buffer the call only reports how much room is needed. The second call takes
  // that as the capacity and replaces it with the length written.
  if (operation(ctx.get(), nullptr, &size, data, in.size()) <= 0) return std::nullopt;
  std::string out(size, '\0');
  if (operation(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, data, in.size()) <= 0) {
    return std::nullopt;
  }
  // A decrypted text is usually shorter than the room asked for, so the unused tail has to go.
  out.resize(size);
  return out;
}

}  // namespace

std::optional<RsaKey> RsaKey::Generate(unsigned bits) {
  EVP_PKEY* raw = EVP_RSA_gen(bits);
  if (!raw) return std::nullopt;
  // Takes ownership before the numbers are read, so the key is freed if that fails.
  std::shared_ptr<EVP_PKEY> pkey = Wrap(raw);
  std::optional<RsaNumbers> numbers = NumbersOf(pkey.get(), true);
  if (!numbers) return std::nullopt;
  return RsaKey(std::move(pkey), std::move(*numbers));
}

std::optional<RsaKey> RsaKey::FromNumbers(const RsaNumbers& numbers) {
  // The sizes are byte counts, so `n` must come without leading zeros for the limits to mean
  // anything.
  if (numbers.n.size() < kMinModulusBytes || numbers.n.size() > kMaxModulusBytes || numbers.e.empty()) {
    return std::nullopt;
  }
  std::optional<std::shared_ptr<EVP_PKEY>> pkey = Build(numbers);
  if (!pkey) return std::nullopt;
  return RsaKey(std::move(*pkey), numbers);
}

std::optional<std::string> RsaKey::Encrypt(std::string_view plain) const { return RunPkcs1(pkey_.get(), true, plain); }

std::optional<std::string> RsaKey::Decrypt(std::string_view cipher) const {
  if (!HasPrivate()) return std::nullopt;
  return RunPkcs1(pkey_.get(), false, cipher);
}

std::string ToKeyBlob(const RsaNumbers& numbers, bool with_private) {
  const size_t modulus = numbers.n.size();
  // The blob header has only 32 bits for the public exponent.
  if (modulus == 0 || numbers.e.empty() || numbers.e.size() > sizeof(DWORD)) return {};
  // Each prime and the numbers derived from it get half the modulus, rounded up: a 129-byte
  // modulus gives 65-byte fields.
  const size_t half = (modulus + 1) / 2;
  uint32_t exponent = 0;
  for (unsigned char b : numbers.e) exponent = exponent << 8 | b;
  std::string blob;
  PutRaw(blob, BLOBHEADER{static_cast<BYTE>(with_private ? PRIVATEKEYBLOB : PUBLICKEYBLOB), CUR_BLOB_VERSION, 0,
                          CALG_RSA_KEYX});
  // The bit length is the byte count times 8, so a 1023-bit modulus is recorded as 1024.
  // KeyBlobSize accepts whole bytes only.
  PutRaw(blob, RSAPUBKEY{with_private ? kMagicPrivate : kMagicPublic, static_cast<DWORD>(modulus * 8), exponent});
  PutLittleEndian(blob, numbers.n, modulus);
  if (!with_private) return blob;
  for (const std::string* part : {&numbers.p, &numbers.q, &numbers.dp, &numbers.dq, &numbers.qinv}) {
    // Primes of unequal size can need more than half the modulus. The layout cannot hold them, so
    // the whole blob is given up.
    if (!PutLittleEndian(blob, *part, half)) return {};
  }
  PutLittleEndian(blob, numbers.d, modulus);
  return blob;
}

size_t KeyBlobSize(const void* blob) {
  BLOBHEADER header;
  RSAPUBKEY rsa;
  // Copying the headers out avoids any demand on the alignment of `blob`.
  std::memcpy(&header, blob, sizeof header);
  std::memcpy(&rsa, static_cast<const char*>(blob) + sizeof header, sizeof rsa);
  const bool with_private = header.bType == PRIVATEKEYBLOB;
  if ((header.bType != PUBLICKEYBLOB && !with_private) || header.bVersion != CUR_BLOB_VERSION ||
      header.aiKeyAlg != CALG_RSA_KEYX || rsa.magic != (with_private ? kMagicPrivate : kMagicPublic) ||
      rsa.bitlen < 512 || rsa.bitlen % 8 != 0 || rsa.bitlen > 16384 || rsa.pubexp == 0) {
    return 0;
  }
  const size_t modulus = rsa.bitlen / 8;
  const size_t half = (modulus + 1) / 2;
  // With 2048 bits, `modulus` is 256 and `half` 128: a public blob takes 20 + 256 = 276 bytes, and
  // a private one 5 * 128 + 256 more, 1172.
  return kBlobHeaderBytes + modulus + (with_private ? 5 * half + modulus : 0);
}

std::optional<RsaNumbers> FromKeyBlob(std::string_view blob) {
  if (blob.size() < kBlobHeaderBytes) return std::nullopt;
  const size_t needed = KeyBlobSize(blob.data());
  // This check covers all the fields cut off below. Bytes beyond `needed` are ignored.
  if (needed == 0 || blob.size() < needed) return std::nullopt;
  BLOBHEADER header;
  RSAPUBKEY rsa;
  std::memcpy(&header, blob.data(), sizeof header);
  std::memcpy(&rsa, blob.data() + sizeof header, sizeof rsa);
  const bool with_private = header.bType == PRIVATEKEYBLOB;
  const size_t modulus = rsa.bitlen / 8;
  const size_t half = (modulus + 1) / 2;
  std::string_view rest = blob.substr(kBlobHeaderBytes);
  RsaNumbers numbers;
  // Yields the shortest big-endian form, 65537 becoming 01 00 01. KeyBlobSize has refused zero, so
  // `e` is not empty.
  for (DWORD e = rsa.pubexp; e; e >>= 8) numbers.e.insert(numbers.e.begin(), static_cast<char>(e & 0xFF));
  numbers.n = TakeLittleEndian(rest, modulus);
  if (with_private) {
    for (std::string* part : {&numbers.p, &numbers.q, &numbers.dp, &numbers.dq, &numbers.qinv}) {
      *part = TakeLittleEndian(rest, half);
    }
    numbers.d = TakeLittleEndian(rest, modulus);
    // An empty `d` would make HasPrivate report a public key, although the header announced a
    // pair.
    if (numbers.d.empty()) return std::nullopt;
  }
  // A zero top byte was stripped as padding, leaving the modulus shorter than the header says.
  // Refusing it keeps ModulusBytes equal to the blob's field width.
  if (numbers.n.size() != modulus) return std::nullopt;
  return numbers;
}

std::string ToRsaPublicKeyDer(const RsaNumbers& numbers) {
  return DerItem(kDerSequence, DerUnsigned(numbers.n) + DerUnsigned(numbers.e));
}

// The item order is fixed by PKCS#1 and puts `d` before the primes, whereas the key blob has it
// last. FromRsaPrivateKeyDer reads in the same order.
std::string ToRsaPrivateKeyDer(const RsaNumbers& numbers) {
  std::string content = DerUnsigned("");  // version 0: two primes
  for (const std::string* part :
       {&numbers.n, &numbers.e, &numbers.d, &numbers.p, &numbers.q, &numbers.dp, &numbers.dq, &numbers.qinv}) {
    content += DerUnsigned(*part);
  }
  return DerItem(kDerSequence, content);
}

namespace {

std::optional<std::string> NextUnsigned(DerReader& reader) {
  const std::optional<std::string_view> content = reader.Next(kDerInteger);
  if (!content) return std::nullopt;
  return UnsignedOf(*content);
}

}  // namespace

std::optional<RsaNumbers> FromRsaPublicKeyDer(std::string_view der) {
  DerReader outer(der);
  const std::optional<std::string_view> sequence = outer.Next(kDerSequence);
  if (!sequence) return std::nullopt;
  DerReader reader(*sequence);
  RsaNumbers numbers;
  std::optional<std::string> n = NextUnsigned(reader);
  std::optional<std::string> e = NextUnsigned(reader);
  // Zero decodes to "", so the empty tests refuse a zero modulus or exponent. The sequence must
  // also end right after the two numbers.
  if (!n || !e || n->empty() || e->empty() || !reader.AtEnd()) return std::nullopt;
  numbers.n = std::move(*n);
  numbers.e = std::move(*e);
  return numbers;
}

std::optional<RsaNumbers> FromRsaPrivateKeyDer(std::string_view der) {
  DerReader outer(der);
  const std::optional<std::string_view> sequence = outer.Next(kDerSequence);
  if (!sequence) return std::nullopt;
  DerReader reader(*sequence);
  const std::optional<std::string> version = NextUnsigned(reader);
  // UnsignedOf strips all zero bytes, so version 0 arrives as an empty string.
  if (!version || !version->empty()) return std::nullopt;  // other versions hold more primes
  RsaNumbers numbers;
  for (std::string* part :
       {&numbers.n, &numbers.e, &numbers.d, &numbers.p, &numbers.q, &numbers.dp, &numbers.dq, &numbers.qinv}) {
    std::optional<std::string> value = NextUnsigned(reader);
    if (!value) return std::nullopt;
    *part = std::move(*value);
  }
  if (!reader.AtEnd() || numbers.n.empty() || numbers.e.empty() || numbers.d.empty()) {
    return std::nullopt;
  }
  return numbers;
}

}  // namespace crypt_internal
