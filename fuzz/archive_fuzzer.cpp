// CArchive reading, as the saved layouts and state files are read. The archive itself says
// what comes next: each item is a tag byte followed by what the tag names (a value of each
// width, a string of either kind, a count, a text line, or an object of any serialisable
// class, the collections included), until the archive ends or is found malformed.
//
// Everything the archive created is freed afterwards, each object once, from the archive's
// own list: the elements a collection had loaded before a later one failed are reachable
// from nothing (the archive deletes the failed collection, which does not own them), and
// they must be freed too, so that leak checks stay on for every input.
#include <set>
#include <vector>

#include "fuzz_support.h"
#include "mfc/archive.h"
#include "mfc/collections.h"
#include "mfc/exception.h"
#include "mfc/mem_file.h"

namespace {

// Every object reachable from `object`.
void Collect(CObject* object, std::set<CObject*>& objects) {
  if (!object || !objects.insert(object).second) return;
  if (auto* list = dynamic_cast<CObList*>(object)) {
    for (POSITION at = list->GetHeadPosition(); at;) Collect(list->GetNext(at), objects);
  } else if (auto* map = dynamic_cast<CMapStringToOb*>(object)) {
    for (POSITION at = map->GetStartPosition(); at;) {
      CString key;
      CObject* value = nullptr;
      map->GetNextAssoc(at, key, value);
      Collect(value, objects);
    }
  }
}

void ReadItem(CArchive& archive, std::vector<CObject*>& objects) {
  BYTE tag = 0;
  archive >> tag;
  switch (tag % 12) {
    case 0: {
      WORD value;
      archive >> value;
      break;
    }
    case 1: {
      DWORD value;
      archive >> value;
      break;
    }
    case 2: {
      ULONGLONG value;
      archive >> value;
      break;
    }
    case 3: {
      double value;
      archive >> value;
      break;
    }
    case 4: {
      float value;
      archive >> value;
      break;
    }
    case 5: {
      CStringW text;
      archive >> text;
      break;
    }
    case 6: {
      CStringA text;
      archive >> text;
      break;
    }
    case 7:
      archive.ReadCount();
      break;
    case 8: {
      CString line;
      archive.ReadString(line);
      break;
    }
    case 9: {
      TCHAR line[17];
      archive.ReadString(line, 16);
      break;
    }
    case 10:
      objects.push_back(archive.ReadObject(nullptr));
      break;
    default:
      objects.push_back(archive.ReadObject(RUNTIME_CLASS(CObList)));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  std::vector<BYTE> bytes(data, data + size);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  std::vector<CObject*> objects;
  CArchive archive(&file, CArchive::load);
  try {
    while (true) ReadItem(archive, objects);
  } catch (CException* error) {
    error->Delete();
  }
  // The reads stop at the first failure, so what they returned was loaded whole: it and all
  // it holds are objects the archive made and still lists.
  const std::vector<CObject*> created = archive.CreatedObjectsForTesting();
  const std::set<CObject*> listed(created.begin(), created.end());
  FUZZ_CHECK(listed.size() == created.size());
  std::set<CObject*> reachable;
  for (CObject* object : objects) Collect(object, reachable);
  for (CObject* object : reachable) FUZZ_CHECK(listed.count(object) == 1);
  for (CObject* object : created) delete object;
  return 0;
}
