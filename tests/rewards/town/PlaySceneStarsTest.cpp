// Every play scene (a scene with a drag controller) carries the star game with toys to win,
// so the star bar a child fills in one place can be filled in every place.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "characters/DragController.h"
#include "engine/anim/NamedPaths.h"
#include "engine/testing/Harness.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftItemLock.h"

using engine::testing::Harness;

// The scenes come from the build list of one probe harness, so a newly added play scene is covered
// without touching this test.
TEST(PlayScenes, EachHasTheStarBarTheStarsAndAGiftWithToysOfItsOwn) {
  Harness probe;
  for (int path = 1; path <= 4; ++path)
    EXPECT_NE(engine::NamedPaths::current().find("star_path" + std::to_string(path)), nullptr) << path;
  // Lives across all scenes, so a toy whose flag was already claimed, in this scene or an earlier
  // one, makes emplace return false and leave the first owner in the map for the failure message.
  std::map<std::string, std::string> ownerOfFlag;  // won flag -> scene
  int playScenes = 0;
  for (const std::string& scene : probe.world().buildList()) {
    if (scene.empty()) continue;
    // A harness per scene, so the counts below see the objects of one scene.
    Harness h(engine::testing::HarnessOptions{.backgroundLoads = false});
    h.loadScene(scene);
    if (!h.world().findObjectOfType<DragController>()) continue;
    ++playScenes;
    SCOPED_TRACE(scene);
    EXPECT_EQ(h.world().findAllWithTag("chk_pos").size(), 6u);
    EXPECT_EQ(h.world().findAllWithTag("star").size(), 2u);
    EXPECT_EQ(h.world().findAllWithTag("flying_star").size(), 1u);
    EXPECT_NE(h.world().find("star_bar"), nullptr);
    auto gifts = h.world().findAllWithTag("gift_box");
    // An ASSERT here ends the whole test, leaving later scenes unchecked, because gifts[0] is read
    // next.
    ASSERT_EQ(gifts.size(), 1u);
    auto* gift = gifts[0]->getComponent<GiftBox>();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->items.empty()) << "a gift without toys only swings its lid";
    for (auto& item : gift->items) {
      ASSERT_TRUE(item);
      auto* lock = item->getComponent<GiftItemLock>();
      ASSERT_NE(lock, nullptr) << item->path();
      EXPECT_TRUE(lock->gb) << item->path() << " has no placeholder";
      auto [it, fresh] = ownerOfFlag.emplace(lock->savestring, scene);
      EXPECT_TRUE(fresh && !lock->savestring.empty())
          << item->path() << ": won flag '" << lock->savestring << "' is also used in " << it->second;
    }
  }
  // Without this the test would pass with nothing checked if no scene had a DragController.
  EXPECT_GE(playScenes, 1);
}
