// The tick chart's store: an AVL tree of heap records that it owns, ordered by the records'
// own Compare. T::Compare(other), called on a stored record with the new or searched one,
// answers 1 (the argument goes left), -1 (right) or 0 (equal; the stored record may have
// absorbed the argument).

#ifndef TORVI_TICK_CHART_SRC_AVL_TREE_H_
#define TORVI_TICK_CHART_SRC_AVL_TREE_H_

template <class T>
class CAVLNode {
 public:
  explicit CAVLNode(T* record) : m_pData(record) {}
  CAVLNode(const CAVLNode&) = delete;
  CAVLNode& operator=(const CAVLNode&) = delete;
  // The left subtree, the right subtree, then the record.
  virtual ~CAVLNode() {
    delete m_pLeft;
    delete m_pRight;
    delete m_pData;
  }

  // Climbs from the new node N restoring the balance; at most one rotation.
  void RebalanceAfterInsert();

  T* m_pData;
  int m_nBalance = 0;  // -1 left higher, 0 equal, +1 right higher
  CAVLNode* m_pParent = nullptr;
  CAVLNode* m_pLeft = nullptr;
  CAVLNode* m_pRight = nullptr;

 private:
  // Puts `risen` where `lowered` hung under its parent.
  static void Replace(CAVLNode* lowered, CAVLNode* risen);
  static void RotateLeft(CAVLNode* p);
  static void RotateRight(CAVLNode* p);
  static void RotateLeftRight(CAVLNode* p);
  static void RotateRightLeft(CAVLNode* p);
};

template <class T>
class CAVLTree {
 public:
  CAVLTree() = default;
  CAVLTree(const CAVLTree&) = delete;
  CAVLTree& operator=(const CAVLTree&) = delete;
  virtual ~CAVLTree() { delete m_pRoot; }

  // Takes the heap record; the new node, or null when the record was merged into a stored
  // one (the record is then freed).
  CAVLNode<T>* Insert(T* record);
  // The node equal to `key`, or null. A hit lets the stored record absorb the key.
  virtual CAVLNode<T>* Find(const T& key);
  virtual CAVLNode<T>* Find(T* key) { return key == nullptr ? nullptr : Find(*key); }
  // Frees every node and record.
  void Clear() {
    delete m_pRoot;
    m_pRoot = nullptr;
  }
  bool IsEmpty() const { return m_pRoot == nullptr; }

  CAVLNode<T>* m_pRoot = nullptr;
};

template <class T>
class CAVLTreeIterator {
 public:
  explicit CAVLTreeIterator(const CAVLTree<T>& tree) : m_pRoot(tree.m_pRoot) {}
  virtual ~CAVLTreeIterator() = default;

  // Each returns the node moved to, null at the end.
  CAVLNode<T>* First() {
    m_pCurrent = m_pRoot;
    while (m_pCurrent != nullptr && m_pCurrent->m_pLeft != nullptr) m_pCurrent = m_pCurrent->m_pLeft;
    return m_pCurrent;
  }
  CAVLNode<T>* Next() {
    if (m_pCurrent == nullptr) return nullptr;
    if (m_pCurrent->m_pRight != nullptr) {
      m_pCurrent = m_pCurrent->m_pRight;
      while (m_pCurrent->m_pLeft != nullptr) m_pCurrent = m_pCurrent->m_pLeft;
      return m_pCurrent;
    }
    CAVLNode<T>* child = m_pCurrent;
    m_pCurrent = m_pCurrent->m_pParent;
    while (m_pCurrent != nullptr && m_pCurrent->m_pRight == child) {
      child = m_pCurrent;
      m_pCurrent = m_pCurrent->m_pParent;
    }
    return m_pCurrent;
  }
  CAVLNode<T>* Prev() {
    if (m_pCurrent == nullptr) return nullptr;
    if (m_pCurrent->m_pLeft != nullptr) {
      m_pCurrent = m_pCurrent->m_pLeft;
      while (m_pCurrent->m_pRight != nullptr) m_pCurrent = m_pCurrent->m_pRight;
      return m_pCurrent;
    }
    CAVLNode<T>* child = m_pCurrent;
    m_pCurrent = m_pCurrent->m_pParent;
    while (m_pCurrent != nullptr && m_pCurrent->m_pLeft == child) {
      child = m_pCurrent;
      m_pCurrent = m_pCurrent->m_pParent;
    }
    return m_pCurrent;
  }
  CAVLNode<T>* Current() const { return m_pCurrent; }

 private:
  CAVLNode<T>* m_pCurrent = nullptr;
  CAVLNode<T>* m_pRoot;
};

// Implementation -----------------------------------------------------------------------------

template <class T>
void CAVLNode<T>::Replace(CAVLNode* lowered, CAVLNode* risen) {
  CAVLNode* parent = lowered->m_pParent;
  risen->m_pParent = parent;
  if (parent != nullptr) {
    if (parent->m_pLeft == lowered) {
      parent->m_pLeft = risen;
    } else {
      parent->m_pRight = risen;
    }
  }
  lowered->m_pParent = risen;
}

template <class T>
void CAVLNode<T>::RotateLeft(CAVLNode* p) {
  CAVLNode* r = p->m_pRight;
  Replace(p, r);
  p->m_pRight = r->m_pLeft;
  if (p->m_pRight != nullptr) p->m_pRight->m_pParent = p;
  r->m_pLeft = p;
  if (r->m_nBalance == 0) {
    p->m_nBalance = 1;
    r->m_nBalance = -1;
  } else {
    p->m_nBalance = 0;
    r->m_nBalance = 0;
  }
}

template <class T>
void CAVLNode<T>::RotateRight(CAVLNode* p) {
  CAVLNode* l = p->m_pLeft;
  Replace(p, l);
  p->m_pLeft = l->m_pRight;
  if (p->m_pLeft != nullptr) p->m_pLeft->m_pParent = p;
  l->m_pRight = p;
  if (l->m_nBalance == 0) {
    p->m_nBalance = -1;
    l->m_nBalance = 1;
  } else {
    p->m_nBalance = 0;
    l->m_nBalance = 0;
  }
}

template <class T>
void CAVLNode<T>::RotateLeftRight(CAVLNode* p) {
  CAVLNode* l = p->m_pLeft;
  CAVLNode* g = l->m_pRight;
  Replace(p, g);
  l->m_pRight = g->m_pLeft;
  if (l->m_pRight != nullptr) l->m_pRight->m_pParent = l;
  p->m_pLeft = g->m_pRight;
  if (p->m_pLeft != nullptr) p->m_pLeft->m_pParent = p;
  g->m_pLeft = l;
  l->m_pParent = g;
  g->m_pRight = p;
  p->m_nBalance = g->m_nBalance == -1 ? 1 : 0;
  l->m_nBalance = g->m_nBalance == 1 ? -1 : 0;
  g->m_nBalance = 0;
}

template <class T>
void CAVLNode<T>::RotateRightLeft(CAVLNode* p) {
  CAVLNode* r = p->m_pRight;
  CAVLNode* g = r->m_pLeft;
  Replace(p, g);
  r->m_pLeft = g->m_pRight;
  if (r->m_pLeft != nullptr) r->m_pLeft->m_pParent = r;
  p->m_pRight = g->m_pLeft;
  if (p->m_pRight != nullptr) p->m_pRight->m_pParent = p;
  g->m_pRight = r;
  r->m_pParent = g;
  g->m_pLeft = p;
  p->m_nBalance = g->m_nBalance == 1 ? -1 : 0;
  r->m_nBalance = g->m_nBalance == -1 ? 1 : 0;
  g->m_nBalance = 0;
}

template <class T>
void CAVLNode<T>::RebalanceAfterInsert() {
  CAVLNode* n = this;
  for (CAVLNode* p = n->m_pParent; p != nullptr; n = p, p = p->m_pParent) {
    const bool left = p->m_pLeft == n;
    if (p->m_nBalance == 0) {
      p->m_nBalance = left ? -1 : 1;
      continue;
    }
    if ((left && p->m_nBalance == 1) || (!left && p->m_nBalance == -1)) {
      p->m_nBalance = 0;
      return;
    }
    if (left) {
      if (n->m_nBalance == 1) {
        RotateLeftRight(p);
      } else {
        RotateRight(p);
      }
    } else {
      if (n->m_nBalance == -1) {
        RotateRightLeft(p);
      } else {
        RotateLeft(p);
      }
    }
    return;
  }
}

template <class T>
CAVLNode<T>* CAVLTree<T>::Insert(T* record) {
  if (record == nullptr) return nullptr;
  if (m_pRoot == nullptr) {
    m_pRoot = new CAVLNode<T>(record);
    return m_pRoot;
  }
  CAVLNode<T>* parent = m_pRoot;
  for (;;) {
    const int side = parent->m_pData->Compare(*record);
    if (side == 0) {
      delete record;
      return nullptr;
    }
    CAVLNode<T>* child = side == -1 ? parent->m_pRight : parent->m_pLeft;
    if (child == nullptr) break;
    parent = child;
  }
  auto* node = new CAVLNode<T>(record);
  node->m_pParent = parent;
  if (parent->m_pData->Compare(*record) == -1) {
    parent->m_pRight = node;
  } else {
    parent->m_pLeft = node;
  }
  node->RebalanceAfterInsert();
  while (m_pRoot->m_pParent != nullptr) m_pRoot = m_pRoot->m_pParent;
  return node;
}

template <class T>
CAVLNode<T>* CAVLTree<T>::Find(const T& key) {
  CAVLNode<T>* node = m_pRoot;
  while (node != nullptr) {
    const int side = node->m_pData->Compare(key);
    if (side == 0) return node;
    if (side == -1) {
      node = node->m_pRight;
    } else if (side == 1) {
      node = node->m_pLeft;
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

#endif  // TORVI_TICK_CHART_SRC_AVL_TREE_H_
