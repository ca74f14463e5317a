// libFuzzer entry for what the sponsorship fetch reads from a server: the input is taken as the
// configuration's text, and each placement it names has its date read and its path resolved
// against a base address; the same bytes are also read as a picture's header.
//
// Besides "no crash, no leak, no undefined behaviour" it traps when a resolved path leaves the
// base's host, or a picture header reports a size below 1.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/ImageHeader.h"
#include "engine/services/WebAddress.h"
#include "engine/time/DateTimeText.h"
#include "game/app/ConfigFile.h"

namespace {

constexpr const char* Base = "https://cdn.example.com/sponsors/";

void ReadItem(const std::optional<game::ConfigItem>& _item) {
    if (!_item) return;
    (void)engine::DateTimeText::Parse(_item->expirationDate);
    const std::optional<std::string> address = engine::WebAddress::ResolveWithin(Base, _item->path);
    if (address && !address->starts_with("https://cdn.example.com/")) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
    const std::string_view text(reinterpret_cast<const char*>(_data), _size);
    const engine::Expected<game::ConfigFile> config = game::ConfigFile::Parse(text);
    if (config) {
        ReadItem(config->billboardImage);
        ReadItem(config->giftbotImage);
    }
    (void)engine::DateTimeText::Parse(text);
    if (const auto header = engine::ImageHeader::Read(std::span(_data, _size)); header && (header->width < 1 || header->height < 1))
        __builtin_trap();
    return 0;
}
