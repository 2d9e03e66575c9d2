/*
 * Loads the baked rigs into a map keyed by an id made from each rig's name, and looks them up
 * there.
 */
#include "runtime/animation/rig.hpp"

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"

namespace rt {

RigLibrary RigLibrary::load(const std::filesystem::path& baked) {
    RigLibrary library;
    for (const auto& file : files_in(baked / "art", ".rigs")) {
        for (Rig& rig : read_baked<std::vector<Rig>>(file)) library.add(std::move(rig));
    }
    return library;
}

RigId RigLibrary::add(Rig rig) {
    const auto id = RigId::named(rig.name);
    // A second rig of the same name replaces the first.
    rigs_.insert_or_assign(id, std::move(rig));
    return id;
}

// For rigs that must exist; `find` returns null instead of throwing.
const Rig& RigLibrary::operator[](RigId id) const {
    if (const Rig* rig = find(id)) return *rig;
    throw FatalError("rig " + std::to_string(id.hash) + " is missing from the baked art");
}

const Rig* RigLibrary::find(RigId id) const {
    const auto found = rigs_.find(id);
    return found == rigs_.end() ? nullptr : &found->second;
}

}  // namespace rt
