/*
 * Keeps its canvas alive across scene changes and binds it to the main camera again every frame,
 * since each scene can bring another camera.
 */
#include "shell/AchievementsOverlayCanvas.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/CanvasCamera.h"

void AchievementsOverlayCanvas::start() { engine::world().dontDestroyOnLoad(gameObject()); }

void AchievementsOverlayCanvas::update() { cam = bindCanvasToMainCamera(gameObject()); }

void AchievementsOverlayCanvas::reflect(engine::TypeInfo<AchievementsOverlayCanvas>&) {}

TOVENDALE_COMPONENT_NAMED(AchievementsOverlayCanvas, "Dont_Destroy1");
