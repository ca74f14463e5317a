#include "game/ui/BCountHUD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIText.h"

namespace game {

void BCountHUD::Follow(std::uint32_t _count, engine::Event<std::uint32_t, std::uint32_t>& _changes) {
    ShowCount(_count);
    const engine::Ref<BCountHUD> self(this);
    changes = engine::ScopedConnection(_changes, [self](std::uint32_t, std::uint32_t _new) {
        if (BCountHUD* counter = self.Get()) counter->Pop(_new);
    });
}

void BCountHUD::OnDestroy() { changes.Reset(); }

void BCountHUD::ShowCount(std::uint32_t _count) const {
    if (engine::UIText* label = textCount.Get()) label->text = std::to_string(_count);
}

void BCountHUD::Pop(std::uint32_t _count) {
    OnCountChanged(_count);
    engine::UIText* label = textCount.Get();
    if (!label) return;
    engine::Transform& shown = label->transform();
    // A pop still under way gives way to this one, which shows the newer count.
    GetWorld().System<engine::TweenSystem>().Kill(&shown.gameObject());
    const engine::Ref<BCountHUD> self(this);
    engine::TweenScale(shown, PopScale, PopTime).SetEase(engine::Ease::InSine).SetUnscaled().OnComplete([self, _count] {
        BCountHUD* counter = self.Get();
        engine::UIText* live = counter ? counter->textCount.Get() : nullptr;
        if (!live) return;
        counter->ShowCount(_count);
        engine::TweenScale(live->transform(), 1.0f, PopTime).SetEase(engine::Ease::OutSine).SetUnscaled();
    });
}

}  // namespace game
