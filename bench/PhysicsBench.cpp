// Physics figures: 5,000 falling boxes against raw Box2D stepping the same bodies, and one
// all-hits ray cast among 5,000 areas.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/Figures.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/Harness.h"

namespace {

using engine::bench::figure;
using engine::bench::Stopwatch;

constexpr int kBoxes = 5000;
constexpr int kColumns = 100;
// At 0.7 between centres, solid boxes of 0.5 start 0.2 apart and areas of 0.6 start 0.1 apart, so
// no two boxes touch before the first step.
constexpr float kSpacing = 0.7f;
constexpr float kBoxSize = 0.5f;
constexpr float kAreaSize = 0.6f;
constexpr int kSteps = 60;
constexpr float kStep = 0.02f;

class ContactCounter : public engine::Behaviour {
 public:
  long long messages = 0;
  void onTriggerEnter(engine::BoxCollider2D&) override { ++messages; }
  void onTriggerStay(engine::BoxCollider2D&) override { ++messages; }
  void onTriggerExit(engine::BoxCollider2D&) override { ++messages; }
  void onCollisionEnter(engine::BoxCollider2D&) override { ++messages; }
  void onCollisionExit(engine::BoxCollider2D&) override { ++messages; }
  static void reflect(engine::TypeInfo<ContactCounter>&) {}
};
TOVENDALE_COMPONENT(ContactCounter);

// Fills rows of 100 from the bottom up, 50 rows in all, with x from -35 to 34.3. Box 250 is in
// column 50 of row 2, which gives (0, 2.9). Both sides of the comparison use this function, so
// they start from the same layout.
b2Vec2 boxPosition(int i) { return {(i % kColumns - kColumns / 2) * kSpacing, 1.5f + (i / kColumns) * kSpacing}; }

// 100 × 0.7 + 4 = 74, so the floor reaches 37 to each side, past the outermost boxes.
const float kFloorWidth = kColumns * kSpacing + 4;

// Each box: a solid box and a slightly larger trigger area on a child, both listened to.
engine::Json fallingBoxes() {
  engine::Json list = engine::Json::array();
  list.push_back(
      {{"name", "Floor"}, {"BoxCollider2D", {{"size", {kFloorWidth, 1}}}}, {"ContactCounter", engine::Json::object()}});
  for (int i = 0; i < kBoxes; ++i) {
    b2Vec2 p = boxPosition(i);
    list.push_back({{"name", "Box"},
                    {"pos", {p.x, p.y}},
                    {"Rigidbody2D", engine::Json::object()},
                    {"BoxCollider2D", {{"size", {kBoxSize, kBoxSize}}}},
                    {"ContactCounter", engine::Json::object()},
                    {"children",
                     {{{"name", "Area"},
                       {"BoxCollider2D", {{"size", {kAreaSize, kAreaSize}}, {"isTrigger", true}}},
                       {"ContactCounter", engine::Json::object()}}}}});
  }
  return {{"objects", list}};
}

// The same bodies built straight on Box2D, with the engine's step settings.
class RawBoxes {
 public:
  RawBoxes() : world_(b2Vec2(0, engine::kGravityY)) {
    b2BodyDef floorDef;
    b2Body* floor = world_.CreateBody(&floorDef);
    addBox(floor, kFloorWidth, 1, false);
    for (int i = 0; i < kBoxes; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = boxPosition(i);
      b2Body* body = world_.CreateBody(&def);
      addBox(body, kBoxSize, kBoxSize, false);
      addBox(body, kAreaSize, kAreaSize, true);
      // Box2D sums the mass of both fixtures, sensor included: 0.25 + 0.36 = 0.61. The mass is
      // then set to 1 and the inertia divided by the old mass, which keeps the inertia per unit of
      // mass. The division must come before md.mass is overwritten.
      b2MassData md;
      body->GetMassData(&md);
      md.I /= md.mass;
      md.mass = 1;
      body->SetMassData(&md);
    }
  }
  // 8 velocity and 3 position iterations; a different number would change the work per step and
  // with it the ratio.
  void step() { world_.Step(kStep, 8, 3); }

 private:
  static void addBox(b2Body* body, float w, float h, bool sensor) {
    b2PolygonShape shape;
    // SetAsBox takes half extents, so a box of 0.5 passes 0.25.
    shape.SetAsBox(w / 2, h / 2);
    b2FixtureDef def;
    // CreateFixture clones the shape, so a local one is enough.
    def.shape = &shape;
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = sensor;
    body->CreateFixture(&def);
  }
  b2World world_;
};

void FiveThousandBoxesAgainstRawBox2D(benchmark::State& state) {
  Stopwatch ours, raw;
  long long messages = 0;
  for (auto _ : state) {
    {
      // The inner block destroys the harness before the raw world is built, so the two never exist
      // at the same time. The message counts are read inside it because the counters go with the
      // harness.
      engine::testing::Harness h;
      h.addObjects(fallingBoxes());
      auto* physics = h.world().system<engine::PhysicsSystem>();
      // sync() runs ahead of the clock, just as RawBoxes creates its bodies before its own clock
      // starts.
      physics->sync();
      ours.start();
      for (int i = 0; i < kSteps; ++i) physics->fixedStep(kStep);
      ours.stop();
      for (auto* c : h.world().findObjectsOfType<ContactCounter>()) messages += c->messages;
    }
    RawBoxes boxes;
    raw.start();
    for (int i = 0; i < kSteps; ++i) boxes.step();
    raw.stop();
  }
  state.counters["messages"] = double(messages) / state.iterations();
  state.counters["ours_ms_per_step"] = ours.seconds() * 1e3 / (double(state.iterations()) * kSteps);
  state.counters["raw_ms_per_step"] = raw.seconds() * 1e3 / (double(state.iterations()) * kSteps);
  // Both clocks cover the same number of steps, so the totals divide directly. Our side also
  // includes delivering the contact messages, which the raw world does not have.
  figure("physics-5000-vs-raw-box2d", ours.seconds() / raw.seconds(), "ratio");
}
BENCHMARK(FiveThousandBoxesAgainstRawBox2D)->Unit(benchmark::kMillisecond)->Iterations(3);

void RaycastAmongFiveThousand(benchmark::State& state) {
  engine::testing::Harness h;
  engine::Json list = engine::Json::array();
  for (int i = 0; i < kBoxes; ++i) {
    b2Vec2 p = boxPosition(i);
    // These areas have no rigidbody. Even ones are triggers and odd ones solid, so the ray is cast
    // among both kinds.
    list.push_back({{"name", "Area"},
                    {"pos", {p.x, p.y}},
                    {"BoxCollider2D", {{"size", {kAreaSize, kAreaSize}}, {"isTrigger", i % 2 == 0}}}});
  }
  h.addObjects(engine::Json{{"objects", list}});
  h.step(2);
  Stopwatch clock;
  size_t found = 0;
  // Numbers the rays across the whole run. The factor 37 shares no divisor with 5,000, so every
  // area is used once before one repeats: ray 136 gives 5,032 % 5,000 = 32.
  int n = 0;
  for (auto _ : state) {
    // A 0.7-unit ray from inside one area across its neighbours, as a finger pick does.
    b2Vec2 p = boxPosition((n++ * 37) % kBoxes);
    clock.start();
    auto hits = engine::Physics2D::raycastAll({p.x, p.y}, {p.x, p.y}, 0.7f);
    clock.stop();
    found += hits.size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = double(found) / state.iterations();
  figure("raycast-5000", clock.seconds() * 1e6 / state.iterations(), "us");
}
BENCHMARK(RaycastAmongFiveThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
