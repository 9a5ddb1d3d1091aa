#include "updater/upgrade_packet.h"

#include <algorithm>
#include <cstring>

namespace updater {

void PutInt32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetInt32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

void PutField(std::string& bytes, std::size_t at, std::size_t width, std::string_view text) {
  const std::size_t length = std::min(text.size(), width - 1);
  std::memcpy(&bytes[at], text.data(), length);
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at + length),
            bytes.begin() + static_cast<std::ptrdiff_t>(at + width), '\0');
}

bool GetField(std::string_view bytes, std::size_t at, std::size_t width, std::string* text) {
  const std::string_view field = bytes.substr(at, width);
  const std::size_t nul = field.find('\0');
  if (field.size() < width || nul == std::string_view::npos) return false;
  text->assign(field.substr(0, nul));
  return true;
}

std::string MakeRequest(int type, std::uint32_t number, std::string_view body) {
  std::string packet(kRequestHeader, '\0');
  PutInt32(packet, 0, static_cast<std::uint32_t>(type));
  PutInt32(packet, 4, number);
  packet += body;
  return packet;
}

std::string VersionBody(std::string_view version) {
  std::string body(kVersionWidth, '\0');
  PutField(body, 0, kVersionWidth, version);
  return body;
}

std::string FileBody(const UpgradeRecord& record) {
  std::string body(kNameField + kVersionWidth, '\0');
  PutField(body, 0, kNameField, record.name);
  PutField(body, kNameField, kVersionWidth, record.version);
  return body;
}

std::string PackageBody(const UpgradeRecord& record, std::uint32_t held) {
  std::string body = FileBody(record) + std::string(8, '\0');
  PutInt32(body, kNameField + kVersionWidth, record.size);
  PutInt32(body, kNameField + kVersionWidth + 4, held);
  return body;
}

bool ParseRecords(std::string_view body, std::uint32_t count, std::vector<UpgradeRecord>* records) {
  if (static_cast<std::uint64_t>(count) * kRecordSize > body.size()) return false;
  std::vector<UpgradeRecord> parsed(count);
  for (std::uint32_t n = 0; n < count; ++n) {
    const std::size_t at = n * kRecordSize;
    UpgradeRecord& record = parsed[n];
    const std::uint32_t size = GetInt32(body, at + kNameField + kVersionWidth);
    if (!GetField(body, at, kNameField, &record.name) ||
        !GetField(body, at + kNameField, kVersionWidth, &record.version) || size > 0x7FFFFFFFu) {
      return false;
    }
    record.size = size;
  }
  *records = std::move(parsed);
  return true;
}

bool ParseChunk(std::string_view body, UpgradeChunk* chunk) {
  if (body.size() < kChunkHeader || !GetField(body, 0, kVersionWidth, &chunk->version) ||
      !GetField(body, kVersionWidth, kNameField, &chunk->name)) {
    return false;
  }
  chunk->size = GetInt32(body, kVersionWidth + kNameField);
  chunk->end = GetInt32(body, kVersionWidth + kNameField + 4);
  chunk->length = GetInt32(body, kVersionWidth + kNameField + 8);
  if (chunk->length > body.size() - kChunkHeader) return false;
  chunk->data = body.data() + kChunkHeader;
  return true;
}

}  // namespace updater
