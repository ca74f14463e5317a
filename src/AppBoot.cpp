#include "src/AppBoot.h"

#include <cstdio>
#include <memory>
#include <random>

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Network.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/ui/PointerRouter.h"
#include "engine/l10n/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Paths.h"
#include "engine/store/SqliteStore.h"
#include "game/core/SaveInspector.h"
#include "game/core/SaveLoadManager.h"
#include "game/app/AdMob.h"
#include "game/debug/AutoPlayer.h"
#include "game/world/EnvironmentManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/SceneNames.h"
#include "game/util/BInternetConnection.h"
#include "platform/headless/HeadlessHost.h"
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
    game::AdMob::Reset();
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

// The save store in the data directory; when that cannot be used, a memory store keeps the game
// playable and says that nothing will be kept.
std::unique_ptr<engine::KeyValueStore> OpenStore() {
    const std::filesystem::path file = engine::Paths::DataDirectory() / engine::SqliteStore::FileName;
    if (auto store = engine::SqliteStore::Open(file)) return store;
    engine::Log::Error("progress will not be kept: the store at {} cannot be used", file.string());
    return std::make_unique<engine::MemoryStore>();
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
    if (_options.bot) return std::string(game::SceneNames::Gameplay);
    return std::string(content::FirstSceneName());
}

}  // namespace

void SkipTutorialInSave() {
    game::SaveLoadManager::Load();
    game::BTutorialManager::InTutorial = false;
    game::SaveLoadManager::Save();
}

int RunApp(const AppOptions& _options) {
    if (_options.saveInspection != SaveInspection::None) return InspectSave(_options);
    engine::Log::SetQuiet(_options.headless);
    if (!_options.dataDir.empty()) engine::Paths::SetDataDirectoryOverride(std::filesystem::path(_options.dataDir));
    InstallNetwork(_options);
    InstallAdverts(_options);
    std::shared_ptr<platform::SdlFonts> fonts;
    if (!OpenFonts(_options, fonts)) return 1;
    InstallAudioBackend(_options.headless);
    const std::unique_ptr<engine::KeyValueStore> store = OpenStore();
    const engine::ScopedCurrentStore currentStore(*store);
    // From here on a save asked for anywhere (SaveHook::Request) writes the progress record.
    game::SaveLoadManager::InstallHooks();
    LoadTexts();
    if (_options.skipTutorial) SkipTutorialInSave();

    // The first scene lays itself out for the asked size; a window host corrects it on its first
    // frame if the system gave the window another one.
    const WindowSize size = _options.WindowOrDefault();
    engine::Screen::SetSize(size.width, size.height);
    engine::Input::Reset();
    engine::World world;
    // Takes each frame's input in and routes pointers to UI first, then to colliders.
    world.System<engine::PointerRouter>();
    content::RegisterAll();
    const std::string firstScene = FirstScene(_options);
    if (!engine::SceneManager::Exists(firstScene)) {
        std::fprintf(stderr, "skerry: --scene '%s' is not a scene of the game\n", firstScene.c_str());
        return BadCommandLineExitCode;
    }
    // A new app: the island choice of an earlier run in this process (the tests) is forgotten, and
    // the seed is set just before the first scene, so a seed replays the same run every time.
    game::EnvironmentManager::ResetForNewApp();
    SeedRandom(_options);
    if (!engine::SceneManager::LoadSceneNow(firstScene)) return 1;
    const engine::Ref<game::AutoPlayer> bot = _options.bot ? &game::AutoPlayer::Launch() : nullptr;
    const auto printSummary = [&bot] {
        if (bot) std::puts(game::AutoPlayer::FormatSummary(bot->Tally()).c_str());
    };

    if (_options.headless) {
        platform::HeadlessSettings settings;
        settings.frames = _options.HeadlessFrames();
        settings.width = size.width;
        settings.height = size.height;
        settings.screenshot = _options.screenshot;
        settings.fonts = fonts;
        settings.stats = _options.stats;
        // A bot run ends with its run: once the results are reached there is nothing left to play.
        if (bot) settings.stopWhen = [&bot] { return bot && bot->RunOver(); };
        const int code = platform::HeadlessHost(std::move(settings)).Run(world, engine::FrameRenderer::Build);
        printSummary();
        return code;
    }
    platform::WindowSettings settings;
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
