#pragma once

#include "runtime/instances/kind_table.hpp"

namespace rt {

enum class Kind : std::uint16_t {
#define KIND(name) name,
#include "frame/kinds.def"
#undef KIND
};

}  // namespace rt

/// The game speaks the runtime's language without a prefix.
namespace vk {
using namespace rt;  // NOLINT(google-build-using-namespace)
}
