/*
 * Builds the workbench tab where a heroine's stats and abilities are upgraded or the heroine
 * herself is bought. Two groups fill the same content area: a scrolling view with stat rows and
 * ability cards, and a purchase panel that starts invisible. Each builder first makes the visible
 * objects, then adds a behaviour through AddWired and fills in its references, so the parts must
 * exist before the wiring. Clicks go from a button to the behaviour beside it, and a restriction
 * banner with its own gate is placed over each buying button. The tab behaviour comes last and
 * receives both groups.
 */
#include <array>
#include <string>

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "content/workbench/WorkbenchArt.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BAbilityUpgrade.h"
#include "game/workbench/BAlienTab.h"
#include "game/workbench/BBaseRestrictionUI.h"
#include "game/workbench/BSingleStatUpgrade.h"
#include "game/workbench/BUpgradeScrollRect.h"

namespace content::workbench {

using namespace engine;
using game::AbiltyType;
using game::StatType;

namespace {

constexpr float RowLeft = -520.0f;
constexpr float RowHeight = 96.0f;
// The four rows are centred at 345, 239, 133 and 27. A step of 106 with a height of 96 leaves a
// gap of 10 between them.
constexpr float RowsTop = 345.0f;
constexpr float RowStep = 106.0f;
constexpr Vec2 HeaderSize{300.0f, RowHeight};
constexpr Vec2 ChunkSize{52.0f, 56.0f};
constexpr float AddX = 400.0f;
constexpr Vec2 AddSize{110.0f, 96.0f};
constexpr Vec2 BannerSize{250.0f, 90.0f};
constexpr float AbilitiesLabelY = -110.0f;
constexpr float AbilitiesY = -240.0f;
constexpr float AbilitySpacing = 330.0f;
constexpr Vec2 AbilitySize{180.0f, 180.0f};
constexpr Color RowFill = Color::Hex(0x1d3558);

// The name is used for the object's name and as the last part of the localisation term, so
// changing it also changes which text is looked up.
struct StatRow {
    StatType stat;
    const char* name;
};
// The name need not match the enum value: Block uses the term ending in "Shield". The order here
// is the order of the rows.
constexpr std::array<StatRow, 4> Stats{{{StatType::Health, "Health"},
                                        {StatType::Stamina, "Stamina"},
                                        {StatType::Attack, "Attack"},
                                        {StatType::Block, "Shield"}}};

struct AbilityCard {
    AbiltyType ability;
    const char* name;
};
constexpr std::array<AbilityCard, 3> Abilities{{{AbiltyType::ChargeAttack, "ChargeAttack"},
                                                {AbiltyType::BiggerCombo, "BiggerCombo"},
                                                {AbiltyType::Counter, "Counter"}}};

void MakeStatRow(World& _world, GameObject& _parent, const StatRow& _row, float _y) {
    // The term names the stat, and the same term with "/Body" describes it: Health gives
    // "Upgrade/Stat/Health" and "Upgrade/Stat/Health/Body".
    const std::string term = std::string("Upgrade/Stat/") + _row.name;
    GameObject& row = kit::MakeUiObject(_world, _parent, std::string(_row.name) + " Row", {0.5f, 0.5f}, {0.0f, _y},
                                        {ContentSize.x, RowHeight})
                          .gameObject();
    // The backing grows to the right from the row's left edge as the heroine's bar gets longer.
    RectTransform& backing = kit::MakeUiObject(_world, row, "Backing", {0.5f, 0.5f}, {RowLeft, 0.0f}, {HeaderSize.x, RowHeight});
    // With the pivot at x 0, RowLeft is the position of the left edge, so a change of width moves
    // only the right end.
    backing.pivot = {0.0f, 0.5f};
    UIImage* fill = backing.gameObject().AddComponent<UIImage>();
    fill->shape = ImageShape::RoundedRectangle;
    fill->cornerRadius = RowHeight / 2.0f;
    fill->color = RowFill;
    // The bar is decoration and must not catch clicks, however far it stretches along the row.
    fill->raycastTarget = false;

    RectTransform& header = kit::MakeUiObject(_world, row, "Header", {0.5f, 0.5f}, {RowLeft, 0.0f}, HeaderSize);
    header.pivot = {0.0f, 0.5f};
    // Half of the header's 300 taken off and 50 added gives x -100, so the icon's centre lies 50
    // inside the left edge.
    UIImage& icon = overlay::MakePanel(_world, header.gameObject(), "Icon", {-HeaderSize.x / 2.0f + 50.0f, 0.0f}, {72.0f, 72.0f},
                                       Color::White(), 0.0f);
    icon.shape = ImageShape::Rectangle;
    icon.sprite = art::StatIcon(_row.stat);
    UIText& name = overlay::MakeTermLabel(_world, header.gameObject(), term, 40.0f, {40.0f, 0.0f}, {200.0f, RowHeight}, TabText);
    name.bold = true;
    name.horizontalAlign = HorizontalAlign::Start;

    // A holder without size at the header's right end, x -520 + 300 = -220. The chunk inside has
    // its pivot on the left, so it starts exactly there.
    RectTransform& chunks = kit::MakeUiObject(_world, row, "Chunks", {0.5f, 0.5f}, {RowLeft + HeaderSize.x, 0.0f}, {0.0f, 0.0f});
    RectTransform& first = kit::MakeUiObject(_world, chunks.gameObject(), "Chunk 0", {0.5f, 0.5f}, {0.0f, 0.0f}, ChunkSize);
    first.pivot = {0.0f, 0.5f};
    UIImage* chunk = first.gameObject().AddComponent<UIImage>();
    chunk->shape = ImageShape::RoundedRectangle;
    chunk->cornerRadius = 12.0f;
    // The first chunk starts in the behaviour's own empty colour, so the row shows no progress
    // before it is updated.
    chunk->color = game::BSingleStatUpgrade::EmptyChunk;
    chunk->raycastTarget = false;

    Button& add = overlay::MakeButton(_world, row, "Add Button", "Upgrade/Add", {AddX, 0.0f}, AddSize, overlay::ConfirmFill);
    // The callback captures the local variables by reference, so it has to run before this
    // function returns. It hands over the chunk holder, not the single chunk.
    game::BSingleStatUpgrade& upgrade = overlay::AddWired<game::BSingleStatUpgrade>(row, [&](game::BSingleStatUpgrade& _upgrade) {
        _upgrade.stat = _row.stat;
        _upgrade.statRoot = &chunks;
        _upgrade.header = &header;
        _upgrade.statBacking = &backing;
        _upgrade.addButton = &add;
        _upgrade.statName = term;
        _upgrade.statDescription = term + "/Body";
    });
    // The click handler outlives this function, so it keeps a Ref by value. Get is tested on each
    // click, and a click after the behaviour is gone does nothing.
    const Ref<game::BSingleStatUpgrade> self(&upgrade);
    add.onClick.Add([self] {
        if (game::BSingleStatUpgrade* live = self.Get()) live->IncreaseStat();
    });
    // The banner is 250 wide and centred at x 350, from 225 to 475, so it covers the whole add
    // button, which spans 345 to 455. The gate is given that button to control.
    const RestrictionBanner banner = MakeRestrictionBanner(_world, row, {AddX - 50.0f, 0.0f}, BannerSize);
    overlay::AddWired<game::BStatRestrictionUI>(*banner.object,
                                                [&](game::BStatRestrictionUI& _gate) { WireRestriction(_gate, banner, {&add}); });
}

// Makes one ability card. The name label and the banner are children of _parent and not of the
// button, so they repeat the card's x and must be moved together with it.
void MakeAbility(World& _world, GameObject& _parent, const AbilityCard& _card, float _x) {
    const std::string term = std::string("Upgrade/Ability/") + _card.name;
    RectTransform& rect = kit::MakeUiObject(_world, _parent, std::string(_card.name) + " Button", {0.5f, 0.5f}, {_x, AbilitiesY},
                                            AbilitySize);
    UIImage* backing = rect.gameObject().AddComponent<UIImage>();
    // The card starts with the locked look. The behaviour below gets both icons, so it can change
    // the picture when the ability is unlocked.
    backing->sprite = art::UpgradeButton(art::ButtonLook::Locked, false);
    UIImage& icon = overlay::MakePanel(_world, rect.gameObject(), "Icon", {0.0f, 8.0f}, {120.0f, 120.0f}, Color::White(), 0.0f);
    icon.shape = ImageShape::Rectangle;
    icon.sprite = art::AbilityIcon(_card.ability, false);
    Button* button = rect.gameObject().AddComponent<Button>();
    // The button's reactions apply to the backing, not to the icon lying over it.
    button->targetGraphic = backing;
    // The label's centre is at -240 - 90 - 34 = -364, just past the card's edge. Its width of 310
    // leaves 20 between neighbours that are 330 apart.
    UIText& name = overlay::MakeTermLabel(_world, _parent, term, 36.0f, {_x, AbilitiesY - AbilitySize.y / 2.0f - 34.0f},
                                          {AbilitySpacing - 20.0f, 60.0f}, TabText);
    name.bold = true;
    game::BAbilityUpgrade& upgrade = overlay::AddWired<game::BAbilityUpgrade>(rect.gameObject(), [&](game::BAbilityUpgrade& _upgrade) {
        _upgrade.ability = _card.ability;
        _upgrade.lockedSprite = art::AbilityIcon(_card.ability, false);
        _upgrade.unlockedSprite = art::AbilityIcon(_card.ability, true);
        _upgrade.header = term;
        _upgrade.body = term + "/Body";
    });
    const Ref<game::BAbilityUpgrade> self(&upgrade);
    button->onClick.Add([self] {
        if (game::BAbilityUpgrade* live = self.Get()) live->UnlockAbility();
    });
    const RestrictionBanner banner = MakeRestrictionBanner(_world, _parent, {_x, AbilitiesY}, BannerSize);
    overlay::AddWired<game::BAbilityRestrictionUI>(*banner.object,
                                                   [&](game::BAbilityRestrictionUI& _gate) { WireRestriction(_gate, banner, {button}); });
}

// Pointers to the parts of the purchase panel that the tab behaviour needs. They do not own
// anything; the objects belong to the world.
struct PurchasePanel {
    CanvasGroup* group = nullptr;
    game::LocalizedText* name = nullptr;
    game::LocalizedText* body = nullptr;
    Button* button = nullptr;
};

PurchasePanel MakePurchasePanel(World& _world, GameObject& _content) {
    PurchasePanel panel;
    GameObject& root = overlay::MakeStretched(_world, _content, "Purchase Group").gameObject();
    panel.group = root.AddComponent<CanvasGroup>();
    // Zero alpha only hides the panel. The two flags below also keep it from taking clicks meant
    // for the stats view, which fills the same area.
    panel.group->alpha = 0.0f;
    panel.group->interactable = false;
    panel.group->blocksRaycasts = false;
    UIText& name = overlay::MakeTermLabel(_world, root, "Upgrade/Unlock/Name", 64.0f, {0.0f, 280.0f}, {ContentSize.x - 80.0f, 100.0f},
                                          overlay::Cream);
    name.bold = true;
    UIText& body = overlay::MakeTermLabel(_world, root, "", 44.0f, {0.0f, 80.0f}, {ContentSize.x - 160.0f, 240.0f}, overlay::BodyText);
    Button& buy = overlay::MakeButton(_world, root, "Purchase Button", "", {0.0f, -170.0f}, {360.0f, 130.0f}, overlay::ConfirmFill);
    // The button's own label shows the price (the tab writes it), beside the coin.
    UIImage& coin = overlay::MakePanel(_world, buy.gameObject(), "Coin", {-125.0f, 0.0f}, {80.0f, 80.0f}, Color::White(), 0.0f);
    coin.shape = ImageShape::Rectangle;
    coin.sprite = rewardart::CoinIcon();
    // The tab changes these texts through their LocalizedText, so this depends on MakeTermLabel
    // having put one on the label's own object.
    panel.name = name.gameObject().GetComponent<game::LocalizedText>();
    panel.body = body.gameObject().GetComponent<game::LocalizedText>();
    panel.button = &buy;
    // Same centre as the purchase button but smaller, 330 by 110 on 360 by 130, so a rim of the
    // button stays visible around the banner.
    const RestrictionBanner banner = MakeRestrictionBanner(_world, root, {0.0f, -170.0f}, {330.0f, 110.0f});
    overlay::AddWired<game::BAlienRestrictionUI>(*banner.object,
                                                 [&](game::BAlienRestrictionUI& _gate) { WireRestriction(_gate, banner, {&buy}); });
    return panel;
}

}  // namespace

void BuildAlienTab(World& _world, GameObject& _content) {
    // The stats and abilities scroll as one view when the window is short of room.
    GameObject& view = overlay::MakeStretched(_world, _content, "Stat Group").gameObject();
    CanvasGroup* statGroup = view.AddComponent<CanvasGroup>();
    RectTransform& items = kit::MakeUiObject(_world, view, "Items", {0.5f, 1.0f}, {}, {ContentSize.x, ContentSize.y});
    // Anchor and pivot both lie on the top edge, so the content hangs from the top of the view and
    // that edge is where scrolling starts.
    items.pivot = {0.5f, 1.0f};
    // The row and card positions count from the middle of the content. This holder without size
    // sits at that middle and gives them their origin, while Items itself is placed by its top.
    GameObject& list = kit::MakeUiObject(_world, items.gameObject(), "List", {0.5f, 0.5f}, {}, {}).gameObject();
    for (std::size_t i = 0; i < Stats.size(); ++i) MakeStatRow(_world, list, Stats[i], RowsTop - RowStep * static_cast<float>(i));
    overlay::MakeTermLabel(_world, list, "Upgrade/Abilities", 44.0f, {0.0f, AbilitiesLabelY}, {ContentSize.x - 80.0f, 70.0f}, overlay::Cream)
        .bold = true;
    // Taking 1 from the index centres three cards: x is -330, 0 and 330. Another number of cards
    // would need another offset.
    for (std::size_t i = 0; i < Abilities.size(); ++i)
        MakeAbility(_world, list, Abilities[i], AbilitySpacing * (static_cast<float>(i) - 1.0f));
    overlay::AddWired<game::BUpgradeScrollRect>(view, [&](game::BUpgradeScrollRect& _scroll) {
        _scroll.content = &items;
        _scroll.horizontal = false;
    });

    const PurchasePanel purchase = MakePurchasePanel(_world, _content);
    // The tab gets both canvas groups, so it can swap the two views by changing the groups alone.
    overlay::AddWired<game::BAlienTab>(_content, [&](game::BAlienTab& _tab) {
        _tab.statGroup = statGroup;
        _tab.purchaseGroup = purchase.group;
        _tab.purchaseBody = purchase.body;
        _tab.purchaseButton = purchase.button;
        _tab.localizationParamsManager = purchase.name;
        _tab.aliens = HeroineDescriptors();
        _tab.unlock = "Upgrade/Unlock/Header";
        _tab.unlockConfirm = "Upgrade/Unlock/Body";
    });
}

}  // namespace content::workbench
