// Writes the starting inputs of fuzz_save_record into a folder: save records as the Base64 text
// the game stores (every member set, a new game's record, one with its objects null), and the
// full record once more as raw bytes.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/SaveLoadManager.h"
#include "tests/game/core/SaveLoadTestSupport.h"

int main(int _argc, char** _argv) {
    if (_argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", _argv[0]);
        return 2;
    }
    using namespace engine::nrbf;
    const std::string folder = _argv[1];
    int written = 0;
    const auto save = [&](const std::string& _contents) {
        std::ofstream file(folder + "/seed-" + std::to_string(written++), std::ios::binary);
        file << _contents;
        return static_cast<bool>(file);
    };
    const auto bytesOf = [](const ClassPtr& _root) { return Write(Value(_root)).Value(); };
    const ClassPtr nullObjects = save_testing::WithMember(
        save_testing::WithMember(save_testing::FullRecordGraph(), "playerData",
                                 std::pair{TypeInfo::OfClass("PlayerManager", save_testing::Library()), Value()}),
        "spawnerData", std::pair{TypeInfo::OfClass("GiftSpawner", save_testing::Library()), Value()});

    const std::vector<std::uint8_t> full = bytesOf(save_testing::FullRecordGraph());
    bool ok = save(engine::Base64Encode(full));
    ok = save(game::SaveLoadManager::Encode(game::SaveLoadManager())) && ok;
    ok = save(engine::Base64Encode(bytesOf(nullObjects))) && ok;
    ok = save(std::string(full.begin(), full.end())) && ok;
    if (!ok) {
        std::fprintf(stderr, "could not write the seeds into %s\n", folder.c_str());
        return 1;
    }
    std::printf("%d seeds in %s\n", written, folder.c_str());
    return 0;
}
