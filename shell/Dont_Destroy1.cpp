/*
 * Keeps its object across scene changes and points its canvas at the current main camera on every
 * update.
 */
#include "shell/Dont_Destroy1.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/CanvasCamera.h"

void Dont_Destroy1::start() { engine::world().dontDestroyOnLoad(gameObject()); }

void Dont_Destroy1::update() { cam = bindCanvasToMainCamera(gameObject()); }

void Dont_Destroy1::reflect(engine::TypeInfo<Dont_Destroy1>&) {}

TOVENDALE_COMPONENT(Dont_Destroy1);
