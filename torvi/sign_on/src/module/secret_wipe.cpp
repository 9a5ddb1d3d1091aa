/*
 * Overwrites memory with zeros through a volatile pointer, so that the writes count as visible
 * effects and are kept.
 */
#include "module/secret_wipe.h"

namespace sign_on {

void WipeBytes(void* bytes, std::size_t count) {
  volatile unsigned char* target = static_cast<unsigned char*>(bytes);
  for (std::size_t i = 0; i < count; ++i) target[i] = 0;
}

void WipeText(std::string& text) {
  WipeBytes(text.data(), text.size());
  text.clear();
}

void WipeText(CString& text) {
  // The length counts characters, so it is scaled to bytes: 8 characters make 16. It must be read
  // before Empty resets it.
  WipeBytes(text.GetBuffer(), static_cast<std::size_t>(text.GetLength()) * sizeof(WCHAR));
  text.Empty();
}

}  // namespace sign_on
