/*
 * Replays parsed commands as pointer and key events on the engine's input. Each frame needs
 * beforeFrame, then the world's frame, then afterFrame. beforeFrame ends the last frame's taps and
 * runs what is due; screenshots and dumps only join the afterFrame_ queue there. framePresenting,
 * reached through the hook the constructor sets on the render system, writes the queued
 * screenshots, and afterFrame writes the dumps and empties the queue.
 */
#include "app/ScriptPlayer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Dump.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RenderSystem.h"

namespace app {

ScriptPlayer::ScriptPlayer(ParsedScript script, engine::World& world) : script_(std::move(script)), world_(world) {
  if (auto* rs = world_.system<engine::RenderSystem>())
    rs->setBeforePresent([this](engine::Renderer& r) { framePresenting(r); });
}

// The hook holds this player's address, so it has to be taken off before the player goes; the
// world must still exist here.
ScriptPlayer::~ScriptPlayer() {
  if (auto* rs = world_.system<engine::RenderSystem>()) rs->setBeforePresent({});
}

bool ScriptPlayer::needsRenderer(const ParsedScript& script) {
  for (const auto& c : script.commands)
    if (c.kind == ScriptCommand::screenshot) return true;
  return false;
}

engine::Vec2 ScriptPlayer::screenOf(engine::Vec2 canvasPixel) const {
  auto& in = engine::input();
  engine::Letterbox lb = engine::Letterbox::fit(in.screenWidth(), in.screenHeight());
  return {lb.toOutputX(canvasPixel.x), lb.toOutputY(canvasPixel.y)};
}

namespace {

// Where a person would tap the object: the centre of its rectangle, which its pivot may lie
// far from (a worm's pivot is at its foot, under the sand), else its position.
engine::Vec2 drawnCentre(const engine::GameObject& go) {
  const engine::Transform& t = go.transform();
  if (!t.hasRect()) return {t.position().x, t.position().y};
  engine::Vec2 size = t.size(), pivot = t.pivot();
  // The pivot is the origin of local space, so this is the offset from pivot to centre: a 100 ×
  // 200 rectangle with pivot (0.5, 0) gives (0, 100).
  return t.transformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

}  // namespace

bool ScriptPlayer::releasePending() const {
  for (const Finger& f : fingers_)
    if (f.releasePending) return true;
  return false;
}

void ScriptPlayer::beforeFrame() {
  auto& in = engine::input();
  for (size_t id = 0; id < fingers_.size(); ++id) {
    if (!fingers_[id].releasePending) continue;
    // A tap goes down in one beforeFrame and up in the next, so the world runs a frame with the
    // pointer held. Releases come before new commands so that the same finger can tap again at
    // once.
    in.pointerUp(static_cast<int>(id), fingers_[id].lastScreen);
    fingers_[id].releasePending = false;
  }
  // The frame about to run ends at time + delta; commands due by its start run now.
  double now = world_.time().time;
  while (next_ < script_.commands.size() && script_.commands[next_].at <= now + 1e-9) run(script_.commands[next_++]);
}

void ScriptPlayer::run(const ScriptCommand& c) {
  auto& in = engine::input();
  const int id = c.finger - 1;
  Finger& finger = fingers_[static_cast<size_t>(id)];
  switch (c.kind) {
    case ScriptCommand::Tap:
      finger.lastScreen = screenOf(c.point);
      in.pointerDown(id, finger.lastScreen);
      finger.releasePending = true;
      break;
    case ScriptCommand::press:
      finger.lastScreen = screenOf(c.point);
      in.pointerDown(id, finger.lastScreen);
      break;
    case ScriptCommand::Move:
      finger.lastScreen = screenOf(c.point);
      in.pointerMove(id, finger.lastScreen);
      break;
    case ScriptCommand::release: in.pointerUp(id, finger.lastScreen); break;
    case ScriptCommand::TapObject: {
      engine::GameObject* go = world_.find(c.text);
      engine::Camera* cam = engine::Camera::main();
      if (!go || !cam) {
        engine::logError("script", "line " + std::to_string(c.line) + ": no active object '" + c.text + "' to tap");
        break;
      }
      // Already in screen pixels, so screenOf is not applied. The parser takes no finger for this
      // kind, so it is finger 1 that taps.
      finger.lastScreen = cam->worldToScreen(drawnCentre(*go), in.screenWidth(), in.screenHeight());
      in.pointerDown(id, finger.lastScreen);
      finger.releasePending = true;
      break;
    }
    case ScriptCommand::KeyPress:
      in.keyDown(c.key);
      in.keyUp(c.key);
      break;
    case ScriptCommand::screenshot:
      if (auto* rs = world_.system<engine::RenderSystem>()) rs->requestFrame();
      // The queue points into script_.commands, which must not change while the player lives, or
      // these pointers would dangle.
      afterFrame_.push_back(&c);
      break;
    case ScriptCommand::Dump: afterFrame_.push_back(&c); break;
    // Only sets a flag: other commands due in this same frame still run.
    case ScriptCommand::Quit: finished_ = true; break;
  }
}

namespace {

void makeParentFolder(const std::string& file) {
  std::filesystem::path p(file);
  std::error_code ignored;
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ignored);
}

}  // namespace

void ScriptPlayer::framePresenting(engine::Renderer& renderer) {
  for (const ScriptCommand* c : afterFrame_) {
    if (c->kind != ScriptCommand::screenshot) continue;
    makeParentFolder(c->text);
    if (engine::savePng(renderer.capture(), c->text)) continue;
    ++failedWrites_;
    engine::logError("script", "line " + std::to_string(c->line) + ": could not write the screenshot " + c->text);
  }
  std::erase_if(afterFrame_, [](const ScriptCommand* c) { return c->kind == ScriptCommand::screenshot; });
}

void ScriptPlayer::afterFrame() {
  for (const ScriptCommand* c : afterFrame_) {
    // framePresenting removes every screenshot it handles, so one still queued here means no frame
    // was presented; it is dropped, not tried again on the next frame.
    if (c->kind == ScriptCommand::screenshot) {
      engine::logError("script", "line " + std::to_string(c->line) + ": no frame was drawn for " + c->text);
      continue;
    }
    makeParentFolder(c->text);
    std::ofstream out(c->text);
    out << engine::dumpWorld(world_).dump(2) << "\n";
    if (!out) engine::logError("script", "line " + std::to_string(c->line) + ": could not write the dump " + c->text);
  }
  afterFrame_.clear();
}

}  // namespace app
