#include "element_walk.h"

#include <limits>
#include <string_view>

namespace korvane {
namespace net {

namespace {

class ElementCopier : public ElementVisitor {
 public:
  explicit ElementCopier(CMarkup& to) : to_(to) {}

  void Element(CMarkup& from) override {
    to_.AddElem(from.GetTagName());
    from.VisitAttribs(&AddAttrib, &to_);
  }
  void Down() override { to_.IntoElem(); }
  void Up() override { to_.OutOfElem(); }
  void Leaf(CMarkup& from) override {
    const std::string data = from.GetData();
    if (!data.empty()) to_.SetData(data);
  }

 private:
  static void AddAttrib(void* to, std::string_view name, std::string_view value) {
    static_cast<CMarkup*>(to)->AddAttrib(name, value);
  }

  CMarkup& to_;
};

class NoVisitor : public ElementVisitor {};

}  // namespace

bool WalkElement(CMarkup& document, int max_depth, ElementVisitor& visitor) {
  // Levels below the first element of the element on the main position.
  int depth = 0;
  visitor.Element(document);
  for (;;) {
    // Into the element just met, from its first child on.
    document.ResetChildPos();
    document.IntoElem();
    if (document.FindElem()) {
      if (++depth > max_depth) {
        for (; depth > 0; --depth) document.OutOfElem();
        document.ResetChildPos();
        return false;
      }
      visitor.Down();
      visitor.Element(document);
      continue;
    }
    document.OutOfElem();
    visitor.Leaf(document);
    // On to the element after the one finished, climbing while a level has no more.
    for (;;) {
      if (depth == 0) {
        document.ResetChildPos();
        return true;
      }
      if (document.FindElem()) {
        visitor.Element(document);
        break;
      }
      document.OutOfElem();
      visitor.Up();
      --depth;
    }
  }
}

bool NestsDeeperThan(CMarkup& document, int max_depth) {
  NoVisitor nothing;
  return !WalkElement(document, max_depth, nothing);
}

std::string ElementText(CMarkup& document) {
  CMarkup copy;
  ElementCopier copier(copy);
  WalkElement(document, std::numeric_limits<int>::max(), copier);
  return copy.GetDoc();
}

}  // namespace net
}  // namespace korvane
