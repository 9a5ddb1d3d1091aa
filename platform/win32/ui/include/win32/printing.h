// Printing: the one printer there is writes PDF files.
//
// CreateDC with the device "PDF" (or no device: the default printer) gives a printer DC
// over an A4 portrait page of 150 dots per inch (HORZRES 1240, VERTRES 1754, LOGPIXELSX/Y
// 150); GDI draws on it as on any DC, in page pixels. A print job runs StartDoc, then
// StartPage ... EndPage for each page, then EndDoc, which writes the file: the page
// images in order, one PDF page each. The file is DOCINFO's lpszOutput when given (a
// Windows or Linux path), else "<document name>.pdf" in the user's documents folder
// ($XDG_DOCUMENTS_DIR, else ~/Documents, else the home folder), the name made safe for a
// file name. AbortDoc, or deleting the DC in the middle of a job, drops the job and
// writes nothing.
//
// Calls out of order (a page before StartDoc, EndPage without StartPage, a second
// StartDoc) fail with SP_ERROR and leave the job as it was. A DC is used by one thread
// at a time.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_PRINTING_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_PRINTING_H_

#include <string>
#include <vector>

#include "win32/types.h"
#include "win32/ui_test_hooks.h"

#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

#define DI_APPBANDING 0x00000001
#define DI_ROPS_READ_DESTINATION 0x00000002

struct DOCINFOW {
  int cbSize;
  LPCWSTR lpszDocName;
  LPCWSTR lpszOutput;
  LPCWSTR lpszDatatype;
  DWORD fwType;
};
using DOCINFO = DOCINFOW;
using LPDOCINFOW = DOCINFOW*;
using LPDOCINFO = DOCINFOW*;

// A job number above 0, or SP_ERROR.
int StartDocW(HDC hdc, const DOCINFOW* info);
// Above 0 on success, SP_ERROR otherwise (SP_OUTOFDISK when the file cannot be written).
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);

inline int StartDoc(HDC hdc, const DOCINFOW* info) { return StartDocW(hdc, info); }

namespace win32 {

// The name of the one printer.
inline constexpr char16_t kPdfPrinterName[] = u"PDF";

// While it lives, every print job of the process is written down here as well, and the
// files go to its folder when one is set (the test's temporary folder) instead of the
// documents folder. Calls read "StartDoc('Orders')", "StartPage", "EndPage", "EndDoc",
// "AbortDoc"; each finished page is kept as pixels. Recorders nest; the innermost one
// chooses the folder. On the printing thread.
class ScopedPrintRecorderForTesting {
 public:
  // A printed page's pixels, as a window's are rendered.
  using Page = WindowImageForTesting;

  ScopedPrintRecorderForTesting();
  ~ScopedPrintRecorderForTesting();
  ScopedPrintRecorderForTesting(const ScopedPrintRecorderForTesting&) = delete;
  ScopedPrintRecorderForTesting& operator=(const ScopedPrintRecorderForTesting&) = delete;

  // UTF-8; jobs without lpszOutput write "<folder>/<name>.pdf".
  void SetOutputFolder(const std::string& folder) { folder_ = folder; }
  const std::string& output_folder() const { return folder_; }

  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<Page>& pages() const { return pages_; }
  // The files the finished jobs wrote (UTF-8 paths), in order.
  const std::vector<std::string>& files() const { return files_; }

  // Called by the printing layer.
  void AddCall(std::string call) { calls_.push_back(std::move(call)); }
  void AddPage(Page page) { pages_.push_back(std::move(page)); }
  void AddFile(std::string path) { files_.push_back(std::move(path)); }
  ScopedPrintRecorderForTesting* outer() const { return outer_; }

 private:
  std::string folder_;
  std::vector<std::string> calls_;
  std::vector<Page> pages_;
  std::vector<std::string> files_;
  ScopedPrintRecorderForTesting* outer_ = nullptr;
};

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_PRINTING_H_
