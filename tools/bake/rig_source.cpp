/*
 * Parses a rig's JSON, lays it over the rig that it extends, and gives typed access to the result
 * through Setting. Reading goes down the chain of extended files and merges on the way back, so
 * the file that was asked for has the last word. A Setting is a light view: it points at a value
 * and a file that must outlive it, and carries the key and text offset by which fail names the
 * place.
 */
#include "bake/rig_source.hpp"

#include <set>

#include <fmt/core.h>

namespace bake {
namespace {

Json parse(const SourceFile& file) {
    // The parser would let the second of two equal keys replace the first without a word.
    std::vector<std::set<std::string>> open_objects;
    // Each open object has its own set of keys, so the same key in two objects is no repeat.
    // Returning true keeps the value.
    const auto refuse_repeats = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) open_objects.emplace_back();
        if (event == Json::parse_event_t::object_end) open_objects.pop_back();
        if (event == Json::parse_event_t::key && !open_objects.back().insert(parsed.get<std::string>()).second) {
            throw SourceError(file.where(file.text.rfind(parsed.dump())), parsed.dump() + " is given twice");
        }
        return true;
    };
    try {
        // The last two arguments turn exceptions on and let comments through.
        return Json::parse(file.text, refuse_repeats, true, true);
    } catch (const Json::parse_error& error) {
        const std::string message = error.what();
        throw SourceError(file.where(error.byte), message.substr(message.find(": ") + 2));
    }
}

RigSource read_extending(const SourceFile& file, const std::vector<SourceFile>& neighbours, std::size_t depth) {
    RigSource rig{parse(file), {file.path.stem()}};
    const Setting root(rig.json, file);
    // Read before the merge, so that each file adds just its own sheets. If wolf extends dog and
    // dog has the pieces common, the order is wolf, dog, common.
    if (root.has("pieces")) rig.sheets.push_back(root["pieces"].text());
    if (!root.has("extends")) return rig;

    const Setting extends = root["extends"];
    const auto base_file = std::ranges::find(neighbours, extends.text(),
                                             [](const SourceFile& other) { return other.path.stem().string(); });
    if (base_file == neighbours.end()) extends.fail("no such rig in this folder");
    // More steps than neighbours means that some file has come up twice.
    if (depth > neighbours.size()) extends.fail("leads in a circle");

    RigSource base = read_extending(*base_file, neighbours, depth + 1);
    // Objects merge member by member, lists and plain values are replaced whole, and null removes
    // what the base has: "tail": null among the slots takes the tail away.
    base.json.merge_patch(rig.json);
    base.sheets.insert(base.sheets.begin(), rig.sheets.begin(), rig.sheets.end());
    return base;
}

}  // namespace

void Setting::fail(const std::string& what) const {
    throw SourceError(where(), key_.empty() ? what : fmt::format("\"{}\": {}", key_, what));
}

Setting Setting::operator[](const std::string& key) const {
    if (!has(key)) fail(fmt::format("needs \"{}\"", key));
    Setting member = *this;
    member.value_ = &value_->at(key);
    member.key_ = key;
    // The parser keeps no positions, so the key is looked for after its parent's. An inherited one is not in this file.
    const auto found = file_->text.find('"' + key + "\":", offset_);
    // If the key is not found, the parent's offset stays and a complaint points there.
    if (found != std::string::npos) member.offset_ = found;
    return member;
}

std::vector<Setting> Setting::items() const {
    if (!value_->is_structured()) fail("must be a list or an object");
    std::vector<Setting> all;
    for (const auto& item : value_->items()) {
        // Items of a list keep the key and offset of the list, so a complaint about one names the
        // list.
        all.push_back(value_->is_object() ? (*this)[item.key()] : *this);
        all.back().value_ = &item.value();
    }
    return all;
}

std::vector<Setting> Setting::items(const std::string& key) const {
    return has(key) ? (*this)[key].items() : std::vector<Setting>{};
}

void Setting::allow_only(const std::vector<std::string_view>& keys) const {
    if (!value_->is_object()) fail("must be an object");
    for (const Setting& member : items()) {
        if (std::ranges::count(keys, member.key()) == 0) member.fail("means nothing here");
    }
}

double Setting::number() const {
    if (!value_->is_number()) fail("must be a number");
    return value_->get<double>();
}

double Setting::number(const std::string& key, double otherwise) const {
    return has(key) ? (*this)[key].number() : otherwise;
}

std::vector<double> Setting::numbers(std::size_t count) const {
    if (!value_->is_array() || value_->size() != count) fail(fmt::format("must be a list of {} numbers", count));
    std::vector<double> values;
    for (const Setting& item : items()) values.push_back(item.number());
    return values;
}

int Setting::steps() const {
    // The parser marks whole numbers from 0 up as unsigned, so -1 and 2.0 are both refused.
    if (!value_->is_number_unsigned()) fail("must be a whole number of steps");
    return value_->get<int>();
}

std::string Setting::text() const {
    if (!value_->is_string()) fail("must be a text");
    return value_->get<std::string>();
}

std::uint32_t Setting::colour() const {
    const std::string code = text();
    if (code.size() != 7 || code[0] != '#' ||
        code.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        fail("must be a colour such as #ff8a2b");
    }
    // The checks above leave exactly six hex digits, so stoul cannot throw: #ff8a2b gives
    // 0xff8a2b.
    return std::stoul(code.substr(1), nullptr, 16);
}

RigSource read_rig(const SourceFile& file, const std::vector<SourceFile>& neighbours) {
    return read_extending(file, neighbours, 0);
}

}  // namespace bake
