#include "game/core/SaveInspector.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/serialization/Expected.h"
#include "engine/store/SqliteStore.h"
#include "game/core/SaveChunks.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SaveLoadManagerJson.h"

namespace game {

namespace {

// A private folder for the copy of the store, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "skerry-save-XXXXXX").string();
        if (!error && mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

std::string OneLine(std::string _text) {
    for (char& c : _text)
        if (c == '\n') c = ' ';
    while (!_text.empty() && _text.back() == ' ') _text.pop_back();
    return _text;
}

// The size and change time of the store file and of its write-ahead log (-1 for one missing).
using FileStamps = std::array<std::pair<std::int64_t, std::int64_t>, 2>;
constexpr const char* StoreFiles[] = {"", "-wal"};

FileStamps StampsOf(const std::filesystem::path& _file) {
    FileStamps stamps;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        struct stat info {};
        const bool there = stat((_file.string() + StoreFiles[i]).c_str(), &info) == 0;
        stamps[i] = there ? std::pair{static_cast<std::int64_t>(info.st_size),
                                      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec}
                          : std::pair{std::int64_t{-1}, std::int64_t{-1}};
    }
    return stamps;
}

// Copies the store file and its log to _copy; empty when both copied, else why not.
std::string CopyStore(const std::filesystem::path& _file, const std::filesystem::path& _copy) {
    std::error_code error;
    for (const char* suffix : StoreFiles) {
        const std::filesystem::path from = _file.string() + suffix;
        const std::filesystem::path to = _copy.string() + suffix;
        std::filesystem::remove(to, error);
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::copy_file(from, to, error);
        if (error) return fmt::format("cannot copy {}: {}", from.string(), error.message());
    }
    return {};
}

// Opens a copy of the store file (and of its write-ahead log, which holds the latest saves until
// SQLite folds them into the file) and hands it to _use. A game running on the folder may save
// while the files are copied, so the copy is taken again until they did not change meanwhile.
using StoreReader = std::function<engine::Expected<SaveLoadManager>(const engine::KeyValueStore&)>;

engine::Expected<SaveLoadManager> ReadCopy(const std::filesystem::path& _dataDirectory, const StoreReader& _use) {
    constexpr int CopyTries = 20;
    const std::filesystem::path file = _dataDirectory / engine::SqliteStore::FileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return engine::DataError{fmt::format("no save: {} does not exist", file.string())};
    const ScratchFolder scratch;
    if (scratch.Path().empty()) return engine::DataError{"no temporary folder for a copy of the store"};
    const std::filesystem::path copy = scratch.Path() / engine::SqliteStore::FileName;
    for (int attempt = 1;; ++attempt) {
        const FileStamps before = StampsOf(file);
        const std::string failure = CopyStore(file, copy);
        if (failure.empty() && StampsOf(file) == before) break;
        if (attempt == CopyTries) {
            return engine::DataError{failure.empty() ? fmt::format("the store {} changed every time it was copied", file.string())
                                                     : failure};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const engine::LogCapture storeMessages;
    const std::unique_ptr<engine::SqliteStore> store = engine::SqliteStore::Open(copy);
    // Open moves a damaged file aside and starts an empty store; for the inspector that is damage.
    if (!store || std::filesystem::exists(copy.string() + ".corrupt", error)) {
        return engine::DataError{fmt::format("the store {} cannot be opened: {}", file.string(), OneLine(storeMessages.Text()))};
    }
    return _use(*store);
}

}  // namespace

SaveInspector::Report SaveInspector::Dump(const std::filesystem::path& _dataDirectory) {
    Report report;
    const engine::Expected<SaveLoadManager> record = ReadCopy(_dataDirectory, &SaveLoadManager::ReadStored);
    if (!record) {
        report.error = record.Error().message;
        return report;
    }
    report.exitCode = 0;
    report.output = SaveLoadManagerJson::ToJson(*record).dump(2) + "\n";
    return report;
}

SaveInspector::Report SaveInspector::Verify(const std::filesystem::path& _dataDirectory) {
    Report report;
    std::int64_t chunks = 0;
    const engine::Expected<SaveLoadManager> record = ReadCopy(_dataDirectory, [&](const engine::KeyValueStore& _store) {
        chunks = _store.GetInt(SaveChunks::lengthKey);
        return SaveLoadManager::ReadStored(_store);
    });
    if (!record) {
        report.error = record.Error().message;
        return report;
    }
    report.exitCode = 0;
    report.output = fmt::format("the save in {} loads ({} chunks)\n", _dataDirectory.string(), chunks);
    return report;
}

}  // namespace game
