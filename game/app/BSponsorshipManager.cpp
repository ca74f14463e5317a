#include "game/app/BSponsorshipManager.h"

#include <array>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageHeader.h"
#include "engine/services/WebAddress.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTimeText.h"
#include "game/app/ConfigFile.h"
#include "game/util/BInternetConnection.h"
#include "game/util/GameManagerObject.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

constexpr const char* ConfigName = "config.json";
constexpr float StartDelay = 0.1f;

std::string BaseWithSlash() {
    std::string base = BSponsorshipManager::BaseAddress;
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

std::span<const std::uint8_t> Bytes(const std::string& _text) {
    return {reinterpret_cast<const std::uint8_t*>(_text.data()), _text.size()};
}

}  // namespace

bool BSponsorshipManager::CheckIfActive(const std::string& _key) { return GetSponsorImage(_key) != nullptr; }

BSponsorshipManager::Sprite BSponsorshipManager::GetSponsorImage(const std::string& _key) {
    if (!ImageMapping) return nullptr;
    const auto found = ImageMapping->find(_key);
    return found == ImageMapping->end() ? nullptr : found->second;
}

BSponsorshipManager& BSponsorshipManager::Launch() {
    engine::GameObject& manager = FindOrCreateGameManager();
    if (BSponsorshipManager* running = manager.GetComponent<BSponsorshipManager>()) return *running;
    return *manager.AddComponent<BSponsorshipManager>();
}

void BSponsorshipManager::ResetStatics() {
    ImageMapping.reset();
    BaseAddress.clear();
    ConfigLimits = {.maxBytes = 64 * 1024};
    ImageLimits = {.maxBytes = 8 * 1024 * 1024};
}

void BSponsorshipManager::Start() { sequence = StartRoutine(Fetch()); }

engine::Routine BSponsorshipManager::Fetch() {
    co_await engine::WaitRealtime(StartDelay);
    ImageMapping = std::map<std::string, Sprite>{{billboardKey, nullptr}, {giftbotKey, nullptr}};
    const std::string base = BaseWithSlash();
    if (base.empty()) co_return;

    bool connected = false;
    const std::function<void(bool)> report = [&connected](bool _connected) { connected = _connected; };
    const engine::RoutineHandle check = StartRoutine(BInternetConnection::IsInternetAvailable(report));
    co_await engine::WaitFor(check);
    if (!connected) {
        engine::Log::Info("sponsorship: no internet connection, nothing fetched");
        co_return;
    }

    const engine::RoutineHandle configDownload = StartRoutine(Download(base + ConfigName, ConfigLimits));
    co_await engine::WaitFor(configDownload);
    if (!pending) co_return;
    if (!pending->Error().empty()) {
        engine::Log::Warning("sponsorship: {} could not be fetched: {}", ConfigName, pending->Error());
        co_return;
    }
    const engine::Expected<ConfigFile> config = ConfigFile::Parse(pending->Body());
    pending.reset();
    if (!config) {
        engine::Log::Warning("sponsorship: {} is not a usable configuration: {}", ConfigName, config.Error().message);
        co_return;
    }

    const std::array<std::pair<std::string, std::optional<ConfigItem>>, 2> placements{
        {{billboardKey, config->billboardImage}, {giftbotKey, config->giftbotImage}}};
    for (const auto& placement : placements) {
        const std::string& key = placement.first;
        const std::optional<ConfigItem>& item = placement.second;
        if (!item || item->path.empty()) continue;
        const std::optional<std::string> address = ImageAddress(key, *item);
        if (!address) continue;
        const engine::RoutineHandle imageDownload = StartRoutine(Download(*address, ImageLimits));
        co_await engine::WaitFor(imageDownload);
        if (!pending) co_return;
        if (!CheckPicture(key, *item, *pending)) {
            pending.reset();
            continue;
        }
        const engine::RoutineHandle decode = StartRoutine(Decode());
        co_await engine::WaitFor(decode);
        if (!decoding.valid()) co_return;
        if (Sprite sprite = MakeSprite(key, *item, decoding.get())) (*ImageMapping)[key] = std::move(sprite);
    }
}

engine::Routine BSponsorshipManager::Download(std::string _address, engine::DownloadLimits _limits) {
    pending = engine::WebDownload::Start(Utilities::URLAntiCacheRandomizer(_address), _limits);
    const engine::WebDownload* download = pending.get();
    const auto finished = [download] { return download->IsDone(); };
    co_await engine::WaitUntil(finished);
}

std::optional<std::string> BSponsorshipManager::ImageAddress(const std::string& _key, const ConfigItem& _item) {
    const std::optional<engine::Clock::TimePoint> expires = engine::DateTimeText::Parse(_item.expirationDate);
    if (!expires) {
        engine::Log::Warning("sponsorship: {} has an unreadable expirationDate '{}'; not shown", _key, _item.expirationDate);
        return std::nullopt;
    }
    if (engine::Clock::UtcNow() > *expires) {
        engine::Log::Info("sponsorship: {} expired on {}; not shown", _key, _item.expirationDate);
        return std::nullopt;
    }
    if (_item.width < 1 || _item.height < 1 || _item.width > MaximumSide || _item.height > MaximumSide) {
        engine::Log::Warning("sponsorship: {} states dimensions {}x{} (each side must be 1 to {}); not shown", _key,
                             _item.width, _item.height, MaximumSide);
        return std::nullopt;
    }
    std::optional<std::string> address = engine::WebAddress::ResolveWithin(BaseWithSlash(), _item.path);
    if (!address)
        engine::Log::Warning("sponsorship: {} path '{}' does not stay under {}; not fetched", _key, _item.path, BaseAddress);
    return address;
}

bool BSponsorshipManager::CheckPicture(const std::string& _key, const ConfigItem& _item, const engine::WebDownload& _download) {
    if (!_download.Error().empty()) {
        engine::Log::Warning("sponsorship: the {} picture could not be fetched: {}", _key, _download.Error());
        return false;
    }
    const std::optional<engine::ImageHeader> header = engine::ImageHeader::Read(Bytes(_download.Body()));
    if (!header) {
        engine::Log::Warning("sponsorship: the {} picture is not a PNG or JPEG", _key);
        return false;
    }
    // Checked before decoding, so a picture that would be huge once decoded is never unpacked.
    if (header->width != _item.width || header->height != _item.height) {
        engine::Log::Warning("sponsorship: the {} picture is {}x{}, not the stated {}x{}", _key, header->width, header->height,
                             _item.width, _item.height);
        return false;
    }
    return true;
}

engine::Routine BSponsorshipManager::Decode() {
    decoding = std::async(std::launch::async, [decoder = engine::ImageDecoder::Current(), body = pending->Body()] {
        Decoded decoded;
        decoded.image = decoder->Decode(Bytes(body), decoded.error);
        return decoded;
    });
    pending.reset();
    const std::future<Decoded>* running = &decoding;
    const auto finished = [running] { return running->wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    co_await engine::WaitUntil(finished);
}

BSponsorshipManager::Sprite BSponsorshipManager::MakeSprite(const std::string& _key, const ConfigItem& _item, Decoded _decoded) {
    if (!_decoded.image || _decoded.image->width != _item.width || _decoded.image->height != _item.height) {
        engine::Log::Warning("sponsorship: the {} picture cannot be used: {}", _key,
                             _decoded.image ? "its size changed on decoding" : _decoded.error);
        return nullptr;
    }
    // Shown on an opaque sign: the picture carries no transparency.
    std::vector<std::uint8_t>& rgba = _decoded.image->rgba;
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
    auto image = std::make_shared<engine::Image>(_item.width, _item.height);
    image->EditPixels() = std::move(rgba);
    return image;
}

}  // namespace game
