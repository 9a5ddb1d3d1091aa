/*
 * Logs drawing calls as text for tests, each entry carrying the font, colours and background mode
 * in force at that moment. Drawing code such as FillWith asks recording() first, then hands its
 * formatted call to Record, which appends it to the DC's own list, if there is one, and to the
 * running traces. The DC list is switched per DC, while traces form a linked list from the
 * innermost outwards and take calls whichever DC they come from. TraceLock guards that linked
 * list.
 */
#include <QtCore/QString>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "dc.h"
#include "font_mapping.h"
#include "gdi_colour.h"
#include "win32/dc.h"
#include "win32/recording_dc.h"

namespace win32::internal {
namespace {

// The mutex is allocated once and not destroyed, so a trace that ends during static destruction
// can still lock it.
std::mutex& TraceLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

ScopedGdiTraceForTesting* g_innermost_trace = nullptr;
// Read on every drawing call without the lock: most of the time no trace is running.
std::atomic<int> g_trace_count{0};

}  // namespace

// The first vsnprintf measures the text and uses up args, so the second pass needs its own copy.
// It may write size() + 1 characters because the string keeps room for a terminator. A format
// error, reported as a negative length, gives an empty string.
std::string Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

std::string ColourText(COLORREF c) { return Printf("#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c)); }

std::string Utf8(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::string RectText(int left, int top, int right, int bottom) {
  return Printf("[%d,%d,%d,%d]", left, top, right, bottom);
}

std::string RectText(const RECT& r) { return RectText(r.left, r.top, r.right, r.bottom); }

bool DeviceContext::recording() const {
  return recorded != nullptr || g_trace_count.load(std::memory_order_relaxed) > 0;
}

void DeviceContext::Record(std::string call) const {
  GdiCallForTesting entry;
  entry.call = std::move(call);
  if (const FontObject* f = font()) {
    entry.font_face = std::u16string(FaceName(f->lf));
    entry.font_height = f->lf.lfHeight;
    entry.font_weight = f->lf.lfWeight;
  }
  entry.text_color = state.text_color;
  entry.bk_color = state.bk_color;
  entry.bk_mode = state.bk_mode;
  if (recorded) recorded->push_back(entry);
  std::lock_guard guard(TraceLock());
  // A nested trace doesn't hide the call from those around it: the entry goes to each one on the
  // way out.
  for (ScopedGdiTraceForTesting* trace = g_innermost_trace; trace != nullptr; trace = trace->outer()) trace->Add(entry);
}

}  // namespace win32::internal

using namespace win32::internal;

HDC win32::CreateRecordingDCForTesting(int width, int height) {
  if (width <= 0 || height <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto dc = NewDC(DeviceContext::Kind::kSurface);
  dc->owned_surface = std::make_unique<QImage>(width, height, QImage::Format_ARGB32_Premultiplied);
  dc->owned_surface->fill(0xFFFFFFFFu);
  // surface points into owned_surface, so replacing the image means setting both.
  dc->surface = dc->owned_surface.get();
  dc->system_clip = dc->surface->rect();
  dc->recorded = std::make_unique<std::vector<GdiCallForTesting>>();
  return AddDC(std::move(dc));
}

void win32::SetDCRecordingForTesting(HDC hdc, bool on) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return;
  if (!on)
    dc->recorded.reset();
  else if (!dc->recorded)
    dc->recorded = std::make_unique<std::vector<GdiCallForTesting>>();
}

std::vector<win32::GdiCallForTesting> win32::RecordedGdiCallsForTesting(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || !dc->recorded) return {};
  return *dc->recorded;
}

std::vector<std::string> win32::RecordedGdiCallTextsForTesting(HDC hdc) {
  std::vector<std::string> texts;
  for (const GdiCallForTesting& call : RecordedGdiCallsForTesting(hdc)) texts.push_back(call.call);
  return texts;
}

void win32::ClearRecordedGdiCallsForTesting(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc != nullptr && dc->recorded) dc->recorded->clear();
}

win32::ScopedGdiTraceForTesting::ScopedGdiTraceForTesting() {
  std::lock_guard guard(TraceLock());
  outer_ = g_innermost_trace;
  g_innermost_trace = this;
  ++g_trace_count;
}

win32::ScopedGdiTraceForTesting::~ScopedGdiTraceForTesting() {
  std::lock_guard guard(TraceLock());
  // Traces end in the reverse order of their start; one that ends early is unlinked.
  ScopedGdiTraceForTesting** link = &g_innermost_trace;
  while (*link != nullptr && *link != this) link = &(*link)->outer_;
  // With traces A, B and C started in that order, ending B first sets C's outer_ to A, so later
  // calls still reach both.
  if (*link == this) *link = outer_;
  --g_trace_count;
}

std::vector<std::string> win32::ScopedGdiTraceForTesting::call_texts() const {
  std::vector<std::string> texts;
  for (const GdiCallForTesting& call : calls_) texts.push_back(call.call);
  return texts;
}
