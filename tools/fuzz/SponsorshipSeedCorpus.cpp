// Writes the starting inputs of fuzz_sponsorship into a folder: configurations as a server sends
// them (good, expired, of the wrong types), dates in the written forms, and picture headers.
#include <cstdio>
#include <fstream>
#include <string>

int main(int _argc, char** _argv) {
    if (_argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", _argv[0]);
        return 2;
    }
    const std::string folder = _argv[1];
    const std::string seeds[] = {
        R"({"billboardImage": {"expirationDate": "2030-01-31T18:30:00Z", "path": "art/board.png", "dimensions": {"width": 980, "height": 360}},
            "giftbotImage": {"expirationDate": "1/31/2030 6:30 PM", "path": "", "dimensions": {"width": 0, "height": 0}}})",
        R"({"billboardImage": {"expirationDate": "2020-01-01", "path": "//evil.example.net/a.png", "dimensions": {"width": 1, "height": 1}}})",
        R"({"billboardImage": {"path": 5}, "giftbotImage": [1, 2]})",
        R"({"giftbotImage": {"expirationDate": "2030-01-01T00:00:00+02:00", "path": "../../x.jpg", "dimensions": {"width": 18446744073709551615, "height": -1}}})",
        "2027-01-31 18:30:05.250",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\3\xd4\0\0\1h\x08\x02\0\0\0", 29),
        std::string("\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xff\xc0\0\x0b\x08\0\x24\0\x62\1\1\x11\0", 33),
    };
    int written = 0;
    for (const std::string& seed : seeds) {
        std::ofstream file(folder + "/seed-" + std::to_string(written++), std::ios::binary);
        file << seed;
        if (!file) return 1;
    }
    return 0;
}
