/*
 * Turns a trace of GDI calls back into the texts that were drawn. Each DrawText entry is parsed
 * for its text and box, then measured again in a font rebuilt from the traced height, weight and
 * face. Entries that do not parse are skipped.
 */
#include "drawn_texts.h"

#include <cstdio>

#include "win32/code_page.h"
#include "win32/dc.h"
#include "win32/font.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/text_draw.h"

namespace account_testing {

std::vector<DrawnText> DrawnTexts(const std::vector<win32::GdiCallForTesting>& calls) {
  static const std::string kStart = "DrawText('";
  std::vector<DrawnText> texts;
  HDC measuring = ::CreateCompatibleDC(nullptr);
  for (const win32::GdiCallForTesting& call : calls) {
    if (call.call.rfind(kStart, 0) != 0) continue;
    // Searches from the end, so a quote inside the text does not cut it short. For
    // DrawText('a',[1,2,30,14 the text starts at 10, end is 11 and the numbers start at 14.
    const size_t end = call.call.rfind("',[");
    if (end == std::string::npos) continue;
    DrawnText drawn;
    drawn.text = win32::Utf8ToUtf16(call.call.substr(kStart.size(), end - kStart.size()));
    int box[4] = {};
    if (std::sscanf(call.call.c_str() + end + 3, "%d,%d,%d,%d", &box[0], &box[1], &box[2], &box[3]) != 4) continue;
    drawn.rect = {box[0], box[1], box[2], box[3]};
    HFONT font = ::CreateFontW(call.font_height, 0, 0, 0, call.font_weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                               reinterpret_cast<LPCWSTR>(call.font_face.c_str()));
    // The old font goes back before DeleteObject, as a font must not be deleted while selected.
    HGDIOBJ previous = ::SelectObject(measuring, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(measuring, reinterpret_cast<LPCWSTR>(drawn.text.c_str()),
                            static_cast<int>(drawn.text.size()), &extent);
    ::SelectObject(measuring, previous);
    ::DeleteObject(font);
    drawn.width = extent.cx;
    texts.push_back(drawn);
  }
  ::DeleteDC(measuring);
  return texts;
}

}  // namespace account_testing
