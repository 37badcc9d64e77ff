// Object and Ref — the base of everything in a scene, and the weak handle that is the
// only way to keep a reference to another object or component across frames.
//
// A Ref reads as empty once its target is destroyed ("a destroyed instance counts as
// none"). Dereferencing an empty Ref throws MissingReference, naming the field when it
// came from content; the engine catches it at the hook and logs it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Anchor {
  Object* target;
};
}  // namespace detail

// Thrown when an empty Ref is dereferenced.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

class Object {
 public:
  Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { anchor_->target = nullptr; }

  // True once destruction was requested (the object still exists until the frame ends).
  bool destroyRequested() const { return destroyRequested_; }
  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

 private:
  friend class World;
  std::shared_ptr<detail::Anchor> anchor_;
  bool destroyRequested_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : anchor_(target ? static_cast<const Object*>(target)->anchor() : nullptr) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or nullptr when none was set or it was destroyed.
  T* get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { anchor_.reset(); }

  // Names the field this reference was read into, for the MissingReference message.
  void setFieldName(const char* name) { field_ = name; }
  const char* fieldName() const { return field_; }

 private:
  T& deref() const {
    if (T* t = get()) return *t;
    throw MissingReference(std::string("missing reference") +
                           (field_ ? std::string(" in field '") + field_ + "'" : ""));
  }
  std::shared_ptr<detail::Anchor> anchor_;
  const char* field_ = nullptr;
};

}  // namespace engine
