#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/files.hpp"

namespace bake {

using Json = nlohmann::ordered_json;

/// A value in a rig's file that knows where it stands, so that every complaint can name a line.
/// Asking it for what it is not throws `SourceError`.
class Setting {
public:
    Setting(const Json& value, const SourceFile& file) : value_(&value), file_(&file) {}

    const Json& json() const { return *value_; }
    const std::string& key() const { return key_; }
    std::string where() const { return file_->where(offset_); }
    [[noreturn]] void fail(const std::string& what) const;

    bool has(const std::string& key) const { return value_->contains(key); }
    Setting operator[](const std::string& key) const;
    /// The members of an object or the items of a list.
    std::vector<Setting> items() const;
    /// The items of the member `key`, which may be absent.
    std::vector<Setting> items(const std::string& key) const;
    /// Fails unless this is an object with no members but these.
    void allow_only(const std::vector<std::string_view>& keys) const;

    double number() const;
    double number(const std::string& key, double otherwise) const;
    std::vector<double> numbers(std::size_t count) const;
    int steps() const;
    std::string text() const;
    /// 0xRRGGBB, from "#rrggbb".
    std::uint32_t colour() const;

    template <class T>
    T one_of(const std::map<std::string, T>& choices) const {
        if (const auto found = choices.find(text()); found != choices.end()) return found->second;
        std::string names;
        for (const auto& choice : choices) names += " " + choice.first;
        fail(text() + " is none of:" + names);
    }

private:
    const Json* value_;
    const SourceFile* file_;
    std::string key_;
    std::size_t offset_ = 0;
};

/// A rig's file laid over the files that it extends.
struct RigSource {
    Json json;
    std::vector<std::string> sheets;  ///< Where its pieces are looked for, in order.
};

RigSource read_rig(const SourceFile& file, const std::vector<SourceFile>& neighbours);

}  // namespace bake
