#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class UIImage;
}  // namespace engine

namespace game {

// The full-screen fade used for every scene change. Lives on the fade canvas, which the first
// fade makes from the "Prefabs/UI/FadeCanvas" template; at most one exists. While a fade runs
// its image is a hit target and swallows every touch. Fades wait in real time and tween on
// unscaled time, so they play while the game is paused.
class BScreenFade : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "Prefabs/UI/FadeCanvas";
    // How long a fade to clear holds black before it starts clearing.
    static constexpr float ClearDelay = 0.5f;
    // How long the loading label takes to appear or go.
    static constexpr float TextFadeTime = 0.2f;

    // The full-screen image whose alpha is the fade amount.
    engine::Ref<engine::UIImage> sp;
    // The loading label and its decorations, shown only by fades that ask for text.
    std::vector<engine::Ref<engine::Graphic>> loadingGraphics;

    // The live instance, or null.
    static BScreenFade* Instance() { return instance.Get(); }

    // Fades to black over _time seconds; _onEnd runs once _percentCall of _time has passed (the
    // loading label, when asked for, has faded in first). Stops any fade in progress and starts
    // from clear. The black screen stays, and keeps blocking touches, until the scene changes or a
    // fade to clear reuses it.
    static engine::RoutineHandle StartFadeToBlack(float _time, bool _showText, std::function<void()> _onEnd,
                                                  float _percentCall);
    // Holds black for ClearDelay, then clears over _time; touches pass again once _onEnd is due.
    // Without a live fade canvas it makes one that starts black and removes itself at the end; a
    // live one is kept, and fades running on it go on.
    static engine::RoutineHandle StartFadeToClear(float _time, bool _showText, std::function<void()> _onEnd,
                                                  float _percentCall);
    // Fades to black (1.5 s when leaving the title, else _fadeTime) and loads _scene at the end;
    // with _stopMusic both music channels and the ambience fade out over 0.9 × _fadeTime.
    static void FadeToScene(std::string _scene, bool _showText, float _fadeTime, bool _stopMusic);
    // Stops every fade routine of the live instance; nothing without one.
    static void StopAllFades();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct FadeSettings {
        float from = 0.0f;
        float to = 1.0f;
        float time = 0.0f;
        bool showText = false;
        float delay = 0.0f;
        bool destroy = false;
        float percentCall = 1.0f;
    };

    // The live instance, or one made from the template; null (and a log line) when none can be made.
    static BScreenFade* CreateInstance();
    // Runs _onEnd on the next frame when no fade canvas can be made, so a scene change still happens.
    static engine::RoutineHandle NoFade(std::function<void()> _onEnd);
    static engine::Routine Fade(engine::Ref<BScreenFade> _self, FadeSettings _settings, std::function<void()> _onEnd);
    // Sets the loading graphics to _from at once and tweens them to _to over TextFadeTime.
    void StartTextFade(float _from, float _to);
    void SetLoadingAlpha(float _alpha) const;
    void BlockTouches(bool _block) const;

    static inline engine::Ref<BScreenFade> instance;
};

}  // namespace game
