#pragma once

#include <memory>

namespace rt {

class Instance;

/// Points at its instance while that is active, and at nothing while it is deactivated or once it is destroyed.
using Anchor = std::shared_ptr<Instance*>;

/// How one instance remembers another. Test it before following it: it goes empty when its target is gone.
template <class T = Instance>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : anchor_(target != nullptr ? target->anchor() : nullptr) {}  // NOLINT(*-explicit-*)
    Handle(T& target) : anchor_(target.anchor()) {}                                 // NOLINT(*-explicit-*)

    T* get() const { return static_cast<T*>(instance()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return instance() != nullptr; }

    /// Whether it was ever given a target, gone or not.
    bool is_set() const { return anchor_ != nullptr; }
    bool operator==(const Handle&) const = default;

private:
    Instance* instance() const { return anchor_ ? *anchor_ : nullptr; }

    Anchor anchor_;
};

}  // namespace rt
