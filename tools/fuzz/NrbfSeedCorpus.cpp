// Writes the starting inputs of fuzz_nrbf into a folder: save-like records as the Base64 text the
// game stores, one of them also as raw bytes, and a stream in .NET's own layout.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

int main(int _argc, char** _argv) {
    if (_argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", _argv[0]);
        return 2;
    }
    const std::string folder = _argv[1];
    int written = 0;
    const auto save = [&](const std::string& _contents) {
        std::ofstream file(folder + "/seed-" + std::to_string(written++), std::ios::binary);
        file << _contents;
        return static_cast<bool>(file);
    };
    const auto bytesOf = [](const engine::nrbf::Value& _root) { return engine::nrbf::Write(_root).Value(); };

    const std::vector<std::uint8_t> streams[] = {
        bytesOf(nrbf_test::SampleSave()),
        bytesOf(nrbf_test::CompactSample()),
        bytesOf(engine::nrbf::Value("text")),
        nrbf_test::DotNetStyleStream(),
    };
    bool ok = true;
    for (const auto& stream : streams) ok = save(engine::Base64Encode(stream)) && ok;
    ok = save(std::string(streams[1].begin(), streams[1].end())) && ok;
    if (!ok) {
        std::fprintf(stderr, "could not write the seeds into %s\n", folder.c_str());
        return 1;
    }
    std::printf("%d seeds in %s\n", written, folder.c_str());
    return 0;
}
