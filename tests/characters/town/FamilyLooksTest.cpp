// The family looks the same in every place: each member's head is the one drawing of that
// member (the dressing-up corner's), never an emoji face in one place and a drawn one in
// the next.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"

using engine::testing::Harness;

namespace {

// The drawing a head sprite shows: the head it stacks (a face is a head with a mouth drawn
// in), or its own name; "emoji" for a glyph.
std::string drawingOf(const engine::SpriteDesc& s) {
  // A descriptor's name may carry a variant after a slash.
  auto plain = [](const std::string& name) { return name.substr(0, name.find('/')); };
  if (s.kind == engine::SpriteKind::Emoji) return "emoji";
  if (s.kind == engine::SpriteKind::Stack && !s.layers.empty() && s.layers.front().sprite)
    if (s.layers.front().sprite->name.starts_with("kid_head_")) return plain(s.layers.front().sprite->name);
  return plain(s.name);
}

void collectHeads(const engine::Transform& t, std::vector<const engine::Image*>& out) {
  for (const engine::Transform* child : t.children()) {
    if (child->gameObject().name == "Head")
      if (auto* image = child->gameObject().getComponent<engine::Image>()) out.push_back(image);
    collectHeads(*child, out);
  }
}

TEST(FamilyLooks, EachMemberIsDrawnOneWayInEveryPlace) {
  // Who may wear each tag: the family, and the grandparents who share the grown-ups' tags.
  const std::map<std::string, std::set<std::string>> drawings = {{"Boy", {"kid_head_boy"}},
                                                                 {"Girl", {"kid_head_girl"}},
                                                                 {"Male", {"kid_head_man", "kid_head_grandpa"}},
                                                                 {"Female", {"kid_head_woman", "kid_head_grandma"}}};
  Harness probe;
  std::vector<std::string> scenes = probe.world().buildList();
  scenes.push_back("DressUpCorner");
  int heads = 0;
  for (const std::string& scene : scenes) {
    if (scene.empty()) continue;
    Harness h(engine::testing::HarnessOptions{.backgroundLoads = false});
    h.loadScene(scene);
    const engine::SpriteLibrary& sprites = h.world().system<engine::RenderSystem>()->sprites();
    for (engine::GameObject* go : h.world().objects()) {
      auto allowed = drawings.find(go->tag);
      if (allowed == drawings.end()) continue;
      std::vector<const engine::Image*> images;
      collectHeads(go->transform(), images);
      for (const engine::Image* head : images) {
        const engine::SpriteDesc* desc = sprites.find(head->sprite.name);
        ASSERT_NE(desc, nullptr) << scene << ": " << head->gameObject().path();
        ++heads;
        EXPECT_TRUE(allowed->second.count(drawingOf(*desc)))
            << scene << ": " << head->gameObject().path() << " (" << go->tag << ") shows '" << head->sprite.name
            << "', drawn as " << drawingOf(*desc);
      }
    }
  }
  EXPECT_GT(heads, 40);
}

}  // namespace
