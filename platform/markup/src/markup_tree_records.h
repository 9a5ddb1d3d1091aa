// Steps through a pugixml tree without a call per step: the walks that run for every
// attribute of every received document (and the cursor's element steps) read the library's
// node and attribute records directly, where its accessors would cost several calls into its
// shared object for each.
//
// The records are read as the library's default build lays them out, and only once a probe
// document has shown, against the library's own accessors, that this process's library lays
// them out so; otherwise every step is the accessor's. Either way the walk answers what the
// accessors answer, an empty text for a missing name or value included.
//
// Thread-safe; the tree must not change during a walk.

#ifndef PLATFORM_MARKUP_SRC_MARKUP_TREE_RECORDS_H_
#define PLATFORM_MARKUP_SRC_MARKUP_TREE_RECORDS_H_

#include <pugixml.hpp>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace markup_internal {

// An attribute record: a header word, the name, the value, the previous and the next
// attribute.
struct AttribRecord {
  std::uintptr_t header;
  const char* name;
  const char* value;
  const void* previous;
  const void* next;
};

// A node record: a header word (the node type in its low bits), the name, the value, the
// parent, the first child, the previous and the next sibling, the first attribute.
struct NodeRecord {
  std::uintptr_t header;
  const char* name;
  const char* value;
  const void* parent;
  const void* first_child;
  const void* previous;
  const void* next;
  const void* first_attribute;
};

// The node type's bits of a node record's header.
inline constexpr std::uintptr_t kNodeTypeMask = 15;

// True when this process's pugixml lays its records out as above: probed once, as the
// library is loaded. Until then it reads false, and every walk uses the accessors.
extern const bool kTreeRecordsReadable;

inline bool TreeRecordsReadable() { return kTreeRecordsReadable; }

// What a step of a walk gives: pugixml answers an empty text for a missing one.
inline const char* TextOf(const char* text) { return text ? text : ""; }

// A node handle holds its record's address and nothing else (pugixml declares it so), and
// its own accessors of it are calls: it is read and made as the address it holds.
static_assert(sizeof(pugi::xml_node) == sizeof(pugi::xml_node_struct*) &&
              std::is_trivially_copyable_v<pugi::xml_node> && std::is_standard_layout_v<pugi::xml_node>);

inline const void* RecordOf(pugi::xml_node node) { return std::bit_cast<pugi::xml_node_struct*>(node); }

inline bool IsNull(pugi::xml_node node) { return RecordOf(node) == nullptr; }

inline pugi::xml_node NodeAtRecord(const void* record) {
  return std::bit_cast<pugi::xml_node>(static_cast<pugi::xml_node_struct*>(const_cast<void*>(record)));
}

inline NodeRecord ReadNodeRecord(const void* node) {
  NodeRecord record;
  std::memcpy(&record, node, sizeof(record));
  return record;
}

inline AttribRecord ReadAttribRecord(const void* attribute) {
  AttribRecord record;
  std::memcpy(&record, attribute, sizeof(record));
  return record;
}

// One member of a record, read alone (`offset` is its offsetof): a walk loads only what it
// uses.
template <class Member>
inline Member ReadMember(const void* record, std::size_t offset) {
  Member value;
  std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof(value));
  return value;
}

// Calls `visit(name, value)` for each attribute of `element` in document order until it
// answers false; nothing for a null element.
template <class Visit>
inline void ForEachAttrib(pugi::xml_node element, Visit visit) {
  if (TreeRecordsReadable()) {
    const void* node = RecordOf(element);
    if (!node) return;
    for (auto at = ReadMember<const void*>(node, offsetof(NodeRecord, first_attribute)); at;
         at = ReadMember<const void*>(at, offsetof(AttribRecord, next))) {
      if (!visit(TextOf(ReadMember<const char*>(at, offsetof(AttribRecord, name))),
                 TextOf(ReadMember<const char*>(at, offsetof(AttribRecord, value)))))
        return;
    }
    return;
  }
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    if (!visit(a.name(), a.value())) return;
  }
}

// The first of `node` and its following siblings for which `accept(type, name)` answers
// true, or the null node.
template <class Accept>
inline pugi::xml_node FindSiblingFrom(pugi::xml_node node, Accept accept) {
  if (TreeRecordsReadable()) {
    for (const void* at = RecordOf(node); at; at = ReadMember<const void*>(at, offsetof(NodeRecord, next))) {
      const auto header = ReadMember<std::uintptr_t>(at, offsetof(NodeRecord, header));
      const auto type = static_cast<pugi::xml_node_type>(header & kNodeTypeMask);
      if (accept(type, TextOf(ReadMember<const char*>(at, offsetof(NodeRecord, name))))) return NodeAtRecord(at);
    }
    return {};
  }
  for (; node; node = node.next_sibling()) {
    if (accept(node.type(), node.name())) return node;
  }
  return {};
}

// The name of `node` (empty for a null node).
inline const char* NameOf(pugi::xml_node node) {
  if (TreeRecordsReadable()) {
    const void* record = RecordOf(node);
    return record ? TextOf(ReadMember<const char*>(record, offsetof(NodeRecord, name))) : "";
  }
  return node.name();
}

// The first child of `node` (null for a null node).
inline pugi::xml_node FirstChildOf(pugi::xml_node node) {
  if (TreeRecordsReadable()) {
    const void* record = RecordOf(node);
    return record ? NodeAtRecord(ReadMember<const void*>(record, offsetof(NodeRecord, first_child))) : pugi::xml_node();
  }
  return node.first_child();
}

// The next sibling of `node` (null for a null node).
inline pugi::xml_node NextSiblingOf(pugi::xml_node node) {
  if (TreeRecordsReadable()) {
    const void* record = RecordOf(node);
    return record ? NodeAtRecord(ReadMember<const void*>(record, offsetof(NodeRecord, next))) : pugi::xml_node();
  }
  return node.next_sibling();
}

}  // namespace markup_internal

#endif  // PLATFORM_MARKUP_SRC_MARKUP_TREE_RECORDS_H_
