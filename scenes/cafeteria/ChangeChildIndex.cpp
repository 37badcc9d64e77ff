/*
 * Reads the sibling positions of this object and the net under one parent, then moves this object
 * to the first or last place to put it on the other side of the net.
 */
#include "scenes/cafeteria/ChangeChildIndex.h"

#include "engine/core/Reflection.h"

void ChangeChildIndex::changeLayer() {
  const auto& children = parent->children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (&children[i]->gameObject() == &gameObject()) myLayer = int(i);
    if (&children[i]->gameObject() == net.get()) netLayer = int(i);
  }
  // For [this, other, net] the net is at 2, so this object goes last, past the net. With the net
  // at 3 or beyond, nothing moves.
  if (netLayer == 2) return transform().setAsLastSibling();
  if (netLayer == 1 && myLayer == 2) return transform().setAsFirstSibling();
  if (netLayer == 1 && myLayer == 0) return transform().setAsLastSibling();
  if (netLayer == 0) return transform().setAsFirstSibling();
}

void ChangeChildIndex::reflect(engine::TypeInfo<ChangeChildIndex>& t) {
  t.field("parent", &ChangeChildIndex::parent)
      .field("net", &ChangeChildIndex::net)
      .field("myLayer", &ChangeChildIndex::myLayer)
      .field("netLayer", &ChangeChildIndex::netLayer)
      .method("ChangeLayer", &ChangeChildIndex::changeLayer);
}

TOVENDALE_COMPONENT(ChangeChildIndex);
