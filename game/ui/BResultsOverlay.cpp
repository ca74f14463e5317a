#include "game/ui/BResultsOverlay.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BScoreTick.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BWinAPrizeOverlay.h"
#include "game/ui/GraphicTweens.h"

namespace game {

namespace {

// How far the intro's pieces come from, and the stagger of its steps.
constexpr float PanelFrom = 1.7f;
constexpr float EarnBannerFrom = 1.31f;
constexpr float FreeGiftFrom = 1.48f;
constexpr float PanelDelay = 0.5f;
constexpr float ScoreDelay = 3 * BBaseOverlay::tweenDelayTime;
constexpr float EarnBannerDelay = 1.0f;
constexpr float ButtonStagger = 0.15f;

float Width(const engine::RectTransform& _rect) { return _rect.GetRect().width; }

// The height of the box around the score label, its first child and that child's first child.
float ScoreBlockHeight(const engine::RectTransform& _score) {
    engine::Rect box = _score.GetCanvasRect();
    const engine::Transform* part = &_score.transform();
    for (int depth = 0; depth < 2 && part->ChildCount() > 0; ++depth) {
        part = part->GetChild(0);
        if (const auto* rect = part->gameObject().GetComponent<engine::RectTransform>()) {
            const engine::Rect r = rect->GetCanvasRect();
            const float bottom = std::min(box.y, r.y);
            const float top = std::max(box.y + box.height, r.y + r.height);
            box.y = bottom;
            box.height = top - bottom;
        }
    }
    return box.height;
}

}  // namespace

void BResultsOverlay::Awake() {
    BBaseOverlay::Awake();
    instance = this;
    gameObject().SetActive(false);
}

void BResultsOverlay::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::UIText* BResultsOverlay::LevelLabel() const {
    engine::UIText* label = nullptr;
    int active = 0;
    for (const engine::Ref<engine::UIText>& text : powerLevelTexts) {
        if (engine::UIText* live = text.Get(); live && live->gameObject().ActiveInHierarchy()) {
            label = live;
            ++active;
        }
    }
    if (active == 1) return label;
    engine::Log::Error("the results screen has {} active level labels instead of one", active);
    return nullptr;
}

void BResultsOverlay::Start() {
    checkIfAllThingsUnlocked();
    ShowLevel(PlayerManager::PowerLevel());
    int oldLevel = 0;
    bool levelUp = false;
    ApplyProgress(oldLevel, levelUp);
    const engine::Ref<BResultsOverlay> self(this);
    std::function<void()> endOfIntro;
    if (levelUp)
        endOfIntro = [self, oldLevel] {
            if (BResultsOverlay* results = self.Get()) results->levelUpRoutine = results->StartRoutine(results->LevelUp(oldLevel));
        };
    PlayIntro(std::move(endOfIntro));
    SetUpFreeGift();
    SetUpEarnBanner();
}

void BResultsOverlay::ShowLevel(int _level) {
    engine::UIText* label = LevelLabel();
    if (!label) return;
    label->text = std::to_string(_level);
    if (_level != PlayerManager::GetLevelCap()) return;
    TweenGraphicColor(*label, CapColor, CapColorTime).SetEase(engine::Ease::Linear);
}

void BResultsOverlay::ApplyProgress(int& _oldLevel, bool& _levelUp) {
    engine::UIImage* bar = sliderImage.Get();
    _oldLevel = PlayerManager::PowerLevel();
    _levelUp = _oldLevel < MaxLevel;
    if (_levelUp) {
        const int oldXP = PlayerManager::XP();
        PlayerManager::IncreaseXP(static_cast<int>(PlayerManager::CurrentScore()), PlayerManager::EnemiesDefeatedInRun,
                                  PlayerManager::SecretRoomVisitedInRun);
        PlayerManager::AttemptLevelUp();
        const int target = PlayerManager::GetTargetXP(_oldLevel);
        if (bar) bar->fillAmount = target > 0 ? std::clamp(static_cast<float>(oldXP) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
    } else {
        PlayerManager::ZeroOutXP();
        if (bar) bar->fillAmount = 1.0f;
    }
    BScoreTick* ticker = bestScoreTicker.Get();
    if (ticker) ticker->OldBestScore = static_cast<int>(PlayerManager::BestScore());
    // The run's experience, its levels and its best score go into one save, so a crash from here
    // on keeps all of them.
    if (PlayerManager::BestScore() < PlayerManager::CurrentScore()) PlayerManager::SetBestScore(PlayerManager::CurrentScore());
    else SaveLoadManager::Save();
    if (ticker) ticker->SetEnabled(true);
    resultsApplied = true;
}

void BResultsOverlay::SlideFromRight(engine::RectTransform& _rect, float _offset, float _delay, engine::Ease _ease) {
    const float x = _rect.anchoredPosition.x;
    TweenAnchoredX(_rect, x + _offset, x, tweenTime).SetEase(_ease).SetDelay(_delay).SetUnscaled();
}

void BResultsOverlay::PopIn(engine::RectTransform& _rect, float _delay, std::function<void()> _onEnd) {
    engine::Transform& shown = _rect.transform();
    const engine::Vec2 scale = shown.localScale;
    shown.localScale = {0.0f, 0.0f};
    engine::TweenHandle pop =
        engine::TweenScale(shown, scale, tweenTime).SetEase(engine::Ease::OutBack).SetDelay(_delay).SetUnscaled();
    if (_onEnd) pop.OnComplete(std::move(_onEnd));
}

void BResultsOverlay::PlayIntro(std::function<void()> _onEnd) {
    FreezeBackButton = true;
    if (engine::UIImage* image = bg.Get()) {
        image->color = bgColor.WithAlpha(0.0f);
        TweenGraphicColor(*image, bgColor, tweenTime).SetEase(engine::Ease::Linear).SetUnscaled();
    }
    if (engine::RectTransform* panel = rightPanel.Get()) SlideFromRight(*panel, PanelFrom * Width(*panel), PanelDelay, engine::Ease::OutSine);
    if (engine::RectTransform* score = scoreText.Get()) {
        const float y = score->anchoredPosition.y;
        TweenAnchoredY(*score, y + ScoreBlockHeight(*score), y, tweenTime)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(ScoreDelay)
            .SetUnscaled();
    }
    int n = 4;
    engine::RectTransform* earn = watchAd.Get();
    if (earn && earn->gameObject().ActiveInHierarchy()) {
        SlideFromRight(*earn, EarnBannerFrom * Width(*earn), EarnBannerDelay, engine::Ease::OutBack);
        n = 5;
    }
    if (engine::RectTransform* gift = freeGift.Get())
        SlideFromRight(*gift, FreeGiftFrom * (earn ? Width(*earn) : Width(*gift)), static_cast<float>(n) * tweenDelayTime,
                       engine::Ease::OutBack);
    if (engine::RectTransform* home = homeButton.Get()) PopIn(*home, static_cast<float>(n + 1) * ButtonStagger, {});
    if (engine::RectTransform* play = playButton.Get()) PopIn(*play, static_cast<float>(n + 2) * ButtonStagger, {});
    const engine::Ref<BResultsOverlay> self(this);
    const auto finish = [self, onEnd = std::move(_onEnd)] {
        if (!self) return;
        FreezeBackButton = false;
        if (onEnd) onEnd();
    };
    if (engine::RectTransform* upgrade = upgradeButton.Get()) PopIn(*upgrade, static_cast<float>(n + 3) * ButtonStagger, finish);
    else finish();
}

engine::Routine BResultsOverlay::LevelUp(int _oldLevel) {
    const int newLevel = PlayerManager::PowerLevel();
    engine::UIImage* bar = sliderImage.Get();
    if (!bar) co_return;
    const engine::Ref<engine::UIImage> barRef(bar);
    for (int level = _oldLevel; level < newLevel; ++level) {
        const engine::TweenHandle fill =
            TweenFillAmount(*bar, 1.0f, LevelFillTime).SetEase(engine::Ease::InOutQuad).SetDelay(LevelFillDelay);
        const auto filling = [fill] { return fill.IsActive(); };
        co_await engine::WaitWhile(filling);
        if (engine::UIText* label = LevelLabel()) {
            const engine::TweenHandle grow = engine::TweenScale(label->transform(), LabelPopScale, LabelPopTime).SetEase(engine::Ease::OutSine);
            const auto growing = [grow] { return grow.IsActive(); };
            co_await engine::WaitWhile(growing);
        }
        ShowLevel(level + 1);
        if (engine::UIText* label = LevelLabel()) {
            const engine::TweenHandle shrink = engine::TweenScale(label->transform(), 1.0f, LabelPopTime).SetEase(engine::Ease::InSine);
            const auto shrinking = [shrink] { return shrink.IsActive(); };
            co_await engine::WaitWhile(shrinking);
        }
        if (level + 1 == PlayerManager::GetLevelCap()) co_return;
        if (engine::UIImage* live = barRef.Get()) live->fillAmount = 0.0f;
    }
    engine::UIImage* live = barRef.Get();
    if (!live) co_return;
    const int target = PlayerManager::GetTargetXP(newLevel);
    const float share = target > 0 ? std::clamp(static_cast<float>(PlayerManager::XP()) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
    TweenFillAmount(*live, share, std::clamp(share - live->fillAmount, 0.0f, 1.0f)).SetEase(engine::Ease::InOutQuad);
}

void BResultsOverlay::onEscape() {
    // A gift or the prize machine on top takes the press; this screen waits for the next one.
    if (BGiftOverlay::IsGiftOverlayOpen || BWinAPrizeOverlay::IsOpen()) {
        setCanCallEscapeTrue();
        return;
    }
    // Frozen, the back key stays dead for the rest of this screen: canCallEscape is not re-armed.
    if (!FreezeBackButton) GoToTitle();
}

}  // namespace game
