// Things read as what they are: a mat, a tap, a basin's column and a surfboard are drawn
// from several parts rather than one plain shape, and folded clothes of different kinds
// have different outlines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"

using engine::testing::Harness;

namespace {

const engine::SpriteLibrary& spritesOf(Harness& h) { return h.world().system<engine::RenderSystem>()->sprites(); }

TEST(PropPictures, PropsAreDrawnFromSeveralPartsAndTheBasinsColumnIsNotItsTap) {
  Harness h({.backgroundLoads = false});
  h.loadScene("3.WashRoom");
  for (const char* name : {"wash_bath_mat", "wash_basin_tap", "wash_basin_pedestal", "out_surfboard"}) {
    const engine::SpriteDesc* s = spritesOf(h).find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->kind, engine::SpriteKind::Stack) << name << " is one plain shape";
    EXPECT_GE(s->layers.size(), 3u) << name;
  }
  for (const char* basin : {"Canvas/Room/Basin1", "Canvas/Room/Basin2"}) {
    const std::string base = basin;
    EXPECT_NE(h.component<engine::Image>(base + "/Pedestal").sprite.name,
              h.component<engine::Image>(base + "/Tap").sprite.name)
        << base;
  }
}

// The parts of a picture, as a comparable outline: each layer's kind, shape and size.
std::vector<std::tuple<int, int, int, int>> outlineOf(const engine::SpriteDesc& s) {
  std::vector<std::tuple<int, int, int, int>> out;
  for (const engine::StackLayer& layer : s.layers) {
    const engine::SpriteDesc& part = layer.sprite ? *layer.sprite : *layer.inlineSprite;
    out.emplace_back(int(part.kind), int(part.shape.kind), int(part.width), int(part.height));
  }
  return out;
}

TEST(PropPictures, FoldedShirtsTrousersOnePiecesAndOutfitsHaveOutlinesOfTheirOwn) {
  Harness h({.backgroundLoads = false});
  const std::map<std::string, const char*> folds = {{"shirt", "garment_boyshirt_green_fold"},
                                                    {"trousers", "garment_boypant_orange_fold"},
                                                    {"one-piece", "garment_frog_yellow_fold"},
                                                    {"outfit", "dress1_fold"}};
  std::map<std::string, std::vector<std::tuple<int, int, int, int>>> outlines;
  for (const auto& [kind, name] : folds) {
    const engine::SpriteDesc* s = spritesOf(h).find(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_EQ(s->kind, engine::SpriteKind::Stack) << name;
    outlines[kind] = outlineOf(*s);
  }
  for (const auto& [a, outlineA] : outlines) {
    for (const auto& [b, outlineB] : outlines) {
      if (a < b) {
        EXPECT_NE(outlineA, outlineB) << "a folded " << a << " looks like a folded " << b;
      }
    }
  }
}

}  // namespace
