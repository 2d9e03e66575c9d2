#include "runtime/graphics/typeface.hpp"

#include <algorithm>
#include <bit>
#include <fstream>
#include <span>

#include "runtime/fatal_error.hpp"

namespace rt {
namespace {

constexpr char32_t unknown_character = U'?';

std::filesystem::path file_in(const std::filesystem::path& baked) {
    return baked / "font" / "typeface.bin";
}

/// The file is this header and then three arrays, all as they lie in memory, so loading it parses nothing.
struct Header {
    Typeface::Metrics metrics;
    std::uint32_t letters = 0;
    std::uint32_t kernings = 0;

    std::size_t texels() const { return static_cast<std::size_t>(metrics.page_width) * metrics.page_height; }
    std::size_t file_size() const {
        return sizeof(Header) + letters * sizeof(Typeface::Letter) + kernings * sizeof(Kerning) + texels();
    }
};

template <class T>
std::vector<T> read_array(std::istream& file, std::size_t count) {
    std::vector<T> items(count);
    file.read(reinterpret_cast<char*>(items.data()), static_cast<std::streamsize>(count * sizeof(T)));
    return items;
}

template <class T>
void write_array(std::ostream& file, const std::vector<T>& items) {
    file.write(reinterpret_cast<const char*>(items.data()), static_cast<std::streamsize>(items.size() * sizeof(T)));
}

}  // namespace

Typeface::Typeface(Metrics metrics, std::vector<Letter> letters, std::vector<Kerning> kernings,
                   std::vector<std::uint8_t> page)
    : metrics_(metrics), letters_(std::move(letters)), kernings_(std::move(kernings)), page_(std::move(page)) {}

Typeface Typeface::load(const std::filesystem::path& baked) {
    const auto path = file_in(baked);
    const auto broken = [&path] { return FatalError("the font " + path.string() + " is missing or broken"); };

    std::ifstream file(path, std::ios::binary);
    const Header header = read_array<Header>(file, 1).front();
    std::error_code unreadable;
    if (!file || header.file_size() != std::filesystem::file_size(path, unreadable)) throw broken();

    auto letters = read_array<Letter>(file, header.letters);
    auto kernings = read_array<Kerning>(file, header.kernings);
    auto page = read_array<std::uint8_t>(file, header.texels());
    const auto strays = [&](const Letter& letter) {
        return letter.first_kerning > kernings.size() || letter.kerning_count > kernings.size() - letter.first_kerning;
    };
    if (!file || std::ranges::any_of(letters, strays)) throw broken();
    return {header.metrics, std::move(letters), std::move(kernings), std::move(page)};
}

void Typeface::save(const std::filesystem::path& baked) const {
    const auto path = file_in(baked);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    write_array<Header>(
        file, {{metrics_, static_cast<std::uint32_t>(letters_.size()), static_cast<std::uint32_t>(kernings_.size())}});
    write_array(file, letters_);
    write_array(file, kernings_);
    write_array(file, page_);
    if (!file.flush()) throw FatalError("cannot write " + path.string());
}

const Typeface::Letter& Typeface::letter(char32_t code) const {
    static constexpr Letter nothing;
    const auto found = std::ranges::lower_bound(letters_, code, {}, &Letter::code);
    if (found != letters_.end() && found->code == code) return *found;
    return code == unknown_character ? nothing : letter(unknown_character);
}

double Typeface::kerning(const Letter* first, const Letter& second) const {
    if (!first) return 0;
    const auto pairs = std::span(kernings_).subspan(first->first_kerning, first->kerning_count);
    const auto found = std::ranges::lower_bound(pairs, second.code, {}, &Kerning::second);
    return found != pairs.end() && found->second == second.code ? found->shift : 0;
}

Typeface::Line Typeface::take_line(std::string_view& text, double wrap) const {
    const std::string_view whole = text;
    const Letter* previous = nullptr;
    Line line;
    Line whole_words;
    while (!text.empty()) {
        const char32_t code = take_character(text);
        if (code == U'\n') return line;
        if (code == U' ' && previous && previous->code != U' ') whole_words = line;

        const Letter& current = letter(code);
        line.width += kerning(previous, current) + current.glyph.advance;
        line.text = whole.substr(0, whole.size() - text.size());
        previous = &current;

        if (wrap > 0 && line.width > wrap && code != U' ' && !whole_words.text.empty()) {
            text = whole.substr(whole.find_first_not_of(' ', whole_words.text.size()));
            return whole_words;
        }
    }
    line.last = true;
    return line;
}

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return unknown_character;

    char32_t code = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return unknown_character;
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace rt
