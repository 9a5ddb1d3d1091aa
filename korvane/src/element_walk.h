// Walks over received documents with the CMarkup cursor, one level at a time and without
// recursion: the nesting of a document comes from the peer, and no nesting it sends may
// exhaust the stack of the thread that reads it.

#ifndef KORVANE_SRC_ELEMENT_WALK_H_
#define KORVANE_SRC_ELEMENT_WALK_H_

#include <string>

#include "markup/markup.h"

namespace korvane {
namespace net {

// What a walk meets, in document order. During Element and Leaf the walked document's main
// position is on the element met.
class ElementVisitor {
 public:
  // An element, before anything under it.
  virtual void Element(CMarkup& /*from*/) {}
  // The elements met next are children of the element met last.
  virtual void Down() {}
  // The children of an element have all been met: the walk is back at its level.
  virtual void Up() {}
  // The element met last has no child element.
  virtual void Leaf(CMarkup& /*from*/) {}

 protected:
  ~ElementVisitor() = default;
};

// Walks the element at `document`'s main position and everything under it. Stops with
// false as soon as an element lies more than `max_depth` levels below it (its children lie
// one level below); the visitor has then seen the walk up to there. Either way the main
// position ends on the element the walk began with, without a child position, so that
// going into it starts from its first child.
bool WalkElement(CMarkup& document, int max_depth, ElementVisitor& visitor);

// True when an element lies more than `max_depth` levels below the element at `document`'s
// main position, which stays where it is (its child position reset, as by WalkElement).
bool NestsDeeperThan(CMarkup& document, int max_depth);

// The text of the element at `document`'s main position with everything under it.
std::string ElementText(CMarkup& document);

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_SRC_ELEMENT_WALK_H_
