#include "game/ui/BBaseUI.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/util/BAudioManager.h"

namespace game {

namespace {
void LoadIfMissing(BBaseUI::Clip& _clip, std::string_view _path) {
    if (!_clip) _clip = engine::AudioClips::Load(_path);
}
}  // namespace

void BBaseUI::Awake() { LoadSharedSounds(); }

void BBaseUI::LoadSharedSounds() {
    LoadIfMissing(buttonFwd, ButtonForwardPath);
    LoadIfMissing(buttonBkwd, ButtonBackwardPath);
    LoadIfMissing(buttonBig, ButtonBigPath);
    LoadIfMissing(menuIn, MenuInPath);
    LoadIfMissing(menuOut, MenuOutPath);
}

void BBaseUI::PlayEffect(const Clip& _clip, float _volume) {
    BAudioManager::Instance()->CreateAndPlayAudio(_clip, false, _volume, 1.0f, false, nullptr, AudioType::Sfx, 0.0);
}

void BBaseUI::PlayButtonForwardSound() { PlayEffect(buttonFwd, 0.5f); }
void BBaseUI::PlayButtonBackwardSound() { PlayEffect(buttonBkwd, 0.5f); }
void BBaseUI::PlayButtonBigSound() { PlayEffect(buttonBig, 1.0f); }
void BBaseUI::PlayMenuInSound() { PlayEffect(menuIn, 1.0f); }
void BBaseUI::PlayMenuOutSound() { PlayEffect(menuOut, 1.0f); }

void BBaseUI::ShowSprite(engine::Button* _button, const std::shared_ptr<const engine::Image>& _sprite) {
    if (!_button || !_sprite) return;
    for (engine::UIImage* image : _button->gameObject().GetComponentsInChildren<engine::UIImage>(true)) image->sprite = _sprite;
}

void BBaseUI::OnUnSelect(engine::GameObject& _backing) {
    const std::vector<engine::UIText*> labels = _backing.GetComponentsInChildren<engine::UIText>();
    if (labels.empty()) {
        _backing.SetActive(false);
        return;
    }
    for (engine::UIText* label : labels) label->color = engine::Color::Black();
}

void BBaseUI::DisableAllButtons() {
    if (!allButtons.empty()) EnableAllButtons();
    for (engine::Button* button : engine::World::Current().FindObjectsOfType<engine::Button>()) {
        allButtons.emplace_back(button);
        states.push_back(button->IsEnabled());
        button->SetEnabled(false);
    }
}

void BBaseUI::EnableAllButtons() {
    for (std::size_t i = 0; i < allButtons.size(); ++i)
        if (engine::Button* button = allButtons[i].Get()) button->SetEnabled(states[i]);
    allButtons.clear();
    states.clear();
}

}  // namespace game
