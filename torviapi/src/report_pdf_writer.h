// CReportPdfWriter: writes the file-transfer packets of report PDF downloads into the
// download folder, one file at a time.
//
// A packet is trusted only as far as it holds: its data length is checked against the
// bytes that really arrived, and every packet after the first must continue the file
// exactly where the last one ended. A download that breaks either rule, or whose write
// fails, is abandoned and its partial file removed, so a report pane never opens a cut or
// spliced PDF. Not thread-safe: the owner serialises the calls (the report API's lock).

#ifndef TORVIAPI_SRC_REPORT_PDF_WRITER_H_
#define TORVIAPI_SRC_REPORT_PDF_WRITER_H_

#include <cstdint>
#include <cstdio>
#include <string>

class CReportPdfWriter {
 public:
  // What one packet did; for the log and the tests.
  enum class Result { kIgnored, kRefused, kWritten, kCompleted };

  CReportPdfWriter() = default;
  CReportPdfWriter(const CReportPdfWriter&) = delete;
  CReportPdfWriter& operator=(const CReportPdfWriter&) = delete;
  // An unfinished download is abandoned.
  ~CReportPdfWriter();

  // One packet of `length` bytes; `folder` is the download folder (ending in "\", or empty
  // while none is set).
  Result OnPacket(const std::u16string& folder, const char* data, unsigned int length);

  // Closes and removes the file of an unfinished download; nothing when none is open.
  void Abandon();
  bool has_open_download() const { return file_ != nullptr; }

 private:
  Result WholeFile(const std::u16string& folder, const char* packet, const char* bytes, int size);
  Result FirstPacket(const std::u16string& folder, const char* packet, const char* bytes, int size, int total);
  Result NextPacket(const char* bytes, int size, int sent, int total);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::int64_t written_ = 0;
  int total_ = 0;
};

#endif  // TORVIAPI_SRC_REPORT_PDF_WRITER_H_
