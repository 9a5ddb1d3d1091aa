/*
 * Deletes a node together with its whole subtree, and gives an empty text for columns that have
 * none.
 */
#include "treelist/tree_list_item.h"

CTreeListItem::~CTreeListItem() {
  // A node owns the nodes below it.
  for (CTreeListItem* child = m_pChild; child != nullptr;) {
    // Read before the delete frees the link.
    CTreeListItem* next = child->m_pNext;
    delete child;
    child = next;
  }
}

LPCWSTR CTreeListItem::GetText(int nColumn) const {
  if (nColumn < 0 || nColumn >= static_cast<int>(m_texts.size())) return u"";
  return m_texts[static_cast<size_t>(nColumn)].GetString();
}
