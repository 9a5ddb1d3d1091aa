// CList: a doubly linked list of TYPE, walked with POSITION values.
//
// A POSITION stays valid until its element is removed. Reading the head or tail of an empty list,
// or using a null POSITION where an element is needed, throws CInvalidArgException. Serialize
// writes the count and then the elements in order.

#ifndef PLATFORM_MFC_INCLUDE_MFC_LIST_H_
#define PLATFORM_MFC_INCLUDE_MFC_LIST_H_

#include "mfc/collection_helpers.h"
#include "mfc/exception.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 public:
  // blockSize is accepted for MFC's signature; nodes are allocated one by one.
  explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  TYPE& GetHead() { return Required(head_)->data; }
  const TYPE& GetHead() const { return Required(head_)->data; }
  TYPE& GetTail() { return Required(tail_)->data; }
  const TYPE& GetTail() const { return Required(tail_)->data; }

  TYPE RemoveHead() {
    Node* node = Required(head_);
    TYPE value(node->data);
    Unlink(node);
    return value;
  }
  TYPE RemoveTail() {
    Node* node = Required(tail_);
    TYPE value(node->data);
    Unlink(node);
    return value;
  }

  POSITION AddHead(ARG_TYPE element) { return InsertNodeBefore(head_, element); }
  POSITION AddTail(ARG_TYPE element) { return InsertNodeAfter(tail_, element); }
  void AddHead(CList* other) {
    if (other == nullptr) AfxThrowInvalidArgException();
    for (Node* node = other->tail_; node != nullptr; node = node->previous) AddHead(node->data);
  }
  void AddTail(CList* other) {
    if (other == nullptr) AfxThrowInvalidArgException();
    const INT_PTR count = other->count_;
    Node* node = other->head_;
    for (INT_PTR i = 0; i < count; ++i, node = node->next) AddTail(node->data);
  }
  void RemoveAll() {
    while (head_ != nullptr) Unlink(head_);
  }

  POSITION GetHeadPosition() const { return ToPosition(head_); }
  POSITION GetTailPosition() const { return ToPosition(tail_); }
  // The element at the position; the position moves to the next (or previous) one.
  TYPE& GetNext(POSITION& position) {
    Node* node = Required(FromPosition(position));
    position = ToPosition(node->next);
    return node->data;
  }
  const TYPE& GetNext(POSITION& position) const {
    Node* node = Required(FromPosition(position));
    position = ToPosition(node->next);
    return node->data;
  }
  TYPE& GetPrev(POSITION& position) {
    Node* node = Required(FromPosition(position));
    position = ToPosition(node->previous);
    return node->data;
  }
  const TYPE& GetPrev(POSITION& position) const {
    Node* node = Required(FromPosition(position));
    position = ToPosition(node->previous);
    return node->data;
  }
  TYPE& GetAt(POSITION position) { return Required(FromPosition(position))->data; }
  const TYPE& GetAt(POSITION position) const { return Required(FromPosition(position))->data; }
  void SetAt(POSITION position, ARG_TYPE element) { Required(FromPosition(position))->data = element; }
  void RemoveAt(POSITION position) { Unlink(Required(FromPosition(position))); }

  // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE element) {
    return InsertNodeBefore(FromPosition(position), element);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE element) { return InsertNodeAfter(FromPosition(position), element); }

  // The first element equal to the value after startAfter (from the head when null), else null.
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    Node* node = startAfter == nullptr ? head_ : Required(FromPosition(startAfter))->next;
    for (; node != nullptr; node = node->next) {
      if (CompareElements<TYPE, ARG_TYPE>(&node->data, &value)) return ToPosition(node);
    }
    return nullptr;
  }
  // The index-th element from the head, or null.
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* node = head_;
    while (index-- > 0) node = node->next;
    return ToPosition(node);
  }

  void Serialize(CArchive& archive) override {
    CObject::Serialize(archive);
    if (archive.IsStoring()) {
      archive.WriteCount(static_cast<DWORD_PTR>(count_));
      for (Node* node = head_; node != nullptr; node = node->next) {
        SerializeElements<TYPE>(archive, &node->data, 1);
      }
      return;
    }
    for (DWORD_PTR count = archive.ReadCount(); count > 0; --count) {
      TYPE element[1]{};
      SerializeElements<TYPE>(archive, element, 1);
      AddTail(element[0]);
    }
  }

 private:
  struct Node {
    explicit Node(ARG_TYPE value) : data(value) {}
    Node* next = nullptr;
    Node* previous = nullptr;
    TYPE data;
  };

  static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
  static Node* FromPosition(POSITION position) { return reinterpret_cast<Node*>(position); }
  static Node* Required(Node* node) {
    if (node == nullptr || node == FromPosition(BEFORE_START_POSITION)) {
      AfxThrowInvalidArgException();
    }
    return node;
  }

  // Null inserts at the head.
  POSITION InsertNodeBefore(Node* before, ARG_TYPE element) {
    if (before == nullptr) before = head_;
    Node* node = new Node(element);
    node->next = before;
    node->previous = before != nullptr ? before->previous : nullptr;
    if (node->previous != nullptr) {
      node->previous->next = node;
    } else {
      head_ = node;
    }
    if (before != nullptr) {
      before->previous = node;
    } else {
      tail_ = node;
    }
    ++count_;
    return ToPosition(node);
  }

  // Null inserts at the tail.
  POSITION InsertNodeAfter(Node* after, ARG_TYPE element) {
    if (after == nullptr) after = tail_;
    if (after == nullptr) return InsertNodeBefore(nullptr, element);
    Node* node = new Node(element);
    node->previous = after;
    node->next = after->next;
    if (after->next != nullptr) {
      after->next->previous = node;
    } else {
      tail_ = node;
    }
    after->next = node;
    ++count_;
    return ToPosition(node);
  }

  void Unlink(Node* node) {
    if (node->previous != nullptr) {
      node->previous->next = node->next;
    } else {
      head_ = node->next;
    }
    if (node->next != nullptr) {
      node->next->previous = node->previous;
    } else {
      tail_ = node->previous;
    }
    delete node;
    --count_;
  }

  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  INT_PTR count_ = 0;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_LIST_H_
