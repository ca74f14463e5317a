/*
 * Builds the heroine carousel card of the workbench: layered panels, a stack of heroine, progress
 * and mod pictures on one spot, a name label and two arrows. BCharacterSelect gets references to
 * all of these except the panels, and the arrow clicks go to its MoveLeft and MoveRight. The order
 * of HeroineDescriptors decides which portrait goes with which descriptor.
 */
#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/HeroinePortraits.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "content/workbench/WorkbenchArt.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/DataAssets.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BCharacterSelect.h"

namespace content::workbench {

using namespace engine;
using game::Alien;
using game::BCharacterSelect;

namespace {

constexpr Vec2 CardSize{360.0f, 560.0f};
constexpr float PictureScale = 1.0f;
constexpr Vec2 ArrowSize{100.0f, 100.0f};
// Half the card is 180 wide, so a 100 wide arrow centred at 215 spans 165 to 265 and straddles the
// card's edge.
constexpr float ArrowX = 215.0f;
// The 84 tall name label then ends at -277, just inside the card's lower edge at -280.
constexpr float NameY = -235.0f;

RectTransform& MakePicture(World& _world, GameObject& _parent, const std::string& _name, std::shared_ptr<const Image> _sprite,
                           Vec2 _size) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, {0.5f, 0.5f}, {0.0f, 40.0f}, _size);
    UIImage* image = rect.gameObject().AddComponent<UIImage>();
    image->sprite = std::move(_sprite);
    // Pictures ignore taps and start at zero alpha, since they are stacked on one spot and would
    // cover each other if all were visible.
    image->raycastTarget = false;
    image->color = Color::White().WithAlpha(0.0f);
    return rect;
}

Button& MakeArrow(World& _world, GameObject& _parent, bool _left) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _left ? "Left Arrow" : "Right Arrow", {0.5f, 0.5f},
                                            {_left ? -ArrowX : ArrowX, 20.0f}, ArrowSize);
    UIImage* image = rect.gameObject().AddComponent<UIImage>();
    image->sprite = art::Arrow(_left);
    Button* button = rect.gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    return *button;
}

}  // namespace

// The list is built once, on the first call, and then shared. It needs at least HeroineCount
// entries, because BuildCharacterSelect indexes it by portrait number.
const std::vector<game::SOAlien>& HeroineDescriptors() {
    static const std::vector<game::SOAlien> heroines{
        {Alien::Cinderjack, "Corabel", "Upgrade/Heroine/Corabel"},
        {Alien::Zipstreak, "Nimette", "Upgrade/Heroine/Nimette"},
        {Alien::Voltcrag, "Grettal", "Upgrade/Heroine/Grettal"},
    };
    return heroines;
}

BCharacterSelect& BuildCharacterSelect(World& _world, GameObject& _parent, Vec2 _position, GameObject& _updateSection) {
    GameObject& root = kit::MakeUiObject(_world, _parent, "Character Select", {0.5f, 0.5f}, _position, CardSize).gameObject();
    overlay::MakePanel(_world, root, "Shadow", {0.0f, -14.0f}, CardSize, Color::Black().WithAlpha(0.4f), 44.0f);
    overlay::MakePanel(_world, root, "Rim", {}, CardSize + Vec2{16.0f, 16.0f}, overlay::Cream, 48.0f);
    overlay::MakePanel(_world, root, "Card", {}, CardSize, Color::Hex(0x1d3558), 40.0f);
    overlay::MakePanel(_world, root, "Glow", {0.0f, 40.0f}, {CardSize.x - 60.0f, CardSize.y - 180.0f}, Color::White().WithAlpha(0.1f),
                       120.0f);

    std::array<Ref<RectTransform>, BCharacterSelect::HeroineCount> portraits;
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        const auto& heroine = HeroineDescriptors()[i];
        // Portrait i is made from descriptor i, so zelImages and aliens stay in the same order.
        portraits[i] = &MakePicture(_world, root, heroine.localizedName + " Portrait", overlay::HeroinePortrait(heroine.alien),
                                    overlay::PortraitSize * PictureScale);
    }
    RectTransform& progressPicture = MakePicture(_world, root, "Progress Picture", rewardart::TrophyIcon(), {260.0f, 260.0f});
    RectTransform& modPicture = MakePicture(_world, root, "Mod Picture", rewardart::WrenchIcon(), {260.0f, 260.0f});

    // The term starts empty. MakeTermLabel puts a LocalizedText on the object, which is fetched
    // below as the nameTag.
    UIText& name = overlay::MakeTermLabel(_world, root, "", 56.0f, {0.0f, NameY}, {CardSize.x - 20.0f, 84.0f}, overlay::Cream);
    name.bold = true;
    Button& left = MakeArrow(_world, root, true);
    Button& right = MakeArrow(_world, root, false);

    // The callback captures locals by reference, so it may only run during this call.
    BCharacterSelect& carousel = overlay::AddWired<BCharacterSelect>(root, [&](BCharacterSelect& _select) {
        _select.navButtons = {&left, &right};
        _select.updateSection = &_updateSection;
        _select.nameTag = name.gameObject().GetComponent<game::LocalizedText>();
        _select.zelImages = portraits;
        _select.fmImages = {&progressPicture};
        _select.saImage = &modPicture;
        _select.charSelectSound = AudioClips::Find(SoundPaths::ButtonConfirm);
        _select.aliens = HeroineDescriptors();
    });
    // The handlers keep a Ref instead of a plain reference and do nothing when Get returns null,
    // so a click cannot reach a carousel that is gone.
    const Ref<BCharacterSelect> self(&carousel);
    left.onClick.Add([self] {
        if (BCharacterSelect* live = self.Get()) live->MoveLeft();
    });
    right.onClick.Add([self] {
        if (BCharacterSelect* live = self.Get()) live->MoveRight();
    });
    return carousel;
}

}  // namespace content::workbench
