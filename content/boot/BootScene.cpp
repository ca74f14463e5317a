#include "content/boot/BootScene.h"

#include <string>

#include "content/boot/SplashArt.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/app/BAppEventListener.h"
#include "game/app/BAppInit.h"
#include "game/app/BBootupFlowManager.h"
#include "game/app/BGCCollector.h"
#include "game/app/BGameLoader.h"
#include "game/app/BPersistentGameObject.h"
#include "game/app/BPersistentGameObjectMaker.h"
#include "game/app/BQVMoviePlayerCallback.h"
#include "game/app/BStoryMoviePlayerCallback.h"
#include "game/app/QVPopupAgreementManager.h"
#include "game/core/SceneNames.h"
#include "game/ui/BBaseUI.h"

namespace content {

using namespace engine;
using Anchor = game::QVPopupAgreementManager::Anchor;

namespace {

constexpr std::string_view AppServicesName = "AppServices";
constexpr std::string_view IntroMovieFile = "Movies/intro.webm";
constexpr std::string_view StoryMovieFile = "Movies/story.webm";
// Above the fade (1000) and the movie screen (1100): skipping works whatever is on screen.
constexpr int SkipSortingOrder = 1200;
constexpr int MovieSortingOrder = 1100;
constexpr Vec2 AgreementPanel{1460.0f, 860.0f};

// The services every scene needs and none owns: frame rate, clean-up, going to the background.
GameObject* BuildAppServices(World& _world) {
    GameObject* services = _world.CreateObject(std::string(AppServicesName));
    services->AddComponent<game::BPersistentGameObject>();
    services->AddComponent<game::BAppInit>();
    services->AddComponent<game::BGCCollector>();
    services->AddComponent<game::BAppEventListener>();
    return services;
}

struct AgreementScreen {
    GameObject* root = nullptr;
    Button* accept = nullptr;
};

AgreementScreen BuildAgreement(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "Agreement", 20).gameObject();
    UIImage* back = overlay::MakeStretched(_world, root, "Background").gameObject().AddComponent<UIImage>();
    back->color = Color::Hex(0x0b1a33);
    // A little low, clear of the skip button in the corner.
    GameObject& panel = kit::MakeUiObject(_world, root, "Panel", {0.5f, 0.5f}, {0.0f, -40.0f}, AgreementPanel).gameObject();
    overlay::MakeFramedPanel(_world, panel, AgreementPanel, 8.0f, 48.0f);
    overlay::MakeTermLabel(_world, panel, "Boot/AgreementTitle", 78.0f, {0.0f, 350.0f}, {1300.0f, 120.0f}, overlay::Cream).bold = true;
    overlay::MakeTermLabel(_world, panel, "Boot/AgreementBody", 46.0f, {0.0f, 130.0f}, {1300.0f, 300.0f},
                                          overlay::BodyText);

    auto& manager = overlay::AddWired<game::QVPopupAgreementManager>(root, [](game::QVPopupAgreementManager&) {});
    const engine::Ref<game::QVPopupAgreementManager> links(&manager);
    const struct {
        const char* term;
        Anchor anchor;
    } sections[] = {{"Boot/AgreementPrivacy", Anchor::textBox_priv_a},
                    {"Boot/AgreementTerms", Anchor::textBox_tou_a},
                    {"Boot/AgreementAnalytics", Anchor::textBox_analytics_a},
                    {"Boot/AgreementAdverts", Anchor::textBox_ads_a}};
    float x = -525.0f;
    for (const auto& section : sections) {
        Button& link = overlay::MakeButton(_world, panel, std::string(section.term) + " Link", section.term, {x, -110.0f},
                                           {335.0f, 84.0f}, overlay::CancelFill);
        const Anchor anchor = section.anchor;
        link.onClick.Add([links, anchor] {
            game::BBaseUI::PlayButtonForwardSound();
            if (links) links->AgreementClicked(anchor);
        });
        x += 350.0f;
    }
    Button& accept = overlay::MakeButton(_world, panel, "Accept Button", "Boot/AgreementAccept", {0.0f, -320.0f},
                                         {460.0f, 130.0f}, overlay::ConfirmFill);
    manager.acceptButton = &accept;
    // A pad's focus starts on Accept.
    root.AddComponent<engine::FocusScope>()->defaultFocus = &accept;
    root.SetActive(false);
    return {&root, &accept};
}

Button& BuildSkipButton(World& _world) {
    GameObject& canvas = kit::MakeCanvas(_world, "Skip Canvas", SkipSortingOrder).gameObject();
    Button& skip = overlay::MakeButton(_world, canvas, "Skip Button", "Boot/Skip", {0.0f, 0.0f}, {300.0f, 100.0f},
                                       overlay::CancelFill);
    RectTransform* rect = skip.gameObject().GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {1.0f, 1.0f};
    rect->anchoredPosition = {-60.0f, -60.0f};
    skip.gameObject().SetActive(false);
    return skip;
}

void BuildBoot(World& _world) {
    kit::MakeCamera(_world, Color::Black());
    MakeAppServices(_world);
    GameObject& zo = boot::BuildZOSplash(_world);
    GameObject& ulk = boot::BuildULKSplash(_world);
    const AgreementScreen agreement = BuildAgreement(_world);
    Button& skip = BuildSkipButton(_world);

    GameObject* flowObject = _world.CreateObject("BootupFlow");
    auto& flow = overlay::AddWired<game::BBootupFlowManager>(*flowObject, [&](game::BBootupFlowManager& _flow) {
        _flow.ZOSplash = &zo;
        _flow.ULKSplash = &ulk;
        _flow.Agreement = agreement.root;
        _flow.SkipButton = &skip;
    });
    const engine::Ref<game::BBootupFlowManager> self(&flow);
    skip.onClick.Add([self] {
        game::BBaseUI::PlayButtonForwardSound();
        if (self) self->SkipToNext();
    });
    agreement.accept->onClick.Add([self] {
        game::BBaseUI::PlayButtonBigSound();
        if (!self) return;
        self->SeeAgreement();
        self->SkipToNext();
    });

    GameObject* movieObject = _world.CreateObject("Intro Movie");
    auto& movie = overlay::AddWired<game::BQVMoviePlayerCallback>(*movieObject, [&](game::BQVMoviePlayerCallback& _movie) {
        _movie.movieFileName = std::string(IntroMovieFile);
        _movie.sortingOrder = MovieSortingOrder;
        _movie.BFManager = &flow;
    });
    flow.IntroMovie = &movie;
}

void BuildStory(World& _world) {
    kit::MakeCamera(_world, Color::Black());
    MakeAppServices(_world);
    _world.CreateObject("Game Loader")->AddComponent<game::BGameLoader>();
    GameObject* movieObject = _world.CreateObject("Story Movie");
    overlay::AddWired<game::BStoryMoviePlayerCallback>(*movieObject, [](game::BStoryMoviePlayerCallback& _movie) {
        _movie.movieFileName = std::string(StoryMovieFile);
        _movie.sortingOrder = MovieSortingOrder;
    });
}

}  // namespace

void MakeAppServices(World& _world) {
    GameObject* maker = _world.CreateObject("AppServices Maker");
    maker->SetActive(false);
    maker->AddComponent<game::BPersistentGameObjectMaker>()->NameToCheck = std::string(AppServicesName);
    maker->SetActive(true);
}

void RegisterBootScenes() {
    Templates::Register("Prefabs/" + std::string(AppServicesName), BuildAppServices);
    SceneManager::Register(std::string(game::SceneNames::Boot), BuildBoot);
    SceneManager::Register(std::string(game::SceneNames::Story), BuildStory);
}

}  // namespace content
