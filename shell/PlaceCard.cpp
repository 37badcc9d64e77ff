/*
 * Sends a tap on the map to the loading screen, passing the wanted place along in a static field;
 * an index without a scene is logged and the map stays.
 */
#include "shell/PlaceCard.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/LoadingHandeler_Kiv.h"

void PlaceCard::Open() {
  engine::World& w = engine::world();
  if (!w.sceneNameOf(sceneIndex)) {
    engine::logError("scene", "town map: '" + gameObject().path() + "' opens build index " +
                                  std::to_string(sceneIndex) + ", which is not built");
    return;
  }
  // Written before the load is asked for, so the request is already in place for the loading
  // screen.
  LoadingHandeler_Kiv::requestedSceneIndex = sceneIndex;
  w.loadScene(loadingScreenIndex);
}

void PlaceCard::reflect(engine::TypeInfo<PlaceCard>& t) {
  t.field("sceneIndex", &PlaceCard::sceneIndex)
      .field("loadingScreenIndex", &PlaceCard::loadingScreenIndex)
      .method("Open", &PlaceCard::Open);
}

TOVENDALE_COMPONENT(PlaceCard);
