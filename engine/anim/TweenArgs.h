// TweenArgs — the named arguments of a tween: a small table of names (matched
// regardless of case) to numbers, flags, vectors, texts, objects or point lists.
//
//   engine::Tween::moveTo(go, {{"x", 3}, {"time", 0.5f}, {"easeType", "easeOutBack"}});
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class TweenValue {
 public:
  using Points = std::vector<Vec3>;
  TweenValue(float v) : v_(v) {}
  TweenValue(double v) : v_(static_cast<float>(v)) {}
  TweenValue(int v) : v_(static_cast<float>(v)) {}
  TweenValue(bool v) : v_(v) {}
  TweenValue(Vec3 v) : v_(v) {}
  TweenValue(Vec2 v) : v_(Vec3(v)) {}
  TweenValue(const char* v) : v_(std::string(v)) {}
  TweenValue(std::string v) : v_(std::move(v)) {}
  TweenValue(GameObject* v) : v_(Ref<GameObject>(v)) {}
  TweenValue(GameObject& v) : v_(Ref<GameObject>(&v)) {}
  TweenValue(Ref<GameObject> v) : v_(std::move(v)) {}
  TweenValue(Points v) : v_(std::move(v)) {}

  const float* number() const { return std::get_if<float>(&v_); }
  const bool* flag() const { return std::get_if<bool>(&v_); }
  const Vec3* vector() const { return std::get_if<Vec3>(&v_); }
  const std::string* text() const { return std::get_if<std::string>(&v_); }
  const Ref<GameObject>* object() const { return std::get_if<Ref<GameObject>>(&v_); }
  const Points* points() const { return std::get_if<Points>(&v_); }

 private:
  std::variant<float, bool, Vec3, std::string, Ref<GameObject>, Points> v_;
};

class TweenArgs {
 public:
  TweenArgs() = default;
  TweenArgs(std::initializer_list<std::pair<std::string, TweenValue>> entries) : entries_(entries) {}

  // Adds or replaces an argument.
  TweenArgs& set(std::string name, TweenValue value);
  // The argument with that name (case ignored), or nullptr.
  const TweenValue* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // A number (flags read as 0/1); `fallback` when absent or of another type.
  float number(std::string_view name, float fallback) const;
  // A flag (numbers read as not 0); `fallback` when absent.
  bool flag(std::string_view name, bool fallback) const;
  // A text; empty when absent or of another type.
  std::string text(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, TweenValue>> entries_;
};

}  // namespace engine
