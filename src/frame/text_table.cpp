/*
 * Reads a language's texts from numbered lines, checks each against the number it should have, and
 * selects the table the options ask for.
 */
#include "frame/text_table.hpp"

#include <sstream>

#include "frame/content.hpp"
#include "frame/game.hpp"
#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"

namespace vk {
namespace {

std::string with_line_breaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

TextTable TextTable::load(const std::filesystem::path& file) {
    TextTable table;
    std::istringstream stream(rt::read_file(file));
    for (std::size_t entry = 0; entry < size; ++entry) {
        const std::string opening = std::to_string(entry) + " \"";
        std::string line;
        std::getline(stream, line);
        // Without the length test, a lone opening quote would pass as the closing one too; a
        // missing line is empty and fails here.
        if (line.size() <= opening.size() || !line.starts_with(opening) || !line.ends_with('"')) {
            throw FatalError(file.string() + " is damaged: text " + std::to_string(entry) + " is missing or broken");
        }
        table.entries_[entry] = with_line_breaks(line.substr(opening.size(), line.size() - opening.size() - 1));
    }
    return table;
}

void language_rus(Game& game) {
    game.language = game.options.press_language ? game.content.russian : game.content.english;
}

}  // namespace vk
