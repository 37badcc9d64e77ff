/*
 * Turns a component's registered type name into a motion and plays it on the component's object.
 * validate makes the same lookup without playing, so a wrong name or a faulty motion can be
 * reported without starting the component.
 */
#include "scenes/shared/TweenEffect.h"

#include "engine/anim/MotionLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

void TweenEffect::start() {
  const std::string& name = type().name;
  const engine::Motion* motion = engine::MotionLibrary::current().find(name);
  // A missing motion is logged, not thrown, and the object is left without its motion.
  if (!motion) return engine::logError("anim", "'" + gameObject().path() + "': no motion named '" + name + "'");
  motion->play(gameObject());
}

std::string TweenEffect::validate() const {
  const std::string& name = type().name;
  engine::MotionLibrary& library = engine::MotionLibrary::current();
  if (!library.find(name)) return "no motion named '" + name + "' in motions/";
  std::string problems;
  for (const std::string& p : library.problemsOf(name)) problems += (problems.empty() ? "" : "; ") + p;
  return problems;
}
