#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class AudioClip;
class RectTransform;
class SkeletalAnimation;
}  // namespace engine

namespace game {

// The title screen (scene "Title"). Its intro brings the cast on one by one out of black with
// the title sound and music: the Viduri and the leading heroine walk in, the squids, the other
// heroines and the two scuba bots follow, the Play button grows and keeps beckoning, the options
// and more-games buttons slide in. Play starts the first run while the tutorial is on, else opens
// the workbench. The back key asks whether to quit.
class BTitleOverlay : public BBaseOverlay {
public:
    static BTitleOverlay* Instance() { return instance.Get(); }

    std::shared_ptr<const engine::AudioClip> titleMusic;
    std::shared_ptr<const engine::AudioClip> titleIntroSound;
    engine::Ref<engine::SkeletalAnimation> viduri, tovin, aliens, squid1, squid2, botLeft, botRight;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::RectTransform> settingsButton;
    // May be absent.
    engine::Ref<engine::RectTransform> moreGamesButton;
    std::string closeHeader = "Title/QuitHeader";
    std::string closeBody = "Title/QuitBody";
    std::string closeConfirm = "Title/QuitConfirm";
    std::string moreGamesHeader = "Title/MoreGamesHeader";
    std::string moreGamesBody = "Title/MoreGamesBody";

    void Play();
    void MoreGames();
    void ShowAd();
    void Options();
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();

    // The intro's second half has run to its end.
    bool IntroDone() const { return introDone; }

    void onEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IntroPart1();
    engine::Routine IntroPart2();
    engine::Routine BeckonPlay();

    static inline engine::Ref<BTitleOverlay> instance;
    bool introDone = false;
};

}  // namespace game
