/*
 * Looks arguments up by scanning a short list and comparing names without case, then reads the
 * value as the type the caller wants. The readers convert between numbers and flags where that
 * makes sense and otherwise give the fallback or an empty text, without reporting the mismatch.
 */
#include "engine/anim/TweenArgs.h"

#include <cctype>

namespace engine {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

TweenArgs& TweenArgs::set(std::string name, TweenValue value) {
  for (auto& [n, v] : entries_) {
    if (!sameIgnoringCase(n, name)) continue;
    v = std::move(value);
    return *this;
  }
  entries_.emplace_back(std::move(name), std::move(value));
  return *this;
}

// The pointer leads into the entry list, so a set() that appends can leave it dangling; use it
// before changing the arguments.
const TweenValue* TweenArgs::find(std::string_view name) const {
  // The last entry wins, as a later set() would.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (sameIgnoringCase(it->first, name)) return &it->second;
  return nullptr;
}

float TweenArgs::number(std::string_view name, float fallback) const {
  const TweenValue* v = find(name);
  if (!v) return fallback;
  if (const float* f = v->number()) return *f;
  if (const bool* b = v->flag()) return *b ? 1.0f : 0.0f;
  return fallback;
}

bool TweenArgs::flag(std::string_view name, bool fallback) const {
  const TweenValue* v = find(name);
  if (!v) return fallback;
  if (const bool* b = v->flag()) return *b;
  if (const float* f = v->number()) return *f != 0;
  // Any text counts as an answer: "TRUE" gives true, while "yes" or "1" gives false rather than
  // the fallback.
  if (const std::string* s = v->text()) return sameIgnoringCase(*s, "true");
  return fallback;
}

std::string TweenArgs::text(std::string_view name) const {
  const TweenValue* v = find(name);
  const std::string* s = v ? v->text() : nullptr;
  return s ? *s : std::string();
}

}  // namespace engine
