#include "engine/render/png_writer.h"

#include <fmt/format.h>

// Lets compression read from constant bytes.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> signature{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
/// The most compressed bytes held before they go out as one data chunk.
constexpr size_t chunkBytes = 64 * 1024;

void PutBigEndian(uint8_t* to, uint32_t value) {
    for (int i = 0; i < 4; ++i) to[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

struct PngWriter::State {
    using FilePointer = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

    std::string Name;
    int Width = 0;
    int RowsLeft = 0;
    FilePointer File{nullptr, std::fclose};
    z_stream Stream{};
    bool IsCompressing = false;
    std::vector<uint8_t> Compressed = std::vector<uint8_t>(chunkBytes);

    ~State() {
        if (IsCompressing) deflateEnd(&Stream);
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("cannot write {}: {}", Name, reason));
    }
    [[noreturn]] void FailFromSystem() const { Fail(std::generic_category().message(errno)); }

    void Put(std::span<const uint8_t> bytes) {
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), File.get()) != bytes.size()) FailFromSystem();
    }

    /// The length, the type, the data and the checksum of the type and the data.
    void PutChunk(const char (&type)[5], std::span<const uint8_t> data) {
        std::array<uint8_t, 8> head{};
        PutBigEndian(head.data(), static_cast<uint32_t>(data.size()));
        std::copy(type, type + 4, head.begin() + 4);
        uLong checksum = crc32(crc32(0, nullptr, 0), head.data() + 4, 4);
        // Given no bytes at all, crc32 would answer its starting value, which would wrong the last chunk's checksum.
        if (!data.empty()) checksum = crc32(checksum, data.data(), static_cast<uInt>(data.size()));
        std::array<uint8_t, 4> tail{};
        PutBigEndian(tail.data(), static_cast<uint32_t>(checksum));
        Put(head);
        Put(data);
        Put(tail);
    }

    void PutCompressed() {
        PutChunk("IDAT", std::span{Compressed}.first(chunkBytes - Stream.avail_out));
        Stream.next_out = Compressed.data();
        Stream.avail_out = chunkBytes;
    }

    /// Compresses the bytes, writing a data chunk whenever the output is full. `Z_FINISH` also ends the stream.
    void Compress(std::span<const uint8_t> bytes, int flush) {
        Stream.next_in = bytes.data();
        Stream.avail_in = static_cast<uInt>(bytes.size());
        for (;;) {
            const int result = deflate(&Stream, flush);
            // A full output, or nothing left to do, is no error.
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                Fail(fmt::format("compression failed ({})", result));
            if (Stream.avail_out == 0) {
                PutCompressed();
            } else if (flush == Z_FINISH ? result == Z_STREAM_END : Stream.avail_in == 0) {
                return;
            }
        }
    }
};

PngWriter::PngWriter(const std::filesystem::path& file, int width, int height) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.Name = file.string();
    state.Width = width;
    state.RowsLeft = height;
    if (width <= 0 || height <= 0) state.Fail(fmt::format("a picture cannot be {}x{}", width, height));
    state.File.reset(std::fopen(file.c_str(), "wb"));
    if (!state.File) state.FailFromSystem();
    if (deflateInit(&state.Stream, Z_DEFAULT_COMPRESSION) != Z_OK) state.Fail("compression cannot start");
    state.IsCompressing = true;
    state.Stream.next_out = state.Compressed.data();
    state.Stream.avail_out = chunkBytes;

    state.Put(signature);
    // 8 bits for each of four channels, compressed and filtered in the one standard way, not interlaced.
    std::array<uint8_t, 13> header{0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0};
    PutBigEndian(header.data(), width);
    PutBigEndian(header.data() + 4, height);
    state.PutChunk("IHDR", header);
}

PngWriter::~PngWriter() = default;

void PngWriter::AddRow(std::span<const uint8_t> row) {
    State& state = *_state;
    if (state.RowsLeft == 0) state.Fail("a row after the last");
    if (row.size() != static_cast<size_t>(state.Width) * 4)
        state.Fail(fmt::format("a row of {} bytes for {} pixels", row.size(), state.Width));
    // Each row starts with its filter, and is left unfiltered.
    constexpr std::array<uint8_t, 1> unfiltered{0};
    state.Compress(unfiltered, Z_NO_FLUSH);
    state.Compress(row, Z_NO_FLUSH);
    --state.RowsLeft;
}

void PngWriter::Finish() {
    State& state = *_state;
    if (!state.File) state.Fail("it is finished already");
    if (state.RowsLeft != 0) state.Fail(fmt::format("{} rows are missing", state.RowsLeft));
    state.Compress({}, Z_FINISH);
    if (state.Stream.avail_out != chunkBytes) state.PutCompressed();
    state.PutChunk("IEND", {});
    // Buffered writes fail only now on a full disk.
    if (std::fclose(state.File.release()) != 0) state.FailFromSystem();
}

}  // namespace engine
