#include "game/ui/BCreditsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/BCreditTextScroll.h"
#include "game/ui/BScreenFade.h"

namespace game {

void BCreditsScene::Start() { StartRoutine(Begin()); }

engine::Routine BCreditsScene::Begin() {
    BScreenFade::StartFadeToClear(0.5f, true, {}, 0.2f);
    co_await engine::WaitRealtime(ScrollDelay);
    if (BCreditTextScroll* scroller = gameObject().GetComponent<BCreditTextScroll>()) scroller->AllowScrolling = true;
    GetWorld().Destroy(this);
}

}  // namespace game
