/*
 * Builds one image list shared by the whole process and a map from command ID to image index.
 * AddToolBarForImageCollection reads the command order from a toolbar resource, appends the
 * matching bitmap and numbers the commands from the count the list had before. GetCommandImage
 * then gives an index into the list of GetImages, until ResetImages empties both.
 */
#include "mfc/toolbar.h"

#include <cstring>
#include <map>
#include <vector>

#include "mfc/resources.h"
#include "win32/resource_table.h"

namespace {

struct Collection {
  CMFCToolBarImages images;
  std::map<UINT, int> command_images;
  bool sized = false;
};

Collection& GetCollection() {
  // Never deleted, so the image list is not torn down among the static destructors at exit.
  static Collection* collection = new Collection;
  return *collection;
}

// The toolbar resource's image size and commands; false when it is missing or malformed.
bool ReadToolBar(UINT id, CSize* size, std::vector<WORD>* items) {
  LPCWSTR name = MAKEINTRESOURCEW(id);
  HINSTANCE module = AfxFindResourceHandle(name, RT_TOOLBAR);
  HRSRC found = ::FindResourceW(module, name, RT_TOOLBAR);
  if (found == nullptr) return false;
  const DWORD bytes = ::SizeofResource(module, found);
  const auto* data = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
  WORD header[4];
  if (data == nullptr || bytes < sizeof header) return false;
  std::memcpy(header, data, sizeof header);
  // Three items need 8 + 6 = 14 bytes; a shorter resource is refused before the copy below can
  // read past its end.
  if (header[0] != 1 || bytes < sizeof header + header[3] * sizeof(WORD)) return false;
  *size = CSize(header[1], header[2]);
  items->resize(header[3]);
  std::memcpy(items->data(), data + sizeof header, header[3] * sizeof(WORD));
  return true;
}

}  // namespace

BOOL CMFCToolBar::AddToolBarForImageCollection(UINT uiResID, UINT uiBmpResID, UINT, UINT, UINT, UINT) {
  CSize size;
  std::vector<WORD> items;
  if (!ReadToolBar(uiResID, &size, &items)) return FALSE;
  Collection& collection = GetCollection();
  if (collection.sized && collection.images.GetImageSize() != size) return FALSE;
  if (!collection.sized) collection.images.SetImageSize(size);
  const int first = collection.images.GetCount();
  if (!collection.images.Load(uiBmpResID != 0 ? uiBmpResID : uiResID, nullptr, TRUE)) return FALSE;
  collection.sized = true;
  int image = first;
  for (WORD command : items) {
    // A zero item is a separator and has no picture: items 10, 0, 11 with first = 4 map 10 to 4
    // and 11 to 5.
    if (command == 0) continue;
    if (image >= collection.images.GetCount()) break;
    collection.command_images[command] = image++;
  }
  return TRUE;
}

CMFCToolBarImages* CMFCToolBar::GetImages() { return &GetCollection().images; }

int CMFCToolBar::GetCommandImage(UINT uiCmd) {
  const auto& map = GetCollection().command_images;
  const auto found = map.find(uiCmd);
  return found != map.end() ? found->second : -1;
}

void CMFCToolBar::ResetImages() {
  Collection& collection = GetCollection();
  collection.images.Clear();
  collection.command_images.clear();
  collection.sized = false;
}
