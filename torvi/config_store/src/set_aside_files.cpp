#include "config_store/set_aside_files.h"

#include <mutex>

namespace config_store {
namespace {

struct Notes {
  std::mutex lock;
  std::vector<SetAsideFile> files;
};

Notes& TheNotes() {
  static Notes* notes = new Notes;
  return *notes;
}

}  // namespace

void NoteSetAsideFile(const CString& path, const CString& kept_as) {
  Notes& notes = TheNotes();
  std::lock_guard<std::mutex> hold(notes.lock);
  notes.files.push_back({path, kept_as});
}

std::vector<SetAsideFile> TakeSetAsideFiles() {
  Notes& notes = TheNotes();
  std::lock_guard<std::mutex> hold(notes.lock);
  std::vector<SetAsideFile> taken;
  taken.swap(notes.files);
  return taken;
}

}  // namespace config_store
