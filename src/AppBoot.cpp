#include "src/AppBoot.h"

#include <cstdio>
#include <memory>
#include <random>

#include "content/Content.h"
#include "content/boot/BootScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppName.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/l10n/Localization.h"
#include "engine/services/Network.h"
#include "engine/store/DataDirectoryLock.h"
#include "engine/ui/PointerRouter.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PendingFlushRetry.h"
#include "engine/store/Paths.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerRouter.h"
#include "game/app/ADBMobileController.h"
#include "game/app/AdMob.h"
#include "game/app/AppBackgroundNotifications.h"
#include "game/app/BSponsorshipManager.h"
#include "game/app/GameStatics.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveInspector.h"
#include "game/core/ComfortSettings.h"
#include "game/core/ControlBindings.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SceneNames.h"
#include "game/debug/AutoPlayer.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/LanguageSetting.h"
#include "game/ui/UnsavedProgressNotice.h"
#include "game/util/BInternetConnection.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/OpenAlBackend.h"
#include "platform/sdl/SdlWindowHost.h"

namespace app {

namespace {

void SeedRandom(const AppOptions& _options) {
    std::uint64_t seed = 0;
    if (_options.seed) {
        seed = *_options.seed;
    } else {
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        engine::Log::Info("random seed {} (replay with --seed {})", seed, seed);
    }
    engine::Random::Seed(seed);
}

// Headless runs never touch the network unless told to, so CI and bots behave the same everywhere.
void InstallNetwork(const AppOptions& _options) {
    switch (_options.network) {
        case NetworkMode::Offline: engine::Network::Install(std::make_unique<engine::FixedNetwork>(false)); break;
        case NetworkMode::Online: engine::Network::Install(std::make_unique<engine::FixedNetwork>(true)); break;
        case NetworkMode::Auto:
            if (_options.headless) engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
            else engine::Network::Install(std::make_unique<engine::TcpNetwork>());
            break;
    }
}

// The advert ids the game's AdMob uses, and the service that fills them: the local one shows its
// full-screen test advert when the network answers (or always, with --ads-loaded).
void InstallAdverts(const AppOptions& _options) {
    if (!_options.adAppId.empty()) game::AdvertSettings::AppId = _options.adAppId;
    if (!_options.adUnit.empty()) game::AdvertSettings::AdUnitId = _options.adUnit;
    if (_options.adService == AdService::None) {
        engine::RewardedAds::Install(std::make_shared<engine::NoAdvertService>());
        return;
    }
    engine::LocalAdvertSettings settings;
    settings.adUnitId = game::AdvertSettings::AdUnitId;
    settings.pingAddress = game::BInternetConnection::pingAddress;
    settings.forceLoaded = _options.adsLoaded;
    engine::RewardedAds::Install(std::make_shared<engine::LocalAdvertService>(std::move(settings)));
}

// Reminders go to the desktop's notification service from a window; a headless run shows none.
// Analytics events stay in a local file in the data folder.
void InstallAppServices(bool _headless) {
    if (_headless) engine::Notifications::Install(nullptr);
    else engine::Notifications::Install(std::make_shared<engine::DesktopNotifications>(engine::AppName::Get()));
    engine::Analytics::Install(
        std::make_shared<engine::JsonLinesAnalytics>(engine::Paths::DataDirectory() / engine::JsonLinesAnalytics::FileName));
}

// Where the sound comes from: a window plays through OpenAL when the machine has a device; headless
// runs, and machines without one, get the silent mixer, which still keeps the game's timing.
void InstallAudioBackend(bool _headless) {
    if (_headless) {
        engine::Audio::InstallBackend(nullptr);
        return;
    }
    platform::InstallOpenAlBackend();
}

// The fonts are opened before any scene is built, so the first layout already measures real text.
// A window cannot do without them; a headless run only needs them to draw (its screenshot, --stats).
bool OpenFonts(const AppOptions& _options, std::shared_ptr<platform::SdlFonts>& _fonts) {
    std::string error;
    _fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
    if (_fonts) {
        platform::SdlFonts::InstallTextMeasure(_fonts);
        return true;
    }
    if (_options.headless && _options.screenshot.empty() && !_options.stats) {
        engine::Log::Warning("{}; text is laid out with estimated sizes", error);
        return true;
    }
    engine::Log::Error("{}", error);
    return false;
}

// The save store in the data directory (read-only when it cannot be written); when it cannot be
// used at all, a memory store keeps the game playable. Either way the player is told on screen
// that nothing will be kept (UnsavedProgressNotice).
std::unique_ptr<engine::KeyValueStore> OpenStore() {
    const std::filesystem::path file = engine::Paths::DataDirectory() / engine::SqliteStore::FileName;
    if (auto store = engine::SqliteStore::Open(file)) return store;
    engine::Log::Error("progress will not be kept: the store at {} cannot be used", file.string());
    return engine::MemoryStore::StandIn();
}

// Once per process: a second run in the same process (the tests) finds the tables loaded.
void LoadTexts() {
    engine::Localization& texts = engine::Localization::Current();
    if (!texts.Languages().empty()) return;
    const std::filesystem::path folder = engine::Paths::ContentDirectory() / "text";
    if (texts.LoadDirectory(folder) == 0)
        engine::Log::Error("no text tables in {}: texts show their keys", folder.string());
}

// --dump-save and --verify-save: report on the stored save and leave it as it is.
int InspectSave(const AppOptions& _options) {
    const std::filesystem::path folder =
        _options.dataDir.empty() ? engine::Paths::DataDirectory() : std::filesystem::path(_options.dataDir);
    const game::SaveInspector::Report report = _options.saveInspection == SaveInspection::Dump
                                                   ? game::SaveInspector::Dump(folder)
                                                   : game::SaveInspector::Verify(folder);
    std::fputs(report.output.c_str(), stdout);
    if (!report.error.empty()) std::fprintf(stderr, "skerry: %s\n", report.error.c_str());
    return report.exitCode;
}

std::string FirstScene(const AppOptions& _options) {
    if (!_options.scene.empty()) return _options.scene;
    // The bot too starts where a player does, and goes through the boot like one.
    return std::string(content::FirstSceneName());
}

}  // namespace

void LaunchAppServices() {
    game::BSponsorshipManager::Launch();
    game::ADBMobileController::Launch("Skerry");
    game::AppBackgroundNotifications::Launch();
}

void SkipTutorialInSave() {
    game::SaveLoadManager::Load();
    game::BTutorialManager::InTutorial = false;
    game::SaveLoadManager::Save();
}

void EquipModsInSave(std::span<const game::ModType> _mods) {
    game::SaveLoadManager::Load();
    for (const game::ModType mod : _mods) game::PlayerManager::UnlockMod(mod);
    game::PlayerManager::UnequipModSlot1();
    game::PlayerManager::UnequipModSlot2();
    if (!_mods.empty()) game::PlayerManager::EquipModSlot1(_mods[0]);
    if (_mods.size() > 1) game::PlayerManager::EquipModSlot2(_mods[1]);
    game::SaveLoadManager::Save();
}

int RunApp(const AppOptions& _options) {
    if (_options.saveInspection != SaveInspection::None) return InspectSave(_options);
    engine::Log::SetQuiet(_options.headless);
    // A new app: what an earlier run in this process (the tests) left in the game's statics is
    // forgotten.
    game::GameStatics::ResetAll();
    if (!_options.dataDir.empty()) engine::Paths::SetDataDirectoryOverride(std::filesystem::path(_options.dataDir));
    InstallNetwork(_options);
    InstallAdverts(_options);
    platform::SdlImageDecoder::Install();
    game::BSponsorshipManager::BaseAddress = _options.sponsorshipUrl;
    std::shared_ptr<platform::SdlFonts> fonts;
    if (!OpenFonts(_options, fonts)) return 1;
    InstallAudioBackend(_options.headless);
    // One copy of the game per data folder, for as long as it runs (--dump-save and --verify-save
    // above only read a copy of the store, so they work beside it).
    const engine::DataDirectoryLock folderLock = engine::DataDirectoryLock::Take(engine::Paths::DataDirectory());
    if (folderLock.Result() == engine::DataDirectoryLock::Outcome::HeldElsewhere) {
        std::fprintf(stderr, "skerry: %s\n", folderLock.Problem().c_str());
        return 1;
    }
    if (folderLock.Result() == engine::DataDirectoryLock::Outcome::Unavailable) engine::Log::Warning("{}", folderLock.Problem());
    InstallAppServices(_options.headless);
    const std::unique_ptr<engine::KeyValueStore> store = OpenStore();
    const engine::ScopedCurrentStore currentStore(*store);
    LoadTexts();
    game::LanguageSetting::Restore();
    game::ControlBindings::Load();
    game::ComfortSettings::Load();
    if (_options.skipTutorial) SkipTutorialInSave();
    if (!_options.mods.empty()) EquipModsInSave(_options.mods);

    // The first scene lays itself out for the asked size; a window host corrects it on its first
    // frame if the system gave the window another one.
    const WindowSize size = _options.WindowOrDefault();
    engine::Screen::SetSize(size.width, size.height);
    engine::Input::Reset();
    engine::World world;
    // Takes each frame's input in and routes pointers to UI first, then to colliders.
    world.System<engine::PointerRouter>();
    // Lets a pad and the arrow keys move between the menus' buttons and press them.
    world.System<engine::FocusNavigator>();
    // A save the store could not write at once (the file held elsewhere) is written a little later.
    world.System<engine::PendingFlushRetry>();
    content::RegisterAll();
    const std::string firstScene = FirstScene(_options);
    if (!engine::SceneManager::Exists(firstScene)) {
        std::fprintf(stderr, "skerry: --scene '%s' is not a scene of the game\n", firstScene.c_str());
        return BadCommandLineExitCode;
    }
    // The seed is set just before the first scene, so a seed replays the same run every time.
    SeedRandom(_options);
    game::UnsavedProgressNotice::Install();
    if (!engine::SceneManager::LoadSceneNow(firstScene)) return 1;
    // A session started on a later scene (--scene) gets the services the boot scene makes.
    content::MakeAppServices(world);
    LaunchAppServices();
    const engine::Ref<game::AutoPlayer> bot = _options.bot ? &game::AutoPlayer::Launch() : nullptr;
    const auto printSummary = [&bot] {
        if (bot) std::puts(game::AutoPlayer::FormatSummary(bot->Tally()).c_str());
    };

    if (_options.headless) {
        platform::HeadlessSettings settings;
        settings.frames = _options.HeadlessFrames();
        if (_options.runs)
            settings.stopWhen = [&bot, runs = *_options.runs] { return bot && bot->RunsShopped() >= runs; };
        settings.width = size.width;
        settings.height = size.height;
        settings.screenshot = _options.screenshot;
        settings.fonts = fonts;
        settings.stats = _options.stats;
        const int code = platform::HeadlessHost(std::move(settings)).Run(world, engine::FrameRenderer::Build);
        printSummary();
        return code;
    }
    platform::WindowSettings settings;
    settings.title = "Skerry";
    settings.width = size.width;
    settings.height = size.height;
    settings.fullscreen = _options.fullscreen;
    settings.fonts = fonts;
    settings.stats = _options.stats;
    const int code = platform::SdlWindowHost(std::move(settings)).Run(world, engine::FrameRenderer::Build);
    printSummary();
    return code;
}

int AppMain(std::span<const std::string_view> _arguments) {
    const AppOptionsParse parsed = ParseAppOptions(_arguments);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "skerry: %s\n", parsed.error.c_str());
        return BadCommandLineExitCode;
    }
    if (parsed.options.help) {
        std::fputs(AppOptionsHelp().c_str(), stdout);
        return 0;
    }
    return RunApp(parsed.options);
}

}  // namespace app
