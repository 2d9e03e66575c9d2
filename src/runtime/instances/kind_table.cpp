/*
 * Keeps one entry per name, indexed by the number of the kind. The constructor sets the names,
 * define() fills in the rest, and a kind that is never defined keeps a null `make`, which
 * World::add() refuses.
 */
#include "runtime/instances/kind_table.hpp"

#include <algorithm>

namespace rt {

// The names are kept as views, so their text must outlive the table.
KindTable::KindTable(const std::vector<std::string_view>& names) : kinds_(names.size()) {
    for (std::size_t i = 0; i < names.size(); ++i) kinds_[i].name = names[i];
}

void KindTable::define(Kind kind, KindTraits traits, KindInfo::Factory make) {
    KindInfo& info = kinds_.at(static_cast<std::size_t>(kind));
    // The whole entry is replaced, so the name has to be carried over from the old one.
    info = {std::move(traits), info.name, make};
}

std::optional<Kind> KindTable::named(std::string_view name) const {
    const auto found = std::ranges::find(kinds_, name, &KindInfo::name);
    if (found == kinds_.end()) return std::nullopt;
    return static_cast<Kind>(found - kinds_.begin());
}

}  // namespace rt
