/*
 * Keeps one process-wide list of files that were set aside and tells the newest living watch when
 * some are waiting. Noting a file or starting a watch can poke; taking empties the list, so a file
 * is handed out once. One mutex guards both the files and the watchers.
 */
#include "config_store/set_aside_files.h"

#include <functional>
#include <mutex>
#include <utility>

#include "config_store/set_aside_watch.h"

namespace config_store {
namespace {

struct Watcher {
  // Serves only as an identity for the destructor's removal and is not followed.
  const SetAsideWatch* watch;
  std::function<void()> poke;
};

struct Notes {
  std::mutex lock;
  std::vector<SetAsideFile> files;
  // Oldest first.
  std::vector<Watcher> watchers;
};

Notes& TheNotes() {
  // Not deleted, so it stays valid for watches that end during static destruction.
  static Notes* notes = new Notes;
  return *notes;
}

// The newest watcher's poke, run outside the lock: a poke may post, and the taking that
// follows locks again.
void PokeNewest(std::unique_lock<std::mutex> held) {
  Notes& notes = TheNotes();
  if (notes.files.empty() || notes.watchers.empty()) return;
  // Copied, because the vector may change once the lock is released.
  const std::function<void()> poke = notes.watchers.back().poke;
  held.unlock();
  if (poke) poke();
}

}  // namespace

void NoteSetAsideFile(const CString& path, const CString& kept_as) {
  Notes& notes = TheNotes();
  std::unique_lock<std::mutex> hold(notes.lock);
  notes.files.push_back({path, kept_as});
  PokeNewest(std::move(hold));
}

std::vector<SetAsideFile> TakeSetAsideFiles() {
  Notes& notes = TheNotes();
  std::lock_guard<std::mutex> hold(notes.lock);
  std::vector<SetAsideFile> taken;
  taken.swap(notes.files);
  return taken;
}

SetAsideWatch::SetAsideWatch(std::function<void()> poke) {
  Notes& notes = TheNotes();
  std::unique_lock<std::mutex> hold(notes.lock);
  notes.watchers.push_back({this, std::move(poke)});
  PokeNewest(std::move(hold));
}

SetAsideWatch::~SetAsideWatch() {
  Notes& notes = TheNotes();
  std::lock_guard<std::mutex> hold(notes.lock);
  std::erase_if(notes.watchers, [this](const Watcher& watcher) { return watcher.watch == this; });
}

}  // namespace config_store
