/*
 * Turns file-transfer packets into files on disk. OnPacket checks the header and the data size,
 * then chooses by the announced total: WholeFile writes and closes a small file in one call, while
 * a larger one is opened by FirstPacket and extended by NextPacket, which FirstPacket also uses
 * for its own data. Between calls the open file, its path, the bytes written and the expected
 * total are kept, and a null file_ means that no download is open. Abandon deletes an unfinished
 * file and resets that state.
 */
#include "report_pdf_writer.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "base/logging.h"
#include "report_download_path.h"

static_assert(std::endian::native == std::endian::little, "packet fields are read as they lie");

namespace {

// The file-transfer packet: a 291-byte little-endian header, then the data.
constexpr unsigned int kHeaderSize = 291;
constexpr size_t kTypeOffset = 0;
constexpr size_t kNameOffset = 24;
// The name field ends where the sizes begin, 24 + 255 = 279, and the three sizes end where the
// data begins, 279 + 3 * 4 = 291.
constexpr size_t kNameWidth = 255;
constexpr size_t kTotalSizeOffset = 279;
constexpr size_t kSentSizeOffset = 283;
constexpr size_t kDataSizeOffset = 287;
constexpr int kFilePacketType = 1025;
constexpr int kFilePacketType2 = 1026;
// Files up to this size come whole in one packet.
constexpr unsigned int kSinglePacketLimit = 102400;

// Copies the bytes because the size fields lie at odd offsets, where an int must not be read
// through a pointer.
int ReadInt(const char* data, size_t offset) {
  int value;
  std::memcpy(&value, data + offset, sizeof(value));
  return value;
}

// A name that fills all 255 bytes has no terminator, so the search stops at the field's width. The
// view points into the packet and is valid only as long as the packet is.
std::string_view FileNameOf(const char* data) {
  const char* name = data + kNameOffset;
  return std::string_view(name, strnlen(name, kNameWidth));
}

// A new, empty file at `path`: whatever was there is removed first, so that a second
// download replaces the first, and the exclusive open never follows a link left in its place.
std::FILE* CreateEmptyFile(const std::string& path) {
  std::remove(path.c_str());
  // "x" makes the open fail if the old file could not be removed; the callers then refuse the
  // packet.
  return std::fopen(path.c_str(), "wbx");
}

bool WriteAll(std::FILE* file, const char* bytes, int size) {
  return size == 0 || std::fwrite(bytes, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
}

}  // namespace

CReportPdfWriter::~CReportPdfWriter() { Abandon(); }

void CReportPdfWriter::Abandon() {
  // Makes a second call harmless, so the destructor and FirstPacket can call this without
  // checking.
  if (!file_) return;
  // Closed before it is removed, since Windows does not normally delete a file that stdio holds
  // open.
  std::fclose(file_);
  file_ = nullptr;
  std::remove(path_.c_str());
  path_.clear();
  written_ = 0;
  total_ = 0;
}

CReportPdfWriter::Result CReportPdfWriter::OnPacket(const std::u16string& folder, const char* data,
                                                    unsigned int length) {
  // The length check also keeps length - kHeaderSize below from wrapping around.
  if (!data || length < kHeaderSize) return Result::kIgnored;
  const int type = ReadInt(data, kTypeOffset);
  if (type != kFilePacketType && type != kFilePacketType2) return Result::kIgnored;
  const int total = ReadInt(data, kTotalSizeOffset);
  const int sent = ReadInt(data, kSentSizeOffset);
  const int size = ReadInt(data, kDataSizeOffset);
  // A packet of 391 bytes holds 100 data bytes, so a size of 101 is refused.
  if (size < 0 || static_cast<unsigned int>(size) > length - kHeaderSize) {
    LOG(WARNING) << "Report file packet announces " << size << " data bytes but holds " << length - kHeaderSize
                 << "; download abandoned";
    Abandon();
    return Result::kRefused;
  }
  const char* bytes = data + kHeaderSize;
  // Compared unsigned, so that a negative total counts as large.
  if (static_cast<unsigned int>(total) <= kSinglePacketLimit) return WholeFile(folder, data, bytes, size);
  // sent counts the bytes up to and including this packet. A file of 250000 bytes in packets of
  // 100000 gives sent 100000 (equal to size, so the first), then 200000, then 250000 with size
  // 50000.
  if (sent == size && sent != total) return FirstPacket(folder, data, bytes, size, total);
  return NextPacket(bytes, size, sent, total);
}

CReportPdfWriter::Result CReportPdfWriter::WholeFile(const std::u16string& folder, const char* packet,
                                                     const char* bytes, int size) {
  const int total = ReadInt(packet, kTotalSizeOffset);
  std::string path;
  if (size != total || !MakeReportDownloadPath(folder, FileNameOf(packet), path)) {
    LOG(WARNING) << "Report file \"" << FileNameOf(packet) << "\" (" << size << " of " << total << " bytes) refused";
    return Result::kRefused;
  }
  std::FILE* file = CreateEmptyFile(path);
  if (!file) return Result::kRefused;
  const bool written = WriteAll(file, bytes, size);
  // fclose writes out what is still buffered, so its failure counts as a failed write. It stands
  // first in the condition so that the file is closed even when WriteAll failed.
  if (std::fclose(file) != 0 || !written) {
    std::remove(path.c_str());
    return Result::kRefused;
  }
  return Result::kCompleted;
}

CReportPdfWriter::Result CReportPdfWriter::FirstPacket(const std::u16string& folder, const char* packet,
                                                       const char* bytes, int size, int total) {
  // One download at a time: a new one means the last will never be finished.
  Abandon();
  std::string path;
  if (!MakeReportDownloadPath(folder, FileNameOf(packet), path)) {
    LOG(WARNING) << "Report file \"" << FileNameOf(packet) << "\" refused";
    return Result::kRefused;
  }
  file_ = CreateEmptyFile(path);
  if (!file_) return Result::kRefused;
  path_ = path;
  total_ = total;
  written_ = 0;
  // The first packet passes the same order check as the others: written_ is 0, so sent must equal
  // size.
  return NextPacket(bytes, size, size, total);
}

CReportPdfWriter::Result CReportPdfWriter::NextPacket(const char* bytes, int size, int sent, int total) {
  if (!file_) return Result::kIgnored;
  // After 100000 bytes, a packet of 100000 must announce 200000; a repeated packet announces
  // 100000 again and ends the download. A negative total is refused here too, because sent is then
  // greater than total_.
  if (total != total_ || sent > total_ || sent != written_ + size) {
    LOG(WARNING) << "Report file packet out of order (" << sent << " of " << total << " bytes after " << written_
                 << "); download abandoned";
    Abandon();
    return Result::kRefused;
  }
  // Flushed for each packet, so that a full disk shows at the packet that caused it.
  if (!WriteAll(file_, bytes, size) || std::fflush(file_) != 0) {
    Abandon();
    return Result::kRefused;
  }
  written_ = sent;
  if (sent != total_) return Result::kWritten;
  const bool closed = std::fclose(file_) == 0;
  // Cleared at once, so that a later Abandon neither closes the file again nor deletes the
  // finished download.
  file_ = nullptr;
  if (!closed) std::remove(path_.c_str());
  path_.clear();
  return closed ? Result::kCompleted : Result::kRefused;
}
