// SandBucketColliderController — a bucket that fills up by spoonfuls: each full spoon that
// enters raises the sand inside until the bucket is full; a spoon brought to a full bucket
// just loses its sand.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class SandBucketColliderController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> sand;  // the sand inside the bucket, moved up as it fills

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<SandBucketColliderController>& t);
};
