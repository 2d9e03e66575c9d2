#include "bake_sounds/render.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/files.hpp"
#include "bake_sounds/master.hpp"
#include "runtime/baked_file.hpp"

namespace sound_bake {
namespace fs = std::filesystem;
namespace {

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

SoundFile open(const fs::path& path, int mode, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), mode, &info), sf_close);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return file;
}

/// Lies beside the file being made, so that the last step is a rename even when two builds share a cache.
struct WorkFolder {
    explicit WorkFolder(const fs::path& beside) : path(beside.string() + "." + std::to_string(getpid())) {
        create_directories(path);
    }
    ~WorkFolder() {
        std::error_code ignored;
        remove_all(path, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    fs::path path;
};

std::string without_chatter(const std::string& log) {
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("uses instrument number") == std::string::npos) kept += "    " + line + '\n';
    }
    return kept;
}

void run_csound(const fs::path& document, const fs::path& wave) {
    const fs::path log = document.parent_path() / "csound.log";
    const std::array<const char*, 10> arguments{
        VK_CSOUND, "-W", "-f", "-d", "-m4", "-+msg_color=0", "-o", wave.c_str(), document.c_str(), nullptr};
    // An empty plugin folder and no other variable: quick to start, and deaf to the user's own Csound settings.
    const std::string no_plugins = "OPCODE6DIR64=" + document.parent_path().string();
    const std::array<const char*, 2> environment{no_plugins.c_str(), nullptr};

    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_adddup2(&redirect, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int failed = posix_spawn(&child, VK_CSOUND, &redirect, nullptr, const_cast<char* const*>(arguments.data()),
                                   const_cast<char* const*>(environment.data()));
    posix_spawn_file_actions_destroy(&redirect);
    if (failed != 0) throw std::runtime_error("cannot run " VK_CSOUND);

    int status = 0;
    waitpid(child, &status, 0);
    // Csound only warns of a misspelt instrument or a missing number, and plays on without them.
    const std::string said = rt::read_file(log);
    if (status != 0 || said.find("WARNING") != std::string::npos || said.find("rror:") != std::string::npos) {
        throw std::runtime_error("Csound says\n" + without_chatter(said));
    }
}

Audio read_wave(const fs::path& wave) {
    SF_INFO info{};
    const SoundFile file = open(wave, SFM_READ, info);
    Audio audio{.channels = static_cast<std::size_t>(info.channels)};
    audio.samples.resize(info.frames * audio.channels);
    sf_readf_float(file.get(), audio.samples.data(), info.frames);
    return audio;
}

/// The checksum that every Ogg page carries: over the whole page, with the checksum's own place zeroed.
std::uint32_t page_checksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= std::uint32_t{static_cast<unsigned char>(byte)} << 24U;
        for (int bit = 0; bit < 8; ++bit) sum = (sum & 0x80000000U) != 0 ? (sum << 1U) ^ 0x04c11db7U : sum << 1U;
    }
    return sum;
}

void put_word(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (unsigned byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(word >> (8 * byte));
}

/// The length of the Ogg page at `page`: a header with a byte for each segment, and then the segments.
std::size_t page_size(std::string_view bytes, std::size_t page) {
    constexpr std::size_t segments_at = 26;
    const auto byte = [&](std::size_t at) -> std::size_t { return static_cast<unsigned char>(bytes.at(page + at)); };
    if (bytes.substr(page, 4) != "OggS") throw std::runtime_error("the encoder wrote no Ogg page");
    std::size_t size = segments_at + 1 + byte(segments_at);
    for (std::size_t segment = 0; segment < byte(segments_at); ++segment) size += byte(segments_at + 1 + segment);
    return size;
}

/// The encoder numbers a file's stream from the clock, so that no two renders of a sound would be the same file. A file
/// holds one stream, and any number serves it: every page gets the same one, and its checksum again.
void number_stream(const fs::path& ogg) {
    constexpr std::uint32_t stream = 1;
    constexpr std::size_t stream_at = 14;
    constexpr std::size_t checksum_at = 22;

    std::string bytes = rt::read_file(ogg);
    for (std::size_t page = 0, size = 0; page < bytes.size(); page += size) {
        size = page_size(bytes, page);
        if (bytes.size() < page + size) throw std::runtime_error("the encoder cut " + ogg.string() + " short");
        put_word(bytes, page + stream_at, stream);
        put_word(bytes, page + checksum_at, 0);
        put_word(bytes, page + checksum_at, page_checksum(std::string_view(bytes).substr(page, size)));
    }
    bake::write_if_changed(ogg, bytes);
}

void write_ogg(const Audio& audio, double quality, const fs::path& ogg) {
    constexpr std::size_t frames_at_once = 4096;  // the encoder keeps what it is given on the stack

    SF_INFO info{.samplerate = frames_per_second,
                 .channels = static_cast<int>(audio.channels),
                 .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const SoundFile file = open(ogg, SFM_WRITE, info);
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (std::size_t frame = 0; frame < audio.frames(); frame += frames_at_once) {
        const auto count = static_cast<sf_count_t>(std::min(frames_at_once, audio.frames() - frame));
        if (sf_writef_float(file.get(), &audio.samples[frame * audio.channels], count) != count) {
            throw std::runtime_error("cannot write " + ogg.string());
        }
    }
}

}  // namespace

void render(const Score& score, const fs::path& ogg) {
    // Vorbis is least exact at a file's two ends, and in a smooth hum that is heard as a tick at the seam.
    const double quality = score.loop_seconds > 0 && !score.music ? 1 : 0.5;

    const WorkFolder work(ogg);
    std::ofstream(work.path / "sound.csd") << score.document;
    run_csound(work.path / "sound.csd", work.path / "sound.wav");
    write_ogg(master(read_wave(work.path / "sound.wav"), score), quality, work.path / "sound.ogg");
    number_stream(work.path / "sound.ogg");
    rename(work.path / "sound.ogg", ogg);
}

double seconds_of(const fs::path& ogg) {
    SF_INFO info{};
    open(ogg, SFM_READ, info);
    return static_cast<double>(info.frames) / info.samplerate;
}

}  // namespace sound_bake
