/*
 * Turns a root folder and a store type into a store object. CreateStore makes the folder through
 * CreateFolderChain, then walks a fixed table of kinds; the first row that answers to the type and
 * whose check accepts the root makes the store. Each row pairs a type with two function pointers,
 * so the loop names no concrete class and the order of the rows decides between kinds that accept
 * the same folder.
 */
#include "store/store_kinds.h"

#include <string>

#include "store/empty_store.h"
#include "store/qianlong.h"
#include "store/self_db.h"
#include "trend_lib/store/null_data.h"
#include "win32/file.h"
#include "win32/tchar.h"

namespace trv {

namespace {

constexpr std::size_t kMaxRoot = 1023;
// Any type other than 1 to 4 asks for the do-nothing store.
constexpr int kAnyOtherType = 0;

bool IsFolder(LPCWSTR path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool AcceptsAnyRoot(LPCWSTR) { return true; }

IStStore* NewNullData(LPCWSTR) { return new CNullData; }
bool AcceptsSelfDB(LPCWSTR root) { return CSelfDB::AcceptsRoot(root); }
IStStore* NewSelfDB(LPCWSTR root) { return new CSelfDB(root); }
bool AcceptsQianlong(LPCWSTR root) { return CQianlong::AcceptsRoot(root); }
IStStore* NewQianlong(LPCWSTR root) { return new CQianlong(root); }
bool AcceptsShenglong(LPCWSTR root) { return CShenglong::AcceptsRoot(root); }
IStStore* NewShenglong(LPCWSTR root) { return new CShenglong(root); }

// A store kind: the type id it answers to, the check its root must pass and its making.
struct StoreKind {
  int type;
  bool (*accepts)(LPCWSTR root);
  IStStore* (*create)(LPCWSTR root);
};

// The kinds in the order detection (type 1) tries them.
constexpr StoreKind kStoreKinds[] = {
    {dbtypeSelfDB, AcceptsSelfDB, NewSelfDB},
    {dbtypeQianlong, AcceptsQianlong, NewQianlong},
    {dbtypeShenglong, AcceptsShenglong, NewShenglong},
    {kAnyOtherType, AcceptsAnyRoot, NewNullData},
};

// Detection leaves out the do-nothing kind, so a folder that no real kind accepts ends in null.
bool Answers(const StoreKind& kind, int type) {
  if (type == dbtypeUnknown) return kind.type >= dbtypeSelfDB && kind.type <= dbtypeShenglong;
  if (type >= dbtypeSelfDB && type <= dbtypeShenglong) return kind.type == type;
  return kind.type == kAnyOtherType;
}

}  // namespace

void CreateFolderChain(LPCWSTR path) {
  const std::u16string text(path);
  // For "C:\a\b" the prefixes are "C:" and "C:\a"; the last part is made after the loop. A leading
  // backslash gives an empty prefix, which is skipped.
  for (std::size_t slash = text.find(u'\\'); slash != std::u16string::npos; slash = text.find(u'\\', slash + 1)) {
    const std::u16string prefix = text.substr(0, slash);
    if (prefix.empty() || IsFolder(prefix.c_str())) continue;
    // The folder may have appeared since the check, so "already exists" is no failure.
    if (!CreateDirectoryW(prefix.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return;
  }
  if (!text.empty() && text.back() != u'\\' && !IsFolder(path)) CreateDirectoryW(path, nullptr);
}

IStStore* CreateStore(LPCWSTR root, int type) {
  // The chain builds a string from its argument, which must not be null. Its failure shows only in
  // the IsFolder test below.
  if (root != nullptr) CreateFolderChain(root);
  if (root == nullptr || root[0] == 0 || wcslen(root) > kMaxRoot || !IsFolder(root)) return nullptr;
  for (const StoreKind& kind : kStoreKinds) {
    if (Answers(kind, type) && kind.accepts(root)) return kind.create(root);
  }
  return nullptr;
}

}  // namespace trv
