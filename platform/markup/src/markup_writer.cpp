#include "markup_writer.h"

#include <string_view>
#include <vector>

namespace markup_internal {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Text needs & < > escaped; attribute values also their quotes, and CR, LF and tab, which a
// reader would otherwise turn into blanks.
std::string_view EntityOf(char c, bool attribute) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      break;
  }
  if (!attribute) return {};
  switch (c) {
    case '"':
      return "&quot;";
    case '\'':
      return "&apos;";
    case '\r':
      return "&#13;";
    case '\n':
      return "&#10;";
    case '\t':
      return "&#9;";
    default:
      return {};
  }
}

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view entity = EntityOf(text[i], attribute);
    if (entity.empty()) continue;
    out.append(text.substr(plain, i - plain));
    out.append(entity);
    plain = i + 1;
  }
  out.append(text.substr(plain));
}

void AppendAttributes(std::string& out, pugi::xml_node node) {
  for (pugi::xml_attribute a : node.attributes()) {
    out += ' ';
    out += a.name();
    out += "=\"";
    AppendEscaped(out, a.value(), true);
    out += '"';
  }
}

bool IsMarkup(pugi::xml_node node) {
  const pugi::xml_node_type type = node.type();
  return type == pugi::node_element || type == pugi::node_comment || type == pugi::node_pi;
}

// Line breaks go only between children that are all markup: inside text they would become
// part of the data.
bool ChildrenOnLines(pugi::xml_node element) {
  for (pugi::xml_node node : element.children()) {
    if (!IsMarkup(node)) return false;
  }
  return true;
}

// Everything but elements, which need the writer's stack.
void AppendLeaf(std::string& out, pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_pcdata:
      AppendEscaped(out, node.value(), false);
      break;
    case pugi::node_cdata:
      // Only parsed sections exist, and those cannot hold "]]>".
      out += "<![CDATA[";
      out += node.value();
      out += "]]>";
      break;
    case pugi::node_comment:
      out += "<!--";
      out += node.value();
      out += "-->";
      break;
    case pugi::node_pi:
      out += "<?";
      out += node.name();
      if (*node.value()) {
        out += ' ';
        out += node.value();
      }
      out += "?>";
      break;
    case pugi::node_declaration:
      out += "<?";
      out += node.name();
      AppendAttributes(out, node);
      out += "?>";
      break;
    case pugi::node_doctype:
      out += "<!DOCTYPE ";
      out += node.value();
      out += '>';
      break;
    default:
      break;
  }
}

// Iterative, so that no nesting depth of a parsed text can exhaust the stack.
void AppendElement(std::string& out, pugi::xml_node element) {
  struct Open {
    pugi::xml_node element;
    pugi::xml_node next;
    bool lines;
  };
  std::vector<Open> stack;
  // Writes the start tag; answers whether the element stays open for its children.
  auto start = [&](pugi::xml_node node) {
    out += '<';
    out += node.name();
    AppendAttributes(out, node);
    if (!node.first_child()) {
      out += "/>";
      return;
    }
    out += '>';
    const bool lines = ChildrenOnLines(node);
    if (lines) out += kLineEnd;
    stack.push_back({node, node.first_child(), lines});
  };
  start(element);
  while (!stack.empty()) {
    Open& top = stack.back();
    if (!top.next) {
      out += "</";
      out += top.element.name();
      out += '>';
      stack.pop_back();
      if (!stack.empty() && stack.back().lines) out += kLineEnd;
      continue;
    }
    const pugi::xml_node node = top.next;
    top.next = node.next_sibling();
    const bool lines = top.lines;
    if (node.type() == pugi::node_element) {
      const size_t depth = stack.size();
      start(node);
      if (stack.size() > depth) continue;  // its end tag writes the line end
    } else {
      AppendLeaf(out, node);
    }
    if (lines) out += kLineEnd;
  }
}

}  // namespace

std::string WriteDocument(const pugi::xml_document& tree) {
  std::string out;
  for (pugi::xml_node node : tree.children()) {
    if (node.type() == pugi::node_element) {
      AppendElement(out, node);
    } else {
      AppendLeaf(out, node);
    }
    out += kLineEnd;
  }
  return out;
}

}  // namespace markup_internal
