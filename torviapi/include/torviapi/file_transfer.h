// The file-transfer stream: whole files the trade server sends as runs of binary packets
// (the symbol archive "symbols.zip" after LOAD_ALL_SYMBOLS_LIST).
//
// A packet is the payload of a frame with option byte 3: a packed 291-byte header, then
// DataSize bytes of the file. A file of at most 1024 bytes comes in one packet; a larger
// one as a first packet (SentSize == DataSize), middle packets and a last packet
// (SentSize == FileSize), in order. The file is written in the program folder
// (torviapi/server_file_folder.h), never relative to the working directory, under the last
// component of FileName.
//
// What the server may name is bounded: only the last path component is used, so neither
// "..\" nor "/" leaves the folder; a name that is not a plain file name, or that would
// replace one of the program's own files (executables, libraries, scripts, the Config
// folder), is refused and its transfer dropped. A packet whose real length is shorter than
// its header says is ignored. A middle or last packet that does not continue the open file
// exactly where it stands (a missing, repeated or reordered packet) drops the whole file,
// so a damaged archive never stands in for a good one.
//
// Packets arrive on the trade session's decode thread, one at a time; the file under way is
// the API object's (CTorviApi::Impl), so no lock is needed.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_FILE_TRANSFER_H_
#define TORVIAPI_INCLUDE_TORVIAPI_FILE_TRANSFER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "torviapi/torvi_api.h"

#pragma pack(push, 1)

struct FileTransferHeader {
  int PacketType;      // 1025 or 1026, handled alike
  char Reserved[20];   // not read
  char FileName[255];  // GBK
  int FileSize;        // the whole file
  int SentSize;        // bytes of the file up to and including this packet
  int DataSize;        // bytes of data following the header
};

#pragma pack(pop)

static_assert(sizeof(FileTransferHeader) == 291, "the file-transfer header is 291 bytes");

// The frame option of file-transfer packets.
inline constexpr unsigned int kFileTransferOption = 3;
// Files up to this size travel in one packet.
inline constexpr int kSinglePacketFileSize = 1024;

// True when `name` is a plain file name: not empty, "." or "..", no separator, drive or
// stream ":", no character a file name cannot hold, no trailing dot or blank.
bool IsPlainFileName(std::u16string_view name);

// True when `name` may be written in `folder` for the server: a plain file name that names
// none of the program's own files there.
bool IsServerFileName(std::u16string_view name, const std::u16string& folder);

// The name a transfer is written under in the program folder: the last component of the
// GBK `file_name` in UTF-16, or empty when IsServerFileName refuses it.
std::u16string FileTransferTargetName(const std::string& file_name);

// The stream handler of the API object: accepts one packet (`option`, payload, length) and
// writes it as the rules above say. Packets that are not file-transfer packets are ignored.
void HandleFileTransferStream(CTorviApi::Impl* api, unsigned int option, const char* data, unsigned int length);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_FILE_TRANSFER_H_
