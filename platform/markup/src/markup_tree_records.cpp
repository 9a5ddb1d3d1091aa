#include "markup_tree_records.h"

namespace markup_internal {
namespace {

// Every kind of node, each with a name or value of its own, and elements with attributes.
constexpr char kProbe[] =
    "<?xml version=\"1.0\"?><!DOCTYPE r><r a=\"1\" bb=\"22\"><c d=\"x\"/>text<![CDATA[y]]>"
    "<!--z--><?p q?></r>";
constexpr unsigned kProbeOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype;

// A text the record holds where the accessor answers a non-empty one: the same text, not
// merely equal ones.
bool SameText(const char* from_record, const char* from_accessor) {
  return *from_accessor == '\0' || from_record == from_accessor;
}

bool AttribsMatch(pugi::xml_node node) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const AttribRecord record = ReadAttribRecord(a.internal_object());
    if (!SameText(record.name, a.name()) || !SameText(record.value, a.value()) ||
        record.next != a.next_attribute().internal_object())
      return false;
  }
  return true;
}

// The probe's nodes are all read alike by the records and the accessors.
bool NodesMatch(pugi::xml_node node) {
  const NodeRecord record = ReadNodeRecord(node.internal_object());
  if ((record.header & kNodeTypeMask) != static_cast<std::uintptr_t>(node.type()) ||
      !SameText(record.name, node.name()) || !SameText(record.value, node.value()) ||
      record.parent != node.parent().internal_object() || record.first_child != node.first_child().internal_object() ||
      record.next != node.next_sibling().internal_object() ||
      record.first_attribute != node.first_attribute().internal_object() || !AttribsMatch(node))
    return false;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (!NodesMatch(child)) return false;
  }
  return true;
}

bool ProbeTreeRecords() {
  pugi::xml_document probe;
  if (!probe.load_string(kProbe, kProbeOptions)) return false;
  // Each kind must be there for the comparison to mean anything.
  int kinds = 0;
  for (pugi::xml_node node : probe.children()) kinds |= 1 << node.type();
  for (pugi::xml_node node : probe.document_element().children()) kinds |= 1 << node.type();
  constexpr int kEveryKind = (1 << pugi::node_declaration) | (1 << pugi::node_doctype) | (1 << pugi::node_element) |
                             (1 << pugi::node_pcdata) | (1 << pugi::node_cdata) | (1 << pugi::node_comment) |
                             (1 << pugi::node_pi);
  return kinds == kEveryKind && NodesMatch(probe);
}

}  // namespace

const bool kTreeRecordsReadable = ProbeTreeRecords();

}  // namespace markup_internal
