#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

class BOverlayParallax;
class LocalizedText;

// The gameplay scene's heroine picker: the starting heroine on the very first game, a voluntary
// swap, and the choice of who steps in when the active heroine falls. A resident overlay that
// starts hidden and opens through SpawnGirlSelect. Callers that act on the pick themselves set
// CallerWillCallSetActiveGirl / CallerWillCloseOverlay and read Selected.
class BGirlSelectOverlay : public BBaseOverlay {
public:
    // A scene without its own picker gets one made from this template on the first opening.
    static constexpr std::string_view TemplatePath = "Prefabs/UI/GirlSelectOverlay";
    static constexpr int FirstTimeSortingOrder = 201;
    static constexpr int SortingOrder = 100;

    // The live picker, or null.
    static BGirlSelectOverlay* Instance() { return instance.Get(); }

    // Wired by the template before the overlay is first activated.
    engine::Ref<LocalizedText> header;
    // The buttons of Cinderjack, Zipstreak and Voltcrag, in that order, and their pictures.
    engine::Ref<engine::Button> corabel;
    engine::Ref<engine::Button> nimette;
    engine::Ref<engine::Button> grettal;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::UIImage> corabelImage;
    engine::Ref<engine::UIImage> nimetteImage;
    engine::Ref<engine::UIImage> grettalImage;
    // "Selected" voice lines; one is played at random after a pick outside Limbo.
    std::vector<Clip> cinderjackSelectedVO;
    std::vector<Clip> zipstreakSelectedVO;
    std::vector<Clip> voltcragSelectedVO;
    // Header terms.
    std::string chooseStartingCharacter = "chooseStartingCharacter";
    std::string chooseCharacter = "chooseCharacter";

    // The caller makes the picked heroine active; cleared by the pick (and by destruction).
    bool CallerWillCallSetActiveGirl = false;
    // The caller closes the picker; it stays open after a pick until then.
    bool CallerWillCloseOverlay = false;
    // The heroine picked in the current opening; None until a pick.
    Alien Selected = Alien::None;

    // Opens the picker (enters CharacterSwap): the first-time picker one frame later, any other
    // at once with the menu-in sound. Each opening states all of its caller's promises, so a
    // promise left over from an earlier opening closed without a pick cannot leak into this one.
    // Null (and a log line) when there is no picker and none can be made.
    static BGirlSelectOverlay* SpawnGirlSelect(bool _firstTime, bool _hideCloseButton,
                                               bool _callerWillCallSetActiveGirl = false,
                                               bool _callerWillCloseOverlay = false);
    // The picker is up (open, or animating out).
    static bool IsShowing();
    // Closes the picker if it is open and its caller promised to close it, and clears the promise.
    static void CloseIfCallerWillClose();

    void OnSelectCorabel() { Pick(Alien::Cinderjack); }
    void OnSelectNimette() { Pick(Alien::Zipstreak); }
    void OnSelectGrettal() { Pick(Alien::Voltcrag); }
    // Animates out over 0.75 s and hides; then Navigation, unless this was the first-time picker
    // or the game has left CharacterSwap meanwhile.
    // Only the first call of an opening does anything.
    void Close(bool _playMenuOut);

    bool IsFirstTime() const { return firstTime; }
    bool IsClosing() const { return hasCalledClose; }

    void onEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Choice {
        engine::Button* button = nullptr;
        engine::UIImage* image = nullptr;
        Alien heroine = Alien::None;
    };

    std::vector<Choice> Choices() const;
    void Pick(Alien _heroine);
    void PlaySelectedVoice(Alien _heroine) const;
    void ApplyEnableRules();
    void AnimateIn();
    // Returns the background's fade, whose end is the end of closing.
    engine::TweenHandle AnimateOut();
    // Enters from beyond the left edge of the design width to its recorded x after _delay.
    void SlideInFromLeft(engine::GameObject& _widget, float _delay);
    void SlideOutToRight(engine::GameObject& _widget, float _delay);
    void KillWidgetTweens();
    std::vector<engine::GameObject*> Widgets() const;

    static inline engine::Ref<BGirlSelectOverlay> instance;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<BOverlayParallax> parallax;
    bool firstTime = false;
    bool hideCloseButton = false;
    bool hasCalledClose = false;
    std::map<const engine::GameObject*, engine::Vec2> buttonScales;
    std::map<const engine::GameObject*, float> anchoredX;
};

}  // namespace game
