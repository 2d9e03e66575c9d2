#pragma once

#include <string>
#include <vector>

namespace bake {

/// A constant that code can name an asset by.
struct Name {
    std::string type;   ///< Such as "SpriteId".
    std::string scope;  ///< The namespace within `vk`. Only names that have one may be declared by several assets.
    std::string text;
    std::string where;

    void fields(auto& archive) { archive(type, scope, text, where); }
};

/// Throws `SourceError` for an asset that is declared twice, and for two names with one hash or one spelling.
void check_names(const std::vector<Name>& names);

/// A header with a constant for each name.
std::string header_for(std::vector<Name> names);

}  // namespace bake
