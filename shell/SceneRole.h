// SceneRole — what the current scene is for, read from what it holds rather than from its
// place in the build list (the loading screens of the places have no build index at all).
#pragma once

#include <string_view>

namespace engine {
class World;
}

enum class SceneRoleKind { Other, Splash, Menu, TownMap, Loading, Place };

class SceneRole {
 public:
  // The town map every place and loading screen goes back to.
  static constexpr std::string_view kTownMap = "2.Selection";
  static constexpr std::string_view kMainMenu = "1.MainMenu";
  static constexpr std::string_view kSplash = "0.Splash";
  // The loading screen of the build list; those of the places are named "Loading.<place>".
  static constexpr std::string_view kLoading = "4.Loading";
  static constexpr std::string_view kPlaceLoadingPrefix = "Loading.";

  // The splash and the menu hold their own components, a loading screen its loader, a
  // place the finger's drag-and-drop controller.
  static SceneRoleKind of(const engine::World& world);
  // The splash and the main menu draw the persistent overlays' buttons themselves or not at all.
  static bool showsOverlays(SceneRoleKind role) { return role != SceneRoleKind::Splash && role != SceneRoleKind::Menu; }
  // Whether the scene of that name is a place to play in, told by its name alone (for the
  // scenes that are not loaded, as the build list's): not the splash, the menu, the town
  // map or a loading screen.
  static bool isPlaceName(std::string_view scene) {
    return !scene.empty() && scene != kSplash && scene != kMainMenu && scene != kTownMap && scene != kLoading &&
           !scene.starts_with(kPlaceLoadingPrefix);
  }
};
