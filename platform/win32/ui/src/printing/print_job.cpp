// The PDF printer: printer DCs over a page image, and print jobs that write each finished
// page into a PDF file through Qt.
#include <QtCore/QMarginsF>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "dc.h"
#include "gdi_app.h"
#include "win32/dc.h"
#include "win32/path_map.h"
#include "win32/printing.h"

namespace win32::internal {
namespace {

// The DC, the PDF writer and the page size must agree on this: EndPage draws the page image at 0,0
// without scaling. A4 is 210 mm wide, and 210 / 25.4 * 150 gives about 1240 pixels.
constexpr int kDotsPerInch = 150;
// A4 at 150 dots per inch.
constexpr QSize kPagePixels(1240, 1754);

struct PrintJob {
  bool in_page = false;
  int pages = 0;
  std::string path;       // where EndDoc puts the file
  std::string part_path;  // where the pages go until then
  // Declared before the painter, so it is destroyed after it; a painter must not outlive the
  // device it paints on.
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<QPainter> painter;
};

// The lock guards the job map, the recorder chain and the counter. It is not recursive, so the
// Record functions must not be called while it is held.
struct Printing {
  std::mutex lock;
  std::unordered_map<HDC, std::unique_ptr<PrintJob>> jobs;
  ScopedPrintRecorderForTesting* innermost = nullptr;
  int next_job = 1;
};

// Allocated once and not deleted, so it stays usable while other static objects are being
// destroyed.
Printing& State() {
  static auto* state = new Printing;
  return *state;
}

// Nested recorders all get the call, from the innermost outwards.
void Record(const std::string& call) {
  Printing& state = State();
  std::lock_guard guard(state.lock);
  for (auto* recorder = state.innermost; recorder != nullptr; recorder = recorder->outer()) {
    recorder->AddCall(call);
  }
}

void RecordPage(const QImage& page) {
  Printing& state = State();
  std::lock_guard guard(state.lock);
  // Leaves before the page is converted and copied, which would be wasted work with nobody
  // recording.
  if (state.innermost == nullptr) return;
  const QImage argb = page.convertToFormat(QImage::Format_ARGB32);
  WindowImageForTesting pixels;
  pixels.width = argb.width();
  pixels.height = argb.height();
  pixels.pixels.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
    std::copy(row, row + argb.width(), pixels.pixels.begin() + static_cast<ptrdiff_t>(y) * argb.width());
  }
  for (auto* recorder = state.innermost; recorder != nullptr; recorder = recorder->outer()) {
    recorder->AddPage(pixels);
  }
}

void RecordFile(const std::string& path) {
  Printing& state = State();
  std::lock_guard guard(state.lock);
  for (auto* recorder = state.innermost; recorder != nullptr; recorder = recorder->outer()) {
    recorder->AddFile(path);
  }
}

// The innermost recorder with an output folder decides, then XDG_DOCUMENTS_DIR, then the Documents
// folder under HOME if it exists, then HOME itself. Without HOME the temporary folder is used.
// Empty variables count as unset.
std::string DocumentsFolder() {
  {
    Printing& state = State();
    std::lock_guard guard(state.lock);
    for (auto* recorder = state.innermost; recorder != nullptr; recorder = recorder->outer()) {
      if (!recorder->output_folder().empty()) return recorder->output_folder();
    }
  }
  if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents != nullptr && *documents != 0) {
    return documents;
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == 0) return TempFolder();
  const std::string under_home = std::string(home) + "/Documents";
  std::error_code error;
  return std::filesystem::is_directory(under_home, error) ? under_home : std::string(home);
}

// A document name as a file name: no folders, no characters file systems refuse.
std::string SafeFileName(LPCWSTR name) {
  std::u16string safe;
  for (const char16_t* c = name; c != nullptr && *c != 0 && safe.size() < 200; ++c) {
    const bool bad = *c < 0x20 || std::u16string_view(u"/\\:*?\"<>|").find(*c) != std::u16string_view::npos;
    // Replaced, not dropped: "a/b:c" becomes "a_b_c".
    safe.push_back(bad ? u'_' : *c);
  }
  while (!safe.empty() && (safe.back() == u' ' || safe.back() == u'.')) safe.pop_back();
  while (!safe.empty() && (safe.front() == u' ' || safe.front() == u'.')) safe.erase(safe.begin());
  // Reached with nothing left for a null or empty name, and for one such as "..." whose characters
  // were all trimmed.
  return safe.empty() ? std::string("Document") : Utf8(safe);
}

// No name means the default printer, which is this one. Only ASCII letters of the given name are
// put in upper case, so kPdfPrinterName itself must not contain a to z.
bool IsPdfPrinter(LPCWSTR device) {
  if (device == nullptr || *device == 0) return true;
  const std::u16string_view name(device);
  const std::u16string_view pdf(kPdfPrinterName);
  if (name.size() != pdf.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char16_t c = name[i];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c != pdf[i]) return false;
  }
  return true;
}

// Jobs of DCs that were deleted in the middle end without a file.
void DropJobsOfDeletedDCs() {
  Printing& state = State();
  std::lock_guard guard(state.lock);
  for (auto it = state.jobs.begin(); it != state.jobs.end();) {
    if (FindDC(it->first) != nullptr) {
      ++it;
      continue;
    }
    // Ended before the file is removed, so that the painter is no longer active on it.
    if (it->second->painter) it->second->painter->end();
    std::remove(it->second->part_path.c_str());
    it = state.jobs.erase(it);
  }
}

// The lock is released on return, so the pointer is valid just until the job ends or is dropped.
PrintJob* JobOf(HDC hdc) {
  Printing& state = State();
  std::lock_guard guard(state.lock);
  auto it = state.jobs.find(hdc);
  return it == state.jobs.end() ? nullptr : it->second.get();
}

// Takes the job out of the map under the lock and finishes it without, because RecordFile takes
// the same lock. The file is kept if the caller wants it and at least one page was printed.
void EndJob(HDC hdc, bool keep) {
  std::unique_ptr<PrintJob> job;
  {
    Printing& state = State();
    std::lock_guard guard(state.lock);
    auto it = state.jobs.find(hdc);
    if (it == state.jobs.end()) return;
    job = std::move(it->second);
    state.jobs.erase(it);
  }
  if (job->painter) job->painter->end();
  // The painter goes first, then the writer, so that the PDF is finished before the rename moves
  // it to its final name.
  job->painter.reset();
  job->writer.reset();
  if (!keep || job->pages == 0) {
    std::remove(job->part_path.c_str());
    return;
  }
  std::error_code error;
  std::filesystem::rename(job->part_path, job->path, error);
  if (error) {
    std::remove(job->part_path.c_str());
    return;
  }
  RecordFile(job->path);
}

// An information DC gets size and resolution but no surface, and StartDocW therefore refuses it. A
// printing DC owns a white page image.
HDC CreatePrinterDC(LPCWSTR, LPCWSTR device, const void*, bool information_only) {
  if (!IsPdfPrinter(device)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Done before the new DC exists, so that it cannot inherit an old job should its handle have the
  // same value as a deleted one.
  DropJobsOfDeletedDCs();
  auto dc = NewDC(information_only ? DeviceContext::Kind::kInformation : DeviceContext::Kind::kSurface);
  if (!information_only) {
    dc->owned_surface = std::make_unique<QImage>(kPagePixels, QImage::Format_ARGB32_Premultiplied);
    dc->owned_surface->fill(0xFFFFFFFFu);
    dc->surface = dc->owned_surface.get();
    dc->system_clip = dc->surface->rect();
  }
  dc->printer = true;
  dc->logpixels = kDotsPerInch;
  dc->device_size = kPagePixels;
  return AddDC(std::move(dc));
}

// The initializer registers the factory during static initialization; the variable exists for that
// effect.
const bool g_printer_installed = [] {
  SetPrinterDCFactory(&CreatePrinterDC);
  return true;
}();

DeviceContext* PrinterSurface(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || !dc->printer || dc->surface == nullptr) return nullptr;
  return dc;
}

}  // namespace
}  // namespace win32::internal

using namespace win32::internal;

// Needs a printing DC without a job in progress. Pages go to a ".part" file, so the final name
// appears only once EndDoc succeeds in renaming it.
int StartDocW(HDC hdc, const DOCINFOW* info) {
  DeviceContext* dc = PrinterSurface(hdc);
  if (dc == nullptr || info == nullptr || JobOf(hdc) != nullptr || !EnsureGuiApplication()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  auto job = std::make_unique<PrintJob>();
  job->path = info->lpszOutput != nullptr && *info->lpszOutput != 0
                  ? win32::ToNativePath(info->lpszOutput)
                  : DocumentsFolder() + "/" + SafeFileName(info->lpszDocName) + ".pdf";
  job->part_path = job->path + ".part";
  job->writer = std::make_unique<QPdfWriter>(QString::fromStdString(job->part_path));
  job->writer->setResolution(kDotsPerInch);
  job->writer->setPageSize(QPageSize(QPageSize::A4));
  job->writer->setPageMargins(QMarginsF(0, 0, 0, 0));
  job->writer->setTitle(QString::fromUtf16(info->lpszDocName != nullptr ? info->lpszDocName : u""));
  job->painter = std::make_unique<QPainter>();
  // The job is not in the map yet, so returning here destroys it and leaves the DC free for
  // another attempt.
  if (!job->painter->begin(job->writer.get())) {
    SetLastError(ERROR_CANTWRITE);
    return SP_ERROR;
  }
  int number = 0;
  {
    Printing& state = State();
    std::lock_guard guard(state.lock);
    number = state.next_job++;
    state.jobs.emplace(hdc, std::move(job));
  }
  Record("StartDoc('" + Utf8(info->lpszDocName != nullptr ? info->lpszDocName : u"") + "')");
  return number;
}

int StartPage(HDC hdc) {
  DeviceContext* dc = PrinterSurface(hdc);
  PrintJob* job = JobOf(hdc);
  if (dc == nullptr || job == nullptr || job->in_page) return SP_ERROR;
  // The same image serves each page, so what the previous one drew has to be cleared.
  dc->surface->fill(0xFFFFFFFFu);
  job->in_page = true;
  Record("StartPage");
  return 1;
}

int EndPage(HDC hdc) {
  DeviceContext* dc = PrinterSurface(hdc);
  PrintJob* job = JobOf(hdc);
  if (dc == nullptr || job == nullptr || !job->in_page) return SP_ERROR;
  // The writer starts with its first page open, so a new one is needed from the second on. Three
  // pages make two calls. On failure the page stays open, and EndDoc will try it again.
  if (job->pages > 0 && !job->writer->newPage()) return SP_OUTOFDISK;
  job->painter->drawImage(QPoint(0, 0), *dc->surface);
  ++job->pages;
  job->in_page = false;
  RecordPage(*dc->surface);
  Record("EndPage");
  return 1;
}

int EndDoc(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (job == nullptr) return SP_ERROR;
  // A page left open is printed as it stands.
  if (job->in_page && EndPage(hdc) <= 0) {
    EndJob(hdc, false);
    return SP_ERROR;
  }
  EndJob(hdc, true);
  Record("EndDoc");
  return 1;
}

// Ends the job without a file, even if pages were already finished.
int AbortDoc(HDC hdc) {
  if (JobOf(hdc) == nullptr) return SP_ERROR;
  EndJob(hdc, false);
  Record("AbortDoc");
  return 1;
}

// Becomes the innermost recorder and remembers the previous one, which goes on recording too.
win32::ScopedPrintRecorderForTesting::ScopedPrintRecorderForTesting() {
  Printing& state = State();
  std::lock_guard guard(state.lock);
  outer_ = state.innermost;
  state.innermost = this;
}

win32::ScopedPrintRecorderForTesting::~ScopedPrintRecorderForTesting() {
  Printing& state = State();
  std::lock_guard guard(state.lock);
  // Searches the chain for the link that points here, so recorders may end in any order. If the
  // outer of two ends first, the inner one's link is set to the outer's own successor.
  ScopedPrintRecorderForTesting** link = &state.innermost;
  while (*link != nullptr && *link != this) link = &(*link)->outer_;
  if (*link == this) *link = outer_;
}
